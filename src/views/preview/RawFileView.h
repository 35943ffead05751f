#pragma once

#include "model/preview/EditedSpans.h"
#include "model/preview/PreviewDocument.h"
#include "model/preview/PreviewSearch.h"
#include "model/preview/PreviewZoom.h"
#include "model/settings/PreviewChoice.h"
#include "syntax/Highlighter.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace quon {

class PreviewEditor;
class PreviewTextFind;
class PreviewTextView;
class ZoomableScrollView;

// The text preview: a file as text or hex dump, a handed-over text, or the text of
// an editor of the file, with line numbers and colours by language. Reading and
// colouring run on workers; a result that arrives after the shown file changed is
// dropped. An edited text is coloured again a moment after typing pauses.
class RawFileView : public QWidget {
public:
    // What the host shows; it hands a new value on every change.
    struct Value {
        std::optional<QString> path;
        std::optional<QString> contents; // shown instead of the file's
        PreviewEditor* editor = nullptr; // a text editor of `path`: its text is shown and edited
        std::optional<QString> language; // else chosen from the path
        bool hex = false;
        std::optional<double> fontSize; // else the list font's size
        bool lineNumbers = true;
        bool wrapsLines = true;
        std::function<void(const PreviewZoom&)> onZoom; // where zoom gestures go
        PreviewSearch* search = nullptr; // receives the find results
        std::optional<TextSearch> searchOptions; // none while the find bar is hidden or empty
        PreviewSearch::Step searchStep;
    };

    explicit RawFileView(QWidget* parent = nullptr);
    ~RawFileView() override;

    void update(const Value& value);
    PreviewTextView* textView() const { return m_textView; }
    const PreviewTextFind& find() const { return *m_find; }
    // The text of the last update is shown, or its head while a worker lays out the whole.
    bool isTextShown() const { return m_textShown; }
    // The colouring of the shown text has arrived (or there is none to wait for).
    bool isColoured() const { return m_coloured; }
    // How long typing pauses before the edited text is coloured again.
    static constexpr int recolourPause = 300; // ms
    // Whether typed text waits for that pause before its colouring starts.
    bool waitsForTypingPause() const { return m_recolour.isActive(); }
    const std::optional<QString>& language() const { return m_language; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // The characters of a long text shown while the worker lays out the whole.
    static constexpr qsizetype headLength = 65'536;

    // What the view was last filled from; which editor it shows is kept apart.
    struct Shown {
        std::optional<QString> path;
        bool hex = false;
        std::optional<QString> text;
        bool editing = false;
        qint64 generation = 0; // of the editor: a reload shows its text anew
        bool operator==(const Shown&) const = default;
    };

    // A text to show: its colouring starts at once, beside the making of its document.
    void prepare(const QString& text, const Value& value, bool read);
    // The view holds the text prepared last, or its head.
    void shown(const Value& value, bool whole);
    void colour(EditedText::Units units, const QString& language);
    void showColours();
    void stopColouring();
    void applyColours();
    // Colours resolve against the pane colour or the window: a change of either paints the shown blocks again.
    void paintColoursAgain();
    bool wanted(const Value& value) const;
    void setWrapping(bool wraps);
    // Shows `editor`'s text from now on, or the file's without one.
    void bind(PreviewEditor* editor);
    // The editor shown keeps the text typed here, unless it took another since (a reload).
    void release();
    void edited(const EditedText::Change& change);
    void recolour();
    void colourEdits();
    void showEditColours();
    // Marks the blocks of the text range [from, to) to be coloured again.
    void uncolour(qsizetype from, qsizetype to);
    void bringCaretIntoView();

    PreviewTextView* m_textView;
    ZoomableScrollView* m_zoom;
    PreviewTextFind* m_find = nullptr;
    std::optional<Shown> m_shown;
    bool m_hasLongLine = false;
    std::optional<bool> m_wraps;
    std::optional<QString> m_language;
    QFutureWatcher<QString> m_reading;
    QFutureWatcher<std::shared_ptr<PreviewDocument>> m_building;
    // The shown text has every colour it will get. The futures alone cannot tell: a finished
    // read is not yet shown until its watcher reports, and then its colouring starts.
    bool m_coloured = true;
    // The view shows the text prepared last (else an earlier one), whole or its head.
    bool m_textShown = true;
    bool m_textWhole = true;
    bool m_coloursArrived = false;
    QFutureWatcher<QList<Span>> m_colouring;
    std::shared_ptr<std::atomic<bool>> m_stopColouring;
    QList<Span> m_spans;
    // Where edits moved the spans shown, and the spans of the colouring under way.
    EditedSpans m_moved;
    EditedSpans m_movedSinceColouring;
    QPointer<PreviewEditor> m_editor;
    QTimer m_recolour;
    // The lines around the edits, coloured on their own while the whole text waits
    // (its pass runs at a low priority, which a busy machine may hold up for long).
    static constexpr qsizetype editLinesReach = 16'384; // units either way
    QFutureWatcher<QList<Span>> m_colouringEdits;
    std::pair<qsizetype, qsizetype> m_editLines;
    int m_edits = 0; // edits so far: colours of lines an edit changed since are dropped
    int m_editsAtColouring = 0;
    int m_colourPass = 0;
    Value m_pending;
};

} // namespace quon
