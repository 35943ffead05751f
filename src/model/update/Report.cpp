/*
 * Gathers what a check sends and works out where it goes: the report becomes the body posted to
 * endpoint(), while feed() is read without one.
 */
#include "model/update/Report.h"

#include "model/language/AppLanguage.h"
#include "model/update/Website.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace quon::UpdateCheck {

Report Report::current()
{
    return {currentVersion(), AppLanguage::current(), QString(), QString()};
}

QByteArray Report::toJson() const
{
    const QJsonObject object {{QStringLiteral("version"), version}, {QStringLiteral("language"), language},
        {QStringLiteral("country"), country}, {QStringLiteral("city"), city}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString currentVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral("0") : version;
}

QUrl endpoint()
{
    // resolved() replaces whatever follows the base's last slash, so a base ending in "/app/"
    // gives "/app/update.php", while "/app" would lose its "app".
    return Website::base().resolved(QUrl(QStringLiteral("update.php")));
}

QUrl feed()
{
    return Website::base().resolved(QUrl(QStringLiteral("version.json")));
}

} // namespace quon::UpdateCheck
