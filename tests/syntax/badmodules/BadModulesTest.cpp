/*
 * Checks that `quon_grammar` answers null, with one warning that names the reason, when a grammar
 * module is missing or unusable. The suite points QUON_GRAMMAR_DIR at a private folder and
 * installs a message handler that collects warnings. A case then puts a spoiled file there (or
 * none), asks for its language and drains the collected warnings. The list of warnings is shared
 * by the whole process and guarded by a mutex, because one case asks from eight threads.
 */
#include "syntax/GrammarRegistry.h"

#include "support/CoreApplication.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <QFile>
#include <QMutex>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace quon {
namespace {

// The warnings the process gives while it lives.
class Warnings {
public:
    // The handler that was active before is kept, so that the destructor can put it back.
    Warnings() { m_previous = qInstallMessageHandler(&Warnings::handle); }
    ~Warnings() { qInstallMessageHandler(m_previous); }
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;

    static QStringList taken()
    {
        // Swaps the list for an empty one under the lock, so a warning is handed out once even
        // while other threads add more.
        const QMutexLocker locker(&lock());
        return std::exchange(list(), {});
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg) {
            const QMutexLocker locker(&lock());
            list().append(message);
        }
    }
    static QMutex& lock()
    {
        // A static inside the function is set up once, even when several threads reach it first
        // together, and needs no `Warnings` object, as the handler is a static function.
        static QMutex mutex;
        return mutex;
    }
    static QStringList& list()
    {
        static QStringList messages;
        return messages;
    }
    QtMessageHandler m_previous;
};

// Each case spoils the module of a different language in a private grammar folder,
// since a module is looked at only once per process; all of them are essential
// modules, so that the cases hold for every grammar set.
class BadModules : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Asked before the variable below is changed, since `copyReal` needs the folder that holds
        // the real modules.
        s_real = grammarFolder();
        s_folder = std::make_unique<test::TempDir>();
        // Others may enter and read the folder, because the child in the permission case runs as
        // uid 65534: the module file has to refuse it, not the folder around it.
        QFile::setPermissions(s_folder->path(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        s_env = std::make_unique<test::ScopedEnv>("QUON_GRAMMAR_DIR", s_folder->bytes());
        s_warnings = std::make_unique<Warnings>();
    }
    static void TearDownTestSuite()
    {
        s_warnings.reset();
        s_env.reset();
        s_folder.reset();
    }
    // Throws away what an earlier case left, so that a count of one belongs to the case itself.
    void SetUp() override { Warnings::taken(); }

    static QString place(const char* file) { return s_folder->file(QString::fromLatin1(file)); }
    static void copyReal(const char* from, const char* to)
    {
        ASSERT_TRUE(QFile::copy(QString::fromUtf8(s_real) + u'/' + QString::fromLatin1(from), place(to)));
    }
    static void expectOneWarningNaming(const char* reason)
    {
        // This empties the list as well, so a later call sees only newer warnings. The size is
        // asserted first because `warnings[0]` needs an entry.
        const QStringList warnings = Warnings::taken();
        ASSERT_EQ(warnings.size(), 1) << warnings.join(u'\n').toStdString();
        EXPECT_TRUE(warnings[0].contains(QString::fromLatin1(reason))) << warnings[0].toStdString();
    }

    static inline QByteArray s_real;
    static inline std::unique_ptr<test::TempDir> s_folder;
    static inline std::unique_ptr<test::ScopedEnv> s_env;
    static inline std::unique_ptr<Warnings> s_warnings;
};

TEST_F(BadModules, AMissingModuleWarnsOnceWhenEightThreadsAskAtOnce)
{
    // The slots start with a pointer that is not null, so a null afterwards proves that the thread
    // stored its answer. Each thread writes its own slot and needs no lock.
    std::vector<const TSLanguage*> seen(8, reinterpret_cast<const TSLanguage*>(1));
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = quon_grammar("css"); });
    for (std::thread& thread : threads)
        thread.join();
    for (const TSLanguage* language : seen)
        EXPECT_EQ(language, nullptr);
    expectOneWarningNaming("No such file");
    // Asking again still gives null but adds no warning: the failure is remembered.
    EXPECT_EQ(quon_grammar("css"), nullptr);
    EXPECT_TRUE(Warnings::taken().isEmpty());
}

TEST_F(BadModules, ATextFileNamedLikeAModule)
{
    s_folder->write(QStringLiteral("libtree-sitter-html.so"), "(identifier) @variable\n");
    EXPECT_EQ(quon_grammar("html"), nullptr);
    expectOneWarningNaming("libtree-sitter-html.so");
}

TEST_F(BadModules, AModuleWithoutItsEntryFunction)
{
    // The file is a sound module, but it has the entry function of JSON, so the lookup of
    // `tree_sitter_sql` is what fails.
    copyReal("libtree-sitter-json.so", "libtree-sitter-sql.so");
    EXPECT_EQ(quon_grammar("sql"), nullptr);
    expectOneWarningNaming("no function tree_sitter_sql");
}

TEST_F(BadModules, AModuleOfAnOlderAbi)
{
    const QString old = test::coreApplication().applicationDirPath() + u"/libgrammar-abi12.so";
    ASSERT_TRUE(QFile::copy(old, place("libtree-sitter-regex.so")));
    EXPECT_EQ(quon_grammar("regex"), nullptr);
    expectOneWarningNaming("ABI version 12 is outside 13 to 15");
}

TEST_F(BadModules, AModuleTheUserCannotRead)
{
    copyReal("libtree-sitter-c.so", "libtree-sitter-c.so");
    // Without any permission bits the file is closed to everyone but root, hence the child below.
    ASSERT_TRUE(QFile::setPermissions(place("libtree-sitter-c.so"), QFile::Permissions()));
    // The child collects warnings in its own copy of the list, which the parent never sees. Both
    // checks are therefore folded into the exit status: 0 when the answer is null and the one
    // warning fits, 1 otherwise.
    const int status = test::runUnprivileged([] {
        const bool plain = quon_grammar("c") == nullptr;
        const QStringList warnings = Warnings::taken();
        const bool named = warnings.size() == 1 && warnings[0].contains(QStringLiteral("Permission denied"));
        return plain && named ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
}

} // namespace
} // namespace quon
