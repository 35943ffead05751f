#pragma once

#include "core/fs/FileSystems.h"
#include "core/fs/PreviewMemory.h"
#include "core/fs/VirtualPath.h"
#include "core/ops/FileFingerprint.h"
#include "model/panel/ChangeBatch.h"
#include "model/panel/PreviewState.h"
#include "model/preview/PreviewZoom.h"
#include "model/window/Activity.h"

#include <QObject>
#include <QUuid>
#include <functional>
#include <optional>

namespace QCoro {
template<typename T> class Task;
}

namespace quon {

class AppSettings;
class PanelModel;
class PDFPager;
class PreviewEditor;
class PreviewSearch;
struct FileEntry;

// The preview of one panel apart from its drawing: which file it shows, the
// view options of that file, the flags the saved state keeps, and the edit of
// the previewed file with its save and leave questions. Follows the panel's
// cursor; owned by the panel, whose listing it reads.
//
// Like the panel, it collects the changes of a turn of the event loop into one
// `changed` signal, and a write of an equal value publishes nothing.
class PanelPreview final : public QObject {
    Q_OBJECT

public:
    enum Change : quint32 {
        viewChanged = 1u << 0, // visible, docked, raw, hex, scale, PDF fit, focus and the focus request
        fileChanged = 1u << 1, // path, item, key, asText, activity
        optionsChanged = 1u << 2, // options and imageMeasure
        editorChanged = 1u << 3, // editor and the editing flags
    };
    Q_DECLARE_FLAGS(Changes, Change)

    PanelPreview(PanelModel& panel, AppSettings& settings, PreviewMemory& memory);
    ~PanelPreview() override;

    // ---- The file shown
    static constexpr qint64 remoteLimit = 64ll * 1024 * 1024;
    static constexpr qint64 limit = 512ll * 1024 * 1024;
    const std::optional<QString>& path() const { return m_path; } // a local file
    const std::optional<VirtualPath>& item() const { return m_item; }
    const std::optional<QString>& key() const { return m_key; }
    bool asText() const { return m_asText; }
    const std::optional<Activity>& activity() const { return m_activity; }
    // True once no scheduled run is still to show its file: waiting, recalling options or fetching.
    bool settled() const { return !m_waitingRun; }
    // Re-evaluates what the preview shows, after a settling delay.
    void schedule();
    static int delay(const QString& name, bool extracting);
    // The key of the panel's row `name`: the place it stands for.
    QString keyOf(const QString& name) const;
    // Shows `path` as the preview of `item`; a new key takes the options remembered for it.
    void show(const std::optional<QString>& path, const std::optional<QString>& key,
        const std::optional<VirtualPath>& item, const std::optional<PreviewMemory::Remembered>& remembered = {});
    // The busy banner over the preview: `finish` ends it only while it is still the one shown.
    QUuid begin(const QString& text, std::function<void()> stop);
    void finish(const QUuid& id);

    // ---- View state and options
    PreviewPlacement placement() const;
    PreviewKind kind() const;
    std::optional<AlternateView> alternateView() const;
    bool showsText() const;
    const PreviewOptions& options() const { return m_options; }
    const std::optional<ImageMeasure>& imageMeasure() const { return m_imageMeasure; }
    void setImageMeasure(const std::optional<ImageMeasure>& measure);
    double imageMagnification() const;
    PDFFit pdfFit() const { return m_pdfFit; }
    // The page state of the PDF preview, shared by the view and the toolbar.
    PDFPager& pdfPager() const { return *m_pdfPager; }
    // The find bar of the text preview: its query, options and results.
    PreviewSearch& search() const { return *m_search; }
    // Opens the find bar (or brings the keyboard back to it) while the preview shows text.
    void openFindBar();
    // Hides the find bar and hands the keyboard back to the preview.
    void closeFindBar();
    // The toolbar's find button: closes a shown bar, else opens it.
    void toggleFindBar();
    void fitPDF(PDFFit fit);
    void rotateImage(bool clockwise);
    void toggleHex();
    void toggleAlternateView();
    void toggleLineNumbers();
    // Zooms what the preview shows: the text size of text and trees, the image's
    // magnification, else the scale of rendered, PDF and other previews.
    double scale() const { return m_scale; }
    void zoom(const PreviewZoom& zoom);

    bool focused() const { return m_focused; }
    void setFocused(bool focused);
    int focusRequest() const { return m_focusRequest; }
    void requestFocus();

    // The flags the panel's saved state keeps.
    bool visible() const { return m_visible; }
    bool docked() const { return m_docked; }
    bool raw() const { return m_raw; }
    bool hex() const { return m_hex; }
    void setVisible(bool visible);
    void setDocked(bool docked);
    void setRaw(bool raw);
    void setHex(bool hex);

    // ---- Editing the previewed file
    enum class LeaveChoice { save, discard, cancel };
    enum class ConflictChoice { overwrite, reload, cancel };
    // The questions and the warning of editing, answered later; the window installs
    // its alerts, and without them a question is answered with cancel.
    using Question = std::function<void(const QString& name, std::function<void(int choice)> answer)>;
    static Question askToLeave; // answers a LeaveChoice
    static Question askOnConflict; // answers a ConflictChoice
    // A file on a host whose version was never seen; answers a ConflictChoice.
    static Question askOnUncheckedSave;
    static std::function<void(const QString& message)> warn;

    // A preview copy of an item on a host or in an archive, with the version of
    // the item it was made from (items on a host only).
    struct FetchedCopy {
        QString path;
        std::optional<FileFingerprint> fingerprint;
    };

    PreviewEditor* editor() const { return m_editor; }
    bool keepsEdit() const { return m_keepsEdit; }
    bool askingAboutEdit() const { return m_askingAboutEdit; }
    // The database preview writes edited cells to its file while this is on; another file turns it off.
    bool editingCells() const { return m_editingCells; }
    void setEditingCells(bool editing);
    // Why the preview can't be edited now; none when it can.
    std::optional<QString> editRefusal() const;
    // Reads the previewed file into an editor; returns once it is read (or refused).
    QCoro::Task<void> beginEditing();
    // True when saved, or when there is nothing to save.
    QCoro::Task<bool> saveEdit();
    QCoro::Task<void> reloadEdit();
    // Ends editing, asking first about unsaved changes: `then` once it has ended,
    // `cancelled` when the user keeps editing.
    void finishEditing(
        std::function<void()> then = [] {}, std::function<void()> cancelled = [] {});
    void endEditing();

signals:
    void changed(quon::PanelPreview::Changes changes);

private:
    // The panel's row under the cursor; none off the rows.
    const FileEntry* cursorEntry() const;
    // A flag the panel's saved state keeps: the panel hears of its change.
    bool setSavedFlag(bool& flag, bool value);
    void empty();
    void setPath(const std::optional<QString>& path);
    // The options of a new key: what is remembered for it over what carries over.
    void recallOptions(const std::optional<PreviewMemory::Remembered>& record);
    // Shows `options`, and remembers the one `field` changed as `value` for the file shown.
    void setOptions(const PreviewOptions& options, PreviewMemory::Field field, double value);
    // Empties the preview and says on the panel's error line that `name` is over the limit.
    void refuseTooLarge(const QString& name, bool remote);
    // A run past its settling delay: fetches what must be fetched, reads the remembered
    // options and shows the item, unless a newer run began or an edit holds the preview.
    QCoro::Task<void> load(int run, VirtualPath item, QString key, bool link, QString name, ProviderHandle provider);
    void cancelRun();
    void setActivity(const std::optional<Activity>& activity);
    bool holdsForEdit();
    // The panel's row of the edited file; -1 when it is not listed.
    int editedRow() const;
    void stayOnEdit();
    void editedViewChanged(std::function<void()> revert);
    void viewFlagChanged(bool& flag, bool value);
    void askToLeaveEdit(PreviewEditor* editor, std::function<void()> then, std::function<void()> cancelled);
    QCoro::Task<void> saveBeforeLeaving(
        PreviewEditor* editor, std::function<void()> then, std::function<void()> cancelled);
    QCoro::Task<void> refreshAfterSave(PreviewEditor* editor);
    static QString editedName(const PreviewEditor& editor);

    // Stores `value` and publishes `change` when it differs from the field.
    template<typename T> bool assign(T& field, const T& value, Change change)
    {
        return m_changes.assign(field, value, change);
    }
    void publish(Changes changes) { m_changes.add(changes); }

    PanelModel& m_panel;
    AppSettings& m_settings;
    PreviewMemory& m_memory;
    bool m_visible = false;
    bool m_docked = false;
    int m_focusRequest = 0;
    bool m_raw = false;
    bool m_hex = false;
    double m_scale = 1;
    std::optional<QString> m_path;
    std::optional<VirtualPath> m_item;
    std::optional<QString> m_key;
    bool m_asText = false;
    std::optional<Activity> m_activity;
    int m_run = 0; // raised by every schedule: a waiting or fetching run that sees another number stops
    std::optional<int> m_waitingRun; // the run scheduled last, until it ends
    std::optional<QString> m_scratch;
    std::optional<FetchedCopy> m_copy; // of the last fetch
    bool m_focused = false;
    bool m_rawBeforeHex = false;
    PDFFit m_pdfFit = PDFFit::width;
    PDFPager* m_pdfPager; // a child
    PreviewSearch* m_search; // a child
    PreviewOptions m_options;
    std::optional<ImageMeasure> m_imageMeasure;
    PreviewEditor* m_editor = nullptr; // a child while it edits
    bool m_keepsEdit = false;
    bool m_askingAboutEdit = false;
    bool m_editingCells = false;
    bool m_revertingView = false;

    ChangeBatch<Changes> m_changes {this, [this](Changes changes) { emit changed(changes); }};
};

} // namespace quon

Q_DECLARE_OPERATORS_FOR_FLAGS(quon::PanelPreview::Changes)
