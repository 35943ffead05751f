/*
 * Resolves a stored font name, looked up in the catalog as a PostScript name, to the family a
 * picker shows and to a sample line, so both go by the same test of whether the font is installed.
 */
#include "model/settingswindow/ListFontChoices.h"

#include "model/settings/FontCatalog.h"

#include <QCoreApplication>

namespace quon::ListFontChoices {

QString currentFamily(const QString& fontName)
{
    const std::optional<FontCatalog::Face> face = FontCatalog::byPostScriptName(fontName);
    // An installed face without a family name also yields `fontName` itself.
    return face && !face->family.isEmpty() ? face->family : fontName;
}

QStringList familyOptions(const QString& current, const QStringList& monospaced)
{
    if (monospaced.contains(current))
        return monospaced;
    return QStringList {current} + monospaced;
}

QString sample(const QString& fontName)
{
    if (FontCatalog::byPostScriptName(fontName))
        return QStringLiteral("Iliil1 0OoQ  drwxr-xr-x  1.234.567 bytes");
    //: The List Font pane's sample line when the chosen font is not installed.
    return QCoreApplication::translate("ListFontPane", "Not installed — falling back to the system monospace face");
}

} // namespace quon::ListFontChoices
