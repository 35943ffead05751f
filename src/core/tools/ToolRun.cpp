#include "core/tools/ToolRun.h"

#include <QStringDecoder>
#include <QThreadPool>
#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace quon {

namespace {

constexpr qsizetype readSize = 65536;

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
    QByteArray store;
    QByteArray buffer(readSize, Qt::Uninitialized);
    bool truncated = false;
    for (;;) {
        const ssize_t got = read(child.output(), buffer.data(), readSize);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        store.append(buffer.constData(), got);
        if (store.size() > limit) {
            store.truncate(limit);
            child.signal(SIGTERM);
            truncated = true;
            break;
        }
    }
    // After a truncation the tool's further writes fail on the closed pipe.
    child.closeOutput();
    const int status = child.wait();
    return ToolOutput {status, decode(store), truncated, store};
}

ToolOutput ToolRun::collectUntil(Subprocess& child, qint64 limit, std::stop_token stop)
{
    // Runs at once when the stop was requested before.
    std::stop_callback onStop(stop, [&child] { child.signal(SIGTERM); });
    return collect(child, limit);
}

ToolOutput ToolRun::runBlocking(const Command& command, qint64 limit, std::stop_token stop)
{
    const std::shared_ptr<Subprocess> child = spawn(command);
    return collectUntil(*child, limit, std::move(stop));
}

QFuture<ToolOutput> ToolRun::run(const Command& command, qint64 limit, std::stop_token stop)
{
    std::shared_ptr<Subprocess> child = spawn(command);
    return inBackground(
        [child = std::move(child), limit, stop = std::move(stop)] { return collectUntil(*child, limit, stop); });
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
    QStringDecoder utf8(
        QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes);
}

} // namespace quon
