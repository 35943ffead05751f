// The list font members of AppSettings.
#include "model/settings/AppSettings.h"
#include "model/settings/FontCatalog.h"

#include <QFontDatabase>
#include <algorithm>

namespace quon {

// The stored face name wins if the catalogue knows it. Any other name, an empty one included,
// falls through to the monospaced default below.
QFont AppSettings::listFont() const
{
    // Clamped while still 64 bits wide, so 5000000000 becomes 1000 instead of wrapping in the
    // cast; 0 and negative sizes become 1.
    const int size = static_cast<int>(std::clamp<qint64>(m_fontSize, 1, 1000));
    if (const auto face = FontCatalog::byPostScriptName(m_fontName)) {
        QFont font = QFontDatabase::font(face->family, face->style, size);
        // QFontDatabase::font returns the application's default font, with that font's own size,
        // when no face matches, so the size is set again.
        font.setPointSize(size);
        return font;
    }
    // The desktop's monospaced family in its lightest upright face.
    const QString family = FontCatalog::monospaceFamily();
    // uprightFaces sorts by weight, which is why first() below is the lightest face.
    const QList<FontFace> faces = this->faces(family);
    QFont font = faces.isEmpty() ? QFont(family, size) : QFontDatabase::font(family, faces.first().style, size);
    font.setPointSize(size);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

// Equal weights keep the order they came in, because the sort is stable.
QList<AppSettings::FontFace> AppSettings::uprightFaces(const QList<FontMember>& members)
{
    QList<FontFace> faces;
    for (const FontMember& member : members) {
        if (!member.italic)
            faces.append({member.postScriptName, member.style, member.weight});
    }
    std::stable_sort(
        faces.begin(), faces.end(), [](const FontFace& a, const FontFace& b) { return a.weight < b.weight; });
    return faces;
}

QList<AppSettings::FontFace> AppSettings::faces(const QString& family)
{
    return uprightFaces(FontCatalog::members(family));
}

// On a tie the earlier face wins: with sorted weights 4 and 6 and a wanted 5, the result is the 4.
// Extended faces count only if the family has nothing else, and a family without faces yields its
// own name.
QString AppSettings::nearestFace(const QString& family, const QList<FontFace>& faces, int weight)
{
    QList<FontFace> plain;
    for (const FontFace& face : faces) {
        if (!face.style.contains(QLatin1String("extended"), Qt::CaseInsensitive))
            plain.append(face);
    }
    if (plain.isEmpty())
        plain = faces;
    if (plain.isEmpty())
        return family;
    const auto nearest = std::min_element(plain.begin(), plain.end(), [weight](const FontFace& a, const FontFace& b) {
        return std::abs(a.weight - weight) < std::abs(b.weight - weight);
    });
    return nearest->postScriptName;
}

QString AppSettings::face(const QString& family, const QString& current)
{
    // Stays 5 when the current face is not among the upright ones, for example when it is italic.
    int weight = 5;
    const auto resolved = FontCatalog::byPostScriptName(current);
    // A name the catalogue cannot resolve is tried as a family name.
    const QString currentFamily = resolved && !resolved->family.isEmpty() ? resolved->family : current;
    for (const FontFace& face : faces(currentFamily)) {
        if (face.postScriptName == current) {
            weight = face.weight;
            break;
        }
    }
    return nearestFace(family, faces(family), weight);
}

} // namespace quon
