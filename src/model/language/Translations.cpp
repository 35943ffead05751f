#include "model/language/Translations.h"

#include "model/language/AppLanguage.h"

#include <QCoreApplication>
#include <QTranslator>
#include <limits>

namespace quon::Translations {

namespace {

bool installed(const QString& language)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral(":/i18n/quondeck_") + language)
        && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

void install()
{
    // A translator installed later is asked first.
    installed(QStringLiteral("en"));
    const QString language = AppLanguage::current();
    if (language != u"en")
        installed(QString(language).replace(u'-', u'_'));
}

int pluralCount(qint64 count)
{
    if (count >= 0 && count <= std::numeric_limits<int>::max())
        return int(count);
    return int(count % 1'000'000 + (count < 0 ? -1'000'000 : 1'000'000));
}

} // namespace quon::Translations
