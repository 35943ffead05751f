#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

namespace quon {

// One cell of a result, whatever the driver. Values compare by case and
// payload; reals compare as doubles (NaN differs from itself, 0.0 equals -0.0).
class SQLValue {
public:
    struct Null {
        friend bool operator==(Null, Null) { return true; }
    };
    // The alternatives in the order of `Kind`.
    using Payload = std::variant<Null, qint64, double, QString, QByteArray, bool>;
    enum class Kind { null, integer, real, text, bytes, boolean };

    SQLValue() = default;
    static SQLValue integer(qint64 value) { return SQLValue(Payload(std::in_place_index<1>, value)); }
    static SQLValue real(double value) { return SQLValue(Payload(std::in_place_index<2>, value)); }
    static SQLValue text(QString value) { return SQLValue(Payload(std::in_place_index<3>, std::move(value))); }
    static SQLValue bytes(QByteArray value) { return SQLValue(Payload(std::in_place_index<4>, std::move(value))); }
    static SQLValue boolean(bool value) { return SQLValue(Payload(std::in_place_index<5>, value)); }

    Kind kind() const { return static_cast<Kind>(m_payload.index()); }
    const Payload& payload() const& { return m_payload; }
    Payload payload() && { return std::move(m_payload); }
    bool isNull() const { return kind() == Kind::null; }

    // The text the result grid shows, measures and copies: "NULL", "true",
    // "<1,234 bytes>", a real always with a fraction or an exponent ("1.0").
    QString display() const;
    // The cell read as text: bytes only when they are UTF-8, a flag as "1" or
    // "0"; none for NULL.
    std::optional<QString> string() const;
    // The cell read as a number: a real or a numeric text rounded half away
    // from zero; none when that is not a whole number within 64 bits.
    std::optional<qint64> int64() const;

    friend bool operator==(const SQLValue&, const SQLValue&) = default;

private:
    explicit SQLValue(Payload payload) : m_payload(std::move(payload)) { }

    Payload m_payload;
};

size_t qHash(const SQLValue& value, size_t seed = 0) noexcept;

} // namespace quon
