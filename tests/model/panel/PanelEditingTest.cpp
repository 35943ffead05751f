/*
 * Drives text and hex edits in a panel's preview through leaving, saving, conflicts with other
 * writers, archives and links. editing() opens a file, waits for its preview and starts an editor;
 * type() and moveTo() then change the text and the cursor. The questions the preview would put to
 * a user go to static hooks, which answer from lists the test fills beforehand and log each
 * question. An empty list means cancel, so a test that queues nothing tests the cancel path. The
 * tests then compare the editor, the cursor and the bytes on disk.
 */
#include "PanelFixture.h"
#include "core/fs/PreviewMemory.h"
#include "model/preview/PreviewEditor.h"
#include "support/ArchiveFixtures.h"
#include "support/PrintQString.h"

#include <QFile>
#include <QFileInfo>
#include <qcoro/qcorotask.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace quon::test {
namespace {

// A panel previewing text files, whose questions are answered from a list the test fills.
class PanelEditingTest : public PanelFixture {
protected:
    // The hooks are static and capture this fixture, so they serve one fixture at a time and the
    // destructor has to take them back.
    PanelEditingTest()
    {
        services.settings = &settings;
        services.previewMemory = &memory;
        PanelPreview::askToLeave = [this](const QString& name, std::function<void(int)> answer) {
            asked.append(u"leave "_s + name);
            // Answers at once, within the call that asks. Each answer is used up, so a second
            // question needs a second entry in the list.
            answer(int(leaveAnswers.isEmpty() ? PanelPreview::LeaveChoice::cancel : leaveAnswers.takeFirst()));
        };
        PanelPreview::askOnConflict = [this](const QString& name, std::function<void(int)> answer) {
            asked.append(u"conflict "_s + name);
            answer(int(conflictAnswers.isEmpty() ? PanelPreview::ConflictChoice::cancel : conflictAnswers.takeFirst()));
        };
        PanelPreview::warn = [this](const QString& message) { warnings.append(message); };
        dir.write(u"one.txt"_s, "one\n");
        dir.write(u"two.txt"_s, "two\n");
    }

    // The hooks would otherwise keep pointing at a fixture that is gone. warn gets an empty
    // function rather than null, so it stays callable.
    ~PanelEditingTest() override
    {
        PanelPreview::askToLeave = nullptr;
        PanelPreview::askOnConflict = nullptr;
        PanelPreview::warn = [](const QString&) {};
    }

    // A panel with its preview on `name` and an editor of it.
    std::unique_ptr<PanelModel> editing(const QString& name)
    {
        auto panel = makePanel(EntrySort::name, true, services);
        open(*panel, dir.path(), name);
        panel->preview().setVisible(true);
        // The preview arrives some time after the listing, and beginEditing() works on the file
        // shown, so it has to be there first. EXPECT is used because ASSERT can't return from a
        // function with a result.
        EXPECT_TRUE(turnedUntil([&] { return panel->preview().path() == dir.file(name); }));
        QCoro::waitFor(panel->preview().beginEditing());
        EXPECT_TRUE(panel->preview().editor());
        return panel;
    }

    // Puts the text in front of what is there: typing "my " over "one\n" gives "my one\n".
    static void type(PanelModel& panel, const QString& text)
    {
        panel.preview().editor()->setStoredText(text + panel.preview().editor()->text());
    }

    void moveTo(PanelModel& panel, const QString& name)
    {
        const int row = rowOf(panel, name);
        panel.reportSelection(row, {row});
        // Waits a fixed time rather than for a condition, so a test can also check that no
        // question came.
        turnFor(std::chrono::milliseconds(250));
    }

    // A file that can't be opened reads as empty, so a missing file and an empty one look the same
    // here.
    static QByteArray contentsOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Kept apart from dir, so the database doesn't turn up as a row in the panel. It must stay
    // declared before memory, which opens a file in it.
    TempDir stateDir;
    PreviewMemory memory {stateDir.file(u"state.sqlite"_s)};
    PanelServices services;
    QList<PanelPreview::LeaveChoice> leaveAnswers;
    QList<PanelPreview::ConflictChoice> conflictAnswers;
    QStringList asked;
    QStringList warnings;
};

TEST_F(PanelEditingTest, CancelOnLeavingAnEditPutsTheCursorBackOnTheEditedFile)
{
    auto panel = editing(u"one.txt"_s);
    type(*panel, u"my "_s);
    // No answer is queued, so the question about leaving is cancelled.
    moveTo(*panel, u"two.txt"_s);
    EXPECT_EQ(asked, QStringList {u"leave one.txt"_s});
    EXPECT_EQ(panel->selectedIndex(), rowOf(*panel, u"one.txt"_s));
    EXPECT_EQ(panel->preview().path(), dir.file(u"one.txt"_s));
    // With the cursor back on the file, preview and cursor agree and no hold is needed.
    EXPECT_FALSE(panel->preview().keepsEdit());
    ASSERT_TRUE(panel->preview().editor());
    EXPECT_EQ(panel->preview().editor()->text(), u"my one\n"_s);

    // Leaving again asks again.
    moveTo(*panel, u"two.txt"_s);
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(panel->selectedIndex(), rowOf(*panel, u"one.txt"_s));
}

// When the edited file isn't among the rows, cancel has no row to return to. The preview then
// stays on the file by itself, which keepsEdit() reports.
TEST_F(PanelEditingTest, CancelWithTheEditedFileOutOfTheListHoldsThePreviewOnIt)
{
    dir.mkdir(u"sub"_s);
    dir.write(u"sub/inner.txt"_s, "inner\n");
    auto panel = editing(u"one.txt"_s);
    type(*panel, u"my "_s);
    panel->navigate(VirtualPath(dir.file(u"sub"_s)));
    settle(*panel);
    // Waits for both, since the question comes before the hold that its cancel sets up.
    ASSERT_TRUE(turnedUntil([&] { return asked.size() == 1 && panel->preview().keepsEdit(); }));
    EXPECT_EQ(panel->preview().path(), dir.file(u"one.txt"_s));

    // While the hold lasts, moving on asks nothing.
    moveTo(*panel, u"inner.txt"_s);
    moveTo(*panel, u".."_s);
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(panel->preview().path(), dir.file(u"one.txt"_s));

    // Saving writes the file, ends the edit and lets the preview catch up with the cursor.
    EXPECT_TRUE(QCoro::waitFor(panel->preview().saveEdit()));
    EXPECT_EQ(contentsOf(dir.file(u"one.txt"_s)), "my one\n");
    // The cursor was last put on "..", which has no preview, so catching up leaves the path empty
    // as well as the editor.
    ASSERT_TRUE(turnedUntil([&] { return !panel->preview().editor() && !panel->preview().path(); }));
}

// An office file waits a second before it shows: an edit begun on the file still
// shown meanwhile is not ended by the waiting preview, which asks first.
TEST_F(PanelEditingTest, APreviewThatWasWaitingWhenTheEditBeganAsksBeforeItShows)
{
    dir.write(u"report.docx"_s, "not really a document\n");
    auto panel = editing(u"one.txt"_s);
    // Ends the edit that editing() began, so that moving the cursor starts the office file's wait
    // instead of asking.
    panel->preview().endEditing();
    const int report = rowOf(*panel, u"report.docx"_s);
    panel->reportSelection(report, {report});
    // Has to come before that wait is over: one.txt is still the file shown and so the one edited.
    QCoro::waitFor(panel->preview().beginEditing());
    ASSERT_TRUE(panel->preview().editor());
    type(*panel, u"kept "_s);
    // The extra 200 ms let the wait run out and the question be asked.
    turnFor(std::chrono::milliseconds(PanelPreview::delay(u"report.docx"_s, false) + 200));
    EXPECT_EQ(asked, QStringList {u"leave one.txt"_s});
    ASSERT_TRUE(panel->preview().editor());
    EXPECT_EQ(panel->preview().editor()->text(), u"kept one\n"_s);
    EXPECT_EQ(panel->preview().path(), dir.file(u"one.txt"_s));

    // Don't Save: the waiting file shows.
    leaveAnswers = {PanelPreview::LeaveChoice::discard};
    // The cancel put the cursor back, so the move is made again. It turns the loop for less than
    // the office file's wait; turnedUntil() covers the rest.
    moveTo(*panel, u"report.docx"_s);
    ASSERT_TRUE(turnedUntil([&] { return panel->preview().path() == dir.file(u"report.docx"_s); }));
    EXPECT_FALSE(panel->preview().editor());
    EXPECT_EQ(contentsOf(dir.file(u"one.txt"_s)), "one\n");
}

TEST_F(PanelEditingTest, SaveAndDontSaveLetThePreviewFollowTheCursor)
{
    auto panel = editing(u"one.txt"_s);
    type(*panel, u"saved "_s);
    leaveAnswers = {PanelPreview::LeaveChoice::save};
    moveTo(*panel, u"two.txt"_s);
    ASSERT_TRUE(turnedUntil([&] { return panel->preview().path() == dir.file(u"two.txt"_s); }));
    // The save must be finished by the time the next file shows, as the contents are read without
    // further waiting.
    EXPECT_EQ(contentsOf(dir.file(u"one.txt"_s)), "saved one\n");
    EXPECT_FALSE(panel->preview().editor());

    // The first edit ended with its save, so two.txt needs an editor of its own.
    QCoro::waitFor(panel->preview().beginEditing());
    type(*panel, u"dropped "_s);
    leaveAnswers = {PanelPreview::LeaveChoice::discard};
    moveTo(*panel, u"one.txt"_s);
    ASSERT_TRUE(turnedUntil([&] { return panel->preview().path() == dir.file(u"one.txt"_s); }));
    EXPECT_EQ(contentsOf(dir.file(u"two.txt"_s)), "two\n");
    EXPECT_FALSE(panel->preview().editor());
}

TEST_F(PanelEditingTest, ASecondFinishWhileTheQuestionIsOpenIsCancelledAtOnce)
{
    auto panel = editing(u"one.txt"_s);
    type(*panel, u"x"_s);
    std::function<void(int)> pending;
    // Keeps the answer instead of giving it, which leaves the question open until the test calls
    // pending.
    PanelPreview::askToLeave = [&](const QString&, std::function<void(int)> answer) { pending = answer; };
    int done = 0;
    int cancelled = 0;
    panel->preview().finishEditing([&] { ++done; }, [&] { ++cancelled; });
    ASSERT_TRUE(turnedUntil([&] { return bool(pending); }));
    panel->preview().finishEditing([&] { ++done; }, [&] { ++cancelled; });
    // Checked without turning the event loop: the second caller is turned down inside its own call
    // and must not replace the first one's callbacks.
    EXPECT_EQ(cancelled, 1);
    pending(int(PanelPreview::LeaveChoice::discard));
    // Only the first caller's callback may run, so done ends at 1 although two calls were made.
    ASSERT_TRUE(turnedUntil([&] { return done == 1; }));
    EXPECT_FALSE(panel->preview().editor());
}

TEST_F(PanelEditingTest, SwitchingToHexReopensTheEditorOrIsUndoneByCancel)
{
    auto panel = editing(u"one.txt"_s);
    // With nothing typed the switch asks no question. Had it asked, the empty answer list would
    // have cancelled it and the editor would not reach hex.
    panel->preview().toggleHex();
    ASSERT_TRUE(turnedUntil(
        [&] { return panel->preview().editor() && panel->preview().editor()->mode() == PreviewEditor::Mode::hex; }));
    EXPECT_EQ(panel->preview().editor()->bytes(), "one\n");
    panel->preview().toggleHex();
    ASSERT_TRUE(turnedUntil(
        [&] { return panel->preview().editor() && panel->preview().editor()->mode() == PreviewEditor::Mode::text; }));

    type(*panel, u"kept "_s);
    panel->preview().toggleHex(); // answered with cancel
    // Both conditions matter: the question must have been asked, and its answer dealt with, before
    // the mode is checked.
    ASSERT_TRUE(turnedUntil([&] { return !panel->preview().askingAboutEdit() && !asked.isEmpty(); }));
    EXPECT_FALSE(panel->preview().hex());
    EXPECT_EQ(panel->preview().editor()->mode(), PreviewEditor::Mode::text);
    EXPECT_EQ(panel->preview().editor()->text(), u"kept one\n"_s);
}

TEST_F(PanelEditingTest, AConflictAsksAndEachAnswerKeepsItsPromise)
{
    auto panel = editing(u"one.txt"_s);
    type(*panel, u"mine "_s);
    // Writes to the file behind the editor's back, as another program would. The text differs in
    // length from the editor's, so the file's size changes too.
    const auto theirs = [this](const QByteArray& text) {
        QFile file(dir.file(u"one.txt"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    theirs("theirs, longer\n");
    // Cancel reports failure, leaves the other writer's text on disk and keeps the edit unsaved,
    // so the next save can ask again.
    EXPECT_FALSE(QCoro::waitFor(panel->preview().saveEdit())); // cancel
    EXPECT_EQ(contentsOf(dir.file(u"one.txt"_s)), "theirs, longer\n");
    EXPECT_TRUE(panel->preview().editor()->isDirty());

    conflictAnswers = {PanelPreview::ConflictChoice::overwrite};
    // The cursor is still on the file, so this save leaves the editor open for the typing that
    // follows.
    EXPECT_TRUE(QCoro::waitFor(panel->preview().saveEdit()));
    EXPECT_EQ(contentsOf(dir.file(u"one.txt"_s)), "mine one\n");

    type(*panel, u"again "_s);
    theirs("theirs again, longer\n");
    conflictAnswers = {PanelPreview::ConflictChoice::reload};
    // Reload also returns false, because nothing was saved: the editor drops its text for the one
    // on disk and counts as unchanged.
    EXPECT_FALSE(QCoro::waitFor(panel->preview().saveEdit()));
    EXPECT_EQ(panel->preview().editor()->text(), u"theirs again, longer\n"_s);
    EXPECT_FALSE(panel->preview().editor()->isDirty());
    EXPECT_EQ(asked, (QStringList {u"conflict one.txt"_s, u"conflict one.txt"_s, u"conflict one.txt"_s}));
}

TEST_F(PanelEditingTest, OnlyTextPreviewsOutsideArchivesCanBeEdited)
{
    const QString archive = sampleArchive(dir.path(), writtenFormats().front());
    auto panel = makePanel(EntrySort::name, true, services);
    open(*panel, dir.path(), u"t.zip"_s);
    panel->preview().setVisible(true);
    // The cursor is on the zip itself, whose preview is neither text nor hex.
    EXPECT_EQ(panel->preview().editRefusal(), u"Only text and hex previews can be edited"_s);
    panel->navigate(VirtualPath(archive, QString()), u"readme.txt"_s);
    settle(*panel);
    // Compares key() and not path(): the key names the file by its place in the archive, while the
    // file being shown is a copy.
    ASSERT_TRUE(turnedUntil([&] { return panel->preview().key() == archive + u"/readme.txt"_s; }));
    EXPECT_EQ(panel->preview().editRefusal(), u"Inside an archive the file is a copy and can't be edited"_s);
    // Asking to edit in spite of the refusal must do nothing, whatever the caller checked first.
    QCoro::waitFor(panel->preview().beginEditing());
    EXPECT_FALSE(panel->preview().editor());
}

TEST_F(PanelEditingTest, ALinkIsEditedThroughAndStaysALink)
{
    // A relative target is resolved from the link's own folder, so this points at one.txt beside
    // it.
    ASSERT_EQ(::symlink("one.txt", dir.file(u"link.txt"_s).toUtf8().constData()), 0);
    auto panel = editing(u"link.txt"_s);
    type(*panel, u"through "_s);
    EXPECT_TRUE(QCoro::waitFor(panel->preview().saveEdit()));
    EXPECT_EQ(contentsOf(dir.file(u"one.txt"_s)), "through one\n");
    // Shows that the save wrote through the link. Putting a new file in its place would leave no
    // target to read.
    EXPECT_EQ(QFile::symLinkTarget(dir.file(u"link.txt"_s)), dir.file(u"one.txt"_s));

    // A link that leads nowhere can't be edited, and nothing is made where it points.
    ASSERT_EQ(::symlink("gone.txt", dir.file(u"dangling.txt"_s).toUtf8().constData()), 0);
    panel->navigate(VirtualPath(dir.path()), u"dangling.txt"_s);
    settle(*panel);
    panel->preview().setRaw(true);
    ASSERT_TRUE(turnedUntil([&] { return panel->preview().path() == dir.file(u"dangling.txt"_s); }));
    QCoro::waitFor(panel->preview().beginEditing());
    EXPECT_FALSE(panel->preview().editor());
    // The one warning comes from the attempt to edit the dangling link; the edit and save before
    // it gave none.
    EXPECT_EQ(warnings.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"gone.txt"_s)));
}

} // namespace
} // namespace quon::test
