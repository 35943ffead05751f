#include "views/settingswindow/LanguagePicker.h"
#include "PaneInput.h"
#include "model/language/AppLanguage.h"
#include "model/settings/SettingsStore.h"
#include "model/tab/ProgramShell.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "support/ViewInput.h"
#include "views/settingswindow/GeneralPane.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

// The program around the picker: counts the restarts asked for.
class RestartCounter final : public ProgramShell {
public:
    // The shell registers itself for its lifetime and withdraws in the destructor, so no pointer
    // to a destroyed counter stays installed.
    RestartCounter() { install(this); }
    ~RestartCounter() { install(nullptr); }

    bool shouldTerminate() override { return true; }
    void quit() override { }
    void relaunch() override { ++restarts; }
    KeyWindow keyWindow() override { return KeyWindow::none; }
    void closeKeyWindow() override { }

    int restarts = 0;
};

// A picker over a settings file that holds Japanese, shown.
class LanguagePickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        store.written.clear(); // the store's own defaults
        picker.show();
    }

    // The order of these members matters: the picker is built from the store's defaults, so the
    // store must come before it. Destruction runs backwards, so the picker goes first and the
    // shell last.
    RestartCounter shell;
    test::SettingsStore store {R"({"AppleLanguages": ["ja"]})"};
    LanguagePicker picker {store.defaults()};
};

TEST(LanguagePicker, ShowsTheStoredChoiceOrTheSystem)
{
    struct Case {
        const char* stored;
        const char* shown;
    };
    // A listed language shows by its own name, even with a second one after it. A language the
    // picker doesn't offer (en-GB), a plain string in place of a list, an empty list and a missing
    // key each show the system entry.
    const Case cases[] = {
        {R"({"AppleLanguages": ["pt-BR", "en"]})", "Português (Brasil)"},
        {R"({"AppleLanguages": ["zh-Hans"]})", "简体中文"},
        {R"({"AppleLanguages": ["en-GB"]})", "Same as the system"},
        {R"({"AppleLanguages": "ja"})", "Same as the system"},
        {R"({"AppleLanguages": []})", "Same as the system"},
        {R"({})", "Same as the system"},
    };
    for (const Case& c : cases) {
        test::SettingsStore store(c.stored);
        store.written.clear(); // the store's own defaults
        const LanguagePicker picker(store.defaults());
        EXPECT_EQ(picker.picker().currentText(), QString::fromUtf8(c.shown)) << c.stored;
        // Showing a value must not store one, even where the stored value can't be shown as it is.
        EXPECT_TRUE(store.written.isEmpty()) << c.stored;
    }
    test::SettingsStore store;
    const LanguagePicker picker(store.defaults());
    EXPECT_EQ(test::entries(picker.picker()),
        (QStringList {u"Same as the system"_s, u"-"_s, u"Deutsch"_s, u"English"_s, u"Español"_s, u"Français"_s,
            u"Italiano"_s, u"Português (Brasil)"_s, u"Русский"_s, u"हिन्दी"_s, u"日本語"_s, u"简体中文"_s}));
}

TEST_F(LanguagePickerTest, TheSameEntryWritesNothingAndAsksNothing)
{
    // The fixture already holds "ja", so this picks the current entry again.
    ASSERT_TRUE(test::choose(picker.picker(), u"ja"_s));
    EXPECT_TRUE(store.written.isEmpty());
    EXPECT_EQ(picker.restartQuestion(), nullptr);
}

// The settings window keeps its panes between visits: a choice written elsewhere
// shows in the picker, and picking the entry it held before is a change again.
TEST_F(LanguagePickerTest, FollowsAChoiceWrittenElsewhere)
{
    // An empty code means the system's language. The picker is already open here and has to notice
    // the change by itself.
    AppLanguage::choose(QString(), store.defaults());
    EXPECT_EQ(picker.picker().currentText(), u"Same as the system"_s);
    store.written.clear();
    ASSERT_TRUE(test::choose(picker.picker(), u"ja"_s));
    EXPECT_EQ(AppLanguage::chosen(store.defaults()), u"ja"_s);
    EXPECT_TRUE(picker.restartQuestion());
}

TEST_F(LanguagePickerTest, LaterKeepsTheChoiceAndRestartNowRestarts)
{
    // "Same as the system" removes the key, and the question comes.
    ASSERT_TRUE(test::choose(picker.picker(), QString()));
    // Removing a key counts as a write: its name is recorded although the store no longer contains
    // it.
    EXPECT_EQ(store.written, QStringList {u"AppleLanguages"_s});
    EXPECT_FALSE(store.defaults().contains(u"AppleLanguages"_s));
    QMessageBox* question = picker.restartQuestion();
    ASSERT_TRUE(question);
    // The question exists before it is on screen, so the test waits for it to show before taking a
    // picture or clicking.
    ASSERT_TRUE(test::turnedUntil([&] { return question->isVisible(); }));
    EXPECT_EQ(question->text(), u"Restart Quondeck now?"_s);
    EXPECT_TRUE(test::saveScreenshots(question, u"settings-language-restart"_s));
    QPushButton* later = test::buttonTitled(*question, u"Later"_s);
    ASSERT_TRUE(later);
    QTest::mouseClick(later, Qt::LeftButton);
    // The answered question goes away only as events are handled. Waiting for that ensures that
    // the pointer fetched after the next choice belongs to a new question.
    ASSERT_TRUE(test::turnedUntil([&] { return !picker.restartQuestion(); }));
    EXPECT_FALSE(store.defaults().contains(u"AppleLanguages"_s));
    EXPECT_EQ(shell.restarts, 0);

    // Another language: stored as the one-element list; Return is "Restart Now".
    store.written.clear();
    ASSERT_TRUE(test::choose(picker.picker(), u"de"_s));
    EXPECT_EQ(store.defaults().textList(u"AppleLanguages"_s), QStringList {u"de"_s});
    question = picker.restartQuestion();
    ASSERT_TRUE(question);
    ASSERT_TRUE(test::turnedUntil([&] { return question->isVisible(); }));
    EXPECT_EQ(question->defaultButton(), test::buttonTitled(*question, u"Restart Now"_s));
    // Return goes to the question itself and not to a button, so it is the default button that
    // answers.
    QTest::keyClick(question, Qt::Key_Return);
    EXPECT_EQ(shell.restarts, 1);
    ASSERT_TRUE(test::turnedUntil([&] { return !picker.restartQuestion(); }));
    // The record was cleared before "de" was picked, so this single entry shows that restarting
    // doesn't write the key a second time.
    EXPECT_EQ(store.written, QStringList {u"AppleLanguages"_s});
}

TEST(LanguagePicker, StandsInTheGeneralPanesLanguageSection)
{
    test::SettingsStore store(R"({"AppleLanguages": ["pt-BR"]})");
    GeneralPane pane(store.settings(), nullptr);
    pane.resize(640, 560);
    pane.show();
    auto* picker = pane.findChild<LanguagePicker*>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->picker().currentText(), u"Português (Brasil)"_s);
    EXPECT_TRUE(test::saveScreenshots(&pane, u"settings-general-language"_s));
}

} // namespace
} // namespace quon
