#include "views/about/FindBar.h"

#include "widgets/SearchField.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace quon {

FindBar::FindBar(QTextEdit& text, QWidget* parent)
    : QWidget(parent), m_text(text), m_field(new SearchField), m_notFound(new QLabel)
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
    m_field->next = [this] { search(false, false); };
    m_field->previous = [this] { search(false, true); };
    // The field takes Escape, so it never reaches the window, which it would close.
    m_field->close = [this] { dismiss(); };
    connect(next, &QPushButton::clicked, this, [this] { search(false, false); });
    connect(previous, &QPushButton::clicked, this, [this] { search(false, true); });
    connect(done, &QPushButton::clicked, this, [this] { dismiss(); });
}

void FindBar::open()
{
    show();
    m_field->setFocus();
    m_field->selectAll();
}

void FindBar::dismiss()
{
    hide();
    m_text.setFocus();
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
