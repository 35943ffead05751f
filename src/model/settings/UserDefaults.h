#pragma once

#include <QJsonValue>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <optional>

namespace quon {

// The user's key-value domain: one typed JSON file, read once when the domain is
// made and written whole, atomically, after every change; one domain per file.
// The program uses `standard()`; tests open a private file.
// A file that does not decode is kept aside whole (".bad") before anything new is
// written, and its complete members before the fault still read. When it cannot
// be kept aside (or cannot be read at all), the file is left exactly as it is for
// the run: what did read lives in memory only and `problem()` says why.
// A change that cannot be written (a full disk, a folder the user may not write)
// stays in memory, is told once by `saveFailed`, and every later change tries
// again, writing them all.
// Each typed read follows one rule for values of the wrong kind, so a broken
// stored value falls back instead of leaking a wrong type into the program.
class UserDefaults : public QObject {
    Q_OBJECT

public:
    explicit UserDefaults(const QString& filePath, QObject* parent = nullptr);
    ~UserDefaults() override;

    // "$XDG_CONFIG_HOME/Quondeck/Quondeck.json" (XDG_CONFIG_HOME defaults to ~/.config).
    static QString standardPath();
    // The program's domain at `standardPath()`, made on first use.
    static UserDefaults& standard();

    QString filePath() const { return m_path; }
    // The system's reason why the file is left alone for this run; none while
    // changes are written as usual.
    const std::optional<QString>& problem() const { return m_problem; }
    // Why the last write of the file failed; none while writes succeed.
    const std::optional<QString>& saveFailure() const { return m_saveFailure; }

    bool contains(const QString& key) const;
    // Every stored key.
    QStringList keys() const;
    // The stored value as it is, invalid when absent.
    QVariant object(const QString& key) const;
    // Stores a value and writes the file at once.
    void set(const QString& key, const QVariant& value);
    void remove(const QString& key);

    // The stored text; none when absent or not a text.
    std::optional<QString> text(const QString& key) const;
    // The stored value as a whole number: texts and numbers convert, anything else is 0.
    qint64 integer(const QString& key) const;
    // The stored value as a flag: absent, unconvertible or zero is false.
    bool flag(const QString& key) const;
    // The stored value only when it is a Boolean (respectively a whole number).
    std::optional<bool> flagObject(const QString& key) const;
    std::optional<qint64> integerObject(const QString& key) const;
    // The stored value only when it is an array of texts, a dictionary from text
    // to text, or a dictionary from text to number.
    std::optional<QStringList> textList(const QString& key) const;
    std::optional<QMap<QString, QString>> textMap(const QString& key) const;
    std::optional<QMap<QString, double>> numberMap(const QString& key) const;
    // A structured value: stored JSON data decoded, or a stored array or dictionary;
    // none when absent or not decodable.
    std::optional<QJsonValue> json(const QString& key) const;
    void setJson(const QString& key, const QJsonValue& value);

    static QVariant fromTextMap(const QMap<QString, QString>& map);

signals:
    // After every write of a key (set or remove), changed or not.
    void written(const QString& key);
    // The file could not be written, after it last could: the system's reason.
    void saveFailed(const QString& reason);

private:
    void load();
    void store();

    QString m_path;
    QVariantMap m_values;
    std::optional<QString> m_problem;
    std::optional<QString> m_saveFailure;
};

} // namespace quon
