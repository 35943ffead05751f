/*
 * Checks how settings are read from JSON into typed values, with defaults and limits, and written
 * back key by key. A SettingsStore puts given JSON under its own AppSettings: `written` lists the
 * keys written in order, `file()` gives what is stored, and `reload()` starts again from the
 * stored file. Loading can write too, so tests that watch for later writes clear `written` first.
 * The store from AppSettings::shared() is different: it lasts for the whole run and passes its
 * name order and grammars on to global state, which other tests can see.
 */
#include "SettingsStore.h"
#include "model/settings/PreviewChoice.h"
#include "support/ScopedEnv.h"

#include <QDir>
#include <QJsonArray>
#include <QSignalSpy>
#include <gtest/gtest.h>

using quon::AppSettings;
using quon::PanelSide;
using quon::test::SettingsStore;

TEST(AppSettings, AnEmptyFileYieldsEveryDefault)
{
    // An empty text is not valid JSON while "{}" is, yet both must count as a first start.
    for (const QByteArray& initial : {QByteArray(), QByteArray("{}")}) {
        SettingsStore store(initial);
        AppSettings& s = store.settings();
        EXPECT_EQ(s.fontName(), QStringLiteral("Iosevka-Term-Light"));
        EXPECT_EQ(s.fontSize(), 12);
        // The stored 0 is not a size to draw with. terminalPointSize turns it into one, here 12,
        // the same as the list's font size.
        EXPECT_EQ(s.terminalFontSize(), 0);
        EXPECT_EQ(s.terminalPointSize(), 12);
        EXPECT_TRUE(s.confirmOperations());
        EXPECT_TRUE(s.checkForUpdatesAtLaunch());
        EXPECT_EQ(s.thumbnailSize(), 128);
        EXPECT_TRUE(s.numericNameSort());
        EXPECT_FALSE(s.previewFullWindow());
        EXPECT_FALSE(s.previewWrapsLines());
        EXPECT_EQ(s.rarOptions(), (quon::RarArchiver::Options {5, true, false}));
        EXPECT_TRUE(s.recentRemotes().isEmpty());
        EXPECT_EQ(s.terminalApp(), QStringLiteral("x-terminal-emulator"));
        EXPECT_EQ(s.editorApp(), QString());
        EXPECT_EQ(s.magickBinary(), QString());
        EXPECT_EQ(s.ghostscriptBinary(), QString());
        EXPECT_FALSE(s.rarBinary().isEmpty());
        EXPECT_EQ(s.leftPath(), QDir::homePath());
        EXPECT_EQ(s.rightPath(), QDir::homePath());
        EXPECT_EQ(s.imagePresets(), quon::ImagePreset::defaults());
        EXPECT_EQ(s.pdfPresets(), quon::PDFPreset::defaults());
        EXPECT_EQ(s.lastFileSearch(), quon::FileSearchQuery());
        EXPECT_TRUE(s.quickAccess().isEmpty());
        EXPECT_TRUE(s.fileTypeApps().isEmpty());
        EXPECT_EQ(s.theme(), AppSettings::Theme::dark);
        EXPECT_TRUE(s.appearanceIsDark());
        EXPECT_EQ(s.hiddenColumns(), QSet<QString> {QStringLiteral("shortSize")});
        EXPECT_FALSE(s.shortSizes());
        EXPECT_TRUE(s.activeIsLeft());
        EXPECT_FALSE(s.panelState(PanelSide::left));
        for (PanelSide side : quon::allPanelSides)
            EXPECT_EQ(s.layout(side), quon::PanelLayout());
        EXPECT_EQ(s.textExtensions(), AppSettings::defaultTextExtensions());
        // The number is checked here and again in the file below, so adding or removing a default
        // extension means changing both.
        EXPECT_EQ(s.textExtensions().size(), 57);
        EXPECT_EQ(s.textGrammars(), quon::PreviewChoice::defaultGrammars());
        EXPECT_TRUE(s.terminalColors().isEmpty());
        EXPECT_TRUE(s.paneBackgrounds().isEmpty());

        // The editors list starts with Vim (and the desktop's text editor when it has one).
        QStringList names;
        // Only Vim is looked for by name, since the rest of the list depends on what the machine
        // has installed.
        for (const quon::ExternalEditor& editor : s.editors())
            names << editor.name;
        EXPECT_TRUE(names.contains(QStringLiteral("Vim")));

        // A first start writes what it completed or converted, and only that.
        const QJsonObject file = store.file();
        EXPECT_EQ(file.value(QStringLiteral("editors")).toArray().size(), s.editors().size());
        EXPECT_EQ(file.value(QStringLiteral("textExtensions")).toArray().size(), 57);
        EXPECT_EQ(file.value(QStringLiteral("textGrammars")).toObject().value(QStringLiteral("icls")).toString(),
            QStringLiteral("xml"));
        EXPECT_TRUE(file.value(QStringLiteral("terminalColorsPerTheme")).toBool());
        // Compared as sets, so the order of these writes is left open. Defaults outside these six
        // keys, such as the font size, exist only in memory until they are assigned.
        EXPECT_EQ(QSet<QString>(store.written.begin(), store.written.end()),
            (QSet<QString> {QStringLiteral("terminalColors"), QStringLiteral("terminalColorsPerTheme"),
                QStringLiteral("paneBackgrounds"), QStringLiteral("textGrammars"), QStringLiteral("textExtensions"),
                QStringLiteral("editors")}));
    }
}

TEST(AppSettings, StoredValuesAreClampedWhenRead)
{
    struct Case {
        const char* json;
        // The pointer fits only getters that return exactly qint64 and take nothing. The rar level
        // is a member of the options, so it has a table of its own below.
        qint64 (AppSettings::*read)() const;
        qint64 expected;
    };
    // Font sizes are held to 8 to 48 and thumbnails to 48 to 320. Zero is special: for the list
    // font it gives the default 12, not the limit 8, and for the terminal it is kept. Texts differ
    // as well: "20" is read as a font size, but "200" as a thumbnail size gives the default 128.
    const Case cases[] = {
        {R"({"listFontSize": 0})", &AppSettings::fontSize, 12},
        {R"({"listFontSize": 5})", &AppSettings::fontSize, 8},
        {R"({"listFontSize": 100})", &AppSettings::fontSize, 48},
        {R"({"listFontSize": "20"})", &AppSettings::fontSize, 20},
        {R"({"listFontSize": "abc"})", &AppSettings::fontSize, 12},
        {R"({"terminalFontSize": 0})", &AppSettings::terminalFontSize, 0},
        {R"({"terminalFontSize": 200})", &AppSettings::terminalFontSize, 48},
        {R"({"terminalFontSize": 3})", &AppSettings::terminalFontSize, 8},
        {R"({"thumbnailSize": 20})", &AppSettings::thumbnailSize, 48},
        {R"({"thumbnailSize": 1000})", &AppSettings::thumbnailSize, 320},
        {R"({"thumbnailSize": "200"})", &AppSettings::thumbnailSize, 128},
        {R"({"thumbnailSize": 200})", &AppSettings::thumbnailSize, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        SettingsStore store(c.json);
        EXPECT_EQ((store.settings().*c.read)(), c.expected);
    }
    // Levels are held to 0 to 5, so 9 becomes 5 by the limit, while true also gives 5 because it
    // is no number and the default applies.
    const std::pair<const char*, qint64> levels[] = {
        {R"({"rarLevel": -3})", 0}, {R"({"rarLevel": 9})", 5}, {R"({"rarLevel": 3})", 3}, {R"({"rarLevel": true})", 5}};
    for (const auto& [json, level] : levels) {
        SCOPED_TRACE(json);
        SettingsStore store(json);
        EXPECT_EQ(store.settings().rarOptions().level, level);
    }
}

// Limits are applied on loading only. Until then a getter can return a value outside them, so code
// that uses a size can't rely on the range.
TEST(AppSettings, SettersNeverClampButTheNextStartDoes)
{
    SettingsStore store;
    store.settings().setFontSize(60);
    store.settings().setThumbnailSize(10);
    EXPECT_EQ(store.settings().fontSize(), 60);
    EXPECT_EQ(store.file().value(QStringLiteral("listFontSize")).toInt(), 60);
    // The file still held 60 and 10 as assigned. Loading brings them to the nearest limit, which
    // is 48 for both: the highest font size and the lowest thumbnail size.
    AppSettings& next = store.reload();
    EXPECT_EQ(next.fontSize(), 48);
    EXPECT_EQ(next.thumbnailSize(), 48);
}

TEST(AppSettings, ValuesOfTheWrongKindFallBackToTheirDefaults)
{
    // The wrong values are chosen to show up if they were converted: "no", 0 and "false" would
    // each turn off a flag that is on by default. Lists are judged as a whole, so the 1 in
    // `recentRemotes` loses the "a" beside it.
    SettingsStore store(R"({
        "confirmOperations": "no", "checkForUpdatesAtLaunch": 0, "numericNameSort": "false",
        "previewFullWindow": "yes", "listFontName": 12, "recentRemotes": ["a", 1],
        "hiddenColumns": "size", "theme": "purple", "rarSolid": 0, "leftPath": ["x"],
        "imagePresets": [{"id": "6B5A8D3C-0000-4000-8000-000000000001", "name": "ok", "format": "png",
                          "dpi": 72, "lanczos": true, "suffix": ""},
                         {"id": "not a uuid", "name": "bad", "format": "png", "dpi": 72, "lanczos": true,
                          "suffix": ""}],
        "pdfPresets": [{"name": "lenient"}],
        "lastFileSearch": {"name": "x"},
        "quickAccess": "nope"
    })");
    const AppSettings& s = store.settings();
    EXPECT_TRUE(s.confirmOperations());
    EXPECT_TRUE(s.checkForUpdatesAtLaunch());
    EXPECT_TRUE(s.numericNameSort());
    EXPECT_TRUE(s.previewFullWindow()); // a flag read converts texts
    EXPECT_EQ(s.fontName(), QStringLiteral("Iosevka-Term-Light"));
    EXPECT_TRUE(s.recentRemotes().isEmpty());
    EXPECT_EQ(s.hiddenColumns(), QSet<QString> {QStringLiteral("shortSize")});
    EXPECT_EQ(s.theme(), AppSettings::Theme::dark);
    EXPECT_TRUE(s.rarOptions().solid);
    EXPECT_EQ(s.leftPath(), QDir::homePath());
    EXPECT_EQ(s.imagePresets(), quon::ImagePreset::defaults()); // one bad record spoils the list
    ASSERT_EQ(s.pdfPresets().size(), 1); // missing PDF keys take their initial values
    EXPECT_EQ(s.pdfPresets().first().name, QStringLiteral("lenient"));
    EXPECT_EQ(s.pdfPresets().first().quality, 85);
    // Unlike a PDF preset, a search with keys missing is dropped whole: the name "x" does not
    // survive.
    EXPECT_EQ(s.lastFileSearch(), quon::FileSearchQuery());
    EXPECT_TRUE(s.quickAccess().isEmpty());
    // Bad values that the store does not repair stay stored until assigned.
    EXPECT_EQ(store.file().value(QStringLiteral("confirmOperations")).toString(), QStringLiteral("no"));
}

// Each case makes one assignment to a new store with default settings and compares the keys
// written and the signals sent. Writing and notifying are separate: a plain value is written even
// when it stays the same, but a signal is sent only for a change.
TEST(AppSettings, AssignmentsWriteTheirKeysAsEachRuleSays)
{
    struct Case {
        const char* name;
        std::function<void(AppSettings&)> assign;
        std::vector<const char*> keys; // written, in order
        // True means exactly one signal, false means none.
        bool notifies;
    };
    // Made once outside the table and captured by value, so the case that uses it assigns a place
    // that differs from the empty default list.
    const quon::QuickAccess place {QUuid::createUuid(), QStringLiteral("Home"), QStringLiteral("/home")};
    const Case cases[] = {
        // Written on every assignment, even of the current value, which notifies nobody.
        {"confirm same", [](AppSettings& s) { s.setConfirmOperations(true); }, {"confirmOperations"}, false},
        {"confirm new", [](AppSettings& s) { s.setConfirmOperations(false); }, {"confirmOperations"}, true},
        {"font name", [](AppSettings& s) { s.setFontName(s.fontName()); }, {"listFontName"}, false},
        {"font size", [](AppSettings& s) { s.setFontSize(12); }, {"listFontSize"}, false},
        {"terminal size", [](AppSettings& s) { s.setTerminalFontSize(9); }, {"terminalFontSize"}, true},
        {"thumbnails", [](AppSettings& s) { s.setThumbnailSize(128); }, {"thumbnailSize"}, false},
        {"left path", [](AppSettings& s) { s.setLeftPath(QStringLiteral("/tmp")); }, {"leftPath"}, true},
        {"numeric", [](AppSettings& s) { s.setNumericNameSort(true); }, {"numericNameSort"}, false},
        {"terminal app", [](AppSettings& s) { s.setTerminalApp(s.terminalApp()); }, {"terminalApp"}, false},
        {"rar binary", [](AppSettings& s) { s.setRarBinary(QStringLiteral("/x/rar")); }, {"rarBinary"}, true},
        {"magick", [](AppSettings& s) { s.setMagickBinary(QString()); }, {"magickBinary"}, false},
        {"remotes", [](AppSettings& s) { s.setRecentRemotes({}); }, {"recentRemotes"}, false},
        {"rar options", [](AppSettings& s) { s.setRarOptions(s.rarOptions()); },
            {"rarLevel", "rarSolid", "rarRecoveryRecord"}, false},
        {"text extensions", [](AppSettings& s) { s.setTextExtensions(s.textExtensions()); }, {"textExtensions"}, false},
        // Structured values are written only when they change.
        {"editors same", [](AppSettings& s) { s.setEditors(s.editors()); }, {}, false},
        {"editors new", [](AppSettings& s) { s.setEditors({}); }, {"editors"}, true},
        {"places same", [](AppSettings& s) { s.setQuickAccess({}); }, {}, false},
        {"places new", [place](AppSettings& s) { s.setQuickAccess({place}); }, {"quickAccess"}, true},
        {"presets same", [](AppSettings& s) { s.setImagePresets(quon::ImagePreset::defaults()); }, {}, false},
        {"search same", [](AppSettings& s) { s.setLastFileSearch(quon::FileSearchQuery()); }, {}, false},
        {"search new",
            [](AppSettings& s) {
                // One changed field is enough to make the search differ from the stored default,
                // so it is written.
                quon::FileSearchQuery q;
                q.name = QStringLiteral("*.txt");
                s.setLastFileSearch(q);
            },
            {"lastFileSearch"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsStore store;
        // Loading the empty store has already written keys such as `editors`, which would
        // otherwise be counted as the assignment's.
        store.written.clear();
        int notifications = 0;
        using Signal = void (AppSettings::*)();
        // Each setter in the table needs its signal in this list, or a case that notifies would
        // count 0. All share one counter, so the test sees how many signals came but not which.
        for (Signal signal : {&AppSettings::confirmOperationsChanged, &AppSettings::fontNameChanged,
                 &AppSettings::fontSizeChanged, &AppSettings::terminalFontSizeChanged,
                 &AppSettings::thumbnailSizeChanged, &AppSettings::leftPathChanged,
                 &AppSettings::numericNameSortChanged, &AppSettings::terminalAppChanged, &AppSettings::rarBinaryChanged,
                 &AppSettings::magickBinaryChanged, &AppSettings::recentRemotesChanged, &AppSettings::rarOptionsChanged,
                 &AppSettings::textExtensionsChanged, &AppSettings::editorsChanged, &AppSettings::quickAccessChanged,
                 &AppSettings::imagePresetsChanged, &AppSettings::lastFileSearchChanged}) {
            QObject::connect(&store.settings(), signal, &store.settings(), [&notifications] { ++notifications; });
        }
        c.assign(store.settings());
        QStringList keys;
        for (const char* key : c.keys)
            keys << QString::fromUtf8(key);
        // Compares order and repeats too. One call of setRarOptions, for example, must write its
        // three keys once each, in the order given.
        EXPECT_EQ(store.written, keys);
        EXPECT_EQ(notifications, c.notifies ? 1 : 0);
    }
}

// Checks the stored form first and then what a new start makes of it, since both must agree for
// presets and rules to survive.
TEST(AppSettings, StructuredValuesRoundTripThroughTheFile)
{
    SettingsStore store;
    quon::ImagePreset preset;
    preset.name = QStringLiteral("Tiny");
    preset.format = QStringLiteral("webp");
    // Only the height is set. The unset width must leave no key at all in the file, so that it is
    // read back as unset and not as some number.
    preset.height = 64;
    quon::FileTypeApps rule {QUuid::createUuid(), {QStringLiteral("md")}, {QStringLiteral("/usr/share/a.desktop")}};
    store.settings().setImagePresets({preset});
    store.settings().setFileTypeApps({rule});
    const QJsonObject stored = store.file().value(QStringLiteral("imagePresets")).toArray().first().toObject();
    EXPECT_FALSE(stored.contains(QStringLiteral("width")));
    // Ids are stored in upper case and without braces: {6b5a...} becomes 6B5A...
    EXPECT_EQ(stored.value(QStringLiteral("id")).toString(), preset.id.toString(QUuid::WithoutBraces).toUpper());
    // The values now come from the file, so equality covers every compared field, the ids
    // included.
    AppSettings& next = store.reload();
    EXPECT_EQ(next.imagePresets(), QList<quon::ImagePreset> {preset});
    EXPECT_EQ(next.fileTypeApps(), QList<quon::FileTypeApps> {rule});
}

TEST(AppSettings, BrokenEditorsAreReplacedByTheDefaultList)
{
    // The record has all its fields, but "emacs" is not a kind that can be read, and that is
    // enough to replace the whole list.
    SettingsStore store(R"({"editors": [{"id": "6B5A8D3C-0000-4000-8000-000000000001", "name": "x",
                                         "kind": "emacs", "target": "x"}]})");
    // The replacement is written while loading, without any assignment, so the next start finds a
    // list it can read.
    EXPECT_TRUE(store.written.contains(QStringLiteral("editors")));
    EXPECT_EQ(store.settings().editors().size(), store.file().value(QStringLiteral("editors")).toArray().size());
    EXPECT_NE(store.settings().editors().first().name, QStringLiteral("x"));
    // A readable list is kept and not written again.
    store.written.clear();
    // The second start must leave the list alone. If it wrote the defaults each time, an editor
    // list the user had changed would be lost.
    const QList<quon::ExternalEditor> kept = store.reload().editors();
    EXPECT_FALSE(store.written.contains(QStringLiteral("editors")));
    EXPECT_EQ(kept, store.settings().editors());
}

TEST(AppSettings, DefaultEditorsFollowWhatIsInstalled)
{
    // Stands in for the disk, so the result does not depend on the machine running the test. Vim
    // is left out on purpose, as it must be listed even when it isn't found.
    const QSet<QString> installed {QStringLiteral("/usr/local/bin/nvim"),
        QStringLiteral("/usr/share/applications/sublime_text.desktop"),
        QStringLiteral("/usr/share/applications/code.desktop")};
    const auto exists = [&installed](const QString& path) { return installed.contains(path); };
    const auto editors = AppSettings::defaultEditors(
        exists, std::pair {QStringLiteral("Text Editor"), QStringLiteral("/usr/share/applications/te.desktop")});
    QStringList names;
    for (const quon::ExternalEditor& e : editors)
        names << e.name;
    // The order is fixed: the desktop's editor, then Vim, then those found. A QSet has no order of
    // its own, so this one can only come from defaultEditors.
    EXPECT_EQ(names,
        (QStringList {QStringLiteral("Text Editor"), QStringLiteral("Vim"), QStringLiteral("Neovim"),
            QStringLiteral("Visual Studio Code"), QStringLiteral("Sublime Text")}));
    // Index 2 is Neovim, found as a program in a bin folder and not as a desktop entry, hence the
    // terminal kind.
    EXPECT_EQ(editors.at(2).kind, quon::ExternalEditor::Kind::terminal);
    EXPECT_EQ(editors.at(0).target, QStringLiteral("/usr/share/applications/te.desktop"));
    // With nothing found and no desktop editor the list still isn't empty. Vim's target is then
    // the bare command name, not a path.
    const auto bare = AppSettings::defaultEditors([](const QString&) { return false; }, std::nullopt);
    ASSERT_EQ(bare.size(), 1);
    EXPECT_EQ(bare.first().target, QStringLiteral("vim"));
}

TEST(AppSettings, RecentRemotesKeepEightDistinctNewestFirst)
{
    SettingsStore store;
    AppSettings& s = store.settings();
    // Leaves h8 first and h1 last, with the list exactly full. One more, h9, then pushes out h1.
    for (int i = 1; i <= 8; ++i)
        s.rememberRemote(QStringLiteral("h%1").arg(i));
    s.rememberRemote(QStringLiteral("h9"));
    EXPECT_EQ(s.recentRemotes().size(), 8);
    EXPECT_EQ(s.recentRemotes().first(), QStringLiteral("h9"));
    EXPECT_FALSE(s.recentRemotes().contains(QStringLiteral("h1")));
    // The list reads h9, h8, h7 and so on. Remembering h7 again moves it to the front and closes
    // the gap, so there are still eight and h2 is not pushed out.
    s.rememberRemote(QStringLiteral("h7")); // third
    EXPECT_EQ(s.recentRemotes(),
        (QStringList {QStringLiteral("h7"), QStringLiteral("h9"), QStringLiteral("h8"), QStringLiteral("h6"),
            QStringLiteral("h5"), QStringLiteral("h4"), QStringLiteral("h3"), QStringLiteral("h2")}));
    EXPECT_EQ(store.reload().recentRemotes(), s.recentRemotes());
}

TEST(AppSettings, OlderPanelStateIsReadButNeverWritten)
{
    // The left state is an object and is read. The right one is a text, which counts as no state
    // at all.
    SettingsStore store(R"({"left.state": {"path": "/tmp"}, "right.state": "garbage", "activeIsLeft": false})");
    EXPECT_EQ(
        store.settings().panelState(PanelSide::left)->value(QStringLiteral("path")).toString(), QStringLiteral("/tmp"));
    EXPECT_FALSE(store.settings().panelState(PanelSide::right));
    EXPECT_FALSE(store.settings().activeIsLeft());
    // Reading the key must not lead to writing it, not even during loading, when other keys are
    // written.
    EXPECT_FALSE(store.written.contains(QStringLiteral("left.state")));
}

TEST(AppSettings, OnlyTheSharedStorePublishesGrammars)
{
    // The table is global to the process and the shared store may have filled it already, so it is
    // emptied before the store is made.
    quon::PreviewChoice::Grammars::current().replace({});
    SettingsStore store;
    // The grammar comes first and the extension second, so this maps "conf" to "json" in this
    // store's own settings.
    store.settings().setGrammar(QStringLiteral("json"), QStringLiteral("conf"));
    // Still empty although the store loaded its default grammars and then changed one: neither
    // step may reach the global table.
    EXPECT_TRUE(quon::PreviewChoice::Grammars::current().table().isEmpty());
}

TEST(AppSettings, TheSharedStorePublishesNameOrderAndGrammars)
{
    // The program's one store is made once per run, so its file lasts the run and
    // what it published as it loaded is taken then: the test holds in any order
    // and when it runs again.
    static const quon::test::TempDir config;
    // Runs once, on the first pass. A repeated run in the same process reuses the pair, because
    // the shared store does not load again and later steps have changed the global values by then.
    static const std::pair<bool, QString> publishedAtLoad = [] {
        // The file has to be in place before the first call of shared(), which reads it. A test
        // that called shared() earlier in the same process would tie the store to another file,
        // and the path check below would fail.
        config.write(
            QStringLiteral("Quondeck/Quondeck.json"), R"({"numericNameSort": false, "textGrammars": {"c": "cpp"}})");
        quon::test::ScopedEnv env("XDG_CONFIG_HOME", config.bytes());
        // Set to the opposite of what the file says, so the false read afterwards can only come
        // from loading.
        quon::EntrySort::setNumericNames(true);
        AppSettings::shared();
        return std::pair(quon::EntrySort::numericNames(),
            quon::PreviewChoice::Grammars::current().table().value(QStringLiteral("c")));
    }();
    EXPECT_EQ(publishedAtLoad, std::pair(false, QStringLiteral("cpp")));

    AppSettings& shared = AppSettings::shared();
    EXPECT_EQ(shared.defaults().filePath(), config.file(QStringLiteral("Quondeck/Quondeck.json")));
    // Off and then on, so that at least one of the two is a real change whatever value an earlier
    // pass left. It ends with on, the default, for the tests that follow.
    shared.setNumericNameSort(false);
    EXPECT_FALSE(quon::EntrySort::numericNames());
    shared.setNumericNameSort(true);
    EXPECT_TRUE(quon::EntrySort::numericNames());
    shared.setGrammar(QStringLiteral("xml"), QStringLiteral("svg"));
    EXPECT_EQ(quon::PreviewChoice::Grammars::current().table().value(QStringLiteral("svg")), QStringLiteral("xml"));
}

TEST(AppSettings, ABrokenFileKeepsWhatReadsAndIsKeptAside)
{
    // The text stops inside the value of `id`, so neither the editors list nor the outer object is
    // closed.
    const QByteArray truncated = R"({"listFontSize": 20, "theme": "light", "editors": [{"id": ")";
    SettingsStore store(truncated);
    // The members before the cut still read; the cut one falls back to its default.
    EXPECT_EQ(store.settings().fontSize(), 20);
    // Light is not the default, so it must have been read from the broken text.
    EXPECT_EQ(store.settings().theme(), AppSettings::Theme::light);
    EXPECT_GE(store.settings().editors().size(), 1);
    // Loading writes its completed keys to the original path, so the broken text lives on only in
    // this copy, which must match it byte for byte.
    QFile aside(store.path() + QStringLiteral(".bad"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), truncated);
    // What loading wrote is a sound file of its own.
    EXPECT_FALSE(store.file().value(QStringLiteral("editors")).toArray().isEmpty());
}
