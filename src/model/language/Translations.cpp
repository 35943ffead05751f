#include "model/language/Translations.h"

#include "model/language/AppLanguage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <limits>
#include <memory>
#include <vector>

namespace quon::Translations {

namespace {

std::vector<std::unique_ptr<QTranslator>> installed;
QString inUse = QStringLiteral("en");

// Loads a catalogue and installs it over those before (a translator installed
// later is asked first). A catalogue that translates nothing yet still counts as
// loaded: Qt declines to install it, and it has nothing to say anyway.
bool load(const QString& folder, const QString& name)
{
    // Only the exact file: QTranslator would fall back to shorter names.
    const QString path = folder + u'/' + name + QStringLiteral(".qm");
    auto translator = std::make_unique<QTranslator>();
    if (!QFileInfo(path).isFile() || !translator->load(path))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed.push_back(std::move(translator));
    return true;
}

} // namespace

Folders builtIn()
{
    return {QStringLiteral(":/i18n"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

QString install(const QString& code, const Folders& folders)
{
    // Destroying a translator takes it out of the application.
    installed.clear();
    inUse = QStringLiteral("en");
    load(folders.ours, QStringLiteral("quondeck_en"));
    const std::optional<QString> name = AppLanguage::catalogueName(code);
    if (name && *name != u"en" && load(folders.ours, QStringLiteral("quondeck_") + *name)) {
        inUse = code;
        // Qt has no catalogue for some of ours (Hindi): its own texts stay English.
        load(folders.qt, QStringLiteral("qtbase_") + *name);
    }
    return inUse;
}

void install()
{
    install(AppLanguage::atStart());
}

QString language()
{
    return inUse;
}

int pluralCount(qint64 count)
{
    if (count >= 0 && count <= std::numeric_limits<int>::max())
        return int(count);
    return int(count % 1'000'000 + (count < 0 ? -1'000'000 : 1'000'000));
}

} // namespace quon::Translations
