/*
 * Passes the field's text to the store function and shows the reason it returns, if there is one.
 * Whether the reason's label is hidden is also the state that show() goes by, so the label must be
 * hidden exactly while no text stands refused.
 */
#include "views/settingswindow/CheckedField.h"

#include "views/settingswindow/AppRow.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace quon {

CheckedField::CheckedField(TakeOver takeOver, std::function<QString(const QString&)> store, QWidget* parent)
    : QWidget(parent), m_field(new QLineEdit), m_problem(new QLabel), m_store(std::move(store))
{
    m_problem->setObjectName(QStringLiteral("problem"));
    m_problem->setTextFormat(Qt::PlainText);
    m_problem->setWordWrap(true);
    QPalette red = m_problem->palette();
    red.setColor(QPalette::WindowText, AppRow::missingColour());
    m_problem->setPalette(red);
    QFont small = m_problem->font();
    small.setPointSizeF(small.pointSizeF() * 12.0 / 13.0);
    m_problem->setFont(small);
    m_problem->hide();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(m_field);
    column->addWidget(m_problem);
    if (takeOver == TakeOver::eachKey)
        connect(m_field, &QLineEdit::textEdited, this, &CheckedField::takeOver);
    else
        connect(m_field, &QLineEdit::editingFinished, this, &CheckedField::takeOver);
}

void CheckedField::show(const QString& text)
{
    // Setting an equal text again would move the cursor to the end while the user types.
    if (m_problem->isHidden() && m_field->text() != text)
        m_field->setText(text);
}

void CheckedField::detach()
{
    m_field->disconnect(this);
}

QLabel* CheckedField::takeProblem()
{
    // The label is still written to by takeOver(), so it must live as long as this field does.
    layout()->removeWidget(m_problem);
    return m_problem;
}

void CheckedField::takeOver()
{
    const QString problem = m_store(m_field->text());
    m_problem->setText(problem);
    m_problem->setHidden(problem.isEmpty());
    emit edited();
}

} // namespace quon
