/*
 * Answers questions about installed fonts by querying fontconfig, with Qt's font database
 * consulted only for the list of fixed-pitch families. Each query builds a pattern, gets back a
 * font set and copies what it needs into Qt types before the set is freed. The smart pointers
 * release the fontconfig objects on every return path.
 */
#include "model/settings/FontCatalog.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QSet>
#include <memory>

namespace quon {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;
using FontSet = std::unique_ptr<FcFontSet, FontSetDeleter>;
using ObjectSet = std::unique_ptr<FcObjectSet, ObjectSetDeleter>;

// Reads the first value of a property, or an empty text when there is none. fontconfig keeps
// ownership of the returned bytes, so they are copied here and the result outlives the font set.
QString string(FcPattern* pattern, const char* object)
{
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(value));
}

// The returned patterns carry only the properties named here, so one that a caller wants to read
// must be added to this list. The null configuration means fontconfig's current one.
FontSet list(FcPattern* pattern)
{
    ObjectSet objects(FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_POSTSCRIPT_NAME, FC_WEIGHT, FC_SLANT, nullptr));
    return FontSet(FcFontList(nullptr, pattern, objects.get()));
}

} // namespace

std::optional<FontCatalog::Face> FontCatalog::byPostScriptName(const QString& name)
{
    if (name.isEmpty())
        return std::nullopt;
    Pattern pattern(FcPatternCreate());
    // fontconfig copies the string into the pattern, so the temporary UTF-8 buffer need only last
    // for this call.
    FcPatternAddString(pattern.get(), FC_POSTSCRIPT_NAME, reinterpret_cast<const FcChar8*>(name.toUtf8().constData()));
    const FontSet fonts = list(pattern.get());
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        // fontconfig matches names loosely; a face is ours only by its exact name.
        if (string(fonts->fonts[i], FC_POSTSCRIPT_NAME) == name)
            return Face {string(fonts->fonts[i], FC_FAMILY), string(fonts->fonts[i], FC_STYLE)};
    }
    return std::nullopt;
}

QList<AppSettings::FontMember> FontCatalog::members(const QString& family)
{
    QList<AppSettings::FontMember> members;
    if (family.isEmpty())
        return members;
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    const FontSet fonts = list(pattern.get());
    QSet<QString> seen;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        const QString postScriptName = string(font, FC_POSTSCRIPT_NAME);
        // A font that yields no integer weight or slant keeps these defaults and is reported as
        // regular (5) and upright.
        int weight = FC_WEIGHT_REGULAR;
        int slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(font, FC_SLANT, 0, &slant);
        // The PostScript name identifies a member, so a face installed twice is listed once and a
        // face without a name is left out.
        if (postScriptName.isEmpty() || seen.contains(postScriptName))
            continue;
        seen.insert(postScriptName);
        // Italic and oblique both differ from roman, so either sets the last flag.
        members.append({postScriptName, string(font, FC_STYLE), scaledWeight(weight), slant != FC_SLANT_ROMAN});
    }
    return members;
}

QString FontCatalog::monospaceFamily()
{
    Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>("monospace")));
    // The configuration's rules and then the defaults must be applied before sorting; they turn
    // the generic name into the user's preferred families.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // Untrimmed: trimming drops a font whose characters an earlier one already covers.
    const FontSet sorted(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
    if (!sorted || sorted->nfont == 0)
        return {};
    // fontconfig may prefer a family it does not mark fixed pitch ("Noto Sans Mono" has
    // double-width glyphs), which Qt then does not lay out as monospaced.
    for (int i = 0; i < sorted->nfont; ++i) {
        // A font that states no spacing counts as proportional. The test against FC_MONO also
        // accepts char-cell fonts, which rank higher, and refuses dual-width ones, which rank
        // lower.
        int spacing = FC_PROPORTIONAL;
        if (FcPatternGetInteger(sorted->fonts[i], FC_SPACING, 0, &spacing) == FcResultMatch && spacing >= FC_MONO)
            return string(sorted->fonts[i], FC_FAMILY);
    }
    return string(sorted->fonts[0], FC_FAMILY);
}

QStringList FontCatalog::monospacedFamilies()
{
    Pattern all(FcPatternCreate());
    ObjectSet objects(FcObjectSetBuild(FC_FAMILY, FC_SPACING, nullptr));
    // An empty pattern matches every font.
    const FontSet fonts(FcFontList(nullptr, all.get(), objects.get()));
    QSet<QString> installed;
    QSet<QString> mono;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        installed.insert(string(fonts->fonts[i], FC_FAMILY));
        int spacing = FC_PROPORTIONAL;
        if (FcPatternGetInteger(fonts->fonts[i], FC_SPACING, 0, &spacing) == FcResultMatch && spacing >= FC_MONO)
            mono.insert(string(fonts->fonts[i], FC_FAMILY));
    }
    QStringList families;
    // Qt's list also holds the generic names ("Monospace"), which no font bears.
    for (const QString& family : QFontDatabase::families()) {
        // One face marked fixed pitch is enough to admit its family. Otherwise Qt decides, but
        // only for names that fontconfig lists as a font's family.
        if (mono.contains(family) || (installed.contains(family) && QFontDatabase::isFixedPitch(family)))
            families.append(family);
    }
    return families;
}

int FontCatalog::scaledWeight(int fontconfigWeight)
{
    // Each step's upper end in fontconfig's scale, lightest first.
    const std::pair<int, int> steps[] = {
        {FC_WEIGHT_THIN, 1},
        {FC_WEIGHT_EXTRALIGHT, 2},
        {FC_WEIGHT_LIGHT, 3},
        {FC_WEIGHT_BOOK, 4},
        {FC_WEIGHT_REGULAR, 5},
        {FC_WEIGHT_MEDIUM, 6},
        {FC_WEIGHT_DEMIBOLD, 8},
        {FC_WEIGHT_BOLD, 9},
        {FC_WEIGHT_EXTRABOLD, 10},
        {FC_WEIGHT_BLACK, 11},
    };
    // The first upper end not below the weight wins, so the table must stay in ascending order.
    // Regular, 80, gives 5; 90 lies between regular and medium and gives 6; anything above black
    // gives 12.
    for (const auto& [upper, scaled] : steps) {
        if (fontconfigWeight <= upper)
            return scaled;
    }
    return 12;
}

} // namespace quon
