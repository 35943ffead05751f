/*
 * Defines the palette. One macro generates an accessor per interface colour from a dark and a
 * light value, each returning a reference to a static that lives until the program exits. window()
 * is written out by hand because its light side follows a palette, and syntaxColor() looks a style
 * up in a table built once. Nothing here chooses between dark and light: callers get the pair and
 * resolve it when they draw.
 */
#include "model/settings/Theme.h"

#include <QHash>

namespace quon {

namespace {

// Takes 0xRRGGBB: 0x27EEF5 gives red 39, green 238 and blue 245, fully opaque.
QColor rgb(uint value)
{
    return QColor::fromRgb((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

// Dark comes first, here and in the macro lines below; both are plain numbers, so a swapped pair
// would compile and invert the colour.
ThemeColor dynamic(uint dark, uint light)
{
    return ThemeColor {rgb(dark), rgb(light)};
}

} // namespace

// Each colour is made on first use; static locals make concurrent first uses safe.
#define QUON_THEME_COLOR(member, dark, light)                                                                          \
    const ThemeColor& Theme::member()                                                                                  \
    {                                                                                                                  \
        static const ThemeColor colour = dynamic(dark, light);                                                         \
        return colour;                                                                                                 \
    }

// Each name needs a matching declaration in Theme. Equal halves, as in selection, keep a colour
// the same in both appearances, so text drawn on it needs a fixed colour too.
QUON_THEME_COLOR(listBackground, 0x14135E, 0xFFFFFF)
QUON_THEME_COLOR(listText, 0xE0E0E0, 0x000000)
QUON_THEME_COLOR(directory, 0x27EEF5, 0x1E5FAF)
QUON_THEME_COLOR(symlink, 0xB0B0FF, 0x4040A0)
QUON_THEME_COLOR(hidden, 0x707080, 0x909090)
QUON_THEME_COLOR(marked, 0xFFFF00, 0xB05A00)
QUON_THEME_COLOR(gitModified, 0xF0A830, 0xB86E00)
QUON_THEME_COLOR(gitAdded, 0x6CD66C, 0x1E8A1E)
QUON_THEME_COLOR(gitDeleted, 0xFF6B6B, 0xC62828)
QUON_THEME_COLOR(gitRenamed, 0x8AB4FF, 0x2D5BB8)
QUON_THEME_COLOR(selection, 0x267AFF, 0x267AFF)
QUON_THEME_COLOR(selectionInactive, 0x3C3C78, 0xD4DCEA)
QUON_THEME_COLOR(selectionText, 0xFFFFFF, 0xFFFFFF)
QUON_THEME_COLOR(markedSelection, 0x1450C8, 0x1450C8)
QUON_THEME_COLOR(markedSelectionText, 0xFFFF00, 0xFFFF00)
QUON_THEME_COLOR(listBorder, 0x3A3A3A, 0xC4C4C4)
QUON_THEME_COLOR(headerBackground, 0x2D2D2D, 0xECECEC)
QUON_THEME_COLOR(headerText, 0xB0B0B0, 0x404040)
QUON_THEME_COLOR(headerBorder, 0x4A4A4A, 0xC4C4C4)
QUON_THEME_COLOR(pathActive, 0x005FAF, 0x005FAF)
QUON_THEME_COLOR(pathActiveText, 0xFFFFFF, 0xFFFFFF)
QUON_THEME_COLOR(pathInactive, 0x303030, 0xDCDCDC)
QUON_THEME_COLOR(pathInactiveText, 0xC8C8C8, 0x404040)
QUON_THEME_COLOR(statusBackground, 0x262626, 0xECECEC)
QUON_THEME_COLOR(statusBorder, 0x3A3A3A, 0xC4C4C4)
QUON_THEME_COLOR(statusText, 0xE0E0E0, 0x202020)
QUON_THEME_COLOR(toolbarBackground, 0x1F1F1F, 0xF4F4F4)
QUON_THEME_COLOR(toolbarBorder, 0x303030, 0xC4C4C4)
QUON_THEME_COLOR(toolbarText, 0xC0C0C0, 0x303030)
QUON_THEME_COLOR(toolbarActiveText, 0xFFFFFF, 0x000000)
QUON_THEME_COLOR(toolbarHover, 0x2B2B2B, 0xE2E2E2)
QUON_THEME_COLOR(toolbarPressed, 0x353535, 0xD2D2D2)
QUON_THEME_COLOR(toolbarDisabled, 0x555555, 0xAAAAAA)
QUON_THEME_COLOR(splitter, 0x3A3A3A, 0xC4C4C4)

#undef QUON_THEME_COLOR

const ThemeColor& Theme::window()
{
    // The light side is the window colour of the palette in force.
    static const ThemeColor colour {rgb(0x2D2D2D), rgb(0xECECEC), true};
    // With the flag set, resolve() takes the palette's window colour and does not read the light
    // value given here.
    return colour;
}

std::optional<ThemeColor> Theme::syntaxColor(Style style)
{
    // The lambda runs on the first call only, and the table is constant from then on. Styles share
    // the named colours, so a change to orange recolours number, constant, attribute, strong and
    // changed together.
    static const QHash<Style, ThemeColor> colours = [] {
        const ThemeColor orange = dynamic(0xD19A66, 0x986801);
        const ThemeColor purple = dynamic(0xC678DD, 0xA626A4);
        const ThemeColor green = dynamic(0x98C379, 0x50A14F);
        const ThemeColor cyan = dynamic(0x56B6C2, 0x0184BC);
        const ThemeColor blue = dynamic(0x61AFEF, 0x4078F2);
        const ThemeColor yellow = dynamic(0xE5C07B, 0xC18401);
        const ThemeColor red = dynamic(0xE06C75, 0xE45649);
        return QHash<Style, ThemeColor> {
            {Style::comment, dynamic(0x7F848E, 0xA0A1A7)},
            {Style::keyword, purple},
            {Style::string, green},
            {Style::escape, cyan},
            {Style::number, orange},
            {Style::constant, orange},
            {Style::function, blue},
            {Style::type, yellow},
            {Style::tag, red},
            {Style::attribute, orange},
            {Style::property, red},
            {Style::builtin, cyan},
            {Style::namespace_, yellow},
            {Style::label, purple},
            {Style::operator_, cyan},
            {Style::punctuation, dynamic(0x8B929E, 0x696C77)},
            {Style::heading, red},
            {Style::emphasis, purple},
            {Style::strong, orange},
            {Style::link, blue},
            {Style::inserted, green},
            {Style::deleted, red},
            {Style::changed, orange},
        };
    }();
    const auto it = colours.find(style);
    // A style without an entry gives none, so one newly added to the enum draws in the view's own
    // text colour until it is listed above.
    if (it == colours.end())
        return std::nullopt;
    return *it;
}

} // namespace quon
