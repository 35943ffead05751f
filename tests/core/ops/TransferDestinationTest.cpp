/*
 * Turns the text typed as a destination into a folder and an optional new name, or into a problem
 * to show. The resolver asks a probe what exists at a place, so the tests can answer from the
 * local disk, from a made-up server or with an error. The fixture waits for each future and folds
 * its result, a problem or any other error into one comparable answer. Tables and single calls
 * then compare that answer with the expected one.
 */
#include "core/ops/TransferDestination.h"

#include "core/ops/FileOperationError.h"
#include "support/CoreApplication.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <QFileInfo>
#include <QHash>
#include <gtest/gtest.h>
#include <variant>

using namespace quon;
using Resolution = TransferDestination::Resolution;
using Problem = TransferDestination::Problem;
using Kind = FileEntry::Kind;

namespace quon {
// GoogleTest finds these printers by the namespace of the argument, so they have to stand in quon.
// Without them a failed comparison would print raw bytes.
void PrintTo(const Resolution& r, std::ostream* out)
{
    *out << r.directory.display().toStdString() << " as "
         << r.newName.value_or(QStringLiteral("(own name)")).toStdString();
}
void PrintTo(const Problem& p, std::ostream* out)
{
    *out << "problem \"" << p.message().toStdString() << '"';
}
} // namespace quon

namespace {

// The answer of one resolution, or the text of a foreign error.
using Answer = std::variant<Resolution, Problem, QString>;

class TransferDestinationTest : public testing::Test {
protected:
    // Resolves on this thread, turning the event loop until the answer is in.
    static Answer resolve(
        const QString& text, qsizetype count, const VirtualPath& from, const TransferDestination::Probe& probe)
    {
        QFuture<Resolution> future = TransferDestination::resolve(text, count, from, probe);
        try {
            // result() throws again what the future holds. A Problem is an expected answer and is
            // kept as such, while another Error becomes text, which equals no expected answer but
            // can be read in the failure message.
            return test::settled(future).result();
        } catch (const Problem& problem) {
            return problem;
        } catch (const Error& error) {
            return error.description();
        }
    }

    Answer resolveHere(const QString& text, qsizetype count = 1)
    {
        return resolve(text, count, VirtualPath(source), localProbe);
    }

    // What the local disk holds, read the way a writable provider reports it.
    static QFuture<std::optional<Kind>> localKind(const VirtualPath& place)
    {
        // A place on another host or inside an archive cannot be answered from the local disk, so
        // being asked about one counts as a failure.
        EXPECT_TRUE(place.isLocal()) << place.display().toStdString();
        const QFileInfo info(place.real);
        // exists() follows links, so a dangling link is reported as nothing there.
        if (!info.exists())
            return QtFuture::makeReadyFuture(std::optional<Kind>());
        return QtFuture::makeReadyFuture(std::optional<Kind>(info.isDir() ? Kind::directory : Kind::file));
    }

    // Members are initialised in the order they are declared, and `source` and `other` are made
    // inside `dir`, so `dir` has to come first. Both are side by side, which is why "../other"
    // works from the source.
    test::TempDir dir;
    const QString source = dir.mkdir(QStringLiteral("src"));
    const QString other = dir.mkdir(QStringLiteral("other"));
    const TransferDestination::Probe localProbe = &TransferDestinationTest::localKind;
};

// No name means that the items keep their own names inside the folder.
Answer inFolder(const QString& folder, std::optional<QString> name)
{
    return Resolution {VirtualPath(folder), std::move(name)};
}

Answer problem(const QString& message)
{
    return Problem(message);
}

TEST_F(TransferDestinationTest, ResolvesPlacesAndNames)
{
    dir.write(QStringLiteral("other/taken.txt"));
    dir.mkdir(QStringLiteral("other/inner"));
    dir.mkdir(QStringLiteral("src/sub"));
    dir.write(QStringLiteral("archive"));
    const QString home = dir.mkdir(QStringLiteral("home"));
    // Set before the first case is resolved and restored at the end of the test, so "~" leads to a
    // folder of the test and not to the user's home.
    test::ScopedEnv homeEnv("HOME", home.toUtf8());

    struct Case {
        QString text;
        qsizetype count;
        Answer expected;
    };
    // The count decides how a text is read. For one item the last part may be a new name, as long
    // as the folder above it exists. For several the text must lead to an existing folder. So
    // "sub" with 1 is a new name in the source folder, and with 2 it is a problem although src/sub
    // is a folder, because a bare name is not taken as a place. Blank text gives a problem with an
    // empty message.
    const Case cases[] = {
        // the unchanged initial text: the item's own name in the other folder
        {other + u"/report.txt", 1, inFolder(other, QStringLiteral("report.txt"))},
        // a file of that name there: the overwrite question comes later
        {other + u"/taken.txt", 1, inFolder(other, QStringLiteral("taken.txt"))},
        // a folder of that name: the item goes inside it
        {other + u"/inner", 1, inFolder(other + u"/inner", std::nullopt)},
        {other, 3, inFolder(other, std::nullopt)},
        {other + u"/", 2, inFolder(other, std::nullopt)},
        // a bare name: duplicate or rename in place, never probed
        {QStringLiteral("copy.txt"), 1, inFolder(source, QStringLiteral("copy.txt"))},
        {QStringLiteral("  sub\t"), 1, inFolder(source, QStringLiteral("sub"))},
        // relative text with "/" is taken below the source folder
        {QStringLiteral("sub/new name"), 1, inFolder(source + u"/sub", QStringLiteral("new name"))},
        {QStringLiteral("../other"), 2, inFolder(other, std::nullopt)},
        {QStringLiteral(" ~ "), 1, inFolder(home, std::nullopt)},
        {QStringLiteral("~/new"), 1, inFolder(home, QStringLiteral("new"))},
        // problems
        {QString(), 1, problem(QString())},
        {QStringLiteral(" \t "), 2, problem(QString())},
        {QStringLiteral("sub"), 2, problem(QStringLiteral("Destination must be an existing directory."))},
        {QStringLiteral("../archive"), 2, problem(QStringLiteral("Destination must be an existing directory."))},
        {other + u"/missing", 2, problem(QStringLiteral("Destination must be an existing directory."))},
        // "/" is a folder like any other; a root that is none is in the remote test
        {QStringLiteral("/"), 1, inFolder(QStringLiteral("/"), std::nullopt)},
        {QStringLiteral("/no/such/dir/name"), 1,
            problem(QStringLiteral("Parent directory does not exist: /no/such/dir"))},
        // ":" is an ordinary character in Linux names
        {QStringLiteral("10:30 notes"), 1, inFolder(source, QStringLiteral("10:30 notes"))},
        {QStringLiteral("a") + QChar(0) + u'b', 1, problem(QStringLiteral("Not a usable name: a") + QChar(0) + u'b')},
        {QStringLiteral(" . "), 1, problem(QStringLiteral("Not a usable name: ."))},
        {QStringLiteral(".."), 1, problem(QStringLiteral("Not a usable name: .."))},
        {QStringLiteral("sftp://-oProxyCommand=x/tmp"), 1,
            problem(QStringLiteral("Not a place: sftp://-oProxyCommand=x/tmp"))},
    };
    // The count is part of the message because the same text can have different answers for
    // different counts.
    for (const Case& c : cases)
        EXPECT_EQ(resolveHere(c.text, c.count), c.expected) << c.text.toStdString() << " for " << c.count;
}

TEST_F(TransferDestinationTest, ResolvesRemotePlacesThroughTheirProbe)
{
    const RemoteHost ann(QStringLiteral("ann"), QStringLiteral("h"), 2222);
    // The server knows one folder and one file. Anything else, its root included, is reported as
    // absent.
    const QHash<QString, Kind> server {
        {QStringLiteral("/srv"), Kind::directory}, {QStringLiteral("/srv/a.txt"), Kind::file}};
    QList<VirtualPath> asked;
    const TransferDestination::Probe probe = [&](const VirtualPath& place) {
        asked.append(place);
        // Relative text has to stay on the host of the source folder, so each question must carry
        // that host.
        EXPECT_EQ(place.remote, ann);
        return QtFuture::makeReadyFuture(
            server.contains(place.real) ? std::optional(server[place.real]) : std::nullopt);
    };
    const VirtualPath from(ann, QStringLiteral("/home/ann"));

    EXPECT_EQ(resolve(QStringLiteral("sftp://ann@h:2222/srv/"), 2, from, probe),
        Answer(Resolution {VirtualPath(ann, QStringLiteral("/srv")), std::nullopt}));
    // The scheme is accepted in capitals too. The file exists, so its name is kept as the new name
    // and its parent becomes the folder.
    EXPECT_EQ(resolve(QStringLiteral("SFTP://ann@h:2222/srv/a.txt"), 1, from, probe),
        Answer(Resolution {VirtualPath(ann, QStringLiteral("/srv")), QStringLiteral("a.txt")}));
    // From /home/ann the two steps up lead to the root, so the place is /srv/b. Nothing is there,
    // but /srv is a folder, which makes b the new name.
    EXPECT_EQ(resolve(QStringLiteral("../../srv/b"), 1, from, probe),
        Answer(Resolution {VirtualPath(ann, QStringLiteral("/srv")), QStringLiteral("b")}));
    // The root is absent on this server and has no last part that could serve as a name, hence
    // this message and not the one about a parent.
    EXPECT_EQ(resolve(QStringLiteral("sftp://ann@h:2222"), 1, from, probe),
        problem(QStringLiteral("Missing file name in destination.")));
    EXPECT_EQ(resolve(QStringLiteral("sftp://ann@h:2222/x/y"), 1, from, probe),
        problem(QStringLiteral("Parent directory does not exist: sftp://ann@h:2222/x")));
    // The place, then its parent; a bare name asks nothing.
    EXPECT_EQ(resolve(QStringLiteral("c.txt"), 1, from, probe), Answer(Resolution {from, QStringLiteral("c.txt")}));
    // The six calls ask 1, 2, 2, 1, 2 and 0 times. The first finds its folder at once, the root
    // has no parent to ask about, and the bare name needs no probe.
    EXPECT_EQ(asked.size(), 8);
}

TEST_F(TransferDestinationTest, TextBelowAnArchiveIsNoPlace)
{
    // Text with a slash cannot be followed from inside an archive and is refused. A bare name
    // stays in the item's own folder, so it still resolves.
    const VirtualPath inArchive(dir.file(QStringLiteral("a.zip")), QStringLiteral("docs"));
    EXPECT_EQ(resolve(QStringLiteral("x/y"), 1, inArchive, localProbe), problem(QStringLiteral("Not a place: x/y")));
    EXPECT_EQ(
        resolve(QStringLiteral("y"), 1, inArchive, localProbe), Answer(Resolution {inArchive, QStringLiteral("y")}));
}

TEST_F(TransferDestinationTest, ProbeErrorsPassThroughUnchanged)
{
    int calls = 0;
    const TransferDestination::Probe failingOnParent = [&](const VirtualPath&) {
        // The first question, for /srv/x, is answered with nothing there. That sends the resolver
        // on to the parent /srv, and this second question fails.
        if (++calls == 1)
            return QtFuture::makeReadyFuture(std::optional<Kind>());
        return QtFuture::makeExceptionalFuture<std::optional<Kind>>(
            std::make_exception_ptr(FileOperationError::failed(QStringLiteral("/srv"), 110)));
    };
    // The fixture's resolve() would reduce the error to its text. Going to the resolver directly
    // keeps the type and the number, which must arrive exactly as the probe gave them.
    QFuture<Resolution> future
        = TransferDestination::resolve(QStringLiteral("/srv/x"), 1, VirtualPath(source), failingOnParent);
    try {
        test::settled(future).result();
        FAIL() << "resolved despite the failing probe";
    } catch (const FileOperationError& error) {
        EXPECT_EQ(error, FileOperationError::failed(QStringLiteral("/srv"), 110));
    }
}

} // namespace
