/*
 * Builds one scrolling column that ends in a stretch and puts sections and loose rows in just
 * ahead of it, so the content stays packed at the top in call order. Each section's form layout is
 * both returned to the caller and remembered. Label alignment walks the remembered layouts, so it
 * has to run once their rows are filled in; labels added later keep their own width.
 */
#include "views/settingswindow/SettingsForm.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace quon {

SettingsForm::SettingsForm(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    auto* content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(20, 16, 20, 16);
    m_column->setSpacing(14);
    // Insertions go to count() - 1 to keep this stretch last: with the stretch alone the count is
    // 1, and the first box lands at index 0.
    m_column->addStretch(1);
    setWidget(content);
}

QFormLayout* SettingsForm::section(const QString& title)
{
    auto* box = new QGroupBox(title);
    auto* rows = new QFormLayout(box);
    rows->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    rows->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rows->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
    rows->setHorizontalSpacing(12);
    rows->setVerticalSpacing(10);
    m_column->insertWidget(m_column->count() - 1, box);
    m_sections.append(rows);
    return rows;
}

void SettingsForm::alignLabels()
{
    QList<QLabel*> labels;
    for (QFormLayout* rows : std::as_const(m_sections))
        for (int row = 0; row < rows->rowCount(); ++row)
            if (QLayoutItem* item = rows->itemAt(row, QFormLayout::LabelRole))
                if (auto* label = qobject_cast<QLabel*>(item->widget())) {
                    label->setAlignment(rows->labelAlignment());
                    labels.append(label);
                }
    // Labels hinting at 60 and 90 both get a minimum of 90; with no labels nothing changes.
    int widest = 0;
    for (const QLabel* label : std::as_const(labels))
        widest = std::max(widest, label->sizeHint().width());
    for (QLabel* label : std::as_const(labels))
        label->setMinimumWidth(widest);
}

void SettingsForm::addRow(QWidget* row)
{
    m_column->insertWidget(m_column->count() - 1, row);
}

QLabel* SettingsForm::note(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    return label;
}

} // namespace quon
