/*
 * Fills the text view in stages: update() applies the look and, for a new source, starts a read;
 * prepare() starts the colouring and makes the document; shown() marks the text as visible and
 * lets the find run on it. Watchers bring worker results back to the view's thread, where
 * m_pending supplies the newest settings. Colours and text may arrive in either order, so
 * m_textShown and m_coloursArrived record which is there, and whichever comes last triggers the
 * painting. Painting covers just the blocks in view and is repeated as others come into view.
 */
#include "app/preview/RawFileView.h"

#include "app/preview/PreviewTextFind.h"
#include "app/preview/PreviewTextView.h"
#include "app/preview/RawFileText.h"
#include "app/preview/ZoomableScrollView.h"
#include "app/settings/ColorText.h"
#include "app/settings/PaneEnvironment.h"
#include "app/settings/Theme.h"

#include <QFontDatabase>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace quon {

RawFileView::RawFileView(QWidget* parent)
    : QWidget(parent)
    , m_textView(new PreviewTextView(this))
    , m_zoom(new ZoomableScrollView(m_textView))
{
    m_zoom->baseMenu = [this](const QPoint& position) { return m_textView->contextMenu(position); };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_textView);
    connect(&m_reading, &QFutureWatcherBase::finished, this, [this] {
        // The read may have begun under older settings: m_pending also carries changes, such as
        // wrapping or a search, that came in without restarting it.
        if (!m_reading.isCanceled())
            prepare(m_reading.result(), m_pending, true);
    });
    connect(&m_building, &QFutureWatcherBase::finished, this, [this] {
        if (m_building.isCanceled())
            return;
        // The whole text follows its head: the caret, the selection and the scrolled place stay.
        const QTextCursor cursor = m_textView->textCursor();
        // Read before setText() replaces the document. A head is a prefix of the whole text, so
        // its positions mean the same places in the new document.
        const QPoint scrolled(m_textView->horizontalScrollBar()->value(), m_textView->verticalScrollBar()->value());
        m_textView->setText(*m_building.result());
        QTextCursor kept(m_textView->document());
        // The anchor goes first and the position second with KeepAnchor, so a selection made
        // backwards keeps its direction.
        kept.setPosition(cursor.anchor());
        kept.setPosition(cursor.position(), QTextCursor::KeepAnchor);
        m_textView->setTextCursor(kept);
        m_textView->horizontalScrollBar()->setValue(scrolled.x());
        m_textView->verticalScrollBar()->setValue(scrolled.y());
        shown(m_pending, true);
    });
    connect(&m_colouring, &QFutureWatcherBase::finished, this, [this] {
        // A stopped run may still finish, with whatever spans it had by then; its raised flag
        // keeps them from being used.
        if (m_colouring.isCanceled() || m_stopColouring->load())
            return;
        m_spans = m_colouring.result();
        // While a long text is still being laid out the spans wait here, and shown() paints them.
        m_coloursArrived = true;
        if (m_textShown)
            showColours();
    });
    // Colours reach the blocks coming into view before the marks lay them out.
    connect(m_textView, &QPlainTextEdit::updateRequest, this, [this] { applyColours(); });
    m_find = new PreviewTextFind(m_textView);
}

RawFileView::~RawFileView()
{
    // The worker owns copies of the text and of the flag and never touches this view; the flag
    // lets it end early.
    stopColouring();
}

void RawFileView::update(const Value& value)
{
    // A handed-over text gives the context menu no path, even when the value names one.
    m_textView->contextPath = value.contents ? std::nullopt : value.path;
    m_zoom->onZoom = value.onZoom;

    const std::optional<QColor> background = PaneEnvironment::paneBackground(this);
    QPalette palette = m_textView->palette();
    if (background) {
        const bool light = ColorText::isLight(*background);
        palette.setColor(QPalette::Base, *background);
        palette.setColor(QPalette::Text, light ? Qt::black : QColor(0xe8, 0xe8, 0xe8));
    } else {
        // An empty palette sets no colours of its own, so the text view inherits again;
        // applyColours() tests for this through the resolve mask.
        palette = QPalette();
    }
    if (palette != m_textView->palette())
        m_textView->setPalette(palette);

    const double size = value.fontSize.value_or(AppSettings::shared().listFont().pointSizeF());
    if (m_textView->font().pointSizeF() != size || !m_textView->font().fixedPitch()) {
        QFont font = AppSettings::shared().listFont();
        // QFontInfo describes the font really in use. A proportional list font would break the
        // columns, so the system's fixed font stands in at the same size.
        if (!QFontInfo(font).fixedPitch())
            font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSizeF(size);
        m_textView->setFont(font);
        m_textView->fitGutter();
    }
    m_textView->setLineNumbers(value.lineNumbers && !value.hex);

    // The latest value is the one a text still being read shows with.
    m_pending = value;
    // These three fields alone decide whether the text is loaded anew. A change of font, wrapping
    // or search keeps the text on view, or the read under way.
    const Shown shown{value.path, value.hex, value.contents};
    if (m_shown == shown) {
        setWrapping(wanted(value));
        m_find->update(value.search, value.searchOptions, value.searchStep, false);
        return;
    }
    m_shown = shown;
    // Earlier work is dropped before anything new starts. The old text stays on view meanwhile,
    // and m_textShown being false keeps the new text's colours off it.
    stopColouring();
    m_reading.cancel();
    m_building.cancel();
    m_textShown = false;
    m_coloured = false;
    if (value.contents) {
        prepare(*value.contents, value, false);
        return;
    }
    const std::optional<QString> path = value.path;
    const bool hex = value.hex;
    // The worker gets copies of the path and the flag, not the view, which may change or go away
    // during the read.
    m_reading.setFuture(QtConcurrent::run([path, hex] { return RawFileText::contents(path, hex); }));
}

// A handed-over text shows at once. A long text read from a file shows its head at
// once and its whole when a worker has laid it into a document.
void RawFileView::prepare(const QString& text, const Value& value, bool read)
{
    // Must be known before wanted() is asked, which refuses wrapping for such a text.
    m_hasLongLine = RawFileText::longestLine(text) > RawFileText::longLine;
    // Forgetting the last choice makes setWrapping() set the mode again even when the answer is
    // the same.
    m_wraps.reset();
    setWrapping(wanted(value));
    // Spans of the former text would fall on the wrong characters of this one.
    m_spans.clear();
    m_coloursArrived = false;
    m_language.reset();
    if (!value.hex) {
        m_language = value.language;
        // A language given by the host wins; otherwise the path and the first line choose. A hex
        // dump gets none and stays uncoloured.
        if (!m_language && value.path)
            m_language = PreviewChoice::language(
                *value.path, RawFileText::firstLine(text), PreviewChoice::Grammars::current().table());
    }
    if (m_language)
        colour(text, *m_language);
    if (!read) {
        // An unchanged text is not set again, which leaves the document in place; an empty
        // document is filled in any case.
        if (text != m_textView->text() || m_textView->document()->isEmpty())
            m_textView->setText(text);
        shown(value, true);
        return;
    }
    // Taken here because the worker must not ask a widget for it.
    const PreviewDocument::Format format = m_textView->documentFormat();
    if (text.size() <= headLength) {
        PreviewDocument whole(text, format);
        m_textView->setText(whole);
        shown(value, true);
        return;
    }
    m_building.setFuture(
        QtConcurrent::run([text, format] { return std::make_shared<PreviewDocument>(text, format); }));
    // The head ends with a full line. The search starts at index 65,535, so a break at 65,600
    // gives a head of 65,601 characters. With no break before 131,072 no head is shown, and the
    // earlier text stays until the whole is ready.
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

void RawFileView::colour(const QString& text, const QString& language)
{
    // Each run has its own flag: lowering a shared one for a new run would let a stopped worker
    // carry on.
    auto stop = std::make_shared<std::atomic<bool>>(false);
    m_stopColouring = stop;
    m_colouring.setFuture(QtConcurrent::run([text, language, stop] {
        return Highlighter::highlight(text, language, [stop] { return stop->load(); });
    }));
}

void RawFileView::showColours()
{
    // A new pass number makes every block's stored state stale, so each is painted when next in
    // view. Fresh blocks hold -1, which no pass equals.
    ++m_colourPass;
    applyColours();
    m_coloured = m_textWhole;
}

void RawFileView::stopColouring()
{
    // Cancelling the future does not interrupt a function already running under QtConcurrent; the
    // flag is what the highlighter polls.
    if (m_stopColouring)
        m_stopColouring->store(true);
    m_colouring.cancel();
}

// The spans reach the document block by block, when a block comes into view and
// before it is laid out: a layout made before its formats is made again.
void RawFileView::applyColours()
{
    if (!m_textShown || m_spans.isEmpty())
        return;
    QTextDocument* document = m_textView->document();
    const PositionMap& positions = m_textView->positions();
    // A palette change reaches this view before the text view that inherits it.
    const QPalette& colours = m_textView->palette().resolveMask() != 0 ? m_textView->palette() : palette();
    int dirtyFrom = std::numeric_limits<int>::max(), dirtyTo = 0;
    auto [block, count] = m_textView->blocksInView();
    for (; block.isValid() && count > 0; block = block.next(), --count) {
        // Marking blocks dirty causes another update request, which calls this method again.
        // Skipping finished blocks ends that cycle.
        if (block.userState() == m_colourPass)
            continue;
        const qsizetype start = positions.toText(block.position());
        const qsizetype end = positions.toText(block.position() + block.length());
        // Finds the first span that ends after the block's start, which needs spans in order and
        // not overlapping. With spans 0–5 and 8–12 and a block starting at 10, the first is passed
        // over and the second is taken, though it began in an earlier block.
        auto span = std::lower_bound(m_spans.cbegin(), m_spans.cend(), start,
            [](const Span& s, qsizetype at) { return s.location + s.length <= at; });
        QList<QTextLayout::FormatRange> formats;
        for (; span != m_spans.cend() && span->location < end; ++span) {
            const std::optional<ThemeColor> colour = Theme::syntaxColor(span->style);
            if (!colour)
                continue;
            // A span is clipped to the block and made relative to it. Where text and document
            // positions agree, span 8–12 in a block at 10 becomes start 0, length 2; the part
            // before belongs to the previous block.
            const qsizetype from = positions.toDocument(std::max(span->location, start)) - block.position();
            const qsizetype to = positions.toDocument(std::min(span->location + span->length, end)) - block.position();
            QTextCharFormat format;
            format.setForeground(colour->resolve(colours));
            formats.append({static_cast<int>(from), static_cast<int>(to - from), format});
        }
        // Set even when the list is empty, which removes formats left by an earlier pass.
        block.layout()->setFormats(formats);
        block.setUserState(m_colourPass);
        dirtyFrom = std::min(dirtyFrom, block.position());
        dirtyTo = block.position() + block.length();
    }
    // One relayout for all the blocks coloured now, not one each.
    if (dirtyFrom < dirtyTo)
        document->markContentsDirty(dirtyFrom, dirtyTo - dirtyFrom);
}

// Colours resolve against the palette: a new one paints the shown blocks again.
void RawFileView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !m_spans.isEmpty()) {
        // Blocks out of view become stale too, and take the new colours when they are scrolled in.
        ++m_colourPass;
        applyColours();
    }
}

// A hex row keeps its columns; a very long line is never wrapped.
bool RawFileView::wanted(const Value& value) const
{
    return value.wrapsLines && !value.hex && !m_hasLongLine;
}

void RawFileView::setWrapping(bool wraps)
{
    // Changing the mode lays the text out again, so an unchanged choice stops here.
    if (m_wraps == wraps)
        return;
    m_wraps = wraps;
    m_textView->setLineWrapMode(wraps ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

} // namespace quon
