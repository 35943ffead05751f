#pragma once

#include <QJsonValue>
#include <QMap>
#include <QObject>
#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

namespace quon {

// The user's key-value domain: one typed JSON file, written atomically after
// every change. The program uses `standard()`; tests open a private file.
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

private:
    void store();

    QString m_path;
    std::unique_ptr<QSettings> m_settings;
};

} // namespace quon
