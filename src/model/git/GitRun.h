#pragma once

#include "core/git/GitRunner.h"
#include "core/tools/ToolOutput.h"
#include "model/git/GitAction.h"

#include <QCoreApplication>
#include <QString>
#include <stop_token>

namespace quon {

// One run of a panel's git action, as its bar and output window show it.
struct GitRun {
    Q_DECLARE_TR_FUNCTIONS(GitRun)

public:
    struct State {
        enum class Kind { running, done, failed, stopped };
        Kind kind = Kind::running;
        ToolOutput output; // done
        QString failure; // failed: the user text
        int succeededSteps = 0; // done: how many steps, from the first, ended with status 0 and whole output

        static State running() { return {}; }
        static State done(ToolOutput output, int succeededSteps = 0)
        {
            return {Kind::done, std::move(output), {}, succeededSteps};
        }
        static State failed(QString text) { return {Kind::failed, {}, std::move(text), 0}; }
        static State stopped() { return {Kind::stopped, {}, {}, 0}; }
        bool operator==(const State&) const = default;
    };

    GitAction action = GitAction::pull;
    QString command; // the command line shown
    QString root; // of the repository it works in
    State state;

    bool isRunning() const { return state.kind == State::Kind::running; }
    // Failed, stopped, a non-zero status or cut output: shown in red.
    bool isTroubled() const;
    // One line for the bar and the output window: for a run that failed, git's
    // first "fatal:" or "error:" line, else its last.
    QString summary() const;
    // What the output window shows; "(nothing printed)" for nothing.
    QString text() const;

    // Runs the steps in `root` one after another on the calling thread,
    // stopping at the first that fails or is cut; the `done` state of the run.
    // One step keeps git's output as it is; several give a transcript with a
    // header per step. Throws SpawnError when git cannot start, Cancelled when
    // `stop` was requested.
    static State runSteps(const GitSteps& steps, const GitRunner& runner, const QString& root, std::stop_token stop);
    // "Could not run <binary>: <reason>".
    static QString couldNotRun(const QString& binary, const QString& reason);

    bool operator==(const GitRun&) const = default;
};

} // namespace quon
