#pragma once

#include "core/askpass/AskpassGrant.h"
#include "core/askpass/AskpassPrompt.h"
#include "core/askpass/AskpassQuestion.h"

#include <QString>
#include <chrono>
#include <functional>
#include <memory>

namespace quon {

// Brings every password, passphrase, host-key and user-name question of the
// ssh, sudo and git children into the window. Each child gets a grant: an
// environment that names quon-askpass as its prompt program, this server's
// socket and a token of its own. quon-askpass sends the question over the
// socket; the server checks the peer and the token, hands the question to the
// main thread and writes the answer back. The socket lies in a private folder
// (0700) of the user's runtime folder.
class SSHAskpass {
public:
    using Prompt = AskpassPrompt;

    // How questions reach the user; both run on the main thread.
    struct Asker {
        // A new question; its reply must come once, sooner or later.
        std::function<void(AskpassQuestion)> ask;
        // The program that asked is gone (its child ended or was stopped):
        // the question with this id can no longer be answered.
        std::function<void(QUuid)> withdraw;
    };

    static constexpr int mostConnections = 32;
    // A request must arrive whole within this time; the wait for the user has none.
    static constexpr std::chrono::milliseconds requestTime {10000};

    // Listens on `directory` + "/s", making `directory`, whose parent must
    // exist. Throws AskpassError; a folder made before a later step failed stays
    // for the next start's sweep.
    SSHAskpass(QString helper, QString directory, Asker asker);
    ~SSHAskpass();
    SSHAskpass(const SSHAskpass&) = delete;
    SSHAskpass& operator=(const SSHAskpass&) = delete;

    // The server of this process; null before `start` and when it failed.
    static SSHAskpass* shared();
    // Removes the dead socket folders of earlier runs, then starts the shared
    // server with the program at `helper`, once per process and on the main
    // thread. False when it could not start: children then run without askpass.
    static bool start(const QString& helper, Asker asker);
    // Shuts the shared server down and forgets it, so that the next `start`
    // sweeps and starts anew: for tests, which share one process.
    static void forgetShared();
    // A grant for one child labelled `label` from the shared server, or a
    // plain one (this process's environment) when none runs. `rootMode`: the
    // child is sudo asking for root mode, which its questions say as a value.
    static AskpassGrant grant(const QString& label, bool rootMode = false);

    // The environment for one child, with a new token registered under
    // `label`; the label is what the user sees, whatever the child claims.
    // Sets SSH_ASKPASS, SUDO_ASKPASS and GIT_ASKPASS to `helper`,
    // SSH_ASKPASS_REQUIRE to "force", and QUON_ASKPASS_SOCKET, _TOKEN and _HOST.
    // A plain grant once the server is shut down.
    AskpassGrant environment(const QString& labelled, bool rootMode = false) const;

    // Stops listening and removes the folder; the second call does nothing.
    // Questions already asked still get their answer.
    void shutDown();

    const QString& helper() const;
    const QString& socketPath() const;
    const QString& directory() const;

    // What the accept thread and the serving threads share with the server.
    struct Core;

private:
    std::shared_ptr<Core> m_core;
};

} // namespace quon
