// The interface language of the real program: the language it starts in and the
// restart into a new one. Qt's catalogue of a language is a file the program
// maps, so its process map tells which language it loaded; the title of a window
// on the X server tells that the program's own catalogue speaks it.
#include "ProgramRun.h"
#include "app/Relaunch.h"
#include "core/tools/Subprocess.h"
#include "model/language/AppLanguage.h"

#include <QLibraryInfo>
#include <csignal>

namespace quon {
namespace {

using namespace Qt::StringLiterals;
using test::ProgramRun;

// Whether process `pid` has Qt's own catalogue of `catalogue` (a file-name language, "pt_BR") loaded.
bool loadsQtCatalogue(qint64 pid, const QString& catalogue)
{
    QFile maps(u"/proc/%1/maps"_s.arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QByteArray file
        = QFile::encodeName(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_"_s + catalogue + u".qm"_s);
    return maps.readAll().contains(file);
}

// Whether process `pid` has ended; one no one waits for any more counts too.
bool ended(pid_t pid)
{
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    return !stat.open(QIODevice::ReadOnly) || stat.readAll().contains(") Z ");
}

class LanguageRun : public ProgramRun {
protected:
    void store(const QString& code) const
    {
        UserDefaults defaults(settingsFile());
        AppLanguage::choose(code, defaults);
    }

    Environment programEnvironment() const
    {
        Environment variables;
        for (const QString& name : environment.keys())
            variables.insert(name, environment.value(name));
        return variables;
    }

    // Starts the program and waits until it has loaded Qt's catalogue of `catalogue`.
    bool startsIn(const QString& catalogue)
    {
        return start() && test::eventually([&] { return loadsQtCatalogue(program.processId(), catalogue); });
    }

    // xdotool on the test's X server: key presses reach the program as a user's do
    // (through the server's XTEST), into the window that has the focus. Its output.
    QString xdotool(const QStringList& arguments) const
    {
        QProcess tool;
        QProcessEnvironment onDisplay = QProcessEnvironment::systemEnvironment();
        onDisplay.insert(u"DISPLAY"_s, display.name());
        tool.setProcessEnvironment(onDisplay);
        tool.start(u"xdotool"_s, arguments);
        return tool.waitForFinished(10000) ? QString::fromUtf8(tool.readAllStandardOutput()).trimmed() : QString();
    }

    // The shown window titled exactly `title`, once there is one; none after a while.
    QString shownWindow(const QString& title) const
    {
        QString found;
        test::eventually([&] {
            found = xdotool({u"search"_s, u"--onlyvisible"_s, u"--name"_s, u'^' + title + u'$'}).section(u'\n', 0, 0);
            return !found.isEmpty();
        });
        return found;
    }

    // Gives `window` the keyboard focus and presses `keys` in it, one after another.
    void press(const QString& window, const QStringList& keys) const
    {
        xdotool({u"windowfocus"_s, u"--sync"_s, window});
        for (const QString& key : keys)
            xdotool({u"key"_s, key});
    }

    // The program the restart started, which is no child of the test's: ended with the test.
    void TearDown() override
    {
        if (restarted > 0)
            ::kill(restarted, SIGKILL);
    }

    pid_t restarted = 0;
};

TEST_F(LanguageRun, AStoredChoiceWinsOverTheSystemsLanguage)
{
    environment.insert(u"LANGUAGE"_s, u"de"_s);
    store(u"ja"_s);
    ASSERT_TRUE(startsIn(u"ja"_s));
    EXPECT_FALSE(loadsQtCatalogue(program.processId(), u"de"_s));
    ASSERT_TRUE(terminate());
}

TEST_F(LanguageRun, WithNothingStoredTheSystemsLanguageCounts)
{
    environment.insert(u"LANGUAGE"_s, u"de"_s);
    ASSERT_TRUE(startsIn(u"de"_s));
    ASSERT_TRUE(terminate());
    // A stored value that is no choice of ours falls back to the system's language too.
    UserDefaults(settingsFile()).set(u"AppleLanguages"_s, u"../../ja"_s);
    ASSERT_TRUE(startsIn(u"de"_s));
    ASSERT_TRUE(terminate());
}

// The restart: the script the quitting program leaves behind waits for it to end
// and starts the program file again, which picks its language anew. (The running
// program writes its whole settings file as it ends, so the new language comes
// from the environment here rather than from the file.)
TEST_F(LanguageRun, TheRestartScriptStartsTheProgramAgainOnceItHasEnded)
{
    environment.insert(u"LANGUAGE"_s, u"ja"_s);
    ASSERT_TRUE(startsIn(u"ja"_s));
    const qint64 first = program.processId();
    environment.insert(u"LANGUAGE"_s, u"pt_BR"_s);
    const std::unique_ptr<Subprocess> script = Relaunch::startAfter(pid_t(first), programFile, programEnvironment());
    // The script waits while the program runs: a second program would only hand over and leave.
    ASSERT_TRUE(terminate());
    EXPECT_TRUE(test::eventually([&] { return loadsQtCatalogue(script->pid(), u"pt_BR"_s); }));
    EXPECT_TRUE(test::eventually([&] { return QFileInfo::exists(socket()); }));
    EXPECT_TRUE(script->signal(SIGTERM));
    EXPECT_EQ(script->wait(), 0);
}

// Settings › General › Language by keys and "Restart Now" by Return: the program
// ends, keeping the choice in its settings file as it writes it a last time, and
// the one the script starts speaks the chosen language.
TEST_F(LanguageRun, RestartNowEndsTheProgramAndStartsItInTheChosenLanguage)
{
    environment.insert(u"LANGUAGE"_s, u"en"_s);
    ASSERT_TRUE(start());
    const QString window = shownWindow(u"Quondeck"_s);
    ASSERT_FALSE(window.isEmpty()) << "no window of the program found through xdotool";
    press(window, {u"ctrl+comma"_s});
    const QString settings = shownWindow(u"Settings"_s);
    ASSERT_FALSE(settings.isEmpty());
    // To the picker by its label's key, and from "Same as the system" to the first language.
    press(settings, {u"alt+l"_s, u"Down"_s});
    ASSERT_TRUE(test::eventually([&] { return AppLanguage::chosen(UserDefaults(settingsFile())) == u"de"_s; }));
    // The restart question takes the focus; Return is its default button.
    ASSERT_TRUE(test::eventually([&] { return xdotool({u"getwindowfocus"_s}) != settings; }));
    xdotool({u"key"_s, u"Return"_s});

    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(AppLanguage::chosen(UserDefaults(settingsFile())), u"de"_s);
    const QString again = shownWindow(u"Quondeck"_s);
    ASSERT_FALSE(again.isEmpty());
    restarted = pid_t(xdotool({u"getwindowpid"_s, again}).toInt());
    ASSERT_GT(restarted, 0);
    EXPECT_TRUE(test::eventually([&] { return loadsQtCatalogue(restarted, u"de"_s); }));
    press(again, {u"ctrl+comma"_s});
    EXPECT_FALSE(shownWindow(u"Einstellungen"_s).isEmpty());

    ASSERT_EQ(::kill(restarted, SIGTERM), 0);
    EXPECT_TRUE(test::eventually([&] { return ended(restarted); }));
    restarted = 0;
}

TEST_F(LanguageRun, AProgramFileGoneBeforeTheRestartEndsTheScript)
{
    Subprocess::Options sleeping;
    sleeping.program = u"/bin/sleep"_s;
    sleeping.arguments = {u"600"_s};
    Subprocess ended(sleeping);
    const QString gone = root.write(u"quondeck"_s, "");
    QFile::remove(gone);
    const std::unique_ptr<Subprocess> script = Relaunch::startAfter(ended.pid(), gone);
    ASSERT_TRUE(ended.signal(SIGKILL));
    ended.wait();
    // The shell's "cannot run": nothing starts, and nothing goes round again.
    EXPECT_EQ(script->wait(), 127);
}

} // namespace
} // namespace quon
