#pragma once

#include "core/ops/Conflict.h"
#include "core/ops/OverwriteAnswer.h"
#include "core/ops/OverwriteRule.h"

#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace quon {

// Decides the name clashes of one operation by a standing rule or by asking the
// user, and keeps what the tab and move verification read afterwards.
class OverwritePolicy final {
public:
    // Asks the user about one clash; blocks the calling worker until answered.
    using Asker = std::function<OverwriteAnswer(const Conflict&)>;
    using Reply = std::function<void(OverwriteAnswer)>;
    // Shows a question and replies once, possibly later and from another thread.
    using Ask = std::function<void(const Conflict&, Reply)>;

    explicit OverwritePolicy(std::optional<OverwriteRule> rule = std::nullopt, Asker asker = {});

    // No rule and no asker: every clash fails with destinationExists.
    static std::shared_ptr<OverwritePolicy> refusing();
    // A policy whose asker hands each question to `ask` and waits for its reply.
    static std::shared_ptr<OverwritePolicy> waiting(Ask ask);
    // The policy of the control bound to the running thread, else `refusing()`.
    static std::shared_ptr<OverwritePolicy> current();

    bool refuses() const;
    // Settles one clash and records the outcome; throws destinationExists with
    // no rule and no asker, quon::Cancelled on an abort answer.
    OverwriteDecision decide(const Conflict& conflict);
    // An existing folder is being merged into.
    void merging();
    void noteSkipped(const QString& path);
    QSet<QString> skipped() const;
    bool touchedExisting() const;

private:
    OverwriteDecision settle(const Conflict& conflict);

    mutable std::mutex m_mutex;
    std::optional<OverwriteRule> m_rule;
    Asker m_asker;
    QSet<QString> m_skippedPaths;
    bool m_touched = false;
};

} // namespace quon
