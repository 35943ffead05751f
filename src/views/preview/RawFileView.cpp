#include "views/preview/RawFileView.h"

#include "core/base/Background.h"
#include "core/base/LowPriority.h"
#include "model/preview/PreviewEditor.h"
#include "model/preview/RawFileText.h"
#include "model/settings/Appearance.h"
#include "model/settings/ColorText.h"
#include "model/settings/Theme.h"
#include "views/preview/PreviewTextFind.h"
#include "views/preview/PreviewTextView.h"
#include "views/preview/ZoomableScrollView.h"
#include "widgets/PaneEnvironment.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace quon {

RawFileView::RawFileView(QWidget* parent)
    : QWidget(parent), m_textView(new PreviewTextView(this)), m_zoom(new ZoomableScrollView(m_textView))
{
    m_zoom->baseMenu = [this](const QPoint& position) { return m_textView->contextMenu(position); };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_textView);
    connect(&m_reading, &QFutureWatcherBase::finished, this, [this] {
        if (!m_reading.isCanceled())
            prepare(m_reading.result(), m_pending, true);
    });
    connect(&m_building, &QFutureWatcherBase::finished, this, [this] {
        if (m_building.isCanceled())
            return;
        // The whole text follows its head: the caret, the selection and the scrolled place stay.
        const QTextCursor cursor = m_textView->textCursor();
        const QPoint scrolled(m_textView->horizontalScrollBar()->value(), m_textView->verticalScrollBar()->value());
        m_textView->setText(*m_building.result());
        QTextCursor kept(m_textView->document());
        kept.setPosition(cursor.anchor());
        kept.setPosition(cursor.position(), QTextCursor::KeepAnchor);
        m_textView->setTextCursor(kept);
        m_textView->horizontalScrollBar()->setValue(scrolled.x());
        m_textView->verticalScrollBar()->setValue(scrolled.y());
        shown(m_pending, true);
    });
    connect(&m_colouring, &QFutureWatcherBase::finished, this, [this] {
        if (m_colouring.isCanceled() || m_stopColouring->load())
            return;
        // The spans of a long text take a while to free.
        releaseInBackground(std::exchange(m_spans, m_colouring.result()));
        m_moved = m_movedSinceColouring;
        m_coloursArrived = true;
        if (m_textShown)
            showColours();
    });
    connect(&m_colouringEdits, &QFutureWatcherBase::finished, this, &RawFileView::showEditColours);
    // Colours reach the blocks coming into view before the marks lay them out.
    connect(m_textView, &QPlainTextEdit::updateRequest, this, [this] { applyColours(); });
    m_find = new PreviewTextFind(m_textView);
    connect(m_textView, &QPlainTextEdit::textChanged, this, [this] {
        if (m_editor && m_textView->isEditable())
            m_editor->textChanged();
    });
    m_textView->onEdit = [this](const EditedText::Change& change) { edited(change); };
    m_recolour.setSingleShot(true);
    m_recolour.setInterval(recolourPause);
    connect(&m_recolour, &QTimer::timeout, this, &RawFileView::recolour);
}

// The view goes before the editor: the editor keeps the edited text.
RawFileView::~RawFileView()
{
    release();
    stopColouring();
}

void RawFileView::update(const Value& value)
{
    m_textView->contextPath = value.contents ? std::nullopt : value.path;
    m_zoom->onZoom = value.onZoom;

    const std::optional<QColor> background = PaneEnvironment::paneBackground(this);
    QPalette palette = m_textView->palette();
    if (background) {
        const bool light = ColorText::isLight(*background);
        palette.setColor(QPalette::Base, *background);
        palette.setColor(QPalette::Text, light ? Qt::black : QColor(0xe8, 0xe8, 0xe8));
    } else {
        palette = QPalette();
    }
    if (palette != m_textView->palette()) {
        m_textView->setPalette(palette);
        paintColoursAgain();
    }

    const QFont font = PreviewTextView::textFont(value.fontSize);
    if (m_textView->font().pointSizeF() != font.pointSizeF() || !m_textView->font().fixedPitch()) {
        m_textView->setFont(font);
        m_textView->fitGutter();
    }
    m_textView->setLineNumbers(value.lineNumbers && !value.hex);

    // The latest value is the one a text still being read shows with.
    m_pending = value;
    PreviewEditor* editor = value.editor;
    const Shown shown {value.path, value.hex, value.contents, editor != nullptr, editor ? editor->generation() : 0};
    if (m_shown == shown && m_editor == editor) {
        setWrapping(wanted(value));
        m_find->update(value.search, value.searchOptions, value.searchStep, false);
        return;
    }
    m_shown = shown;
    stopColouring();
    m_reading.cancel();
    m_building.cancel();
    m_textShown = false;
    m_coloured = false;
    bind(editor);
    if (editor) {
        prepare(editor->text(), value, false);
        const QPointer<PreviewTextView> view = m_textView;
        editor->liveText = [view]() -> const EditedText* { return view ? &view->edited() : nullptr; };
        bringCaretIntoView();
        return;
    }
    if (value.contents) {
        prepare(*value.contents, value, false);
        return;
    }
    const std::optional<QString> path = value.path;
    const bool hex = value.hex;
    m_reading.setFuture(QtConcurrent::run([path, hex] { return RawFileText::contents(path, hex); }));
}

// A handed-over text shows at once. A long text read from a file shows its head at
// once and its whole when a worker has laid it into a document.
void RawFileView::prepare(const QString& text, const Value& value, bool read)
{
    m_hasLongLine = RawFileText::longestLine(text) > RawFileText::longLine;
    m_wraps.reset();
    setWrapping(wanted(value));
    releaseInBackground(std::exchange(m_spans, {}));
    m_moved = {};
    m_coloursArrived = false;
    m_language.reset();
    if (!value.hex) {
        m_language = value.language;
        if (!m_language && value.path)
            m_language = PreviewChoice::language(
                *value.path, RawFileText::firstLine(text), PreviewChoice::Grammars::current().table());
    }
    if (m_language)
        colour(EditedText::Units::of(text), *m_language);
    // The text in view already stays, and with it the caret and the scrolled place.
    const bool same = m_textView->edited().equals(text) && !m_textView->document()->isEmpty();
    if (!read || same) {
        if (!same)
            m_textView->setText(text);
        shown(value, true);
        return;
    }
    const PreviewDocument::Format format = m_textView->documentFormat();
    if (text.size() <= headLength) {
        PreviewDocument whole(text, format);
        m_textView->setText(whole);
        shown(value, true);
        return;
    }
    m_building.setFuture(QtConcurrent::run([text, format] { return std::make_shared<PreviewDocument>(text, format); }));
    const qsizetype headEnd = text.indexOf(u'\n', headLength - 1);
    if (headEnd < 0 || headEnd >= 2 * headLength)
        return;
    PreviewDocument head(text.first(headEnd + 1), format);
    m_textView->setText(head);
    shown(value, false);
}

void RawFileView::shown(const Value& value, bool whole)
{
    m_textShown = true;
    m_textWhole = whole;
    if (m_coloursArrived)
        showColours();
    else
        m_coloured = whole && !m_language;
    m_find->update(value.search, value.searchOptions, value.searchStep, true);
}

void RawFileView::colour(EditedText::Units units, const QString& language)
{
    stopColouring();
    m_movedSinceColouring = {};
    auto stop = std::make_shared<std::atomic<bool>>(false);
    m_stopColouring = stop;
    // At low priority: the keys typed while a long text is coloured come first. An
    // edited text is joined there, not here: its pieces stay as they are while typing goes on.
    m_colouring.setFuture(atLowPriority([units = std::move(units), language, stop] {
        return Highlighter::highlight(units.joined(), language, [stop] { return stop->load(); });
    }));
}

void RawFileView::showColours()
{
    ++m_colourPass;
    applyColours();
    m_coloured = m_textWhole;
}

void RawFileView::stopColouring()
{
    if (m_stopColouring)
        m_stopColouring->store(true);
    m_colouring.cancel();
    m_colouringEdits.cancel();
}

// The spans reach the document block by block, when a block comes into view and
// before it is laid out: a layout made before its formats is made again.
void RawFileView::applyColours()
{
    if (!m_textShown || m_spans.isEmpty())
        return;
    QTextDocument* document = m_textView->document();
    const PositionMap& positions = m_textView->positions();
    // On a pane colour the colours of its lightness; else those of the window, whose
    // palette change reaches this view before the text view that inherits it.
    const std::optional<QColor> background = PaneEnvironment::paneBackground(this);
    const bool dark = background ? !ColorText::isLight(*background) : Appearance::isDark(palette());
    int dirtyFrom = std::numeric_limits<int>::max(), dirtyTo = 0;
    auto [block, count] = m_textView->blocksInView();
    for (; block.isValid() && count > 0; block = block.next(), --count) {
        if (block.userState() == m_colourPass)
            continue;
        const qsizetype start = positions.toText(block.position());
        const qsizetype end = positions.toText(block.position() + block.length());
        QList<QTextLayout::FormatRange> formats;
        for (const Span& span : m_moved.within(m_spans, start, end)) {
            const std::optional<ThemeColor> colour = Theme::syntaxColor(span.style);
            if (!colour)
                continue;
            const qsizetype from = positions.toDocument(span.location) - block.position();
            const qsizetype to = positions.toDocument(span.location + span.length) - block.position();
            QTextCharFormat format;
            format.setForeground(colour->resolve(dark));
            formats.append({static_cast<int>(from), static_cast<int>(to - from), format});
        }
        block.setUserState(m_colourPass);
        // A block whose colours came back as they were keeps its layout: after an
        // edit the new pass changes the colours of a few lines, not of all in view.
        if (formats == block.layout()->formats())
            continue;
        block.layout()->setFormats(formats);
        dirtyFrom = std::min(dirtyFrom, block.position());
        dirtyTo = block.position() + block.length();
    }
    // One relayout for all the blocks coloured now, not one each.
    if (dirtyFrom < dirtyTo)
        document->markContentsDirty(dirtyFrom, dirtyTo - dirtyFrom);
}

// A new window palette paints the shown blocks again.
void RawFileView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        paintColoursAgain();
}

void RawFileView::paintColoursAgain()
{
    if (m_spans.isEmpty())
        return;
    ++m_colourPass;
    applyColours();
}

// A hex row keeps its columns; a very long line is never wrapped.
bool RawFileView::wanted(const Value& value) const
{
    return value.wrapsLines && !value.hex && !m_hasLongLine;
}

void RawFileView::setWrapping(bool wraps)
{
    if (m_wraps == wraps)
        return;
    m_wraps = wraps;
    m_textView->setLineWrapMode(wraps ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void RawFileView::bind(PreviewEditor* editor)
{
    if (m_editor != editor)
        release();
    m_editor = editor;
    m_recolour.stop();
    m_textView->setEditable(editor != nullptr, editor && editor->crlf());
    // Undo reaches no further back than the text shown now.
    m_textView->document()->clearUndoRedoStacks();
}

void RawFileView::release()
{
    if (m_editor && m_editor->liveText) {
        const QString text = m_textView->text();
        m_editor->liveText = nullptr;
        m_editor->setStoredText(text);
    }
    m_editor = nullptr;
}

// The colours of the edited blocks are laid again at once: those of the edited stretch
// go until the text is coloured again, those after it move with the text.
void RawFileView::edited(const EditedText::Change& change)
{
    ++m_edits;
    m_moved.edited(change);
    m_movedSinceColouring.edited(change);
    uncolour(change.from, change.from + change.inserted);
    applyColours();
    if (m_language)
        m_recolour.start();
}

void RawFileView::uncolour(qsizetype from, qsizetype to)
{
    const PositionMap& positions = m_textView->positions();
    const int last = int(positions.toDocument(to));
    for (QTextBlock block = m_textView->document()->findBlock(int(positions.toDocument(from)));
         block.isValid() && block.position() <= last; block = block.next())
        block.setUserState(-1);
}

void RawFileView::recolour()
{
    if (!m_language || !m_editor)
        return;
    m_coloured = false;
    colour(m_textView->edited().units(), *m_language);
    colourEdits();
}

// Lines of a few thousand units take a moment at normal priority, so the edited
// lines get their colours at once however long the whole text waits for a core.
void RawFileView::colourEdits()
{
    const std::optional<std::pair<qsizetype, qsizetype>> lines
        = m_moved.lines(m_spans, m_textView->edited(), editLinesReach);
    if (!lines)
        return;
    m_editLines = *lines;
    m_editsAtColouring = m_edits;
    QString text = m_textView->edited().mid(lines->first, lines->second - lines->first);
    m_colouringEdits.setFuture(inBackground(
        [text = std::move(text), language = *m_language] { return Highlighter::highlight(text, language); }));
}

void RawFileView::showEditColours()
{
    // Colours of lines edited since, or of a text coloured whole since, come too late.
    if (m_colouringEdits.isCanceled() || m_editsAtColouring != m_edits || !m_moved.isEdited())
        return;
    m_moved.colourEdits(m_colouringEdits.result(), m_editLines.first);
    uncolour(m_editLines.first, m_editLines.second);
    applyColours();
}

// Typing starts where the reader looks: a caret scrolled out of sight moves to the first line in view.
void RawFileView::bringCaretIntoView()
{
    if (!m_textView->viewport()->rect().intersects(m_textView->cursorRect()))
        m_textView->setTextCursor(m_textView->cursorForPosition(QPoint(0, 0)));
}

} // namespace quon
