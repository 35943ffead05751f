/*
 * Builds test repositories by running /usr/bin/git as a blocking child, always with the
 * environment the constructor filled. A failed run becomes an exception in git(), so
 * makeRepository(), a sequence of such runs around plain file writes, stops at the first step that
 * fails and leaves the folder as it is then.
 */
#include "support/GitSandbox.h"

#include "core/tools/ToolRun.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace quon::test {

GitSandbox::GitSandbox(const QString& home)
{
    // A fresh repository has no identity of its own and no configuration is read from outside, so
    // commit depends on these four name and email variables.
    m_environment = {
        {QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin")},
        {QStringLiteral("HOME"), home},
        {QStringLiteral("LANG"), QStringLiteral("C.UTF-8")},
        {QStringLiteral("GIT_CONFIG_GLOBAL"), QStringLiteral("/dev/null")},
        {QStringLiteral("GIT_CONFIG_NOSYSTEM"), QStringLiteral("1")},
        {QStringLiteral("GIT_AUTHOR_NAME"), QStringLiteral("Test Author")},
        {QStringLiteral("GIT_AUTHOR_EMAIL"), QStringLiteral("author@example.invalid")},
        {QStringLiteral("GIT_COMMITTER_NAME"), QStringLiteral("Test Committer")},
        {QStringLiteral("GIT_COMMITTER_EMAIL"), QStringLiteral("committer@example.invalid")},
    };
}

QString GitSandbox::git(const QString& folder, const QStringList& arguments) const
{
    const ToolOutput output
        = ToolRun::runBlocking({QStringLiteral("/usr/bin/git"), arguments, folder, m_environment}, 1 << 24);
    if (!output.succeeded())
        throw std::runtime_error(QString(u"git " + arguments.join(u' ') + u" failed: " + output.output).toStdString());
    return output.output;
}

void GitSandbox::makeRepository(const QString& folder, const QStringList& files) const
{
    QDir().mkpath(folder);
    git(folder, {QStringLiteral("init"), QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("main")});
    for (const QString& file : files) {
        // A name may hold folders: "a/b.txt" first makes "a" under `folder`. The content is the
        // name and a newline, so differently named files differ.
        const QString path = folder + u'/' + file;
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(file.toUtf8() + '\n') < 0)
            throw std::runtime_error("cannot write a test file");
    }
    git(folder, {QStringLiteral("add"), QStringLiteral("-A")});
    // With no files there is nothing to commit, and --allow-empty still gives "main" its first
    // commit.
    git(folder,
        {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("--allow-empty"), QStringLiteral("-m"),
            QStringLiteral("start")});
}

} // namespace quon::test
