// The appearance members of AppSettings: theme, terminal colours, pane backgrounds.
#include "model/settings/AppSettings.h"
#include "model/settings/Appearance.h"
#include "model/settings/ColorText.h"
#include "model/settings/SystemAppearance.h"
#include "model/settings/UserDefaults.h"

#include <QCoreApplication>

namespace quon {

namespace {

// Keeps the theme, the terminal colours and the pane backgrounds, and stores the colours as hex
// text in string maps. Setters update the member, emit when it differs, then write the key, so
// slots run before the store is updated. Single-colour setters copy a map, edit it and pass it to
// the whole-map setter. Most colour methods pick the dark or light entry through
// currentAppearanceIsDark(), which under the system theme relies on the value applyTheme() last
// recorded. The load methods fill the maps without a signal and convert older stored forms.
const QString themeKey = QStringLiteral("theme");
const QString terminalColorsKey = QStringLiteral("terminalColors");
// Only the presence of this key is tested: once it exists, loadTerminalColors() no longer copies
// dark colours to the light slots.
const QString terminalColorsPerThemeKey = QStringLiteral("terminalColorsPerTheme");
const QString paneBackgroundsKey = QStringLiteral("paneBackgrounds");

// A slot holding one of these defaults has no entry in the map, so changing them changes the
// colours of everyone who never picked their own.
const QColor defaultTerminalBackground = QColor::fromRgbF(0.042f, 0, 0.45f);
const QColor defaultTerminalText = QColor::fromRgbF(0.88f, 0.88f, 0.88f);

// Loading copies just the slots listed here, so a new slot left out would lose its stored colour.
constexpr AppSettings::TerminalColor allSlots[]
    = {AppSettings::TerminalColor::darkBackground, AppSettings::TerminalColor::darkText,
        AppSettings::TerminalColor::lightBackground, AppSettings::TerminalColor::lightText};

bool isBackground(AppSettings::TerminalColor slot)
{
    return slot == AppSettings::TerminalColor::darkBackground || slot == AppSettings::TerminalColor::lightBackground;
}

// The optional is dereferenced unchecked, so the text must be a literal that ColorText can parse.
QColor hex(const char* text)
{
    return *ColorText::fromHex(QString::fromLatin1(text));
}

} // namespace

// These words are what setTheme() stores, so renaming one breaks settings already saved. Dark
// leaves the switch and returns below it, which gives each path a result without a default label.
QString AppSettings::rawValue(Theme theme)
{
    switch (theme) {
    case Theme::system:
        return QStringLiteral("system");
    case Theme::light:
        return QStringLiteral("light");
    case Theme::dark:
        break;
    }
    return QStringLiteral("dark");
}

QString AppSettings::title(Theme theme)
{
    switch (theme) {
    case Theme::system:
        //: Theme setting
        return QCoreApplication::translate("AppSettings", "Follow system");
    case Theme::light:
        //: Theme setting
        return QCoreApplication::translate("AppSettings", "Light");
    case Theme::dark:
        break;
    }
    //: Theme setting
    return QCoreApplication::translate("AppSettings", "Dark");
}

// The signal goes out before applyTheme() runs. Going from light to system on a dark desktop, a
// slot of themeChanged still gets false from currentAppearanceIsDark(); the true value comes with
// appearanceIsDarkChanged. Setting the same theme again emits no themeChanged but still writes the
// key and reapplies the appearance.
void AppSettings::setTheme(Theme theme)
{
    update(m_theme, theme, &AppSettings::themeChanged);
    m_defaults.set(themeKey, rawValue(theme));
    applyTheme();
}

// Fixed themes answer from m_theme alone. The system theme answers from the recorded flag, which
// starts as true until applyTheme() has asked the system.
bool AppSettings::currentAppearanceIsDark() const
{
    switch (m_theme) {
    case Theme::dark:
        return true;
    case Theme::light:
        return false;
    case Theme::system:
        break;
    }
    return m_appearanceIsDark;
}

void AppSettings::setAppearanceIsDark(bool dark)
{
    update(m_appearanceIsDark, dark, &AppSettings::appearanceIsDarkChanged);
}

void AppSettings::applyTheme()
{
    SystemAppearance& system = SystemAppearance::shared();
    // Reads m_theme at each call, so the copy held by the connection below follows later theme
    // changes.
    const auto effectiveIsDark
        = [this, &system] { return m_theme == Theme::system ? system.isDark() : m_theme == Theme::dark; };
    Appearance::apply(effectiveIsDark());
    if (!m_trackingAppearance) {
        // Started once; the connection ends with this object.
        m_trackingAppearance = true;
        // Under a fixed theme a system change leaves the applied appearance alone, and the flag is
        // set to the value the theme already gives.
        connect(&system, &SystemAppearance::changed, this, [this, effectiveIsDark] {
            if (m_theme == Theme::system)
                Appearance::apply(effectiveIsDark());
            setAppearanceIsDark(effectiveIsDark());
        });
    }
    // Comes after Appearance::apply(), so slots of appearanceIsDarkChanged run once the new
    // appearance has been applied.
    setAppearanceIsDark(effectiveIsDark());
}

QString AppSettings::rawValue(TerminalColor slot)
{
    switch (slot) {
    case TerminalColor::darkBackground:
        return QStringLiteral("darkBackground");
    case TerminalColor::darkText:
        return QStringLiteral("darkText");
    case TerminalColor::lightBackground:
        return QStringLiteral("lightBackground");
    case TerminalColor::lightText:
        break;
    }
    return QStringLiteral("lightText");
}

// Blue is the default pair, so applying it removes both entries of the current appearance. Black
// shares the default text and stores just its background.
const QList<AppSettings::TerminalPreset>& AppSettings::terminalPresets()
{
    static const QList<TerminalPreset> presets {
        {QStringLiteral("Blue"), defaultTerminalBackground, defaultTerminalText},
        {QStringLiteral("Petrol"), QColor(0, 44, 63), QColor(235, 235, 235)},
        {QStringLiteral("Black"), QColor(0, 0, 0), defaultTerminalText},
        {QStringLiteral("White"), QColor(255, 255, 255), QColor(0, 0, 0)},
    };
    return presets;
}

// The name is an untranslated identifier to compare with; a name outside the four presets is
// returned as it is.
QString AppSettings::TerminalPreset::title() const
{
    if (name == QLatin1String("Blue"))
        //: Colour preset
        return QCoreApplication::translate("AppSettings", "Blue");
    if (name == QLatin1String("Petrol"))
        //: Colour preset: a dark blue-green
        return QCoreApplication::translate("AppSettings", "Petrol");
    if (name == QLatin1String("Black"))
        //: Colour preset
        return QCoreApplication::translate("AppSettings", "Black");
    if (name == QLatin1String("White"))
        //: Colour preset
        return QCoreApplication::translate("AppSettings", "White");
    return name;
}

void AppSettings::loadTerminalColors()
{
    QMap<QString, QString> colors;
    const QMap<QString, QString> stored = m_defaults.textMap(terminalColorsKey).value_or(QMap<QString, QString>());
    // Unknown keys and text that does not parse are left out here, so the map holds known slots
    // with readable colours.
    for (TerminalColor slot : allSlots) {
        const auto it = stored.find(rawValue(slot));
        if (it != stored.end() && ColorText::fromHex(*it))
            colors.insert(it.key(), *it);
    }
    if (!m_defaults.contains(terminalColorsPerThemeKey)) {
        // The older form kept one pair, in the dark slots, for both appearances.
        const std::pair<TerminalColor, TerminalColor> pairs[] = {
            {TerminalColor::darkBackground, TerminalColor::lightBackground},
            {TerminalColor::darkText, TerminalColor::lightText},
        };
        // A lone darkBackground of #000000 gives lightBackground #000000 too, while both text
        // slots stay at the default. A light entry without its dark partner is removed, so both
        // appearances start out equal.
        for (const auto& [dark, light] : pairs) {
            if (colors.contains(rawValue(dark)))
                colors.insert(rawValue(light), colors.value(rawValue(dark)));
            else
                colors.remove(rawValue(light));
        }
        m_defaults.set(terminalColorsKey, UserDefaults::fromTextMap(colors));
        // Without this marker the next load would copy the dark colours over light ones chosen
        // since.
        m_defaults.set(terminalColorsPerThemeKey, true);
    }
    m_terminalColors = colors;
}

// Writes the key even when the map is unchanged; only the signal depends on a difference.
void AppSettings::setTerminalColors(const QMap<QString, QString>& colors)
{
    update(m_terminalColors, colors, &AppSettings::terminalColorsChanged);
    m_defaults.set(terminalColorsKey, UserDefaults::fromTextMap(colors));
}

// A slot without a readable entry gets the default, so callers always have a colour to draw with.
QColor AppSettings::terminalColor(TerminalColor slot) const
{
    if (const auto stored = ColorText::fromHex(m_terminalColors.value(rawValue(slot))))
        return *stored;
    return isBackground(slot) ? defaultTerminalBackground : defaultTerminalText;
}

// A default is stored as a missing entry: passing no colour, or one whose hex text equals the
// default's, removes the slot. terminalColoursChanged() depends on this.
void AppSettings::setTerminalColor(TerminalColor slot, const std::optional<QColor>& color)
{
    const QString fallback = ColorText::hexString(isBackground(slot) ? defaultTerminalBackground : defaultTerminalText);
    QMap<QString, QString> colors = m_terminalColors;
    const QString text = color ? ColorText::hexString(*color) : QString();
    if (text.isEmpty() || text == fallback)
        colors.remove(rawValue(slot));
    else
        colors.insert(rawValue(slot), text);
    setTerminalColors(colors);
}

void AppSettings::setTerminalBackground(const QColor& color)
{
    const QString text = ColorText::hexString(color);
    // A background that belongs to a preset brings that preset's text along: 0, 44, 63 selects
    // Petrol and its 235 grey instead of the default text.
    for (const TerminalPreset& preset : terminalPresets()) {
        if (ColorText::hexString(preset.background) == text) {
            applyTerminalPreset(preset);
            return;
        }
    }
    const bool dark = currentAppearanceIsDark();
    // Each call stores and signals by itself, so a slot of terminalColorsChanged can see the new
    // background with the old text. A light background then gets black text, others the default,
    // which clears the text entry.
    setTerminalColor(dark ? TerminalColor::darkBackground : TerminalColor::lightBackground, color);
    setTerminalColor(dark ? TerminalColor::darkText : TerminalColor::lightText,
        ColorText::isLight(color) ? QColor(0, 0, 0) : defaultTerminalText);
}

void AppSettings::applyTerminalPreset(const TerminalPreset& preset)
{
    const bool dark = currentAppearanceIsDark();
    setTerminalColor(dark ? TerminalColor::darkBackground : TerminalColor::lightBackground, preset.background);
    setTerminalColor(dark ? TerminalColor::darkText : TerminalColor::lightText, preset.text);
}

// Background and text must both match, so a black background with custom text gives no preset,
// while a theme with no entries gives Blue. The comparison uses hex text because QColor keeps
// finer channels than a colour read back from text may have.
std::optional<AppSettings::TerminalPreset> AppSettings::currentTerminalPreset() const
{
    const bool dark = currentAppearanceIsDark();
    const QString background
        = ColorText::hexString(terminalColor(dark ? TerminalColor::darkBackground : TerminalColor::lightBackground));
    const QString text = ColorText::hexString(terminalColor(dark ? TerminalColor::darkText : TerminalColor::lightText));
    for (const TerminalPreset& preset : terminalPresets()) {
        if (ColorText::hexString(preset.background) == background && ColorText::hexString(preset.text) == text)
            return preset;
    }
    return std::nullopt;
}

// Clears the two slots of the appearance in force; colours chosen for the other one stay.
void AppSettings::resetTerminalColorsOfTheme()
{
    const bool dark = currentAppearanceIsDark();
    setTerminalColor(dark ? TerminalColor::darkBackground : TerminalColor::lightBackground, std::nullopt);
    setTerminalColor(dark ? TerminalColor::darkText : TerminalColor::lightText, std::nullopt);
}

// Tests for entries instead of comparing colours, and looks at the current appearance only.
bool AppSettings::terminalColoursChanged() const
{
    const bool dark = currentAppearanceIsDark();
    return m_terminalColors.contains(rawValue(dark ? TerminalColor::darkBackground : TerminalColor::lightBackground))
        || m_terminalColors.contains(rawValue(dark ? TerminalColor::darkText : TerminalColor::lightText));
}

// These names form the second half of each stored pane key and are also the older bare keys. After
// a rename, loading would no longer recognise the saved colours and would write the map back
// without them.
QString AppSettings::rawValue(PaneKind kind)
{
    switch (kind) {
    case PaneKind::filesLeft:
        return QStringLiteral("filesLeft");
    case PaneKind::filesRight:
        return QStringLiteral("filesRight");
    case PaneKind::previewLeft:
        return QStringLiteral("previewLeft");
    case PaneKind::previewRight:
        return QStringLiteral("previewRight");
    case PaneKind::sqlNavigator:
        return QStringLiteral("sqlNavigator");
    case PaneKind::sqlResults:
        return QStringLiteral("sqlResults");
    case PaneKind::sqlEditor:
        break;
    }
    return QStringLiteral("sqlEditor");
}

QString AppSettings::title(PaneKind kind)
{
    switch (kind) {
    case PaneKind::filesLeft:
        //: Settings › Colours: a pane
        return QCoreApplication::translate("AppSettings", "Left List");
    case PaneKind::filesRight:
        //: Settings › Colours: a pane
        return QCoreApplication::translate("AppSettings", "Right List");
    case PaneKind::previewLeft:
        //: Settings › Colours: a pane
        return QCoreApplication::translate("AppSettings", "Left Preview");
    case PaneKind::previewRight:
        //: Settings › Colours: a pane
        return QCoreApplication::translate("AppSettings", "Right Preview");
    case PaneKind::sqlNavigator:
        //: Settings › Colours: the SQL tab's navigator
        return QCoreApplication::translate("AppSettings", "Databases and Tables");
    case PaneKind::sqlResults:
        //: Settings › Colours: the SQL tab's rows and output
        return QCoreApplication::translate("AppSettings", "Results");
    case PaneKind::sqlEditor:
        break;
    }
    //: Settings › Colours: a pane
    return QCoreApplication::translate("AppSettings", "SQL Editor");
}

// Migration and paneColoursChanged() both go through this list, so a kind missing here would lose
// its stored colours at the next load.
QList<AppSettings::PaneKind> AppSettings::allPaneKinds()
{
    return {PaneKind::filesLeft, PaneKind::filesRight, PaneKind::previewLeft, PaneKind::previewRight,
        PaneKind::sqlNavigator, PaneKind::sqlResults, PaneKind::sqlEditor};
}

// Built once on first use: the four terminal preset backgrounds, then the ten named colours, 14 in
// all.
const QList<AppSettings::PaneColour>& AppSettings::paneColours()
{
    static const QList<PaneColour> colours = [] {
        QList<PaneColour> list;
        for (const TerminalPreset& preset : terminalPresets())
            list.append({preset.name, preset.background});
        const std::pair<const char*, const char*> named[] = {
            {"Navy", "#14135E"},
            {"Graphite", "#2B2B2E"},
            {"Wine", "#3A0E1F"},
            {"Forest", "#0F2E22"},
            {"Plum", "#2E1440"},
            {"Sand", "#F6EEDC"},
            {"Mint", "#E4F5EC"},
            {"Sky", "#E5F0FB"},
            {"Lavender", "#EEE8FA"},
            {"Rose", "#FBE8EE"},
        };
        for (const auto& [name, colour] : named)
            list.append({QString::fromLatin1(name), hex(colour)});
        return list;
    }();
    return colours;
}

// The macro marks each literal for Qt's translation tools, which cannot extract text from the
// variable passed to translate() below. A colour added to paneColours() needs its name here as
// well, or it is shown untranslated.
QString AppSettings::PaneColour::title() const
{
    static const char* const own[] = {
        //: Colour preset
        QT_TRANSLATE_NOOP("AppSettings", "Navy"),
        //: Colour preset
        QT_TRANSLATE_NOOP("AppSettings", "Graphite"),
        //: Colour preset
        QT_TRANSLATE_NOOP("AppSettings", "Wine"),
        //: Colour preset
        QT_TRANSLATE_NOOP("AppSettings", "Forest"),
        //: Colour preset
        QT_TRANSLATE_NOOP("AppSettings", "Plum"),
        //: Colour preset
        QT_TRANSLATE_NOOP("AppSettings", "Sand"),
        //: Colour preset
        QT_TRANSLATE_NOOP("AppSettings", "Mint"),
        //: Colour preset
        QT_TRANSLATE_NOOP("AppSettings", "Sky"),
        //: Colour preset
        QT_TRANSLATE_NOOP("AppSettings", "Lavender"),
        //: Colour preset
        QT_TRANSLATE_NOOP("AppSettings", "Rose"),
    };
    for (const char* text : own) {
        if (name == QLatin1String(text))
            return QCoreApplication::translate("AppSettings", text);
    }
    // Covers the colours taken from the terminal presets; any other name comes back unchanged.
    return TerminalPreset {name, {}, {}}.title();
}

// Gives keys such as "dark.filesLeft", the form migratingPaneBackgrounds() takes apart.
QString AppSettings::paneKey(PaneKind kind, bool dark)
{
    return (dark ? QStringLiteral("dark.") : QStringLiteral("light.")) + rawValue(kind);
}

// Runs the migration on every load without a marker, since a converted map passes through
// unchanged. Writing the result back drops the older keys; if "files" stayed, a list colour the
// user cleared would return at the next start.
void AppSettings::loadPaneBackgrounds()
{
    const QMap<QString, QString> stored = m_defaults.textMap(paneBackgroundsKey).value_or(QMap<QString, QString>());
    m_paneBackgrounds = migratingPaneBackgrounds(stored);
    m_defaults.set(paneBackgroundsKey, UserDefaults::fromTextMap(m_paneBackgrounds));
}

// Keys with an appearance win over bare kinds, and those over groups. From files #2B2B2E,
// filesLeft #3A0E1F and light.filesLeft #F6EEDC, the left list becomes #3A0E1F in dark and #F6EEDC
// in light, and the right list #2B2B2E in both.
QMap<QString, QString> AppSettings::migratingPaneBackgrounds(const QMap<QString, QString>& old)
{
    const QList<PaneKind> kinds = allPaneKinds();
    auto kindNamed = [&kinds](QStringView name) -> std::optional<PaneKind> {
        for (PaneKind kind : kinds) {
            if (name == rawValue(kind))
                return kind;
        }
        return std::nullopt;
    };
    auto readable = [](const QString& text) { return ColorText::fromHex(text).has_value(); };

    QMap<QString, QString> result;
    for (auto it = old.begin(); it != old.end(); ++it) {
        if (!readable(it.value()))
            continue;
        // Split at the first "." with text before it.
        const QString& key = it.key();
        qsizetype dot = 0;
        while (dot < key.size() && key.at(dot) == u'.')
            ++dot;
        // For "dark.filesLeft" this finds 4, giving "dark" and "filesLeft". A bare "filesLeft"
        // gives -1 and is left to the older-key steps below. In ".dark.filesLeft" the leading dot
        // stays in the first part, so the key is dropped.
        dot = key.indexOf(u'.', dot);
        if (dot <= 0)
            continue;
        const QStringView appearance = QStringView(key).left(dot);
        const QStringView kind = QStringView(key).mid(dot + 1);
        if ((appearance == u"dark" || appearance == u"light") && kindNamed(kind))
            result.insert(key, it.value());
    }

    // Older group and bare-kind keys give each kind one colour for both appearances.
    QMap<PaneKind, QColor> perKind;
    const std::pair<const char*, QList<PaneKind>> legacy[] = {
        {"files", {PaneKind::filesLeft, PaneKind::filesRight}},
        {"sql", {PaneKind::sqlNavigator, PaneKind::sqlResults, PaneKind::sqlEditor}},
    };
    for (const auto& [group, members] : legacy) {
        if (const auto colour = ColorText::fromHex(old.value(QString::fromLatin1(group)))) {
            for (PaneKind kind : members)
                perKind.insert(kind, *colour);
        }
    }
    // Must follow the group loop, because insert() replaces the group's colour with the kind's
    // own.
    for (PaneKind kind : kinds) {
        if (const auto colour = ColorText::fromHex(old.value(rawValue(kind))))
            perKind.insert(kind, *colour);
    }
    for (auto it = perKind.begin(); it != perKind.end(); ++it) {
        for (bool dark : {true, false}) {
            const QString key = paneKey(it.key(), dark);
            // Fills gaps only, so a colour already set for one appearance is kept.
            if (!result.contains(key))
                result.insert(key, ColorText::hexString(it.value()));
        }
    }
    return result;
}

void AppSettings::setPaneBackgrounds(const QMap<QString, QString>& backgrounds)
{
    update(m_paneBackgrounds, backgrounds, &AppSettings::paneBackgroundsChanged);
    m_defaults.set(paneBackgroundsKey, UserDefaults::fromTextMap(backgrounds));
}

// Without `dark` the appearance in force decides. Unlike terminal slots, panes have no default
// here: a missing or unreadable entry gives nullopt and the caller chooses.
std::optional<QColor> AppSettings::paneBackground(PaneKind kind, std::optional<bool> dark) const
{
    const auto it = m_paneBackgrounds.find(paneKey(kind, dark.value_or(currentAppearanceIsDark())));
    if (it == m_paneBackgrounds.end())
        return std::nullopt;
    return ColorText::fromHex(*it);
}

void AppSettings::setPaneBackground(PaneKind kind, const std::optional<QColor>& color)
{
    const QString key = paneKey(kind, currentAppearanceIsDark());
    QMap<QString, QString> backgrounds = m_paneBackgrounds;
    if (color) {
        const QString text = ColorText::hexString(*color);
        // An unchanged colour ends here, with neither a signal nor a write.
        if (backgrounds.value(key) == text && backgrounds.contains(key))
            return;
        backgrounds.insert(key, text);
    } else if (!backgrounds.remove(key)) {
        return;
    }
    setPaneBackgrounds(backgrounds);
}

// Asks about the current appearance only: a colour set just for light does not count while dark is
// in force.
bool AppSettings::paneColoursChanged() const
{
    for (PaneKind kind : allPaneKinds()) {
        if (paneBackground(kind))
            return true;
    }
    return false;
}

} // namespace quon
