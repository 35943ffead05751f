/*
 * Exercises the three decisions behind a file drop: which local paths the dropped data yields,
 * whether they share a device with the destination, and which folder takes them by copy or by
 * move. The tests use real files in a temporary folder, because devices are compared on the file
 * system. Cross-device checks run when the machine offers a second device.
 */
#include "model/filelist/DropTarget.h"

#include "core/base/FileName.h"
#include "support/TempDir.h"

#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>
#include <sys/stat.h>

using quon::DropTarget;
using quon::FileEntry;
using quon::test::TempDir;

namespace {

FileEntry entry(const char* name, FileEntry::Kind kind)
{
    FileEntry e;
    e.name = QString::fromUtf8(name);
    e.kind = kind;
    return e;
}

// Another device than the temporary folder's, when the machine has one.
QString otherDevice(const QString& path)
{
    struct stat here {
    }, there {};
    ::stat(quon::FileName::encode(path).constData(), &here);
    // A candidate that does not exist fails its stat and is passed over. When none differs, the
    // null string returned below makes the tests leave out their cross-device checks.
    for (const char* candidate : {"/dev/shm", "/proc", "/sys"})
        if (::stat(candidate, &there) == 0 && there.st_dev != here.st_dev)
            return QString::fromUtf8(candidate);
    return {};
}

} // namespace

TEST(DropTarget, ReadsOnlyLocalFileUrlsKeepingTheirBytes)
{
    QMimeData text;
    text.setText(QStringLiteral("/etc/passwd"));
    EXPECT_TRUE(DropTarget::droppedPaths(&text).isEmpty());
    EXPECT_TRUE(DropTarget::droppedPaths(nullptr).isEmpty());

    QMimeData files;
    // The byte E9 alone is not valid UTF-8. The URL's %E9 must give the same string that
    // FileName::decode makes of the raw byte, while the https URL drops out.
    const QString odd = quon::FileName::decode(QByteArray("/tmp/caf\xe9"));
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a b")), QUrl(QStringLiteral("https://example.org/x")),
        QUrl(QStringLiteral("file:///tmp/caf%E9"))});
    EXPECT_EQ(DropTarget::droppedPaths(&files), (QStringList {QStringLiteral("/tmp/a b"), odd}));
}

TEST(DropTarget, SameVolumeNeedsEveryPathOnTheDestinationsDevice)
{
    TempDir dir;
    const QString a = dir.write(QStringLiteral("a"));
    const QString b = dir.mkdir(QStringLiteral("b"));
    EXPECT_TRUE(DropTarget::sameVolume({a}, b));
    EXPECT_TRUE(DropTarget::sameVolume({}, b));
    // A path that cannot be found makes the answer false, whether it is a source, as here, or the
    // destination, as on the next line.
    EXPECT_FALSE(DropTarget::sameVolume({a, dir.file(QStringLiteral("missing"))}, b));
    EXPECT_FALSE(DropTarget::sameVolume({a}, dir.file(QStringLiteral("missing"))));
    const QString other = otherDevice(dir.path());
    if (!other.isEmpty()) {
        EXPECT_FALSE(DropTarget::sameVolume({a, other}, b)); // two devices copy, even onto one of them
    }
}

TEST(DropTarget, ChoosesTheTargetFolderAndCopyOrMove)
{
    TempDir dir;
    const QString panel = dir.mkdir(QStringLiteral("panel"));
    const QString sub = dir.mkdir(QStringLiteral("panel/sub"));
    const QString outside = dir.write(QStringLiteral("outside.txt"));
    const QString inside = dir.write(QStringLiteral("panel/inside.txt"));
    const QString other = otherDevice(dir.path());
    // A negative row gives the panel's folder and any other row gives sub. The file on row 2 would
    // give sub too, so its expected panel path shows that choose switched to row -1.
    const DropTarget::PathForRow local
        = [&](int row) -> std::optional<QString> { return row < 0 ? panel : panel + QStringLiteral("/sub"); };
    const DropTarget::PathForRow remote = [](int) -> std::optional<QString> { return std::nullopt; };
    const FileEntry folder = entry("sub", FileEntry::Kind::directory);
    const FileEntry up = entry("..", FileEntry::Kind::directory);
    const FileEntry file = entry("inside.txt", FileEntry::Kind::file);
    using Choice = DropTarget::Choice;

    struct Case {
        const char* what;
        QStringList paths;
        int row;
        const FileEntry* entry;
        DropTarget::PathForRow pathForRow;
        Qt::KeyboardModifiers modifiers;
        std::optional<Choice> choice;
    };
    // Choice holds the row, the folder and whether to copy. Dropping outside.txt on row 1 gives
    // {1, sub, false}, a move, and Ctrl turns the last value true. A folder dropped onto itself
    // sends the whole drop to the panel.
    const std::vector<Case> cases = {
        {"onto a folder row, same device", {outside}, 1, &folder, local, {}, Choice {1, sub, false}},
        {"Ctrl copies", {outside}, 1, &folder, local, Qt::ControlModifier, Choice {1, sub, true}},
        {"Ctrl and Shift copy", {outside}, 1, &folder, local, Qt::ControlModifier | Qt::ShiftModifier,
            Choice {1, sub, true}},
        {"onto a file row: the panel's folder", {outside}, 2, &file, local, {}, Choice {-1, panel, false}},
        {"onto ..: the panel's folder", {outside}, 0, &up, local, {}, Choice {-1, panel, false}},
        {"a folder onto its own row", {sub, outside}, 1, &folder, local, {}, Choice {-1, panel, false}},
        {"items already in the folder", {inside, sub}, -1, nullptr, local, {}, std::nullopt},
        {"a remote panel", {outside}, 1, &folder, remote, {}, std::nullopt},
        {"no files", {}, 1, &folder, local, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DropTarget::choose(c.paths, c.row, c.entry, c.pathForRow, c.modifiers, true), c.choice);
    }
    // Acceptance does not repeat the refusal of items already in the folder.
    EXPECT_EQ(DropTarget::choose({inside}, -1, nullptr, local, Qt::ShiftModifier, false), (Choice {-1, panel, false}));
    if (!other.isEmpty()) {
        // No key is held, yet the last value is true: a source on another device is copied by
        // default.
        EXPECT_EQ(DropTarget::choose({other}, 1, &folder, local, {}, true), (Choice {1, sub, true}));
    }
}
