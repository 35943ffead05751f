#pragma once

#include "model/settings/AppSettings.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace quon {

// The installed fonts as fontconfig knows them: faces by PostScript name, the
// members of a family, and the desktop's monospaced family.
class FontCatalog {
public:
    struct Face {
        QString family;
        QString style;
    };

    // The family and style of the face with this PostScript name; none when no such face is installed.
    static std::optional<Face> byPostScriptName(const QString& name);
    // Every member of a family, with weights on the 0 to 15 scale (5 regular).
    static QList<AppSettings::FontMember> members(const QString& family);
    // The first family in fontconfig's order for "monospace" that it marks fixed pitch
    // (DejaVu Sans Mono on a bare system); its first choice when none is.
    static QString monospaceFamily();
    // The installed families that are fixed pitch, in the font database's order: those
    // fontconfig marks mono or char-cell, else those Qt's font database finds fixed.
    static QStringList monospacedFamilies();
    // A fontconfig weight (0 thin ... 80 regular ... 215 extra black) on the 0 to 15 scale.
    static int scaledWeight(int fontconfigWeight);
};

} // namespace quon
