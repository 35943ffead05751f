/*
 * Checks how colour texts are read and written, and how the theme, the terminal colours and the
 * pane backgrounds are loaded, migrated and saved. The settings tests build a SettingsStore from a
 * piece of JSON, change its AppSettings, and compare the result with the stored file and with
 * `written`, the keys saved so far. Loading can itself write, so `written` is cleared before a
 * step whose own writes are counted. reload() then shows what a second start makes of the saved
 * file.
 */
#include "model/settings/ColorText.h"
#include "model/settings/SettingsStore.h"
#include "model/settings/SystemAppearance.h"
#include "support/GuiApplication.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <gtest/gtest.h>

using quon::AppSettings;
using quon::test::SettingsStore;
namespace ColorText = quon::ColorText;
using Slot = AppSettings::TerminalColor;
using Kind = AppSettings::PaneKind;

namespace {

QMap<QString, QString> textMap(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    QMap<QString, QString> map;
    for (const auto& [key, value] : entries)
        map.insert(QString::fromUtf8(key), QString::fromUtf8(value));
    return map;
}

// A missing key and a value that is no object both give an empty map, and an entry that is no
// string gives an empty text.
QMap<QString, QString> storedMap(const SettingsStore& store, const char* key)
{
    QMap<QString, QString> map;
    const QJsonObject object = store.file().value(QString::fromUtf8(key)).toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        map.insert(it.key(), it.value().toString());
    return map;
}

} // namespace

TEST(ColorText, ReadsOnlySixHexDigitsWithOneOptionalHash)
{
    // Spaces around the text are ignored, among them a tab and the wide space U+3000, but a line
    // feed is not, nor is a space after the hash. Three-digit shorthand such as #FFF is refused.
    const std::pair<const char*, std::optional<QRgb>> cases[] = {
        {"#1e5faf", 0x1E5FAF},
        {"1E5FAF", 0x1E5FAF},
        {" \t#1E5FAF\u3000 ", 0x1E5FAF},
        {"#abcdef", 0xABCDEF},
        {"ABCDEF", 0xABCDEF},
        {"#FFF", std::nullopt},
        {"##1E5FAF", std::nullopt},
        {"#1E5FAG", std::nullopt},
        {"#ABCDE", std::nullopt},
        {"#ABCDEFF", std::nullopt},
        {"# 123456", std::nullopt},
        {"#1E5FAF\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, rgb] : cases) {
        SCOPED_TRACE(text);
        const auto colour = ColorText::fromHex(QString::fromUtf8(text));
        ASSERT_EQ(colour.has_value(), rgb.has_value());
        if (colour) {
            // rgb() carries the alpha in its top byte: 0xFF1E5FAF has to be masked to 0x1E5FAF
            // before it can equal the table's value.
            EXPECT_EQ(colour->rgb() & 0xFFFFFF, *rgb);
        }
    }
}

TEST(ColorText, HexStringRoundsHalvesUpAndLightnessIsStrict)
{
    // Channels are scaled to 255 and rounded: 0.5 gives 127.5, which goes up to 128, or 80 in hex.
    // Below, 0.042 gives 10.71 and so 0B, while 0.88 gives 224.4 and so E0.
    EXPECT_EQ(ColorText::hexString(QColor::fromRgbF(1, 0, 0.5f)), QStringLiteral("#FF0080"));
    EXPECT_EQ(ColorText::hexString(QColor::fromRgbF(0.042f, 0, 0.45f)), QStringLiteral("#0B0073"));
    EXPECT_EQ(ColorText::hexString(QColor::fromRgbF(0.88f, 0.88f, 0.88f)), QStringLiteral("#E0E0E0"));
    // Channels outside 0 to 1 are clamped, so 1.5 becomes FF and -0.2 becomes 00.
    EXPECT_EQ(ColorText::hexString(QColor::fromRgbF(1.5f, -0.2f, 0)), QStringLiteral("#FF0000"));
    // Mid grey counts as dark.
    EXPECT_FALSE(ColorText::isLight(QColor::fromRgbF(0.5f, 0.5f, 0.5f)));
    EXPECT_TRUE(ColorText::isLight(*ColorText::fromHex(QStringLiteral("#F6EEDC"))));
    EXPECT_FALSE(ColorText::isLight(*ColorText::fromHex(QStringLiteral("#14135E"))));
}

TEST(Appearance, ThemeIsStoredOnEveryAssignmentAndDecidesTheAppearance)
{
    quon::test::guiApplication();
    // An unknown theme name loads as the dark theme.
    SettingsStore store(R"({"theme": "sepia"})");
    AppSettings& s = store.settings();
    EXPECT_EQ(s.theme(), AppSettings::Theme::dark);
    EXPECT_TRUE(s.currentAppearanceIsDark()); // before any report, even when following the system

    QSignalSpy themeChanged(&s, &AppSettings::themeChanged);
    store.written.clear();
    s.setTheme(AppSettings::Theme::light);
    s.setTheme(AppSettings::Theme::light);
    // The second, equal assignment is saved again but sends no signal: two writes, one
    // themeChanged.
    EXPECT_EQ(store.written, (QStringList {QStringLiteral("theme"), QStringLiteral("theme")}));
    EXPECT_EQ(themeChanged.count(), 1);
    EXPECT_FALSE(s.appearanceIsDark());
    EXPECT_FALSE(s.currentAppearanceIsDark());

    s.setTheme(AppSettings::Theme::dark);
    EXPECT_TRUE(s.appearanceIsDark());
    s.setTheme(AppSettings::Theme::system);
    EXPECT_EQ(store.file().value(QStringLiteral("theme")).toString(), QStringLiteral("system"));
    // What the system reports depends on the machine, so the setting is compared with
    // SystemAppearance and not with a fixed value.
    EXPECT_EQ(s.appearanceIsDark(), quon::SystemAppearance::shared().isDark());
    EXPECT_EQ(s.currentAppearanceIsDark(), s.appearanceIsDark());
    EXPECT_EQ(store.reload().theme(), AppSettings::Theme::system);
}

TEST(Appearance, PortalColourSchemeValues)
{
    EXPECT_EQ(quon::SystemAppearance::darkFromColorScheme(1), true);
    EXPECT_EQ(quon::SystemAppearance::darkFromColorScheme(2), false);
    // 0 stands for no preference in the portal's interface. It gives no answer instead of light,
    // and so does a number the interface does not define, such as 7.
    EXPECT_EQ(quon::SystemAppearance::darkFromColorScheme(0), std::nullopt);
    EXPECT_EQ(quon::SystemAppearance::darkFromColorScheme(7), std::nullopt);
}

TEST(TerminalColours, TheDefaultIsNeverStoredAndPresetsApplyWhole)
{
    SettingsStore store(R"({"theme": "dark"})");
    AppSettings& s = store.settings();
    EXPECT_EQ(s.currentTerminalPreset()->name, QStringLiteral("Blue"));
    EXPECT_FALSE(s.terminalColoursChanged());
    EXPECT_EQ(ColorText::hexString(s.terminalColor(Slot::lightBackground)), QStringLiteral("#0B0073"));

    struct Case {
        const char* background;
        QMap<QString, QString> stored;
        const char* preset;
    };
    // The theme is dark, so the dark slots change. A light background brings black text with it,
    // whether it belongs to a preset (#FFFFFF) or not (#F6EEDC), while #2E1440 leaves the text at
    // its default and stores no entry for it. The rows share one store: #0B0073, the default, must
    // also remove what the rows before it left. Petrol has to stay last, because its darkText is
    // looked for at the end of the test.
    const Case cases[] = {
        {"#FFFFFF", textMap({{"darkBackground", "#FFFFFF"}, {"darkText", "#000000"}}), "White"},
        {"#F6EEDC", textMap({{"darkBackground", "#F6EEDC"}, {"darkText", "#000000"}}), nullptr},
        {"#2E1440", textMap({{"darkBackground", "#2E1440"}}), nullptr},
        {"#0B0073", {}, "Blue"},
        {"#002C3F", textMap({{"darkBackground", "#002C3F"}, {"darkText", "#EBEBEB"}}), "Petrol"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.background);
        store.written.clear();
        s.setTerminalBackground(*ColorText::fromHex(QString::fromUtf8(c.background)));
        EXPECT_EQ(s.terminalColors(), c.stored);
        EXPECT_EQ(storedMap(store, "terminalColors"), c.stored);
        // Setting a background saves the map twice, even for #0B0073, where it ends up empty.
        EXPECT_EQ(store.written.count(QStringLiteral("terminalColors")), 2);
        // Having no preset is compared as an empty name on both sides, which keeps a null pointer
        // from being followed.
        EXPECT_EQ(s.currentTerminalPreset() ? s.currentTerminalPreset()->name : QString(),
            c.preset ? QString::fromUtf8(c.preset) : QString());
        EXPECT_EQ(s.terminalColoursChanged(), !c.stored.isEmpty());
    }

    // The default is recognised by its colour and not by its spelling: the lower-case form removes
    // the entry too.
    s.setTerminalColor(Slot::darkBackground, *ColorText::fromHex(QStringLiteral("#0b0073")));
    EXPECT_FALSE(s.terminalColors().contains(QStringLiteral("darkBackground")));
    s.setTheme(AppSettings::Theme::light);
    s.applyTerminalPreset(AppSettings::terminalPresets().at(2)); // Black, into the light slots
    EXPECT_EQ(s.terminalColors().value(QStringLiteral("lightBackground")), QStringLiteral("#000000"));
    EXPECT_FALSE(s.terminalColors().contains(QStringLiteral("lightText")));
    // Resetting clears the slots of the current theme only. The light background goes, and the
    // dark text left by the Petrol row stays.
    s.resetTerminalColorsOfTheme();
    EXPECT_FALSE(s.terminalColors().contains(QStringLiteral("lightBackground")));
    EXPECT_EQ(s.terminalColors().value(QStringLiteral("darkText")), QStringLiteral("#EBEBEB"));
}

TEST(TerminalColours, LoadingConvertsTheOlderFormOnce)
{
    struct Case {
        const char* json;
        QMap<QString, QString> loaded;
        bool written;
    };
    // Without the terminalColorsPerTheme flag a map counts as the older form. In the first row
    // darkBackground #000000 is copied to the light theme, and the other three entries are not
    // kept. The next two rows hold nothing usable, yet the empty result is still saved. With the
    // flag the map is not saved again, though its unreadable darkText is left out of the loaded
    // colours.
    const Case cases[] = {
        {R"({"terminalColors": {"darkBackground": "#000000", "lightText": "#FFFFFF", "bogus": "#111111",
             "darkText": "no colour"}})",
            textMap({{"darkBackground", "#000000"}, {"lightBackground", "#000000"}}), true},
        {R"({"terminalColors": {"darkBackground": "#FFF", "lightBackground": "##1E5FAF"}})", {}, true},
        {R"({"terminalColors": "#000000"})", {}, true},
        {R"({"terminalColorsPerTheme": true, "terminalColors": {"lightText": "#FFFFFF", "darkText": "x"}})",
            textMap({{"lightText", "#FFFFFF"}}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        SettingsStore store(c.json);
        EXPECT_EQ(store.settings().terminalColors(), c.loaded);
        EXPECT_EQ(store.written.contains(QStringLiteral("terminalColors")), c.written);
        if (c.written) {
            EXPECT_EQ(storedMap(store, "terminalColors"), c.loaded);
            // The flag is saved along with the converted map, which is why the reload below finds
            // nothing left to convert.
            EXPECT_TRUE(store.file().value(QStringLiteral("terminalColorsPerTheme")).toBool());
        }
        store.written.clear();
        store.reload();
        EXPECT_FALSE(store.written.contains(QStringLiteral("terminalColors")));
    }
}

TEST(PaneBackgrounds, OlderFormsMigrateAndUnreadableColoursAreDropped)
{
    struct Case {
        QMap<QString, QString> old;
        QMap<QString, QString> migrated;
    };
    // The more exact key wins. In the first row "files" would colour both sides in both themes,
    // but "filesRight" takes the right side from it and "light.filesLeft" keeps its own colour, so
    // "files" is left with dark.filesLeft alone. "sql" spreads over three panes in the same way,
    // except where dark.sqlEditor is already set. Keys with extra dots are dropped, and a kept
    // colour is rewritten in upper case: #abcdef becomes #ABCDEF.
    const Case cases[] = {
        {textMap({{"files", "#2B2B2E"}, {"filesRight", "#0F2E22"}, {"light.filesLeft", "#F6EEDC"},
             {"dark.preview", "#000000"}}),
            textMap({{"light.filesLeft", "#F6EEDC"}, {"dark.filesLeft", "#2B2B2E"}, {"dark.filesRight", "#0F2E22"},
                {"light.filesRight", "#0F2E22"}})},
        {textMap({{"sql", "#14135E"}, {"dark.sqlEditor", "#FFFFFF"}}),
            textMap(
                {{"dark.sqlNavigator", "#14135E"}, {"light.sqlNavigator", "#14135E"}, {"dark.sqlResults", "#14135E"},
                    {"light.sqlResults", "#14135E"}, {"dark.sqlEditor", "#FFFFFF"}, {"light.sqlEditor", "#14135E"}})},
        {textMap({{"dark.filesLeft", "#FFF"}, {"light.filesLeft", "##1E5FAF"}, {"files", "#1E5FAG"}}), {}},
        {textMap({{"dark.filesLeft.x", "#000000"}, {"dark..filesLeft", "#000000"}, {".dark.filesLeft", "#000000"},
             {"previewLeft", "#abcdef"}}),
            textMap({{"dark.previewLeft", "#ABCDEF"}, {"light.previewLeft", "#ABCDEF"}})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppSettings::migratingPaneBackgrounds(c.old), c.migrated);
}

TEST(PaneBackgrounds, LoadingWritesTheMigratedMapAtEveryStart)
{
    SettingsStore store(R"({"paneBackgrounds": {"files": "#2B2B2E", "dark.sqlEditor": "#FFF"}})");
    EXPECT_EQ(storedMap(store, "paneBackgrounds"),
        textMap({{"dark.filesLeft", "#2B2B2E"}, {"light.filesLeft", "#2B2B2E"}, {"dark.filesRight", "#2B2B2E"},
            {"light.filesRight", "#2B2B2E"}}));
    store.written.clear();
    store.reload();
    // Unlike the terminal colours, this map is saved again on a second load, although it is
    // already in the new form.
    EXPECT_TRUE(store.written.contains(QStringLiteral("paneBackgrounds")));
    // A list in place of an object loads as no backgrounds, even though it names a valid key.
    SettingsStore wrongKind(R"({"paneBackgrounds": ["dark.filesLeft"]})");
    EXPECT_TRUE(wrongKind.settings().paneBackgrounds().isEmpty());
    EXPECT_TRUE(wrongKind.file().value(QStringLiteral("paneBackgrounds")).toObject().isEmpty());
}

TEST(PaneBackgrounds, SettingWritesOnlyRealChangesOfTheCurrentAppearance)
{
    SettingsStore store(R"({"theme": "light"})");
    AppSettings& s = store.settings();
    QSignalSpy changed(&s, &AppSettings::paneBackgroundsChanged);
    store.written.clear();
    // Clearing a background that was never set is no change, so nothing is saved.
    s.setPaneBackground(Kind::filesRight, std::nullopt);
    EXPECT_TRUE(store.written.isEmpty());
    EXPECT_FALSE(s.paneColoursChanged());

    const QColor sand = *ColorText::fromHex(QStringLiteral("#F6EEDC"));
    s.setPaneBackground(Kind::filesRight, sand);
    s.setPaneBackground(Kind::filesRight, sand);
    // Of the two equal assignments only the first is saved and signalled, whereas the theme is
    // saved both times.
    EXPECT_EQ(store.written, QStringList {QStringLiteral("paneBackgrounds")});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(s.paneBackgrounds(), textMap({{"light.filesRight", "#F6EEDC"}}));
    EXPECT_EQ(s.paneBackground(Kind::filesRight), sand);
    // The second argument asks for the dark appearance, which has no colour of its own: the one
    // set above went under the current, light appearance.
    EXPECT_FALSE(s.paneBackground(Kind::filesRight, true));
    EXPECT_TRUE(s.paneColoursChanged());
    s.setPaneBackground(Kind::filesRight, std::nullopt);
    EXPECT_TRUE(s.paneBackgrounds().isEmpty());
    // One write for setting the colour and one for clearing it.
    EXPECT_EQ(store.written.size(), 2);
}

TEST(PaneBackgrounds, PresetListsAndTitles)
{
    const auto& colours = AppSettings::paneColours();
    // A shorter list has to stop the test here, because at(13) below needs 14 entries.
    ASSERT_EQ(colours.size(), 14);
    QStringList names;
    for (const auto& colour : colours)
        names << colour.name;
    EXPECT_EQ(names.mid(0, 5),
        (QStringList {QStringLiteral("Blue"), QStringLiteral("Petrol"), QStringLiteral("Black"),
            QStringLiteral("White"), QStringLiteral("Navy")}));
    // A name used twice would make the set smaller than 14.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 14);
    EXPECT_EQ(ColorText::hexString(colours.first().color), QStringLiteral("#0B0073"));
    EXPECT_EQ(colours.at(13).title(), QStringLiteral("Rose"));
    EXPECT_EQ(colours.at(1).title(), QStringLiteral("Petrol"));
    EXPECT_EQ((AppSettings::TerminalPreset {QStringLiteral("Mauve"), {}, {}}.title()), QStringLiteral("Mauve"));
    EXPECT_EQ(AppSettings::paneKey(Kind::sqlEditor, true), QStringLiteral("dark.sqlEditor"));
    EXPECT_EQ(AppSettings::title(Kind::sqlNavigator), QStringLiteral("Databases and Tables"));
    EXPECT_EQ(AppSettings::title(AppSettings::Theme::system), QStringLiteral("Follow system"));
}
