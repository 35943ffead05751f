/*
 * Runs git as a child process and reads a working tree's status in one of two ways. A trusted root
 * gets a plain status and then a listing of its remotes. For any other root, the filter drivers in
 * its configuration are listed first, and the status then runs in an environment that overrides
 * each of them. On the status path, a git that cannot start or that fails ends as none, while the
 * two run methods leave both to the caller.
 */
#include "core/git/GitRunner.h"

#include "core/git/BinaryFacts.h"

namespace quon {

namespace {

using Override = std::pair<QString, QString>;

// Every filter command emptied, and its driver no longer required (a
// required driver with no command would fail the status).
QList<Override> hardeningOverrides(const QStringList& filters)
{
    QList<Override> overrides {{QStringLiteral("core.fsmonitor"), QStringLiteral("false")},
        {QStringLiteral("core.hooksPath"), QStringLiteral("/dev/null")}};
    for (const QString& name : filters) {
        overrides.append({name, QString()});
        // The last dot is used because a driver's name may hold dots itself: "filter.a.b.clean"
        // gives "filter.a.b.required". A driver with several commands gets this entry more than
        // once, each time with the same value.
        const qsizetype dot = name.lastIndexOf(u'.');
        if (dot >= 0)
            overrides.append({name.left(dot) + QStringLiteral(".required"), QStringLiteral("false")});
    }
    return overrides;
}

Environment hardenedEnvironment(Environment environment, const QList<Override>& overrides)
{
    // Inherited pairs go first, so that the numbered ones left are exactly those the new count
    // covers. One filter command makes four overrides: count 4, indexes 0 to 3.
    for (auto it = environment.begin(); it != environment.end();) {
        if (it.key().startsWith(u"GIT_CONFIG_KEY_") || it.key().startsWith(u"GIT_CONFIG_VALUE_"))
            it = environment.erase(it);
        else
            ++it;
    }
    environment.insert(QStringLiteral("GIT_CONFIG_COUNT"), QString::number(overrides.size()));
    for (qsizetype i = 0; i < overrides.size(); ++i) {
        environment.insert(QStringLiteral("GIT_CONFIG_KEY_") + QString::number(i), overrides[i].first);
        environment.insert(QStringLiteral("GIT_CONFIG_VALUE_") + QString::number(i), overrides[i].second);
    }
    // Git hands "-c" settings to its children in this variable, and an inherited one could undo
    // the pairs above.
    environment.remove(QStringLiteral("GIT_CONFIG_PARAMETERS"));
    environment.insert(QStringLiteral("GIT_NO_LAZY_FETCH"), QStringLiteral("1"));
    return environment;
}

// Clean refers to the run, which must have succeeded; the tree itself may well have changes.
std::optional<GitStatus> parsedIfClean(const std::optional<ToolOutput>& output)
{
    if (!output || !output->succeeded())
        return std::nullopt;
    return GitStatus::parse(output->bytes);
}

} // namespace

Environment GitRunner::makeEnvironment(Environment base, const std::optional<QString>& askpassProgram)
{
    base.insert(QStringLiteral("GIT_TERMINAL_PROMPT"), QStringLiteral("0"));
    base.insert(QStringLiteral("GIT_EDITOR"), QStringLiteral("true"));
    base.insert(QStringLiteral("GIT_LITERAL_PATHSPECS"), QStringLiteral("1"));
    // Without a program, a GIT_ASKPASS already in `base` stays as it is.
    if (askpassProgram)
        base.insert(QStringLiteral("GIT_ASKPASS"), *askpassProgram);
    return base;
}

QFuture<ToolOutput> GitRunner::run(const QStringList& arguments, const QString& folder, std::stop_token stop) const
{
    return ToolRun::run({binary, arguments, folder, environment}, outputLimit, std::move(stop));
}

ToolOutput GitRunner::runBlocking(const QStringList& arguments, const QString& folder, std::stop_token stop) const
{
    return ToolRun::runBlocking({binary, arguments, folder, environment}, outputLimit, std::move(stop));
}

// Only a failure to start becomes none. A run that ended with an error status is still returned,
// so callers must check it.
std::optional<ToolOutput> GitRunner::tryRun(const QStringList& arguments, const QString& folder) const
{
    try {
        return runBlocking(arguments, folder);
    } catch (const SpawnError&) {
        return std::nullopt;
    }
}

QFuture<std::optional<GitStatus>> GitRunner::status(const QString& root, bool trusted) const
{
    // The lambda holds its own copy of the runner, so this object may be gone before the work
    // ends.
    return ToolRun::inBackground([runner = *this, root, trusted] { return runner.readStatus(root, trusted); });
}

std::optional<GitStatus> GitRunner::readStatus(const QString& root, bool trusted) const
{
    if (!trusted)
        return quietStatus(root);
    std::optional<GitStatus> status = parsedIfClean(tryRun(GitStatus::arguments(), root));
    if (!status)
        return status;
    // A failure here does not spoil the status: `remotes` stays none, which means unknown and not
    // "no remotes".
    const std::optional<ToolOutput> remotes = tryRun({QStringLiteral("remote")}, root);
    if (remotes && remotes->succeeded())
        status->remotes = remotes->lines();
    return status;
}

std::optional<GitStatus> GitRunner::quietStatus(const QString& root) const
{
    if (!forbidsLazyFetch())
        return std::nullopt;
    const std::optional<ToolOutput> listing = tryRun(
        {QStringLiteral("config"), QStringLiteral("-z"), QStringLiteral("--show-scope"), QStringLiteral("--name-only"),
            QStringLiteral("--get-regexp"), QStringLiteral("^filter\\..*\\.(clean|smudge|process)$")},
        root);
    // Status 1 is "no such entry". A cut listing would leave drivers armed.
    if (!listing || listing->status < 0 || listing->status > 1 || listing->truncated)
        return std::nullopt;
    const std::optional<QStringList> filters = GitStatus::filters(listing->output);
    if (!filters)
        return std::nullopt;
    GitRunner hardened {binary, hardenedEnvironment(environment, hardeningOverrides(*filters))};
    // A submodule has a configuration of its own, which the listing above did not cover, so git
    // must not look into it.
    return parsedIfClean(
        hardened.tryRun(GitStatus::arguments() + QStringList {QStringLiteral("--ignore-submodules=all")}, root));
}

bool GitRunner::forbidsLazyFetch() const
{
    BinaryFacts& known = GitStatus::lazyFetchKnown();
    if (const std::optional<bool> answer = known.value(binary))
        return *answer;
    const std::optional<ToolOutput> version = tryRun({QStringLiteral("version")}, QStringLiteral("/"));
    // A version run that could not start counts as empty text, which is never new enough, and that
    // answer is remembered as well.
    const bool answer = GitStatus::isAtLeast(2, 45, version ? version->output : QString());
    known.set(binary, answer);
    return answer;
}

} // namespace quon
