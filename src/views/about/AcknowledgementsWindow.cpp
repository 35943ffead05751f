/*
 * Shows the program's notices as styled, read-only text with a find bar below it. The constructor
 * reads the paragraphs once and keeps them; restyle() writes them into the browser's document
 * through style(), at the start and again whenever the palette changes. present() makes the window
 * on demand and raises it.
 */
#include "views/about/AcknowledgementsWindow.h"

#include "views/about/FindBar.h"
#include "views/about/ScaledFont.h"

#include <QEvent>
#include <QFontDatabase>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextFrame>
#include <QVBoxLayout>

namespace quon {

namespace {

QPointer<AcknowledgementsWindow> theNoticesWindow;

// How one kind of paragraph is drawn. `size` is on the scale of scaledFont(), where 13 is the
// desktop's text size; `spaceBefore` and `indent` become the block's top and left margins.
struct ParagraphLook {
    qreal size;
    QFont::Weight weight;
    bool secondary;
    bool monospaced;
    qreal spaceBefore;
    qreal indent;
};

// The switch has no default, so a compiler can warn when a new kind is not handled. The plain kind
// leaves the switch and takes the look at the end.
ParagraphLook look(Notices::Kind kind)
{
    switch (kind) {
    case Notices::Kind::title:
        return {20, QFont::DemiBold, false, false, 0, 0};
    case Notices::Kind::introduction:
        return {13.5, QFont::Normal, true, false, 0, 0};
    case Notices::Kind::heading:
        return {16, QFont::Bold, false, false, 22, 0};
    case Notices::Kind::details:
        return {12, QFont::Medium, true, false, 4, 0};
    case Notices::Kind::preformatted:
        return {12.5, QFont::Normal, true, true, 10, 0};
    case Notices::Kind::indented:
        return {13.5, QFont::Normal, true, false, 0, 16};
    case Notices::Kind::plain:
        break;
    }
    return {12, QFont::DemiBold, false, false, 6, 0};
}

} // namespace

// The find bar keeps a reference to the browser, so m_text must stay declared before m_find:
// members are initialised in the order of their declaration.
AcknowledgementsWindow::AcknowledgementsWindow()
    : EscClosableWindow(QStringLiteral("QuondeckAcknowledgements"), true),
      m_paragraphs(Notices::paragraphs(Notices::contents())), m_text(new QTextBrowser), m_find(new FindBar(*m_text))
{
    //: Title of the acknowledgements window
    setWindowTitle(tr("Acknowledgements"));
    setMinimumSize(smallestSize);
    m_text->setReadOnly(true);
    // Otherwise a click on a link would make the browser load its target in place of the notices.
    m_text->setOpenLinks(false);
    m_text->setFrameShape(QFrame::NoFrame);
    // A bar that came and went would change the width of the text and wrap it anew, also while
    // restyle() empties and refills the document.
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_find->hide();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_text, 1);
    column->addWidget(m_find);
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, m_find, &FindBar::open);
    restyle();
    restoreFrame(firstSize);
}

// Replaces whatever the document held, so it can be run again on the same one without doubling the
// text.
void AcknowledgementsWindow::style(
    QTextDocument& document, const QList<Notices::Paragraph>& paragraphs, const QFont& base, const QPalette& palette)
{
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    QColor secondary = palette.color(QPalette::Text);
    // The text colour at 70 percent, so secondary text stays softer than the rest on a light and a
    // dark background alike.
    secondary.setAlphaF(0.7F);
    document.clear();
    // This writes the margins of the root frame, so it must come before the inset that sets them
    // side by side below.
    document.setDocumentMargin(0);
    QTextFrameFormat inset = document.rootFrame()->frameFormat();
    inset.setLeftMargin(18);
    inset.setRightMargin(18);
    inset.setTopMargin(16);
    inset.setBottomMargin(16);
    document.rootFrame()->setFrameFormat(inset);
    QTextCursor cursor(&document);
    // Groups the insertions into one change, so the document is not laid out again for each
    // paragraph; it needs the matching endEditBlock().
    cursor.beginEditBlock();
    bool first = true;
    for (const Notices::Paragraph& paragraph : paragraphs) {
        const ParagraphLook shape = look(paragraph.kind);
        QTextBlockFormat block;
        block.setTopMargin(shape.spaceBefore);
        block.setLeftMargin(shape.indent);
        QTextCharFormat characters;
        // The fixed font at the size the scale gives the system font.
        QFont font = scaledFont(base, shape.size, shape.weight);
        if (shape.monospaced) {
            font.setFamilies(fixed.families());
            font.setFixedPitch(true);
        }
        characters.setFont(font);
        characters.setForeground(shape.secondary ? secondary : palette.color(QPalette::Text));
        // An empty document already has one block. The first paragraph fills it, as inserting
        // another would leave a blank line on top.
        if (first)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        first = false;
        cursor.setCharFormat(characters);
        // A preformatted block stays one paragraph: its lines break without new paragraphs.
        QString text = paragraph.text;
        // insertText() starts a new block at a newline, and each would repeat the paragraph's top
        // margin: 10 between all lines of a licence set as preformatted.
        text.replace(u'\n', QChar::LineSeparator);
        cursor.insertText(text, characters);
    }
    cursor.endEditBlock();
}

// Refilling the document loses the scroll position, so it is read before and set after; the scroll
// bar limits it to the new range.
void AcknowledgementsWindow::restyle()
{
    const int scrolled = m_text->verticalScrollBar()->value();
    style(*m_text->document(), m_paragraphs, font(), palette());
    m_text->verticalScrollBar()->setValue(scrolled);
}

void AcknowledgementsWindow::changeEvent(QEvent* event)
{
    EscClosableWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && m_text)
        restyle();
}

void AcknowledgementsWindow::present()
{
    // Kept for the whole run, closed or not; read and styled once.
    if (!theNoticesWindow)
        theNoticesWindow = new AcknowledgementsWindow;
    theNoticesWindow->bringForward();
}

AcknowledgementsWindow* AcknowledgementsWindow::window()
{
    return theNoticesWindow;
}

} // namespace quon
