#include "model/language/AppLanguage.h"

#include <QLocale>

namespace quon::AppLanguage {

const QStringList& available()
{
    static const QStringList codes {QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("es"),
        QStringLiteral("fr"), QStringLiteral("it"), QStringLiteral("pt-BR"), QStringLiteral("ru"), QStringLiteral("hi"),
        QStringLiteral("ja"), QStringLiteral("zh-Hans")};
    return codes;
}

QString bestMatch(const QStringList& preferred)
{
    for (QString code : preferred) {
        code.replace(u'_', u'-');
        if (available().contains(code))
            return code;
        const QString language = code.section(u'-', 0, 0);
        if (language == u"zh") {
            // Traditional script readers get no simplified text.
            if (code.contains(u"Hant") || code.endsWith(u"-TW") || code.endsWith(u"-HK") || code.endsWith(u"-MO"))
                continue;
            return QStringLiteral("zh-Hans");
        }
        if (language == u"pt")
            return QStringLiteral("pt-BR");
        if (available().contains(language))
            return language;
    }
    return QStringLiteral("en");
}

QString current()
{
    return bestMatch(QLocale().uiLanguages());
}

} // namespace quon::AppLanguage
