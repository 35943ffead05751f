// The interface language of the real program: the language it starts in and the
// restart into a new one. Qt's catalogue of a language is a file the program
// maps, so its process map tells which language it loaded.
#include "ProgramRun.h"
#include "app/Relaunch.h"
#include "core/tools/Subprocess.h"
#include "model/language/AppLanguage.h"

#include <QLibraryInfo>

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
