/*
 * Turns the JSON body of an update reply into a Release, or throws an UpdateError of kind document
 * that says why it can't. Decoding stops at the first fault, so a Release that comes back has its
 * version, an address that passed isOnWebsite, and optional members that are either absent or of
 * the right type. The notes keep every language sent; notesFor chooses among them only when an
 * alert is built.
 */
#include "model/update/Release.h"

#include "model/update/UpdateError.h"
#include "model/update/Website.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace quon::UpdateCheck {

namespace {

constexpr qsizetype longestVersion = 40;

[[noreturn]] void unusable(const QString& why)
{
    throw UpdateError(UpdateError::Kind::document, why);
}

QString requiredString(const QJsonObject& object, const QString& key)
{
    // value() gives Undefined for an absent key, so absent and null members share one reason. An
    // empty string passes here.
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        unusable(u"\"" + key + u"\" is missing");
    if (!value.isString())
        unusable(u"\"" + key + u"\" is not a string");
    return value.toString();
}

// An absent or null member is no member, as the release's optional fields are.
bool present(const QJsonValue& value)
{
    return !value.isUndefined() && !value.isNull();
}

} // namespace

bool isOnWebsite(const QUrl& address)
{
    const QUrl site = Website::base();
    // The path is free, but host and port must match the base. port(443) fills in a port that
    // isn't written, so an address with ":443" equals one without. The test for an empty host
    // matters because two empty hosts would compare equal.
    return address.isValid() && address.scheme() == u"https" && address.userInfo().isEmpty()
        && !address.host().isEmpty() && address.host().compare(site.host(), Qt::CaseInsensitive) == 0
        && address.port(443) == site.port(443);
}

std::optional<QString> Release::notesFor(const QString& language) const
{
    if (!notes)
        return std::nullopt;
    if (const auto found = notes->constFind(language); found != notes->cend())
        return *found;
    // "pt-BR" splits into "pt" and "BR", and "pt" is tried next. A text with no pieces, such as an
    // empty one, is looked up as it stands.
    const QStringList pieces = language.split(u'-', Qt::SkipEmptyParts);
    const QString first = pieces.isEmpty() ? language : pieces.first();
    if (const auto found = notes->constFind(first); found != notes->cend())
        return *found;
    if (const auto found = notes->constFind(QStringLiteral("en")); found != notes->cend())
        return *found;
    return std::nullopt;
}

Release Release::decode(QByteArrayView json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError)
        unusable(error.errorString());
    if (!document.isObject())
        unusable(QStringLiteral("not a JSON object"));
    const QJsonObject object = document.object();

    Release release;
    release.version = requiredString(object, QStringLiteral("version"));
    if (release.version.size() > longestVersion)
        unusable(QStringLiteral("the version is longer than 40 characters"));
    const QString address = requiredString(object, QStringLiteral("url"));
    // Strict parsing leaves a malformed address invalid instead of repairing it, and isOnWebsite
    // then refuses it.
    release.url = QUrl(address, QUrl::StrictMode);
    if (!isOnWebsite(release.url))
        unusable(QStringLiteral("the download address is not on the website"));

    const QJsonValue minimum = object.value(QStringLiteral("minimumSystem"));
    if (present(minimum)) {
        if (!minimum.isString())
            unusable(QStringLiteral("\"minimumSystem\" is not a string"));
        release.minimumSystem = minimum.toString();
    }
    const QJsonValue notes = object.value(QStringLiteral("notes"));
    if (present(notes)) {
        if (!notes.isObject())
            unusable(QStringLiteral("\"notes\" is not an object"));
        QHash<QString, QString> byLanguage;
        const QJsonObject members = notes.toObject();
        for (auto it = members.begin(); it != members.end(); ++it) {
            if (!it.value().isString())
                unusable(QStringLiteral("a note is not a string"));
            byLanguage.insert(it.key(), it.value().toString());
        }
        // An empty "notes" object still sets the optional; notesFor finds nothing in it and
        // returns no notes, as if the member were absent.
        release.notes = byLanguage;
    }
    return release;
}

} // namespace quon::UpdateCheck
