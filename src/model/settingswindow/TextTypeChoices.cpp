/*
 * Supplies the grammar names to offer, the label shown for an extension without a choice, and the
 * test and reset of the text file defaults. Names and labels come from the syntax catalog and are
 * kept once computed. Extensions and grammars are tested and reset as a pair.
 */
#include "model/settingswindow/TextTypeChoices.h"

#include "model/settings/AppSettings.h"
#include "model/settings/PreviewChoice.h"
#include "syntax/Catalog.h"

#include <QCollator>
#include <QCoreApplication>
#include <QHash>

namespace quon {

const QStringList& TextTypeChoices::languages()
{
    // Sorted once, by the locale in force at the first call; a later change of locale doesn't
    // reorder it.
    static const QStringList names = [] {
        QStringList plain = Catalog::allLanguages();
        plain.removeIf([](const QString& name) { return name.contains(u'.'); });
        QCollator order;
        std::sort(plain.begin(), plain.end(), [&order](const QString& a, const QString& b) { return order(a, b); });
        return plain;
    }();
    return names;
}

QString TextTypeChoices::defaultLabel(const QString& ext)
{
    // Keeps the translated text, so a label once asked for stays in that language. The cache has
    // no lock, so calls must not overlap across threads.
    static QHash<QString, QString> labels;
    if (const auto found = labels.constFind(ext); found != labels.cend())
        return *found;
    const std::optional<QString> language = Catalog::languageForPath(u"file." + ext);
    const QString label = language
        //: The grammar menu's entry for no choice; %1 is the language the extension gives
        ? QCoreApplication::translate("TextFilesPane", "(default: %1)").arg(*language)
        //: The grammar menu's entry for no choice, for an extension no language claims
        : QCoreApplication::translate("TextFilesPane", "(default)");
    labels.insert(ext, label);
    return label;
}

bool TextTypeChoices::areDefaults(const AppSettings& settings)
{
    return settings.textExtensions() == AppSettings::defaultTextExtensions()
        && settings.textGrammars() == PreviewChoice::defaultGrammars();
}

void TextTypeChoices::restoreDefaults(AppSettings& settings)
{
    // These are two separate assignments: between them the default extensions stand beside the old
    // grammars.
    settings.setTextExtensions(AppSettings::defaultTextExtensions());
    settings.setTextGrammars(PreviewChoice::defaultGrammars());
}

} // namespace quon
