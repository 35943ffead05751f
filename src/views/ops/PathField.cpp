/*
 * Selects the name part of a path and takes the focus once, when the owner first pushes in a text
 * the field does not yet show.
 */
#include "views/ops/PathField.h"

#include "core/fs/PathText.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QTimer>

namespace quon {

PathField::Range PathField::stemRange(const QString& text)
{
    const QString component = PathText::lastComponent(text);
    if (component.isEmpty() || text.endsWith(u'/'))
        return {text.size(), 0};
    const qsizetype start = text.size() - component.size();
    // A dot at index 0 starts no extension, so ".profile" is selected whole, while "/a/b.tar.gz"
    // gives start 3 and length 5, "b.tar".
    const qsizetype dot = component.lastIndexOf(u'.');
    return {start, dot > 0 ? dot : component.size()};
}

PathField::PathField(bool selectStem, QWidget* parent) : QLineEdit(parent), m_selectStem(selectStem)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(12);
    font.setWeight(QFont::Normal);
    setFont(font);
}

void PathField::setBoundText(const QString& text)
{
    // An edit the owner echoes back stops here, since setText would move the caret to the end and
    // clear the undo history.
    if (this->text() == text)
        return;
    setText(text);
    if (m_focused)
        return;
    m_focused = true;
    // After the owner has finished laying out the sheet that shows the field.
    QTimer::singleShot(0, this, &PathField::takeFocus);
}

void PathField::takeFocus()
{
    if (window()->isVisible())
        setFocus(Qt::OtherFocusReason);
    const Range range = m_selectStem ? stemRange(text()) : Range {0, text().size()};
    setSelection(range.location, range.length);
    if (range.length == 0)
        setCursorPosition(range.location);
}

void PathField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Not passed on, or the dialog would also click its default button.
        event->accept();
        emit submitted();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace quon
