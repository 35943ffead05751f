#include "views/about/FindBar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace quon {

FindBar::FindBar(QTextEdit& text, QWidget* parent)
    : QWidget(parent), m_text(text), m_field(new QLineEdit), m_notFound(new QLabel)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    //: Placeholder of the find field under a text
    m_field->setPlaceholderText(tr("Find"));
    m_field->setClearButtonEnabled(true);
    row->addWidget(m_field, 1);
    //: Shown beside the find field when the text holds no match
    m_notFound->setText(tr("Not found"));
    m_notFound->setForegroundRole(QPalette::PlaceholderText);
    m_notFound->hide();
    row->addWidget(m_notFound);
    //: Button of the find bar: the match before
    auto* previous = new QPushButton(tr("Previous"));
    //: Button of the find bar: the next match
    auto* next = new QPushButton(tr("Next"));
    //: Button that hides the find bar
    auto* done = new QPushButton(tr("Done"));
    for (QPushButton* button : {previous, next, done}) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
        row->addWidget(button);
    }
    connect(m_field, &QLineEdit::textEdited, this, [this] { search(true, false); });
    connect(m_field, &QLineEdit::returnPressed, this, [this] { search(false, false); });
    connect(next, &QPushButton::clicked, this, [this] { search(false, false); });
    connect(previous, &QPushButton::clicked, this, [this] { search(false, true); });
    connect(done, &QPushButton::clicked, this, [this] {
        hide();
        m_text.setFocus();
    });
}

void FindBar::open()
{
    show();
    m_field->setFocus();
    m_field->selectAll();
}

void FindBar::keyPressEvent(QKeyEvent* event)
{
    // The field leaves these to its parent: they must not reach the window, which
    // Escape would close.
    if (event->key() == Qt::Key_Escape) {
        hide();
        m_text.setFocus();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::ShiftModifier) {
        search(false, true);
        return;
    }
    QWidget::keyPressEvent(event);
}

void FindBar::search(bool fromMatchStart, bool backward)
{
    const QString wanted = m_field->text();
    QTextCursor cursor = m_text.textCursor();
    if (wanted.isEmpty()) {
        cursor.clearSelection();
        m_text.setTextCursor(cursor);
        m_found = true;
        m_notFound->hide();
        return;
    }
    // Typing grows the match in place; Next moves past it.
    if (fromMatchStart)
        cursor.setPosition(cursor.selectionStart());
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    QTextCursor match = m_text.document()->find(wanted, cursor, flags);
    if (match.isNull()) {
        QTextCursor wrapped(m_text.document());
        if (backward)
            wrapped.movePosition(QTextCursor::End);
        match = m_text.document()->find(wanted, wrapped, flags);
    }
    m_found = !match.isNull();
    m_notFound->setVisible(!m_found);
    if (m_found) {
        m_text.setTextCursor(match);
        m_text.ensureCursorVisible();
    }
}

} // namespace quon
