#pragma once

#include "app/preview/PreviewChoice.h"
#include "app/preview/PreviewDocument.h"
#include "app/preview/PreviewSearch.h"
#include "app/preview/PreviewZoom.h"
#include "syntax/Highlighter.h"

#include <QFutureWatcher>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace quon {

class PreviewTextFind;
class PreviewTextView;
class ZoomableScrollView;

// The text preview: a file as text or hex dump, or a handed-over text, with line
// numbers and colours by language. Reading and colouring run on workers; a result
// that arrives after the shown file changed is dropped.
class RawFileView : public QWidget {
public:
    // What the host shows; it hands a new value on every change.
    struct Value {
        std::optional<QString> path;
        std::optional<QString> contents; // shown instead of the file's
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
    // The colouring of the shown text has arrived (or there is none to wait for).
    bool isColoured() const { return m_coloured; }
    const std::optional<QString>& language() const { return m_language; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // The characters of a long text shown while the worker lays out the whole.
    static constexpr qsizetype headLength = 65'536;

    // What the view was last filled from.
    struct Shown {
        std::optional<QString> path;
        bool hex = false;
        std::optional<QString> text;
        bool operator==(const Shown&) const = default;
    };

    // A text to show: its colouring starts at once, beside the making of its document.
    void prepare(const QString& text, const Value& value, bool read);
    // The view holds the text prepared last, or its head.
    void shown(const Value& value, bool whole);
    void colour(const QString& text, const QString& language);
    void showColours();
    void stopColouring();
    void applyColours();
    bool wanted(const Value& value) const;
    void setWrapping(bool wraps);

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
    int m_colourPass = 0;
    Value m_pending;
};

} // namespace quon
