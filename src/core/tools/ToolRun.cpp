#include "core/tools/ToolRun.h"

#include "core/base/HugePages.h"
#include "core/tools/LateKill.h"
#include "core/tools/OutputReader.h"

#include <QStringDecoder>
#include <QThreadPool>
#include <chrono>
#include <csignal>
#include <limits>

namespace quon {

namespace {

constexpr std::chrono::seconds killDelay {2};

} // namespace

std::shared_ptr<Subprocess> ToolRun::spawn(const Command& command)
{
    Subprocess::Options options;
    options.program = command.tool;
    options.arguments = command.arguments;
    options.directory = command.directory;
    options.environment = command.environment;
    return std::make_shared<Subprocess>(options);
}

ToolOutput ToolRun::collect(Subprocess& child, qint64 limit)
{
    // One byte past the limit tells truncation.
    QByteArray store = readUpTo(child.output(), limit < std::numeric_limits<qint64>::max() ? limit + 1 : limit);
    const bool truncated = store.size() > limit;
    if (truncated) {
        store.truncate(qsizetype(limit));
        child.signal(SIGTERM);
    }
    // After a truncation the tool's further writes fail on the closed pipe.
    child.closeOutput();
    const int status = child.wait();
    return ToolOutput {status, decode(store), truncated, store};
}

ToolOutput ToolRun::collectUntil(const std::shared_ptr<Subprocess>& child, qint64 limit, std::stop_token stop)
{
    // Runs at once when the stop was requested before. The later SIGKILL
    // reaches a tool that ignores SIGTERM, and a child that its shell was
    // forking as the SIGTERM came: shells hold signals blocked while they
    // fork, so that child missed it and would keep the output open.
    std::stop_callback onStop(stop, [&child] {
        child->signal(SIGTERM);
        killLater(child, killDelay);
    });
    return collect(*child, limit);
}

ToolOutput ToolRun::runBlocking(const Command& command, qint64 limit, std::stop_token stop)
{
    const std::shared_ptr<Subprocess> child = spawn(command);
    return collectUntil(child, limit, std::move(stop));
}

QFuture<ToolOutput> ToolRun::run(const Command& command, qint64 limit, std::stop_token stop)
{
    std::shared_ptr<Subprocess> child = spawn(command);
    return inBackground(
        [child = std::move(child), limit, stop = std::move(stop)] { return collectUntil(child, limit, stop); });
}

QThreadPool* ToolRun::pool()
{
    static QThreadPool* threads = [] {
        auto* created = new QThreadPool;
        created->setMaxThreadCount(64);
        return created;
    }();
    return threads;
}

void ToolRun::startOnPool(std::function<void()> job)
{
    pool()->start(std::move(job));
}

QString ToolRun::decode(const QByteArray& bytes)
{
    // Either encoding gives at most one UTF-16 unit per byte. A large output's
    // text is the biggest buffer of a run: it gets huge pages.
    QString text(bytes.size(), Qt::Uninitialized);
    adviseHugePages(text.data(), size_t(text.size()) * sizeof(QChar));
    QStringDecoder utf8(
        QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const QChar* end = utf8.appendToBuffer(text.data(), bytes);
    if (utf8.hasError())
        end = QStringDecoder(QStringConverter::Latin1).appendToBuffer(text.data(), bytes);
    text.truncate(end - text.constData());
    return text;
}

} // namespace quon
