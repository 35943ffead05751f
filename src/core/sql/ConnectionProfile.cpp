/*
 * Holds the behaviour of a saved connection: what it displays, which server it reaches, and how it
 * is written to JSON and read back. Display and server comparison take the tunnel through one
 * trimming helper, while storage writes the tunnel text untouched. Reading is all or nothing: the
 * required fields are checked first, then a profile is built and its optional fields are filled
 * in, and a bad value in either group yields no profile.
 */
#include "core/sql/ConnectionProfile.h"

#include "core/base/Blanks.h"
#include "core/base/JsonFields.h"
#include "core/base/OptionalHash.h"

#include <QJsonDocument>
#include <limits>

namespace quon {

namespace {

// These names are the stored format. Renaming a required one makes existing profiles unreadable,
// and renaming an optional one silently drops its value on reading.
const QString idKey = QStringLiteral("id");
const QString nameKey = QStringLiteral("name");
const QString driverKey = QStringLiteral("driver");
const QString hostKey = QStringLiteral("host");
const QString portKey = QStringLiteral("port");
const QString userKey = QStringLiteral("user");
const QString databaseKey = QStringLiteral("database");
const QString tlsKey = QStringLiteral("tls");
const QString acceptsKey = QStringLiteral("acceptsUnencrypted");
const QString tunnelKey = QStringLiteral("sshTunnel");
const QString trustKey = QStringLiteral("trustedCertificate");

// An optional field: none when missing or null, else it must have its type.
template<typename T, typename Read>
bool readOptional(const QJsonObject& object, const QString& key, Read read, std::optional<T>& into)
{
    // A missing or null field succeeds and leaves `into` as it was, so false is kept for a value
    // that is present but unreadable.
    if (JsonFields::absent(object, key))
        return true;
    const auto value = read(object, key);
    if (!value)
        return false;
    into = *value;
    return true;
}

// A port that does not fit an int would wrap around into some other port.
std::optional<int> portField(const QJsonObject& object, const QString& key)
{
    const std::optional<qint64> value = JsonFields::integer(object, key);
    // For example, 4294972728 is 2^32 + 5432 and would turn into port 5432 if it were cast
    // unchecked.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

} // namespace

ConnectionProfile::ConnectionProfile(QUuid id, QString name, DatabaseDriver driver, QString host,
    std::optional<int> port, QString user, QString database, TLSMode tls)
    : id(id), name(std::move(name)), driver(driver), host(std::move(host)), port(port), user(std::move(user)),
      database(std::move(database)), tls(tls)
{
}

std::optional<QString> ConnectionProfile::tunnelText() const
{
    // The driver is tested first, so a tunnel text still stored on an SQLite profile has no effect
    // here, though toJson keeps it.
    if (driver == DatabaseDriver::sqlite || !sshTunnel)
        return std::nullopt;
    const QStringView trimmed = trimmingSpacesAndTabs(*sshTunnel);
    if (trimmed.isEmpty())
        return std::nullopt;
    // The view points into `sshTunnel`, so the caller gets a copy of its own.
    return trimmed.toString();
}

std::optional<RemoteHost> ConnectionProfile::tunnelHost() const
{
    const std::optional<QString> text = tunnelText();
    return text ? RemoteHost::parse(*text) : std::nullopt;
}

int ConnectionProfile::effectivePort() const
{
    return port.value_or(DatabaseDrivers::defaultPort(driver).value_or(0));
}

QString ConnectionProfile::summary() const
{
    if (driver == DatabaseDriver::sqlite)
        return database;
    QString text;
    if (!user.isEmpty())
        text += user + u'@';
    text += host;
    // Only a port set in the profile is shown. The driver's default is left out, so the line can
    // end right after the host.
    if (port)
        text += u':' + QString::number(*port);
    if (!database.isEmpty())
        text += u'/' + database;
    // A tunnel of blanks alone gives none here and adds nothing to the line.
    if (const std::optional<QString> tunnel = tunnelText())
        text += u" \u21E2 ssh " + *tunnel;
    return text;
}

bool ConnectionProfile::sameServer(const ConnectionProfile& other) const
{
    // User, database and TLS mode do not count. Tunnels "gate" and " gate " are equal because both
    // are trimmed, but hosts "DB" and "db" differ.
    return host == other.host && port == other.port && driver == other.driver && tunnelText() == other.tunnelText();
}

QJsonObject ConnectionProfile::toJson() const
{
    QJsonObject object {
        {idKey, JsonFields::uuidText(id)},
        {nameKey, name},
        {driverKey, DatabaseDrivers::rawValue(driver)},
        {hostKey, host},
        {userKey, user},
        {databaseKey, database},
        {tlsKey, TLSModes::rawValue(tls)},
    };
    if (port)
        object.insert(portKey, *port);
    if (acceptsUnencrypted)
        object.insert(acceptsKey, *acceptsUnencrypted);
    // Written as entered rather than through tunnelText(), because equality compares the raw text
    // and a trimmed copy would no longer match the profile it came from.
    if (sshTunnel)
        object.insert(tunnelKey, *sshTunnel);
    if (trustedCertificate)
        object.insert(trustKey, *trustedCertificate);
    return object;
}

std::optional<ConnectionProfile> ConnectionProfile::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const std::optional<QUuid> id = JsonFields::uuid(object, idKey);
    const std::optional<QString> name = JsonFields::text(object, nameKey);
    const std::optional<QString> driverText = JsonFields::text(object, driverKey);
    const std::optional<QString> host = JsonFields::text(object, hostKey);
    const std::optional<QString> user = JsonFields::text(object, userKey);
    const std::optional<QString> database = JsonFields::text(object, databaseKey);
    const std::optional<QString> tlsText = JsonFields::text(object, tlsKey);
    if (!id || !name || !driverText || !host || !user || !database || !tlsText)
        return std::nullopt;
    // Both texts must map to a known value. There is no fallback to a default mode, which could
    // change how strictly the connection is checked.
    const std::optional<DatabaseDriver> driver = DatabaseDrivers::fromRaw(*driverText);
    const std::optional<TLSMode> tls = TLSModes::fromRaw(*tlsText);
    if (!driver || !tls)
        return std::nullopt;
    // The port starts as none because it is optional; the chain below fills it in with the other
    // optional fields.
    ConnectionProfile profile(*id, *name, *driver, *host, std::nullopt, *user, *database, *tls);
    // The first unreadable field ends the chain, and the partly filled profile is discarded. A
    // port stored as text thus rejects the whole profile instead of quietly selecting the default
    // port.
    if (!readOptional(object, portKey, portField, profile.port)
        || !readOptional(object, acceptsKey, JsonFields::flag, profile.acceptsUnencrypted)
        || !readOptional(object, tunnelKey, JsonFields::text, profile.sshTunnel)
        || !readOptional(object, trustKey, JsonFields::text, profile.trustedCertificate))
        return std::nullopt;
    return profile;
}

QByteArray ConnectionProfile::toJsonText() const
{
    return QJsonDocument(toJson()).toJson(QJsonDocument::Compact);
}

std::optional<ConnectionProfile> ConnectionProfile::fromJsonText(const QByteArray& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    // Text that fails to parse gives a null document, which is not an object, so one test covers
    // both broken JSON and a top-level array.
    return document.isObject() ? fromJson(document.object()) : std::nullopt;
}

size_t qHash(const ConnectionProfile& profile, size_t seed) noexcept
{
    // Equal profiles must hash alike, so hash only what operator== compares, in the same raw form.
    // Hashing the effective port, for instance, would only make a missing port collide with the
    // default written out.
    return qHashMulti(seed, profile.id, profile.name, profile.driver, profile.host, qHashOptional(profile.port),
        profile.user, profile.database, profile.tls, qHashOptional(profile.acceptsUnencrypted),
        qHashOptional(profile.sshTunnel), qHashOptional(profile.trustedCertificate));
}

} // namespace quon
