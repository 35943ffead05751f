#pragma once

#include "core/askpass/AskpassPrompt.h"

#include <QUuid>
#include <functional>
#include <optional>

namespace quon {

// One forwarded question waiting for the user, handed to the main thread.
struct AskpassQuestion {
    QUuid id; // also names the question when it is withdrawn
    AskpassPrompt prompt;
    // Delivers the answer to the waiting program; none cancels. Only the first
    // call counts, and none at all once the question was withdrawn.
    std::function<void(std::optional<QString>)> reply;
};

} // namespace quon
