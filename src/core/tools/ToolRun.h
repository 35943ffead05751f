#pragma once

#include "core/tools/Subprocess.h"
#include "core/tools/ToolOutput.h"

#include <QFuture>
#include <QPromise>
#include <functional>
#include <memory>
#include <stop_token>
#include <type_traits>

class QThreadPool;

namespace quon {

// Runs a command-line tool with no terminal: standard input reads /dev/null,
// standard output and standard error come back as one text of at most `limit`
// bytes. Only a failure to start throws (SpawnError); a non-zero status, a
// signal, truncation and cancellation all come back as a ToolOutput.
class ToolRun {
public:
    using SpawnError = quon::SpawnError;

    struct Command {
        QString tool; // the executable's path, taken literally
        QStringList arguments;
        std::optional<QString> directory; // none: this process's folder
        std::optional<Environment> environment; // none: this process's environment
    };

    static std::shared_ptr<Subprocess> spawn(const Command& command);

    // Reads the output up to `limit` bytes, terminates the tool when it
    // writes more, waits for it. Blocking; once per child.
    static ToolOutput collect(Subprocess& child, qint64 limit);

    // spawn and collect on the calling thread. A stop request terminates the
    // tool's process group, and kills it two seconds later if it still runs;
    // the output gathered until it ended comes back with its status.
    static ToolOutput runBlocking(const Command& command, qint64 limit, std::stop_token stop = {});

    // Spawns at once (throwing SpawnError here) and collects on `pool()`, so
    // the caller's thread never blocks on the tool.
    static QFuture<ToolOutput> run(const Command& command, qint64 limit, std::stop_token stop = {});

    // The threads that wait for tools: apart from the global pool, so that
    // slow tools never hold up other background work.
    static QThreadPool* pool();

    // Runs `job` on `pool()`; the future carries its result, or the very
    // exception it threw (a SpawnError stays a SpawnError).
    template<typename F> static auto inBackground(F job) -> QFuture<std::invoke_result_t<F>>
    {
        using T = std::invoke_result_t<F>;
        auto promise = std::make_shared<QPromise<T>>();
        QFuture<T> future = promise->future();
        promise->start();
        startOnPool([promise, job = std::move(job)]() mutable {
            try {
                promise->addResult(job());
            } catch (...) {
                promise->setException(std::current_exception());
            }
            promise->finish();
        });
        return future;
    }

    // Bytes as a tool's text: UTF-8 when valid, else ISO Latin 1.
    static QString decode(const QByteArray& bytes);

private:
    static void startOnPool(std::function<void()> job);
    static ToolOutput collectUntil(const std::shared_ptr<Subprocess>& child, qint64 limit, std::stop_token stop);
};

} // namespace quon
