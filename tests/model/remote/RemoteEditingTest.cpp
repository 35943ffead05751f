// Editing a file on a host in the preview, against the real sshd, run as
// quontest: saves go through the host, someone else's change since the preview
// copy was made is a conflict, and a connection that is gone keeps the edit.
#include "RemoteTabFixture.h"

#include "core/remote/SFTPFileSystem.h"
#include "model/panel/PanelModel.h"
#include "model/preview/PreviewEditor.h"
#include "model/tab/AppModel.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <qcoro/qcorotask.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::StringLiterals;

namespace {

// Drives one tab whose left panel previews a file in the user's home through the host. The
// preview's questions and warnings go to static hooks, which SetUp points at this object, so a
// test queues its answers beforehand and reads afterwards what was asked.
class RemoteEditingTest : public RemoteTabFixture {
protected:
    void SetUp() override
    {
        RemoteTabFixture::SetUp();
        // The base SetUp returns early in these same cases and leaves `settings` null, so no tab
        // may be built. `tab` then stays null, which closeTab accepts.
        if (ranAsUser() || HasFailure() || IsSkipped())
            return;
        trustHost();
        write(u"notes.txt"_s, "first line\n");
        PanelPreview::askToLeave = nullptr;
        // The answer is given before the hook returns. With nothing queued it is cancel, so a test
        // that expects no conflict can't overwrite the host's file by accident.
        PanelPreview::askOnConflict = [this](const QString& name, std::function<void(int)> answer) {
            asked.append(u"conflict "_s + name);
            answer(int(conflictAnswers.isEmpty() ? PanelPreview::ConflictChoice::cancel : conflictAnswers.takeFirst()));
        };
        // Always cancelled, but recorded: a test that compares `asked` with conflicts alone also
        // proves that this question never came up.
        PanelPreview::askOnUncheckedSave = [this](const QString& name, std::function<void(int)> answer) {
            asked.append(u"unchecked "_s + name);
            answer(int(PanelPreview::ConflictChoice::cancel));
        };
        PanelPreview::warn = [this](const QString& message) { warnings.append(message); };
        tab = new AppModel(atHome(), settings.get());
        tab->start();
    }
    void TearDown() override
    {
        // The hooks are static and the ones from SetUp capture this object, so they must be
        // replaced before it is destroyed.
        PanelPreview::askOnConflict = nullptr;
        PanelPreview::askOnUncheckedSave = nullptr;
        PanelPreview::warn = [](const QString&) {};
        closeTab(tab);
    }

    PanelModel& panel() const { return tab->left(); }
    VirtualPath place(const QString& name) const { return VirtualPath(host(), home() + u'/' + name); }
    // Writes straight to the disk that the host serves, past the tab and its connection. This is
    // how a test plays the other person changing the file.
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(home() + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QByteArray onHost(const QString& name) const { return contents(home() + u'/' + name); }

    // The panel lists the home on the host and previews `name` from its copy.
    void previewOnHost(const QString& name)
    {
        panel().navigate(VirtualPath(host(), home()));
        // Both conditions are needed: the row is looked up in the entries of the new location, so
        // the listing must have ended.
        ASSERT_TRUE(
            turnedUntil([&] { return panel().location() == VirtualPath(host(), home()) && !panel().isNavigating(); },
                std::chrono::seconds(20)));
        const int row = rowOf(panel(), name);
        ASSERT_GE(row, 0);
        panel().reportSelection(row, {row});
        panel().preview().setVisible(true);
        ASSERT_TRUE(turnedUntil([&] { return panel().preview().item() == place(name); }, std::chrono::seconds(20)));
        // Host and test share one disk, so a preview reading the original path would show the
        // right text too. Only the differing path proves that a copy was made.
        ASSERT_NE(*panel().preview().path(), place(name).real) << "the preview shows a local copy";
    }
    void beginEditing()
    {
        QCoro::waitFor(panel().preview().beginEditing());
        ASSERT_TRUE(panel().preview().editor()) << warnings.join(u'\n').toStdString();
        ASSERT_TRUE(panel().preview().editor()->remote());
    }
    // Puts `text` in front of what the editor holds: "my " before "first line\n" gives "my first
    // line\n".
    void type(const QString& text) const
    {
        panel().preview().editor()->setStoredText(text + panel().preview().editor()->text());
    }

    AppModel* tab = nullptr;
    // Taken from the front, one for each conflict question.
    QList<PanelPreview::ConflictChoice> conflictAnswers;
    QStringList asked;
    QStringList warnings;
};

TEST_F(RemoteEditingTest, AChangeOnTheHostAfterThePreviewCopyIsAConflictAndASaveUpdatesTheRowInPlace)
{
    if (ranAsUser())
        return;
    // The order of the next three steps is the point of the test: copy, change by someone else,
    // start of editing. The change is 19 bytes long against the copy's 11, so the size alone tells
    // the versions apart.
    previewOnHost(u"notes.txt"_s);
    // Someone else writes the file after the copy was made, before editing starts.
    write(u"notes.txt"_s, "their line, longer\n");
    // The edit must keep the version belonging to the copy. Were the host's version taken as the
    // base at this moment, the save below would find no difference and overwrite their line.
    beginEditing();
    EXPECT_EQ(panel().preview().editor()->text(), u"first line\n"_s) << "the edit starts from the copy";
    type(u"my "_s);

    // No answer is queued, so the conflict is cancelled: the host keeps their line and the editor
    // stays dirty with its text.
    EXPECT_FALSE(QCoro::waitFor(panel().preview().saveEdit()));
    EXPECT_EQ(asked, QStringList {u"conflict notes.txt"_s});
    EXPECT_EQ(onHost(u"notes.txt"_s), "their line, longer\n");
    EXPECT_TRUE(panel().preview().editor()->isDirty());
    EXPECT_TRUE(panel().preview().editor()->changedOnDisk());

    // Reload takes the host's version, and the preview copy follows it.
    conflictAnswers = {PanelPreview::ConflictChoice::reload};
    // The cancelled conflict still stands, so saving asks again. Reload also returns false,
    // because the typed text was dropped and not saved.
    EXPECT_FALSE(QCoro::waitFor(panel().preview().saveEdit()));
    EXPECT_EQ(panel().preview().editor()->text(), u"their line, longer\n"_s);
    EXPECT_FALSE(panel().preview().editor()->isDirty());
    EXPECT_EQ(contents(panel().preview().editor()->path()), "their line, longer\n");

    // Saved now: the host and the copy hold the edit, and only the file's row changed.
    type(u"and mine: "_s);
    // Taken before the save, to be compared once the row has its new size.
    const int generation = panel().generation();
    asked.clear();
    EXPECT_TRUE(QCoro::waitFor(panel().preview().saveEdit()));
    EXPECT_TRUE(asked.isEmpty()) << asked.join(u", ").toStdString();
    EXPECT_EQ(onHost(u"notes.txt"_s), "and mine: their line, longer\n");
    EXPECT_EQ(contents(panel().preview().editor()->path()), "and mine: their line, longer\n");
    EXPECT_FALSE(panel().preview().editor()->isDirty());
    // The row may be updated after the save has returned, so its size is awaited: 10 bytes typed
    // and 19 from their line make 29.
    ASSERT_TRUE(turnedUntil([&] {
        const int row = rowOf(panel(), u"notes.txt"_s);
        return row >= 0 && panel().entries().at(row).size == qint64(strlen("and mine: their line, longer\n"));
    }));
    EXPECT_EQ(panel().generation(), generation) << "the folder was not listed again";
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();

    // A later save checks against the version it wrote, and Save Anyway writes over a newer change.
    write(u"notes.txt"_s, "theirs again, and longer still\n");
    // The save above made its own 29 bytes the known version. The host now holds 31, so this save
    // asks again, and overwrite lets it return true.
    type(u"last: "_s);
    conflictAnswers = {PanelPreview::ConflictChoice::overwrite};
    EXPECT_TRUE(QCoro::waitFor(panel().preview().saveEdit()));
    EXPECT_EQ(asked, QStringList {u"conflict notes.txt"_s});
    EXPECT_EQ(onHost(u"notes.txt"_s), "last: and mine: their line, longer\n");
}

TEST_F(RemoteEditingTest, AConnectionThatIsGoneFailsTheSaveAndKeepsTheEdit)
{
    if (ranAsUser())
        return;
    previewOnHost(u"notes.txt"_s);
    beginEditing();
    type(u"kept "_s);

    // The ssh dies and no new login can be made: the key is away.
    const QString key = home() + u"/.ssh/id_ed25519"_s;
    // The key goes first. If the connection were killed while the key was still there, a new login
    // could succeed and the save would go through.
    ASSERT_TRUE(QFile::rename(key, key + u".away"_s));
    for (const pid_t pid : children(u"ssh"_s))
        ::kill(pid, SIGKILL);
    // A lost connection is reported as a warning, not as a conflict, and the editor must outlive
    // the failure with its text and its dirty state.
    EXPECT_FALSE(QCoro::waitFor(panel().preview().saveEdit()));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().startsWith(u"Couldn't save \"notes.txt\": "_s)) << warnings.first().toStdString();
    EXPECT_EQ(onHost(u"notes.txt"_s), "first line\n");
    ASSERT_TRUE(panel().preview().editor());
    EXPECT_TRUE(panel().preview().editor()->isDirty());
    EXPECT_EQ(panel().preview().editor()->text(), u"kept first line\n"_s);

    // Back online, the kept edit is saved.
    ASSERT_TRUE(QFile::rename(key + u".away"_s, key));
    // The same editor saves again without being reopened, so the save itself has to get a new
    // connection.
    EXPECT_TRUE(QCoro::waitFor(panel().preview().saveEdit()));
    EXPECT_EQ(onHost(u"notes.txt"_s), "kept first line\n");
}

// Uses a PreviewEditor directly, without a panel, so no hook is involved and the result of each
// save can be read as it is.
TEST_F(RemoteEditingTest, AFileWhoseVersionWasNeverSeenIsSavedOnlyWhenTheUserSaysSo)
{
    if (ranAsUser())
        return;
    const QString copy = scratch.file(u"copy.txt"_s);
    QFile::copy(home() + u"/notes.txt"_s, copy);
    PreviewEditor::Contents read = PreviewEditor::read(copy, false);
    // Without a fingerprint there is nothing to compare the host's file with, so a change by
    // someone else could not be noticed.
    read.fingerprint.reset();
    PreviewEditor editor(u"notes.txt"_s, copy, read,
        PreviewEditor::Remote {std::make_shared<SFTPFileSystem>(host()), place(u"notes.txt"_s)});
    editor.setStoredText(u"mine\n"_s);

    // The outcome succeeds because nothing went wrong, yet nothing was written either: callers
    // must look at the value, not just at success.
    Outcome<PreviewEditor::SaveResult> saved = QCoro::waitFor(editor.save(false));
    ASSERT_TRUE(saved.succeeded());
    EXPECT_EQ(saved.value, PreviewEditor::SaveResult::unchecked);
    EXPECT_EQ(onHost(u"notes.txt"_s), "first line\n");
    EXPECT_TRUE(editor.isDirty());

    // Passing true stands for the user's consent. It writes both the host's file and the local
    // copy.
    saved = QCoro::waitFor(editor.save(true));
    ASSERT_TRUE(saved.succeeded());
    EXPECT_EQ(saved.value, PreviewEditor::SaveResult::saved);
    EXPECT_EQ(onHost(u"notes.txt"_s), "mine\n");
    EXPECT_EQ(contents(copy), "mine\n");
    ASSERT_TRUE(editor.fingerprint()) << "the version written is known from now on";
    // "mine\n" is 5 bytes, so the fingerprint describes what was just written and the next save
    // has a version to check against.
    EXPECT_EQ(editor.fingerprint()->size, 5);
}

} // namespace
