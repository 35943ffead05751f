#pragma once

#include "app/git/GitAction.h"
#include "core/git/GitRunner.h"
#include "core/tools/ToolOutput.h"

#include <QString>
#include <stop_token>

namespace quon {

// One run of a panel's git action, as its bar and output window show it.
struct GitRun {
    struct State {
        enum class Kind { running, done, failed, stopped };
        Kind kind = Kind::running;
        ToolOutput output; // done
        QString failure; // failed: the user text

        static State running() { return {}; }
        static State done(ToolOutput output) { return {Kind::done, std::move(output), {}}; }
        static State failed(QString text) { return {Kind::failed, {}, std::move(text)}; }
        static State stopped() { return {Kind::stopped, {}, {}}; }
        bool operator==(const State&) const = default;
    };

    GitAction action = GitAction::pull;
    QString command; // the command line shown
    QString root; // of the repository it works in
    State state;

    bool isRunning() const { return state.kind == State::Kind::running; }
    // Failed, stopped, a non-zero status or cut output: shown in red.
    bool isTroubled() const;
    // One line for the bar and the output window.
    QString summary() const;
    // What the output window shows; "(nothing printed)" for nothing.
    QString text() const;

    // Runs the steps in `root` one after another on the calling thread,
    // stopping at the first that fails or is cut. One step keeps git's output
    // as it is; several give a transcript with a header per step. Throws
    // SpawnError when git cannot start, Cancelled when `stop` was requested.
    static ToolOutput runSteps(const GitSteps& steps, const GitRunner& runner, const QString& root, std::stop_token stop);
    // "Could not run <binary>: <reason>".
    static QString couldNotRun(const QString& binary, const QString& reason);

    bool operator==(const GitRun&) const = default;
};

} // namespace quon
