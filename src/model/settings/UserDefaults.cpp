/*
 * Keeps a settings domain as a map in memory, loaded from a JSON file by the constructor and
 * written back whole after a change. The typed getters read through object() and turn a value of
 * an unfit type into none, zero or false. When load() cannot read an existing file, or cannot copy
 * a damaged one aside, it sets m_problem; from then on store() writes nothing, so the file stays
 * as it was and changes live in memory only.
 */
#include "model/settings/UserDefaults.h"

#include "model/settings/JsonSettingsFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace quon {

namespace {

bool isText(const QVariant& value)
{
    return value.typeId() == QMetaType::QString;
}

bool isNumber(const QVariant& value)
{
    // Bool is not listed, so true is not taken for the number 1 in a number map.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool isWholeNumber(const QVariant& value)
{
    if (!isNumber(value))
        return false;
    const double real = value.toDouble();
    // 3.0 counts as whole; 3.5, infinity and NaN do not.
    return std::isfinite(real) && std::trunc(real) == real;
}

bool isList(const QVariant& value)
{
    // Both forms are needed: a caller may put a QStringList in through set(), and it stays one in
    // memory.
    return value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList;
}

bool isMap(const QVariant& value)
{
    return value.typeId() == QMetaType::QVariantMap || value.typeId() == QMetaType::QVariantHash;
}

// A dictionary whose values are all of one kind, else none.
template<typename V>
std::optional<QMap<QString, V>> mapOf(
    const QVariant& value, bool (*accepts)(const QVariant&), V (*convert)(const QVariant&))
{
    if (!isMap(value))
        return std::nullopt;
    QMap<QString, V> result;
    const QVariantMap map = value.toMap();
    for (auto it = map.begin(); it != map.end(); ++it) {
        // One unfit value refuses the whole map rather than dropping its entry; an empty map is
        // accepted.
        if (!accepts(it.value()))
            return std::nullopt;
        result.insert(it.key(), convert(it.value()));
    }
    return result;
}

// Writes `bytes` to `file` and puts it in its place. QSaveFile commits bytes it
// holds in its buffer and then cannot write (a full disk) as if they were written,
// which would leave an empty file in place of a good one: they are flushed first.
bool writeWhole(QSaveFile& file, const QByteArray& bytes)
{
    // The order matters: commit() replaces the target and is reached only when every byte was
    // written and flushed. Without a commit QSaveFile leaves the old file in place.
    return file.write(bytes) == bytes.size() && file.flush() && file.commit();
}

// Keeps a copy of the file at `path`, whose contents are `bytes`, beside it under
// a name of its own; the system's reason when it cannot.
std::optional<QString> setAside(const QString& path, const QByteArray& bytes)
{
    QSaveFile copy(JsonSettingsFormat::asidePath(path));
    // The original's permissions are applied before any contents are written, so a private file's
    // copy does not hold them under wider ones.
    if (copy.open(QIODevice::WriteOnly) && copy.setPermissions(QFile::permissions(path)) && writeWhole(copy, bytes))
        return std::nullopt;
    return copy.errorString();
}

} // namespace

UserDefaults::UserDefaults(const QString& filePath, QObject* parent) : QObject(parent), m_path(filePath)
{
    load();
}

UserDefaults::~UserDefaults() = default;

QString UserDefaults::standardPath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative value is ignored, as the result would otherwise depend on the working directory.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Quondeck/Quondeck.json");
}

UserDefaults& UserDefaults::standard()
{
    static UserDefaults* domain = new UserDefaults(standardPath());
    return *domain;
}

bool UserDefaults::contains(const QString& key) const
{
    return m_values.contains(key);
}

QStringList UserDefaults::keys() const
{
    return m_values.keys();
}

QVariant UserDefaults::object(const QString& key) const
{
    // A missing key gives an invalid QVariant, which the getters' type tests refuse like any other
    // unfit type.
    return m_values.value(key);
}

void UserDefaults::set(const QString& key, const QVariant& value)
{
    // The same value of the same type is already in the file: writing and syncing it
    // again costs start-up a second on a busy disk.
    const auto stored = m_values.constFind(key);
    // The types are compared as well because QVariant holds an int 1 equal to a double 1.0, and
    // that change would be lost.
    if (stored == m_values.cend() || stored->metaType() != value.metaType() || *stored != value) {
        m_values.insert(key, value);
        store();
    }
    // Sent even when the value was unchanged or could not be saved, so it is no proof of a write.
    emit written(key);
}

void UserDefaults::remove(const QString& key)
{
    m_values.remove(key);
    store();
    emit written(key);
}

void UserDefaults::load()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing file is an empty domain; one that is there but cannot be read
        // must not be replaced by one written from nothing.
        if (QFileInfo::exists(m_path))
            m_problem = file.errorString();
        return;
    }
    const QByteArray bytes = file.readAll();
    // readAll() returns whatever it got before an error, so a partial read has to be caught before
    // it is parsed as the whole file.
    if (file.error() != QFile::NoError) {
        m_problem = file.errorString();
        return;
    }
    JsonSettingsFormat::Contents contents = JsonSettingsFormat::parse(bytes);
    m_values = std::move(contents.values);
    // The values that parsing gave are used either way. The copy is made now because the next
    // store() overwrites the damaged file; setAside() gives none on success, which leaves writing
    // allowed.
    if (!contents.whole)
        m_problem = setAside(m_path, bytes);
}

void UserDefaults::store()
{
    if (m_problem)
        return;
    const QString folder = QFileInfo(m_path).absolutePath();
    std::optional<QString> failure;
    if (!QDir().mkpath(folder)) {
        failure = QString::fromLocal8Bit(std::strerror(errno));
    } else {
        QSaveFile file(m_path);
        const QByteArray bytes = JsonSettingsFormat::serialize(m_values);
        if (!file.open(QIODevice::WriteOnly) || !writeWhole(file, bytes))
            failure = file.errorString();
    }
    // Read before the member is overwritten: three failed saves in a row emit saveFailed once, and
    // a successful save makes the next failure news again.
    const bool toldAlready = m_saveFailure.has_value();
    m_saveFailure = failure;
    if (failure && !toldAlready)
        emit saveFailed(*failure);
}

std::optional<QString> UserDefaults::text(const QString& key) const
{
    const QVariant value = object(key);
    if (!isText(value))
        return std::nullopt;
    return value.toString();
}

qint64 UserDefaults::integer(const QString& key) const
{
    const QVariant value = object(key);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1 : 0;
    if (isNumber(value)) {
        const double real = value.toDouble();
        // Casting a double beyond the range of qint64 is undefined, so the bound sits just below
        // 2^63, about 9.22e18. Fractions are cut towards zero: 2.9 gives 2 and -2.9 gives -2.
        return std::isfinite(real) && std::fabs(real) < 9.2e18 ? static_cast<qint64>(real) : 0;
    }
    if (isText(value)) {
        bool ok = false;
        // Parsed as a real number, so " 42 " gives 42 and "1e3" gives 1000, while "abc" gives 0.
        const double real = value.toString().trimmed().toDouble(&ok);
        return ok && std::isfinite(real) && std::fabs(real) < 9.2e18 ? static_cast<qint64>(real) : 0;
    }
    return 0;
}

bool UserDefaults::flag(const QString& key) const
{
    const QVariant value = object(key);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (isNumber(value))
        return value.toDouble() != 0;
    if (isText(value)) {
        const QString text = value.toString().trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("yes"))
            return true;
        // Other text counts by its number: "1" is true, "0" and "no" are false.
        return integer(key) != 0;
    }
    return false;
}

std::optional<bool> UserDefaults::flagObject(const QString& key) const
{
    const QVariant value = object(key);
    // Strict, unlike flag(): a stored 1 or "true" gives none, and a caller can tell an unset key
    // from false.
    if (value.typeId() != QMetaType::Bool)
        return std::nullopt;
    return value.toBool();
}

std::optional<qint64> UserDefaults::integerObject(const QString& key) const
{
    const QVariant value = object(key);
    if (!isWholeNumber(value) || std::fabs(value.toDouble()) >= 9.2e18)
        return std::nullopt;
    // Converted from the stored value and not from the double used for the check, so a stored
    // integer above 2^53 keeps its last digits.
    return value.toLongLong();
}

std::optional<QStringList> UserDefaults::textList(const QString& key) const
{
    const QVariant value = object(key);
    if (!isList(value))
        return std::nullopt;
    QStringList texts;
    for (const QVariant& item : value.toList()) {
        // One item that is not text refuses the whole list; an empty list is returned as an empty
        // list, not as none.
        if (!isText(item))
            return std::nullopt;
        texts.append(item.toString());
    }
    return texts;
}

std::optional<QMap<QString, QString>> UserDefaults::textMap(const QString& key) const
{
    // Naming the value type leaves nothing to deduce, which lets the lambda convert to the
    // function pointer mapOf takes.
    return mapOf<QString>(object(key), isText, [](const QVariant& v) { return v.toString(); });
}

std::optional<QMap<QString, double>> UserDefaults::numberMap(const QString& key) const
{
    return mapOf<double>(object(key), isNumber, [](const QVariant& v) { return v.toDouble(); });
}

std::optional<QJsonValue> UserDefaults::json(const QString& key) const
{
    const QVariant value = object(key);
    if (value.typeId() == QMetaType::QByteArray) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(value.toByteArray(), &error);
        if (error.error != QJsonParseError::NoError)
            return std::nullopt;
        if (document.isArray())
            return QJsonValue(document.array());
        // A document that parsed holds either an array or an object, so this is the object case.
        return QJsonValue(document.object());
    }
    // Single values such as text, numbers and flags are not handed out as JSON and give none.
    if (isList(value) || isMap(value))
        return JsonSettingsFormat::encode(value);
    return std::nullopt;
}

// Goes through set(), so an equal value is not written again but written() is still emitted.
void UserDefaults::setJson(const QString& key, const QJsonValue& value)
{
    set(key, JsonSettingsFormat::decode(value));
}

// Wraps the texts in the variant map form that textMap() accepts when reading back.
QVariant UserDefaults::fromTextMap(const QMap<QString, QString>& map)
{
    QVariantMap variants;
    for (auto it = map.begin(); it != map.end(); ++it)
        variants.insert(it.key(), it.value());
    return variants;
}

} // namespace quon
