#pragma once

#include <QString>
#include <optional>

namespace quon {

// One question of ssh, sudo or git as the user sees it.
struct AskpassPrompt {
    enum class Kind {
        secret, // typed without being shown: a password or passphrase
        confirm, // yes or no: a host key not yet trusted
        plain, // typed in the clear: a user name
        notice, // nothing to answer: ssh shows a message while it waits ("Confirm user presence ...")
    };

    QString host; // the label registered for the asking child
    QString text; // the prompt as the child gave it
    Kind kind = Kind::secret;
    bool rootMode = false; // asked by sudo for root mode, whatever the label's words

    // The kind of a prompt `text`, with the value of SSH_ASKPASS_PROMPT as `hint`.
    static Kind kindOf(const QString& text, const std::optional<QString>& hint);

    bool operator==(const AskpassPrompt&) const = default;
};

} // namespace quon
