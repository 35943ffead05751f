// Reads the status of a working tree of 20,000 files (2,000 modified, 1,000
// untracked) through the tool runner and the porcelain parser, and derives
// the marks of its top folder, beside `git status` writing the same output to
// /dev/null. Also pipes 16 MiB of output through the runner beside `cat`.
#include "core/git/GitRunner.h"
#include "support/Peer.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int runs = 7;

QString quoted(const QString& path)
{
    return u'\'' + path + u'\'';
}

} // namespace

int main()
{
    const char* scratch = std::getenv("QUON_BENCH_DIR");
    const QString base = QString::fromLocal8Bit(scratch ? scratch : "/tmp");
    const QString repo = base + QStringLiteral("/gitstatus");
    const QString git = QStringLiteral("GIT_CONFIG_GLOBAL=/dev/null GIT_CONFIG_NOSYSTEM=1 GIT_AUTHOR_NAME=b "
                                       "GIT_AUTHOR_EMAIL=b@b GIT_COMMITTER_NAME=b GIT_COMMITTER_EMAIL=b@b git -C ")
        + quoted(repo);
    quon::bench::shell(QStringLiteral("rm -rf ") + quoted(repo) + QStringLiteral(" && mkdir -p ") + quoted(repo)
        + QStringLiteral(" && cd ") + quoted(repo)
        + QStringLiteral(" && for d in $(seq 0 99); do mkdir -p dir$d/sub; for f in $(seq 0 199); do "
                         "echo $d $f > dir$d/sub/file$f.txt; done; done && ")
        + git + QStringLiteral(" init -q && ") + git + QStringLiteral(" add -A && ") + git
        + QStringLiteral(" commit -qm start && for d in $(seq 0 9); do for f in $(seq 0 199); do "
                         "echo changed >> dir$d/sub/file$f.txt; done; done && mkdir fresh && for f in $(seq 0 999); "
                         "do echo new > fresh/new$f; done"));

    quon::GitRunner runner;
    runner.environment.insert(QStringLiteral("GIT_CONFIG_GLOBAL"), QStringLiteral("/dev/null"));
    runner.environment.insert(QStringLiteral("GIT_CONFIG_NOSYSTEM"), QStringLiteral("1"));
    std::optional<quon::GitStatus> status = runner.readStatus(repo, true); // warms the index for both
    if (!status || status->changes.size() != 2001) {
        std::fprintf(
            stderr, "status read %lld changes\n", status ? static_cast<long long>(status->changes.size()) : -1LL);
        return 1;
    }
    const double ours = quon::bench::medianMs(runs, [&] {
        status = runner.readStatus(repo, true);
        const auto marks = status->marks({}, {});
        if (marks.size() != 11)
            std::abort();
    });
    const double peer = quon::bench::medianShellMs(runs,
        QStringLiteral("GIT_CONFIG_GLOBAL=/dev/null GIT_CONFIG_NOSYSTEM=1 git -C ") + quoted(repo)
            + QStringLiteral(" --no-optional-locks status --porcelain=v2 --branch -z > /dev/null"));
    quon::bench::report(QStringLiteral("git status + marks, 20,000 files"), ours, QStringLiteral("git status"), peer);

    const QString big = base + QStringLiteral("/big");
    quon::bench::shell(QStringLiteral("head -c 16777216 /dev/zero | tr '\\0' a > ") + quoted(big));
    // In alternation, so that a change of load on a shared machine hits both sides alike.
    const quon::bench::Paired piped = quon::bench::alternate(
        runs,
        [&] {
            const quon::ToolOutput output
                = quon::ToolRun::runBlocking({QStringLiteral("/bin/cat"), {big}}, qint64(1) << 25);
            if (output.output.size() != 16777216)
                std::abort();
        },
        QStringLiteral("cat ") + quoted(big) + QStringLiteral(" | cat > /dev/null"));
    quon::bench::report(QStringLiteral("tool output, 16 MiB"), piped, QStringLiteral("cat | cat"));
    return 0;
}
