/*
 * Carries an edit of the previewed file from its start to its end: the file is read into an
 * editor, saved or reloaded, and left when the cursor or the view moves on. Leaving with unsaved
 * changes goes through finishEditing(), which asks first and then either carries on or undoes the
 * request through a callback. The questions and the warning are static function objects, so no
 * dialog is built here. Much of the work runs in coroutines, so after a wait the code checks again
 * that the preview, the editor and the file are still those it began with.
 */
#include "model/panel/PanelPreview.h"

#include "core/base/Background.h"
#include "core/base/Deliver.h"
#include "core/base/Outcome.h"
#include "core/fs/LocalFileSystem.h"
#include "core/fs/PathText.h"
#include "core/remote/SFTPFileSystem.h"
#include "model/base/ErrorText.h"
#include "model/panel/PanelModel.h"
#include "model/preview/PreviewEditor.h"

#include <QPointer>
#include <QPromise>
#include <QTimer>
#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

namespace quon {

namespace {

// The answer to `question` about `name`, once it is given.
QFuture<int> answer(const PanelPreview::Question& question, const QString& name, int cancel)
{
    // The promise is shared with the callback, so it stays alive after this function returns,
    // until an answer comes.
    auto promise = std::make_shared<QPromise<int>>();
    promise->start();
    QFuture<int> future = promise->future();
    const auto give = [promise](int choice) {
        // A second answer is dropped, since a finished promise takes no further result.
        if (promise->future().isFinished())
            return;
        promise->addResult(choice);
        promise->finish();
    };
    // With no handler set the answer is `cancel` at once, so a caller's wait still ends.
    if (question)
        question(name, give);
    else
        give(cancel);
    return future;
}

} // namespace

// The three questions start unset, which answer() turns into a cancel. `warn` starts as a function
// that does nothing, so it is called without a check.
PanelPreview::Question PanelPreview::askToLeave;
PanelPreview::Question PanelPreview::askOnConflict;
PanelPreview::Question PanelPreview::askOnUncheckedSave;
std::function<void(const QString& message)> PanelPreview::warn = [](const QString&) {};

// Taken from the key and not from the path, because the path of a file on a host is that of its
// preview copy.
QString PanelPreview::editedName(const PreviewEditor& editor)
{
    return PathText::lastComponent(editor.key());
}

// None means that editing may begin. It also means that m_path and m_item are set, which
// beginEditing() relies on when it reads both without a check.
std::optional<QString> PanelPreview::editRefusal() const
{
    if (kind() != PreviewKind::text || !m_path || !m_item)
        //: Why the preview can't be edited: it shows no text.
        return tr("Only text and hex previews can be edited");
    if (m_item->isInsideArchive())
        //: Why the preview of a file inside an archive can't be edited.
        return tr("Inside an archive the file is a copy and can't be edited");
    return std::nullopt;
}

QCoro::Task<void> PanelPreview::beginEditing()
{
    if (m_editor || editRefusal())
        co_return;
    // Copied before the wait: the members may describe another file when the read ends, and the
    // check after it compares them with these.
    const QString path = *m_path;
    const QString key = *m_key;
    const VirtualPath item = *m_item;
    const bool hex = m_hex;
    std::optional<PreviewEditor::Remote> remote;
    if (!item.isLocal()) {
        // A file on a host is edited in its preview copy, against the version the copy was made from.
        auto host = std::dynamic_pointer_cast<const SFTPFileSystem>(FileSystems::provider(item, m_panel.local()));
        // The copy has to be the file on show, because its fingerprint is about to stand for the
        // version on the host.
        if (!host || !m_copy || m_copy->path != path)
            co_return;
        remote = PreviewEditor::Remote {std::move(host), item};
    }
    // Taken before the wait, as m_copy may belong to a later fetch afterwards.
    const std::optional<FileFingerprint> copiedVersion = remote ? m_copy->fingerprint : std::nullopt;
    const QPointer<PanelPreview> self(this);
    const QFuture<Outcome<PreviewEditor::Contents>> reading
        = outcomeOf(inBackground([path, hex] { return PreviewEditor::read(path, hex); }));
    const Outcome<PreviewEditor::Contents> read = co_await reading;
    // Another file may be previewed, or an editor made, while the file was read.
    if (!self || m_editor || m_key != key || m_path != path)
        co_return;
    if (!read.succeeded()) {
        warn(ErrorText::describe(read.failure));
        co_return;
    }
    PreviewEditor::Contents contents = *read.value;
    // A save has to be compared with the version on the host, not with the local copy that was
    // just read.
    if (remote)
        contents.fingerprint = copiedVersion;
    m_editor = new PreviewEditor(key, path, std::move(contents), remote, this);
    connect(m_editor, &PreviewEditor::changed, this, [this] { publish(editorChanged); });
    connect(m_editor, &PreviewEditor::reloaded, this, [this] { publish(editorChanged); });
    m_keepsEdit = false;
    publish(editorChanged);
    // Typing goes into the editor from the start, wherever the edit was asked for.
    requestFocus();
}

void PanelPreview::setEditingCells(bool editing)
{
    assign(m_editingCells, editing, editorChanged);
}

// Drops the editor without asking or saving, so unsaved changes have to be settled before the
// call. Safe to call with no editor, when it just clears m_keepsEdit.
void PanelPreview::endEditing()
{
    if (m_editor) {
        m_editor->stop();
        m_editor->disconnect(this);
        // Deletion waits for the event loop, so that editor code still on the stack can return
        // first.
        m_editor->deleteLater();
        m_editor = nullptr;
        publish(editorChanged);
    }
    m_keepsEdit = false;
}

// True when nothing is left to save: there is no editor, or the bytes were written. A failure, a
// cancel and a reload all give false, so a caller that wanted to leave stays on the file.
QCoro::Task<bool> PanelPreview::saveEdit()
{
    if (!m_editor)
        co_return true;
    const QPointer<PanelPreview> self(this);
    const QPointer<PreviewEditor> editor(m_editor);
    const QString name = editedName(*editor);
    //: Alert after a failed save of the preview's edit; %1 is the file's name, %2 why.
    const auto failed = [name](const std::exception_ptr& failure) {
        warn(tr("Couldn't save \"%1\": %2").arg(name, ErrorText::describe(failure)));
    };
    // The first try passes false and may come back as a conflict or as another unsaved result,
    // each with its own question. Only after an answer is the save repeated with true.
    Outcome<PreviewEditor::SaveResult> saved = co_await editor->save(false);
    if (saved.succeeded() && saved.value != PreviewEditor::SaveResult::saved) {
        const Question& question
            = saved.value == PreviewEditor::SaveResult::conflict ? askOnConflict : askOnUncheckedSave;
        const QFuture<int> asking = answer(question, name, int(ConflictChoice::cancel));
        const auto choice = ConflictChoice(co_await asking);
        if (!editor || choice == ConflictChoice::cancel)
            co_return false;
        if (choice == ConflictChoice::reload) {
            const Outcome<void> reloaded = co_await editor->reload();
            if (!reloaded.succeeded())
                failed(reloaded.failure);
            co_return false;
        }
        // Reached with any choice other than cancel and reload.
        saved = co_await editor->save(true);
    }
    if (!saved.succeeded()) {
        failed(saved.failure);
        co_return false;
    }
    if (saved.value != PreviewEditor::SaveResult::saved)
        co_return false;
    // The bytes are written even when the preview is gone by now, so the answer stays true and
    // just the refresh is left out.
    if (!self)
        co_return true;
    co_await refreshAfterSave(editor);
    co_return true;
}

// Brings the panel up to date in one of three ways: a patch of one row when the saved file lies in
// the host folder on show, a pruning of the search results, or a new visit to the current folder.
QCoro::Task<void> PanelPreview::refreshAfterSave(PreviewEditor* saved)
{
    const QPointer<PanelPreview> self(this);
    const QPointer<PreviewEditor> editor(saved);
    const std::optional<PreviewEditor::Remote> remote = editor ? editor->remote() : std::nullopt;
    if (remote && remote->place.parent() == m_panel.location()) {
        // Only the saved file's row changes: listing the host's folder again would be slow.
        const QFuture<Outcome<QList<FileEntry>>> reading = outcomeOf(remote->fileSystem->entries({remote->place}));
        const Outcome<QList<FileEntry>> rows = co_await reading;
        // The panel may have moved to another folder during the wait, and the row must not be
        // patched into that listing.
        if (self && rows.succeeded() && remote->place.parent() == m_panel.location())
            m_panel.patch({}, *rows.value, std::nullopt);
    } else if (m_panel.search()) {
        co_await m_panel.pruneSearch();
    } else {
        m_panel.navigate(m_panel.location(), std::nullopt, true, true);
    }
    // This edit was kept after a cancelled move while the cursor stood elsewhere. Once saved it
    // needs no more holding, so the preview goes back to following the cursor.
    if (self && editor && m_keepsEdit && m_editor == editor) {
        endEditing();
        schedule();
    }
}

QCoro::Task<void> PanelPreview::reloadEdit()
{
    if (!m_editor)
        co_return;
    const QPointer<PreviewEditor> editor(m_editor);
    // Taken before the wait, because the editor may be gone when the warning needs the name.
    const QString name = editedName(*editor);
    const Outcome<void> reloaded = co_await editor->reload();
    if (!reloaded.succeeded())
        //: Alert after the edited file could not be read again; %1 is its name, %2 why.
        warn(tr("Couldn't read \"%1\" again: %2").arg(name, ErrorText::describe(reloaded.failure)));
}

// Runs `then` once the edit is out of the way, or `cancelled` if it stays. With no editor, or with
// one that has no unsaved changes, `then` runs before this returns; otherwise the answer comes
// later, so callers must not count on either order.
void PanelPreview::finishEditing(std::function<void()> then, std::function<void()> cancelled)
{
    if (!m_editor) {
        then();
        return;
    }
    if (!m_editor->isDirty()) {
        endEditing();
        then();
        return;
    }
    // One question at a time: a request made while another is open is cancelled at once.
    if (m_askingAboutEdit) {
        cancelled();
        return;
    }
    // Set before the timer fires, so that a request arriving in between meets the check above.
    m_askingAboutEdit = true;
    publish(editorChanged);
    // The request that led here (a cursor move, a view switch) ends first.
    QTimer::singleShot(0, this, [this, editor = QPointer<PreviewEditor>(m_editor), then, cancelled] {
        askToLeaveEdit(editor, then, cancelled);
    });
}

void PanelPreview::askToLeaveEdit(PreviewEditor* editor, std::function<void()> then, std::function<void()> cancelled)
{
    const QPointer<PanelPreview> self(this);
    const QPointer<PreviewEditor> asked(editor);
    const QString name = asked ? editedName(*asked) : QString();
    deliver(
        answer(askToLeave, name, int(LeaveChoice::cancel)), this, [this, asked, then, cancelled](QFuture<int> done) {
            switch (LeaveChoice(done.result())) {
            case LeaveChoice::save:
                saveBeforeLeaving(asked, then, cancelled);
                return;
            case LeaveChoice::discard:
                m_askingAboutEdit = false;
                // Another editor may have taken the place of the one asked about, and its changes
                // were not part of the answer.
                if (asked && m_editor == asked)
                    endEditing();
                publish(editorChanged);
                then();
                return;
            case LeaveChoice::cancel:
                m_askingAboutEdit = false;
                publish(editorChanged);
                cancelled();
                return;
            }
        });
}

QCoro::Task<void> PanelPreview::saveBeforeLeaving(
    PreviewEditor* editor, std::function<void()> then, std::function<void()> cancelled)
{
    const QPointer<PanelPreview> self(this);
    const QPointer<PreviewEditor> saving(editor);
    // Editing ends only once the bytes are on disk.
    const bool saved = saving && co_await saveEdit();
    if (!self)
        co_return;
    // Cleared before either callback runs, since a callback may lead to finishEditing() again and
    // would be refused while the flag is set.
    m_askingAboutEdit = false;
    publish(editorChanged);
    if (!saved) {
        cancelled();
        co_return;
    }
    if (saving && m_editor == saving)
        endEditing();
    then();
}

// Tells schedule() and load() whether the current edit keeps the preview where it is. An edit
// without changes gives way here: it is ended and the answer is false. One with changes holds the
// preview and asks about leaving, and the answer comes through the callbacks.
bool PanelPreview::holdsForEdit()
{
    if (!m_editor)
        return false;
    if (const FileEntry* entry = cursorEntry(); m_visible && entry) {
        if (!entry->isDirectory() && entry->name != u".." && keyOf(entry->name) == m_editor->key()) {
            // The cursor is on the edited file again, so the hold left by a cancelled move is no
            // longer needed.
            m_keepsEdit = false;
            return true;
        }
    }
    if (m_editor->isDirty()) {
        // After a cancel with no row to return to, the edit stays without asking again on each
        // cursor move. Hiding the preview does ask.
        if (!(m_keepsEdit && m_visible)) {
            const QPointer<PanelPreview> self(this);
            finishEditing(
                [self] {
                    if (self)
                        self->schedule();
                },
                [self] {
                    if (self)
                        self->stayOnEdit();
                });
        }
        return true;
    }
    endEditing();
    return false;
}

// Gives -1 when there is no editor or the listing has no row for its file. Rows are matched by
// key, because the same name can occur in another folder.
int PanelPreview::editedRow() const
{
    const QList<FileEntry>& rows = m_panel.entries();
    for (int row = 0; m_editor && row < rows.size(); ++row) {
        const FileEntry& entry = rows.at(row);
        if (!entry.isDirectory() && entry.name != u".." && keyOf(entry.name) == m_editor->key())
            return row;
    }
    return -1;
}

// Cancel undoes the move that asked: the cursor goes back to the edited file. With
// no row of it to go back to, the preview stays on the file while the cursor is elsewhere.
void PanelPreview::stayOnEdit()
{
    // Held while a hidden preview shows again, so that showing it asks nothing.
    m_keepsEdit = true;
    setVisible(true);
    const int row = editedRow();
    if (row < 0)
        return;
    // With the cursor going back to the edited row, holdsForEdit() recognises the file by its key
    // and needs no flag.
    m_keepsEdit = false;
    if (row != m_panel.selectedIndex())
        m_panel.moveCursor(row);
}

void PanelPreview::editedViewChanged(std::function<void()> revert)
{
    // The revert below changes the view too, and without this flag that change would ask about the
    // edit once more.
    if (!m_editor || m_revertingView)
        return;
    const bool text = kind() == PreviewKind::text;
    // Left unset when the preview no longer shows text; the edit then ends and no new one begins.
    // With m_hex off but contents that don't read as text, the wanted mode is still hex.
    std::optional<PreviewEditor::Mode> wanted;
    if (text)
        wanted = m_hex || !m_editor->readsAsText() ? PreviewEditor::Mode::hex : PreviewEditor::Mode::text;
    if (text && wanted == m_editor->mode())
        return;
    // A change of mode is a new edit: the old one is left, by asking if needed, and beginEditing()
    // reads the file afresh.
    const QPointer<PanelPreview> self(this);
    finishEditing(
        [self, wanted] {
            if (self && wanted)
                self->beginEditing();
        },
        [self, revert] {
            if (!self)
                return;
            self->m_revertingView = true;
            revert();
            self->m_revertingView = false;
        });
}

} // namespace quon
