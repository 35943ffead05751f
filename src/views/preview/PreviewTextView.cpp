/*
 * Shows a text in a plain text widget while m_text keeps the text itself beside the document.
 * Whole texts come in through the two setText() methods; the user's edits come out of the document
 * through documentChanged(), which applies them to m_text, then tells the gutter and onEdit. The
 * ranges of selectedRange(), select() and visibleRange() count in the text and are mapped to or
 * from document positions here. A replaced document needs its contentsChange signal connected
 * anew, and the gutter refitted.
 */
#include "views/preview/PreviewTextView.h"

#include "views/preview/LineNumberGutter.h"
#include "views/preview/PreviewCopyMenu.h"
#include "views/preview/PreviewTextLayout.h"

#include <QFontDatabase>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <cmath>

namespace quon {

PreviewTextView::PreviewTextView(QWidget* parent) : QPlainTextEdit(parent), m_gutter(new LineNumberGutter(this))
{
    // The layout goes in before setDocument(), because QPlainTextEdit accepts only documents with
    // a plain text layout. The settings below act on the current document, so they follow the
    // swap.
    auto* shown = new QTextDocument(this);
    shown->setDocumentLayout(new PreviewTextLayout(shown));
    setDocument(shown);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    setUndoRedoEnabled(false);
    document()->setDocumentMargin(6);
    m_gutter->hide();
    connect(document(), &QTextDocument::contentsChange, this, &PreviewTextView::documentChanged);
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        if (!m_lineNumbers)
            return;
        // A scroll shifts the numbers already painted; otherwise only the strip beside the
        // repainted rows is drawn again.
        if (dy != 0)
            m_gutter->scroll(0, dy);
        else
            m_gutter->update(0, rect.y(), m_gutter->width(), rect.height());
    });
}

// The document outlives this part of the view: its last changes must not reach the text any more.
PreviewTextView::~PreviewTextView()
{
    document()->disconnect(this);
}

QFont PreviewTextView::textFont(std::optional<double> size)
{
    QFont font = AppSettings::shared().listFont();
    // Read before the font may be replaced, so a proportional list font of 13 points gives the
    // system's fixed font at 13 points.
    const double points = size.value_or(font.pointSizeF());
    if (!QFontInfo(font).fixedPitch())
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(points);
    return font;
}

void PreviewTextView::setText(const QString& given)
{
    const QString text = given; // `given` may be this view's own text, replaced here
    m_text = EditedText(text, m_text.crlf());
    // The blocker below silences the view's signals but not the document's, so this flag keeps
    // documentChanged() from taking the replacement for typing.
    m_settingText = true;
    {
        // The document is rebuilt in steps: nothing that follows the view's painting
        // may look at it before it holds the new text.
        const QSignalBlocker quiet(this);
        setPlainText(text);
    }
    m_settingText = false;
    m_gutter->textChanged();
    // A text with more lines may need wider numbers.
    fitGutter();
}

PreviewDocument::Format PreviewTextView::documentFormat() const
{
    QTextOption option = document()->defaultTextOption();
    // The view keeps wrapping in two properties, whether to wrap and where; a document prepared
    // elsewhere needs them as one option to break its lines alike.
    option.setWrapMode(lineWrapMode() == NoWrap ? QTextOption::NoWrap : wordWrapMode());
    return {font(), option, document()->documentMargin(),
        [](QTextDocument* document) { return new PreviewTextLayout(document); }};
}

void PreviewTextView::setText(PreviewDocument& prepared)
{
    // A document this view took before goes in a later turn: freeing it takes a while.
    // Qt's own goes when the view lets it go.
    QTextDocument* shown = document();
    // From here on, changes to the old document must not be applied to m_text, which is about to
    // hold another text.
    shown->disconnect(this);
    const bool tookBefore = shown->parent() == this;
    QTextDocument* taken = prepared.take(this);
    {
        const QSignalBlocker quiet(this);
        // Each change of the text area's width lays out every block of the shown
        // document again: the gutter takes its new width while an empty one shows.
        setDocument(nullptr);
        // The new text keeps the line ending setting of the old one. Text, line starts and gutter
        // width are all in place before the document is shown.
        m_text = EditedText(prepared.text(), prepared.positions(), m_text.crlf());
        m_gutter->setLineStarts(prepared.lineStarts());
        fitGutter();
        setDocument(taken);
    }
    if (tookBefore)
        shown->deleteLater();
    // The font may have changed while the document was made.
    if (taken->defaultFont() != font())
        taken->setDefaultFont(font());
    // Connected last, so the font change above is not reported as an edit.
    connect(taken, &QTextDocument::contentsChange, this, &PreviewTextView::documentChanged);
}

// Besides the widget's own state this sets m_editable, without which documentChanged() ignores
// every change.
void PreviewTextView::setEditable(bool editable, bool crlf)
{
    m_editable = editable;
    setReadOnly(!editable);
    setUndoRedoEnabled(editable);
    // Set after setReadOnly(), which puts its own interaction flags in place and would leave a
    // read-only view without selection by keyboard.
    setTextInteractionFlags(
        editable ? Qt::TextEditorInteraction : Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_text.setCrlf(crlf);
}

void PreviewTextView::documentChanged(int position, int removed, int added)
{
    if (!m_editable || m_settingText)
        return;
    // A change at the end may count the document's closing break, which the text does not have.
    const int length = document()->characterCount() - 1;
    // Replacing all of "abc" by "xyz" may be reported as 4 removed and 4 added at 0. The length is
    // 3, so `past` is 1, and the text gets 3 removed and the 3 characters "xyz".
    const int past = std::max(0, position + added - length);
    QTextCursor cursor(document());
    cursor.setPosition(position);
    cursor.setPosition(position + added - past, QTextCursor::KeepAnchor);
    const std::optional<EditedText::Change> change
        = m_text.apply(position, std::max(0, removed - past), cursor.selectedText());
    // Qt also reports changes of format alone through this signal; when the text has no change to
    // show, nobody is told.
    if (!change)
        return;
    // The text and the gutter are up to date before onEdit runs, so its handler can read both.
    m_gutter->textChanged(*change);
    if (onEdit)
        onEdit(*change);
}

void PreviewTextView::setLineNumbers(bool shown)
{
    m_lineNumbers = shown;
    m_gutter->setVisible(shown);
    fitGutter();
}

// No layout manages the gutter: the viewport's left margin frees a strip and the gutter is placed
// on it by hand. This must run again whenever the numbers' width, their visibility or the view's
// size changes.
void PreviewTextView::fitGutter()
{
    const int width = m_lineNumbers ? m_gutter->requiredWidth() : 0;
    setViewportMargins(width, 0, 0, 0);
    const QRect area = contentsRect();
    m_gutter->setGeometry(area.left(), area.top(), width, area.height());
    m_gutter->update();
}

std::pair<qsizetype, qsizetype> PreviewTextView::selectedRange() const
{
    const QTextCursor cursor = textCursor();
    const qsizetype start = positions().toText(cursor.selectionStart());
    // Both ends are mapped and then subtracted, since a stretch may differ in length between
    // document and text. An empty selection gives length 0.
    return {start, positions().toText(cursor.selectionEnd()) - start};
}

// The range must lie within the text; the find checks this before calling. The caret ends up
// behind the range, with the anchor at its start.
void PreviewTextView::select(qsizetype location, qsizetype length)
{
    QTextCursor cursor(document());
    cursor.setPosition(static_cast<int>(positions().toDocument(location)));
    cursor.setPosition(static_cast<int>(positions().toDocument(location + length)), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
}

// Takes a document position, not one in the text, and answers in viewport coordinates. Only the
// top and height carry meaning; x and width stay 0.
QRectF PreviewTextView::visualLine(int documentPosition) const
{
    const QTextBlock block = document()->findBlock(documentPosition);
    if (!block.isValid())
        return {};
    // Asked for before the lines are read, because this makes the layout lay out a block whose
    // lines were cleared.
    const QRectF blockRect = blockBoundingGeometry(block).translated(contentOffset());
    // Lines count from the start of their block: position 25 in a block that begins at 20 is
    // looked up as 5.
    const QTextLine line = block.layout()->lineForTextPosition(documentPosition - block.position());
    if (!line.isValid())
        return {0, blockRect.top(), 0, blockRect.height()};
    return {0, blockRect.top() + line.y(), 0, line.height()};
}

// The count is an estimate from the line height, made without laying out any block: a viewport of
// 400 with lines of 17 gives 24 + 1 = 25. Wrapped blocks are taller, so fewer of them are really
// in view.
std::pair<QTextBlock, int> PreviewTextView::blocksInView() const
{
    // A block laid out while its colours and marks are still to come is laid out twice.
    const double lineHeight = QFontMetricsF(document()->defaultFont()).height();
    return {firstVisibleBlock(), static_cast<int>(std::ceil(viewport()->height() / lineHeight)) + 1};
}

std::pair<qsizetype, qsizetype> PreviewTextView::visibleRange() const
{
    const auto [first, count] = blocksInView();
    const QTextBlock last = document()->findBlockByNumber(first.blockNumber() + count - 1);
    // The end is exclusive and takes in the last block's break. When the estimate runs past the
    // last block, the end of the document is used.
    const int end = last.isValid() ? last.position() + last.length() : document()->characterCount();
    return {positions().toText(first.position()), positions().toText(end)};
}

// Copying and dragging take their characters from m_text rather than from the document, and offer
// plain text alone.
QMimeData* PreviewTextView::createMimeDataFromSelection() const
{
    const auto [location, length] = selectedRange();
    auto* data = new QMimeData;
    data->setText(m_text.mid(location, length));
    return data;
}

void PreviewTextView::keyPressEvent(QKeyEvent* event)
{
    const bool vertical = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    // Alt with an arrow moves the caret four lines and drops the selection. The keypad flag is
    // masked out since arrow keys can carry it; with a further modifier, such as Shift, the key
    // keeps its usual meaning.
    if (vertical && (event->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier) {
        QTextCursor cursor = textCursor();
        cursor.movePosition(
            event->key() == Qt::Key_Down ? QTextCursor::Down : QTextCursor::Up, QTextCursor::MoveAnchor, 4);
        setTextCursor(cursor);
        ensureCursorVisible();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// Adds the entry at most once, known by its object name, which Qt's standard menu may already use
// for its own.
QMenu* PreviewTextView::withSelectAll(QMenu* menu, QWidget* target)
{
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions)
        if (action->objectName() == u"select-all")
            return menu;
    //: Context menu entry of the text preview that selects the whole text.
    auto* selectAll = new QAction(QCoreApplication::translate("PreviewTextView", "Select All"), menu);
    selectAll->setObjectName(QStringLiteral("select-all"));
    if (auto* edit = qobject_cast<QPlainTextEdit*>(target))
        QObject::connect(selectAll, &QAction::triggered, edit, &QPlainTextEdit::selectAll);
    // Searched from the back, to land after the last editing entry: in Cut, Copy, Paste, Delete it
    // goes between Paste and Delete. With nothing behind that entry, the null action appends it.
    for (qsizetype i = actions.size() - 1; i >= 0; --i) {
        const QString name = actions[i]->objectName();
        if (name == u"edit-cut" || name == u"edit-copy" || name == u"edit-paste") {
            menu->insertAction(i + 1 < actions.size() ? actions[i + 1] : nullptr, selectAll);
            return menu;
        }
    }
    // Without editing entries it leads the menu, set off by a separator if others follow.
    QAction* first = actions.isEmpty() ? nullptr : actions.front();
    menu->insertAction(first, selectAll);
    if (first)
        menu->insertSeparator(first);
    return menu;
}

// Each call builds a new menu, which the caller owns. Select All is settled before the path entry
// is added.
QMenu* PreviewTextView::contextMenu(const QPoint& position)
{
    return previewCopyMenu(withSelectAll(createStandardContextMenu(position), this), contextPath, this);
}

void PreviewTextView::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    fitGutter();
}

} // namespace quon
