#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace quon {

// The two messages between quon-askpass and the server: one JSON request,
// ended by the program shutting down its writing side, and one JSON reply.
struct AskpassRequest {
    static constexpr qsizetype largest = 65536;

    QByteArray token;
    QString host;
    QString prompt;
    std::optional<QString> hint; // SSH_ASKPASS_PROMPT, when the child set it

    // None unless `bytes` is an object whose "token", "host" and "prompt" are
    // texts and whose "hint" is a text, null or absent; other keys are ignored.
    static std::optional<AskpassRequest> decode(const QByteArray& bytes);
};

// {"answer": text} for an answer (the empty text too), {} for none.
QByteArray encodeReply(const std::optional<QString>& answer);

} // namespace quon
