#pragma once

#include "core/askpass/SSHAskpass.h"
#include "core/base/UniqueFd.h"
#include "core/tools/ToolRun.h"
#include "support/BuiltProgram.h"
#include "support/TempDir.h"

#include <QFuture>
#include <QList>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>

namespace quon {

// Readable prompts in failure messages.
inline void PrintTo(const AskpassPrompt& prompt, std::ostream* out)
{
    *out << "{host \"" << prompt.host.toStdString() << "\", text \"" << prompt.text.toStdString() << "\", kind "
         << int(prompt.kind) << "}";
}

} // namespace quon

namespace quon::test {

inline const QString askpassProgram = builtProgram(QStringLiteral("quon-askpass"));

// A real server in a private folder; the questions it hands to the main
// thread are collected here, and the test answers them.
class AskpassServerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Waits (turning the event loop) until `count` questions were asked.
    bool askedCount(qsizetype count);
    // Runs quon-askpass with `prompt` in `grant`'s environment and extra variables.
    QFuture<ToolOutput> runProgram(
        const AskpassGrant& grant, const std::optional<QString>& prompt, const Environment& extra = {});
    QByteArray token(const AskpassGrant& grant) const;

    TempDir folder;
    std::unique_ptr<SSHAskpass> server;
    QList<AskpassQuestion> asked;
    QList<QUuid> withdrawn;
};

// A client that speaks the exchange by hand.
UniqueFd connectTo(const QString& socketPath);
// Sends `request`, ends it, and reads what comes back until the server closes.
QByteArray exchange(const QString& socketPath, const QByteArray& request);
// Whether the server closed `fd` (end of file) within `seconds`.
bool closedWithin(int fd, int seconds);
QByteArray requestJson(const QByteArray& token, const QString& prompt, const QString& host = {});

// Waits for a settled tool run, turning the event loop.
ToolOutput finished(QFuture<ToolOutput> run);

} // namespace quon::test
