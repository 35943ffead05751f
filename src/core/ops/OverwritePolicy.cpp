/*
 * Settles name clashes by a standing rule, by a question, or by refusing. `decide` lets `settle`
 * choose, then records the outcome that `skipped` and `touchedExisting` report later. An `always`
 * answer becomes the rule, so later clashes no longer reach the asker. In the waiting form the
 * worker blocks on an AnswerBox until a reply is put there. One mutex guards the rule and the
 * records, and it is not held while a question is open.
 */
#include "core/ops/OverwritePolicy.h"

#include "core/base/Error.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/OperationControl.h"

#include <QCoreApplication>
#include <condition_variable>

namespace quon {

namespace {

// Carries one answer from the thread that replies to the waiting worker. A reply
// that comes before the worker waits is kept; only the first reply counts.
class AnswerBox {
public:
    void put(OverwriteAnswer answer)
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_given)
                return;
            m_answer = answer;
            m_given = true;
        }
        m_answered.notify_all();
    }

    OverwriteAnswer take()
    {
        std::unique_lock lock(m_mutex);
        // The predicate makes an early reply count and guards against spurious wakeups; without
        // any reply this waits forever.
        m_answered.wait(lock, [this] { return m_given; });
        return m_answer;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_answered;
    OverwriteAnswer m_answer = OverwriteAnswer::abort();
    bool m_given = false;
};

} // namespace

OverwritePolicy::OverwritePolicy(std::optional<OverwriteRule> rule, Asker asker)
    : m_rule(rule), m_asker(std::move(asker))
{
}

std::shared_ptr<OverwritePolicy> OverwritePolicy::refusing()
{
    static const auto shared = std::make_shared<OverwritePolicy>();
    return shared;
}

std::shared_ptr<OverwritePolicy> OverwritePolicy::waiting(Ask ask)
{
    return std::make_shared<OverwritePolicy>(std::nullopt, [ask = std::move(ask)](const Conflict& conflict) {
        // Shared with the reply callback, so a second reply that comes after `take` has returned
        // still finds a live box.
        auto box = std::make_shared<AnswerBox>();
        ask(conflict, [box](OverwriteAnswer answer) { box->put(answer); });
        return box->take();
    });
}

std::shared_ptr<OverwritePolicy> OverwritePolicy::current()
{
    const auto control = OperationControl::current();
    return control ? control->overwrites() : refusing();
}

bool OverwritePolicy::refuses() const
{
    std::lock_guard lock(m_mutex);
    return !m_rule && !m_asker;
}

OverwriteDecision OverwritePolicy::settle(const Conflict& conflict)
{
    Asker asker;
    {
        std::lock_guard lock(m_mutex);
        if (m_rule)
            return decision(*m_rule, conflict);
        // Copied under the lock and called outside it, so other threads can read or record while
        // the user thinks.
        asker = m_asker;
    }
    if (!asker)
        throw FileOperationError::destinationExists(conflict.target.path);
    const auto control = OperationControl::current();
    if (control)
        //: Shown as the current item of an operation while an overwrite question waits; %1 is the file name.
        control->working(
            QCoreApplication::translate("OverwritePolicy", "Waiting on you: %1").arg(conflict.target.name()));
    const OverwriteAnswer answer = asker(conflict);
    switch (answer.kind) {
    case OverwriteAnswer::Kind::abort:
        // Cancels the operation's control as well as throwing, so the abort reaches beyond this
        // one clash.
        if (control)
            control->cancel();
        throw Cancelled();
    case OverwriteAnswer::Kind::skip:
        return OverwriteDecision::skip;
    case OverwriteAnswer::Kind::overwrite:
        // Even an explicit overwrite turns into a skip where the conflict cannot be overwritten.
        return conflict.canOverwrite() ? OverwriteDecision::overwrite : OverwriteDecision::skip;
    case OverwriteAnswer::Kind::always: {
        std::lock_guard lock(m_mutex);
        m_rule = answer.rule;
    }
        return decision(answer.rule, conflict);
    }
    throw Cancelled();
}

OverwriteDecision OverwritePolicy::decide(const Conflict& conflict)
{
    // `settle` locks the mutex itself and std::mutex is not recursive, so the lock here must come
    // after it. When it throws, nothing is recorded.
    const OverwriteDecision decided = settle(conflict);
    std::lock_guard lock(m_mutex);
    if (decided == OverwriteDecision::skip)
        m_skippedPaths.insert(conflict.source.path);
    else
        m_touched = true;
    return decided;
}

void OverwritePolicy::merging()
{
    std::lock_guard lock(m_mutex);
    m_touched = true;
}

void OverwritePolicy::noteSkipped(const QString& path)
{
    std::lock_guard lock(m_mutex);
    m_skippedPaths.insert(path);
}

QSet<QString> OverwritePolicy::skipped() const
{
    std::lock_guard lock(m_mutex);
    return m_skippedPaths;
}

bool OverwritePolicy::touchedExisting() const
{
    std::lock_guard lock(m_mutex);
    return m_touched;
}

} // namespace quon
