/*
 * Connects the controls that preset editors share to the store functions of a subclass, and writes
 * stored values back into them. The constructor puts in the name row, the subclass adds its own
 * rows, and finish closes with the suffix row and the layout. Between beginShowing and endShowing
 * m_showing is set, which keeps a slider moved by the program from counting as an edit.
 */
#include "views/settingswindow/PresetDetail.h"

#include "model/settingswindow/PresetValues.h"
#include "views/settingswindow/CheckedField.h"
#include "views/settingswindow/DetailColumn.h"
#include "views/settingswindow/DetailHeader.h"
#include "views/settingswindow/PresetEditorParts.h"

#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace quon {

using namespace PresetEditorParts;

PresetDetail::PresetDetail(const QUuid& id, const QString& explanation, const QString& dpiPlaceholder, QWidget* parent)
    : QWidget(parent), m_id(id), m_header(new DetailHeader(QString(), explanation)),
      m_name(nameField([this](const QString& name) { storeName(name); })),
      m_dpi(dpiField(dpiPlaceholder, [this](qint64 dpi) { storeDpi(dpi); })), m_quality(qualitySlider()),
      m_qualityText(new QLabel), m_suffix(suffixField([this](const QString& suffix) { storeSuffix(suffix); })),
      m_sample(secondary(QString(), true)), m_command(new QLabel), m_column(new DetailColumn), m_rows(grid())
{
    // A long name is cut at the column's edge rather than widening the window.
    m_header->title().setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_qualityText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_qualityText->setFixedWidth(30);
    for (CheckedField* field : {m_name, m_dpi, m_suffix})
        connect(field, &CheckedField::edited, this, [this] { showPreset(); });
    // valueChanged also fires when showQuality moves the slider. Without the check, showing a
    // stored quality of 150 would move the slider to 100 and store 100 over it.
    connect(m_quality, &QSlider::valueChanged, this, [this](int value) {
        if (!m_showing)
            storeQuality(value);
    });
    //: Row label of a preset's editor
    addRow(*m_rows, tr("Name:"), stacked(m_name, m_name->takeProblem(), false));
}

PresetDetail::~PresetDetail()
{
    // The fields end their editing as they lose the focus, after the kind that stores them is gone.
    for (CheckedField* field : findChildren<CheckedField*>())
        field->detach();
}

void PresetDetail::finish()
{
    //: Row label of a preset's editor
    addRow(*m_rows, tr("Name suffix:"), suffixRow(m_suffix, m_sample));
    // The header declares m_column as a plain QWidget; the cast holds because the constructor
    // creates it as a DetailColumn.
    auto* column = static_cast<DetailColumn*>(m_column);
    column->add(m_header);
    column->add(m_rows);
    column->add(commandBox(m_command));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(column);
}

bool PresetDetail::beginShowing(bool present)
{
    // With no preset m_showing stays false, so a caller that stops here needs no endShowing.
    m_column->setVisible(present);
    m_showing = present;
    return present;
}

void PresetDetail::showCommon(const QString& name, qint64 dpi, const QString& suffix)
{
    // Only the title goes through shownName; the field gets the name as stored.
    m_header->title().setText(PresetValues::shownName(name));
    m_name->show(name);
    m_dpi->show(dpiText(dpi));
    m_suffix->show(suffix);
}

void PresetDetail::showQuality(qint64 quality)
{
    // Clamped before the cast, so a huge value can't wrap in the int. The text keeps the stored
    // number: 150 puts the slider at 100 beside the text 150.
    m_quality->setValue(int(std::clamp<qint64>(quality, 1, 100)));
    m_qualityText->setText(QString::number(quality));
}

} // namespace quon
