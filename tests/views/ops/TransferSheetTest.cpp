/*
 * Exercises a dialog that asks where a copy or move should go, from the request it is given to the
 * folder and name it hands back. The first test checks the request's own wording; the rest open
 * the sheet over a temporary folder tree and drive it with keys or direct calls. The sheet learns
 * what exists at a path through a probe that the fixture supplies, which reads the real disk and
 * counts its calls. Typed text is resolved only after a short pause, so a test either drains the
 * event loop to stay inside that pause or waits until the sheet is ready.
 */
#include "views/ops/TransferSheet.h"
#include "core/ops/FileOperator.h"
#include "support/FileRows.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "views/ops/PathField.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace quon {
namespace {

using test::fileRow;
using test::folderRow;

// Fills the source paths from the entries' names, so both lists have the same length and order.
// The entries need only a name, a kind and a size; nothing has to exist on disk for the request to
// be built.
TransferRequest request(FileAction action, const QString& from, const QString& to, const QList<FileEntry>& entries)
{
    TransferRequest made {QUuid::createUuid(), action, {}, entries, VirtualPath(from), VirtualPath(to)};
    for (const FileEntry& entry : entries)
        made.sources << VirtualPath(from + u'/' + entry.name);
    return made;
}

TEST(TransferRequestTest, HeadlineVerbAndStartingText)
{
    // The expected headlines contain English words and comma-grouped digits, so the default locale
    // is pinned here and set back to the system's at the end.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString a = u"/a"_s, b = u"/b"_s;
    struct Case {
        TransferRequest request;
        QString headline;
        QString verb;
        QString initial;
    };
    // One item starts with the destination folder plus its own name, and a destination of / gives
    // /report.txt with a single slash. Several items start with the folder alone. The byte total
    // covers files only: 1,000 + 200,000 + 34 gives 201,034, and a selection of folders alone
    // shows no size at all.
    const Case cases[] = {
        {request(FileAction::copy, a, b, {fileRow(u"report.txt"_s, 10)}), u"Copy report.txt"_s, u"Copy"_s,
            u"/b/report.txt"_s},
        {request(FileAction::move, a, b, {fileRow(u"report.txt"_s, 10)}), u"Move report.txt"_s, u"Move"_s,
            u"/b/report.txt"_s},
        {request(FileAction::copy, a, u"/"_s, {fileRow(u"report.txt"_s, 10)}), u"Copy report.txt"_s, u"Copy"_s,
            u"/report.txt"_s},
        {request(FileAction::copy, a, b,
             {fileRow(u"x"_s, 1000), folderRow(u"d1"_s), fileRow(u"y"_s, 200000), folderRow(u"d2"_s),
                 fileRow(u"z"_s, 34)}),
            u"Copy 3 files, 2 directories (201,034 bytes)"_s, u"Copy"_s, b},
        {request(FileAction::move, a, b, {folderRow(u"d1"_s), folderRow(u"d2"_s)}), u"Move 2 directories"_s, u"Move"_s,
            b},
        {request(FileAction::copy, a, b, {fileRow(u"x"_s, 5), folderRow(u"d"_s)}),
            u"Copy 1 file, 1 directory (5 bytes)"_s, u"Copy"_s, b},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.request.headline(), c.headline);
        EXPECT_EQ(c.request.verb(), c.verb);
        EXPECT_EQ(c.request.initialText(), c.initial);
    }
    QLocale::setDefault(QLocale::system());
}

// The sheet over a real folder tree: /src holds the items, /dst is the other panel.
class TransferSheetTest : public ::testing::Test {
protected:
    // The window and the temporary folder are members, so both exist before this body runs. The
    // contents are 6 and 5 bytes long, matching the sizes that oneFile() and twoFiles() claim for
    // these names.
    TransferSheetTest()
    {
        window.show();
        dir.write(QStringLiteral("src/report.txt"), "report");
        dir.write(QStringLiteral("src/notes.md"), "notes");
        dir.mkdir(QStringLiteral("dst"));
        dir.write(QStringLiteral("dst/existing.txt"), "x");
    }

    TransferRequest oneFile(FileAction action = FileAction::copy) const
    {
        return request(action, dir.file(QStringLiteral("src")), dir.file(QStringLiteral("dst")),
            {fileRow(QStringLiteral("report.txt"), 6)});
    }

    TransferRequest twoFiles() const
    {
        return request(FileAction::copy, dir.file(QStringLiteral("src")), dir.file(QStringLiteral("dst")),
            {fileRow(QStringLiteral("report.txt"), 6), fileRow(QStringLiteral("notes.md"), 5)});
    }

    // What is on the local disk at a place, counting the questions asked.
    TransferDestination::Probe probe()
    {
        // The callback keeps a pointer to the fixture for the counter. The sheets are locals of
        // the test bodies, so they are gone before the fixture is.
        return [this](const VirtualPath& place) {
            ++probes;
            struct stat info { };
            std::optional<FileEntry::Kind> kind;
            // stat follows symbolic links, so a link to a folder is reported as a folder. When it
            // fails, kind stays empty, which tells the sheet that nothing is there.
            if (::stat(QFile::encodeName(place.real).constData(), &info) == 0)
                kind = FileEntry::kindOfMode(info.st_mode);
            // The future is already finished, so no test waits for the disk; what remains is
            // queued work and the typing pause.
            return QtFuture::makeReadyFuture(kind);
        };
    }

    // The sheet has both a parent window and a unique_ptr. The pointer goes first, at the end of
    // the test body, and deleting a child takes it off its parent, so the window does not delete
    // it again.
    std::unique_ptr<TransferSheet> open(const TransferRequest& request)
    {
        auto sheet = std::make_unique<TransferSheet>(request, probe(), &window);
        sheet->open();
        return sheet;
    }

    // Lets queued work run without letting a 0.15 s pause pass.
    static void settle()
    {
        // One pass may queue work for the next, hence several passes. None of them sleeps, so a
        // typing timer that has just started does not normally run out here.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }

    test::TempDir dir;
    QMainWindow window;
    int probes = 0;
};

TEST_F(TransferSheetTest, OneFileStartsAtTheOtherFolderWithTheStemSelected)
{
    const auto sheet = open(oneFile());
    settle();
    EXPECT_EQ(sheet->text(), dir.file(QStringLiteral("dst/report.txt")));
    // Only the part before the extension is selected, so typing at once renames the file and keeps
    // .txt.
    EXPECT_EQ(sheet->field()->selectedText(), QStringLiteral("report"));
    EXPECT_TRUE(sheet->field()->hasFocus());
    EXPECT_TRUE(sheet->ready()); // the starting text resolves without the typing pause
    EXPECT_TRUE(sheet->confirmButton()->isEnabled());
    EXPECT_EQ(sheet->confirmButton()->text(), QStringLiteral("Copy"));
    QStringList labels;
    // The prompt is found by its text among all child labels, so the test does not depend on where
    // the label sits in the layout.
    for (QLabel* label : sheet->findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(
        labels.contains(QStringLiteral("To (edit the name to rename, or type just a name to duplicate in place):")));

    // The prompt depends on the action: a bare name duplicates in place for a copy but renames in
    // place for a move.
    const auto move = open(oneFile(FileAction::move));
    EXPECT_EQ(move->confirmButton()->text(), QStringLiteral("Move"));
    labels.clear();
    for (QLabel* label : move->findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(
        labels.contains(QStringLiteral("To (edit the name to rename, or type just a name to rename in place):")));
}

TEST_F(TransferSheetTest, TypingResolvesOnlyAfterAPauseAndOnlyTheLatestText)
{
    const auto sheet = open(oneFile());
    settle();
    // Resolving the starting text has already asked the probe, so later counts are compared with
    // this value and not with zero.
    const int before = probes;
    sheet->field()->selectAll();
    // keyClicks sends one key at a time, so the field passes through every prefix of the path.
    // Each prefix would add questions of its own if the pause did not hold them back.
    QTest::keyClicks(sheet->field(), dir.file(QStringLiteral("dst/copy.txt")));
    settle();
    EXPECT_EQ(probes, before); // nothing asked while typing
    EXPECT_FALSE(sheet->ready());
    EXPECT_FALSE(sheet->confirmButton()->isEnabled());
    QTRY_VERIFY(sheet->ready());
    EXPECT_EQ(probes, before + 2); // once for the place, once for its parent: for the last text only
}

TEST_F(TransferSheetTest, BadInputShowsItsProblemAndKeepsTheButtonDisabled)
{
    // Neither nowhere nor deeper is created, so a name below them has no parent folder, and the
    // message must quote that parent rather than the whole typed path.
    const QString missing = dir.file(QStringLiteral("nowhere/deeper"));
    struct Case {
        const char* what;
        bool several;
        QString text;
        QString problem;
    };
    // Blank text disables the button without any message. The last two cases would suit a single
    // item, but several items need a folder that already exists: existing.txt is a file, and a
    // bare name can only rename one item.
    const Case cases[] = {
        {"blank", false, QStringLiteral("  "), QString()},
        {"dot dot", false, QStringLiteral(".."), QStringLiteral("Not a usable name: ..")},
        {"missing parent", false, missing + QStringLiteral("/name"),
            QStringLiteral("Parent directory does not exist: ") + missing},
        {"several into a file", true, dir.file(QStringLiteral("dst/existing.txt")),
            QStringLiteral("Destination must be an existing directory.")},
        {"several under a bare name", true, QStringLiteral("other"),
            QStringLiteral("Destination must be an existing directory.")},
    };
    for (const Case& c : cases) {
        const auto sheet = open(c.several ? twoFiles() : oneFile());
        // Lets the starting text resolve first, so its late answer cannot be mistaken for the
        // answer to the text set next.
        QTRY_VERIFY(sheet->ready());
        sheet->setText(c.text);
        // The blank case expects an empty problem, which could compare equal before the new text
        // has been looked at. Waiting beyond the 150 ms pause makes the comparison apply to the
        // new text.
        QTest::qWait(200); // past the typing pause
        QTRY_COMPARE(sheet->problem(), c.problem);
        EXPECT_FALSE(sheet->confirmButton()->isEnabled()) << c.what;
        QTest::keyClick(sheet->field(), Qt::Key_Return); // swallowed; the sheet stays
        EXPECT_TRUE(sheet->isVisible()) << c.what;
    }
}

TEST_F(TransferSheetTest, ConfirmingStartsTheTransferToTheResolvedFolderAndName)
{
    const TransferRequest copy = oneFile();
    const auto sheet = open(copy);
    settle();
    // The spy has to be connected before Return is pressed, because it records only the signals
    // sent after its creation.
    QSignalSpy confirmed(sheet.get(), &TransferSheet::confirmed);
    QTest::keyClicks(sheet->field(), QStringLiteral("summary")); // overtypes the stem
    // Typing made the sheet not ready, so Return has to wait for the new text to resolve; until
    // then it would not confirm.
    QTRY_VERIFY(sheet->ready());
    EXPECT_EQ(sheet->text(), dir.file(QStringLiteral("dst/summary.txt")));
    QTest::keyClick(sheet->field(), Qt::Key_Return);
    // An assertion rather than an expectation, since the lines below read the first recorded
    // signal and would index an empty list without it.
    ASSERT_EQ(confirmed.count(), 1);
    EXPECT_FALSE(sheet->isVisible());
    const auto resolution = confirmed[0][0].value<TransferDestination::Resolution>();
    EXPECT_EQ(resolution.directory, VirtualPath(dir.file(QStringLiteral("dst"))));
    EXPECT_EQ(resolution.newName, QStringLiteral("summary.txt"));

    // What the tab then does with it: the engine copies to that folder and name.
    FileOperator engine;
    QStringList sources;
    for (const VirtualPath& source : copy.sources)
        sources << source.real;
    // The list of new names pairs with the sources by position, one name for one source here. The
    // call runs asynchronously, so the test waits for it before opening the result.
    engine.copy(sources, resolution.directory.real, QStringList {*resolution.newName}).waitForFinished();
    QFile copied(dir.file(QStringLiteral("dst/summary.txt")));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), "report");
}

TEST_F(TransferSheetTest, EscapeClosesWithoutAnAnswer)
{
    const auto sheet = open(oneFile());
    settle();
    QSignalSpy confirmed(sheet.get(), &TransferSheet::confirmed);
    QTest::keyClick(sheet->field(), Qt::Key_Escape);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(sheet->result(), QDialog::Rejected);
    EXPECT_EQ(confirmed.count(), 0);
}

TEST_F(TransferSheetTest, BrowseStartsInTheTypedFolderAndCarriesTheTypedName)
{
    const auto sheet = open(oneFile());
    settle();
    QString asked;
    // The chooser captures this variable by reference, so assigning to it later changes what the
    // next browse() returns.
    std::optional<QString> answer = dir.file(QStringLiteral("src"));
    sheet->setFolderChooser([&](QWidget*, const QString& start) {
        asked = start;
        return answer;
    });
    sheet->setText(dir.file(QStringLiteral("dst/new name.txt")));
    // No pause is allowed between setting the text and browsing, so the start folder and the name
    // to carry over have to come from the text itself, split at its last slash.
    sheet->browse();
    EXPECT_EQ(asked, dir.file(QStringLiteral("dst")));
    EXPECT_EQ(sheet->text(), dir.file(QStringLiteral("src/new name.txt")));
    EXPECT_EQ(sheet->field()->text(), sheet->text());

    answer = std::nullopt; // cancelled: the text stays
    sheet->browse();
    EXPECT_EQ(sheet->text(), dir.file(QStringLiteral("src/new name.txt")));

    answer = QStringLiteral("/"); // the root gets one slash before the name
    sheet->browse();
    EXPECT_EQ(sheet->text(), QStringLiteral("/new name.txt"));

    // Leading spaces and an upper-case scheme must not hide that this is a remote address. The
    // button goes off at once, without the typing pause.
    sheet->setText(QStringLiteral("  SFTP://ann@host/srv"));
    EXPECT_FALSE(sheet->browseButton()->isEnabled());
}

TEST_F(TransferSheetTest, BrowseOpensAFolderDialog)
{
    const auto sheet = open(twoFiles());
    settle();
    QString shownAt;
    // browse() does not return until the dialog closes, so the check is queued beforehand and runs
    // in the dialog's own event loop. Rejecting the dialog there is what lets browse() return.
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
                shownAt = dialog->directory().absolutePath();
                EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
                dialog->reject();
            }
    });
    sheet->browse();
    // shownAt stays empty if no visible dialog was found, so this also proves that one appeared.
    // With several items the whole text is the folder, so nothing is cut off it.
    EXPECT_EQ(shownAt, dir.file(QStringLiteral("dst")));
    EXPECT_EQ(sheet->text(), dir.file(QStringLiteral("dst")));
}

TEST_F(TransferSheetTest, Screenshots)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TransferSheet single(request(FileAction::copy, QStringLiteral("/home/ann/Documents"),
                             QStringLiteral("/home/ann/Projects/quondeck/build/some/rather/deep/destination"),
                             {fileRow(QStringLiteral("annual report 2025.txt"), 48213)}),
        probe());
    // The long destination is not expected to exist, so the probe's answer leads to a problem
    // message. The size is adjusted only after that, so the picture has room for it.
    QTRY_VERIFY(!single.problem().isEmpty());
    single.adjustSize();
    EXPECT_TRUE(test::saveScreenshots(&single, QStringLiteral("transfer-sheet")));

    TransferSheet several(
        request(FileAction::move, QStringLiteral("/home/ann/Documents"), QStringLiteral("/mnt/backup"),
            {fileRow(QStringLiteral("annual report 2025.txt"), 48213), folderRow(QStringLiteral("photos")),
                fileRow(QStringLiteral("notes.md"), 1200), folderRow(QStringLiteral("old projects")),
                fileRow(QStringLiteral("budget.ods"), 20480)}),
        probe());
    several.adjustSize();
    EXPECT_TRUE(test::saveScreenshots(&several, QStringLiteral("transfer-sheet-several")));
    QLocale::setDefault(QLocale::system());
}

} // namespace
} // namespace quon
