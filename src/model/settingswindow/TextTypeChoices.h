#pragma once

#include <QString>
#include <QStringList>

namespace quon {

class AppSettings;

// What the Text Files pane offers beside the extensions the settings hold.
class TextTypeChoices {
public:
    TextTypeChoices() = delete;

    // The catalogue's languages a grammar menu lists: those without a "." in
    // their name, in the locale's order. Made once.
    static const QStringList& languages();
    // The grammar menu's entry for no choice: "(default: json)" with the
    // language the catalogue gives "file.<ext>", else "(default)". Kept once made.
    static QString defaultLabel(const QString& ext);
    // Whether the extensions and grammars are the built-in ones.
    static bool areDefaults(const AppSettings& settings);
    static void restoreDefaults(AppSettings& settings);
};

} // namespace quon
