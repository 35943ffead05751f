/*
 * Checks the confirmation texts for copying, moving and deleting. One table pairs each operation
 * with its title, button verb and message, and a last check covers how the affected items are
 * listed.
 */
#include "model/tab/PendingOperation.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quon {
namespace {

TEST(PendingOperationTest, TextsFollowTheActionThePermanenceAndThePlace)
{
    const VirtualPath local(QStringLiteral("/home/ann/a.txt"));
    const VirtualPath remote(
        RemoteHost(QStringLiteral("ann"), QStringLiteral("h.example"), 2222), QStringLiteral("/srv/a.txt"));
    // The second argument is the path inside the archive. The messages show just its last part,
    // a.txt, and the archive's own name.
    const VirtualPath archived(QStringLiteral("/home/ann/x.zip"), QStringLiteral("docs/a.txt"));
    const VirtualPath destination(QStringLiteral("/b"));
    struct Case {
        PendingOperation operation;
        const char* title;
        const char* verb;
        const char* message;
    };
    // The last field of an operation marks a permanent delete. A single item is named, while two
    // or none are counted, so an empty list reads "0 items". When all items are remote or archived
    // the title is the short "Delete?" and the message names the host or archive; the list mixing
    // local and remote gets the wording about bypassing the Trash.
    const Case cases[] = {
        {{FileAction::copy, {local}, destination, false}, "Copy?", "Copy", "Copy a.txt to /b"},
        {{FileAction::move, {local, local}, destination, false}, "Move?", "Move", "Move 2 items to /b"},
        {{FileAction::trash, {local}, std::nullopt, false}, "Move to Trash?", "Move to Trash",
            "a.txt goes to the Trash."},
        {{FileAction::trash, {local, local}, std::nullopt, false}, "Move to Trash?", "Move to Trash",
            "2 items go to the Trash."},
        {{FileAction::trash, {local, remote}, std::nullopt, true}, "Delete Permanently?", "Delete Permanently",
            "2 items will be deleted without going through the Trash. This cannot be undone."},
        {{FileAction::trash, {}, std::nullopt, true}, "Delete Permanently?", "Delete Permanently",
            "0 items will be deleted without going through the Trash. This cannot be undone."},
        {{FileAction::trash, {remote}, std::nullopt, true}, "Delete?", "Delete",
            "a.txt will be deleted from ann@h.example:2222. This cannot be undone."},
        {{FileAction::trash, {archived}, std::nullopt, true}, "Delete?", "Delete",
            "a.txt will be deleted from x.zip. This cannot be undone."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.operation.title(), QString::fromUtf8(c.title));
        EXPECT_EQ(c.operation.verb(), QString::fromUtf8(c.verb));
        EXPECT_EQ(c.operation.message(), QString::fromUtf8(c.message));
    }
    // An archived item is listed as the archive's path and the inner path joined by a slash.
    EXPECT_EQ(PendingOperation({FileAction::trash, {local, archived}, std::nullopt, true}).items(),
        (QStringList {u"/home/ann/a.txt"_s, u"/home/ann/x.zip/docs/a.txt"_s}));
}

} // namespace
} // namespace quon
