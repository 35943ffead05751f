#include "views/settingswindow/PDFPresetDetail.h"

#include "core/convert/PDFCompressor.h"
#include "model/settings/AppSettings.h"
#include "model/settingswindow/ConverterPresets.h"
#include "model/settingswindow/PresetPreview.h"
#include "model/settingswindow/PresetValues.h"
#include "model/settingswindow/ToolPathStatus.h"
#include "views/settingswindow/CheckedField.h"
#include "views/settingswindow/DetailColumn.h"
#include "views/settingswindow/DetailHeader.h"
#include "views/settingswindow/PresetEditorParts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace quon {

using namespace PresetEditorParts;

PDFPresetDetail::PDFPresetDetail(AppSettings& settings, const QUuid& id, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_presets(ConverterPresets::pdfs(settings)), m_id(id),
      m_header(new DetailHeader(QString(),
          //: Explanation at the top of a PDF preset's editor
          tr("Shown in Compress PDF ▸ on PDFs. Pictures are brought down to the resolution and saved as JPEG; text "
             "and drawings are kept. The copy is written beside the original; nothing is ever overwritten."))),
      m_quality(qualitySlider()), m_qualityText(new QLabel),
      //: Checkbox of a PDF preset: JPEG pictures at or below the resolution stay as they are
      m_keepJPEGs(new QCheckBox(tr("Keep those that need no resampling"))),
      //: Checkbox of a PDF preset
      m_grayscale(new QCheckBox(tr("Convert to greyscale"))), m_sample(secondary(QString(), true)),
      m_command(new QLabel)
{
    m_header->title().setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_name = nameField([this](const QString& name) { update([&name](PDFPreset& p) { p.name = name; }); });
    m_dpi = dpiField(QStringLiteral("110"), [this](qint64 dpi) { update([dpi](PDFPreset& p) { p.dpi = dpi; }); });
    m_suffix = suffixField([this](const QString& suffix) { update([&suffix](PDFPreset& p) { p.suffix = suffix; }); });
    for (CheckedField* field : {m_name, m_dpi, m_suffix})
        connect(field, &CheckedField::edited, this, &PDFPresetDetail::showPreset);
    m_qualityText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_qualityText->setFixedWidth(30);

    auto* column = new DetailColumn;
    m_column = column;
    column->add(m_header);
    QGridLayout* rows = grid();
    //: Row label of a preset's editor
    addRow(*rows, tr("Name:"), stacked(m_name, m_name->takeProblem(), false));
    auto* resolution = resolutionRow(m_dpi,
        //: Note under a PDF preset's resolution
        secondary(tr("Pictures above it are resampled to it; those below are left at theirs. 72 is soft on a "
                     "high-resolution screen, 150 is Acrobat's standard."),
            true));
    //: Row label of a preset's editor
    addRow(*rows, tr("Resolution:"), resolution);
    //: Row label of a preset's editor
    addRow(*rows, tr("Quality:"), line({m_quality, m_qualityText, secondary(QStringLiteral("JPEG"))}, 8));
    //: Row label of a PDF preset's editor: what happens to JPEG pictures
    addRow(*rows, tr("JPEGs:"),
        stacked(m_keepJPEGs,
            //: Note under a PDF preset's JPEG checkbox
            secondary(tr("They aren't compressed again: no further loss, a little less saved."), true)));
    //: Row label of a PDF preset's editor
    addRow(*rows, tr("Colour:"), m_grayscale);
    //: Row label of a preset's editor
    addRow(*rows, tr("Name suffix:"), suffixRow(m_suffix, m_sample));
    column->add(rows);
    column->add(commandBox(m_command));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(column);

    connect(m_quality, &QSlider::valueChanged, this, [this](int value) {
        if (!m_showing)
            update([value](PDFPreset& p) { p.quality = value; });
    });
    connect(m_keepJPEGs, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_showing)
            update([on](PDFPreset& p) { p.keepJPEGs = on; });
    });
    connect(m_grayscale, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_showing)
            update([on](PDFPreset& p) { p.grayscale = on; });
    });
    connect(&m_settings, &AppSettings::pdfPresetsChanged, this, &PDFPresetDetail::showPreset);
    connect(&m_settings, &AppSettings::ghostscriptBinaryChanged, this, &PDFPresetDetail::showPreset);
    showPreset();
}

PDFPresetDetail::~PDFPresetDetail()
{
    for (CheckedField* field : findChildren<CheckedField*>())
        field->detach();
}

void PDFPresetDetail::update(const std::function<void(PDFPreset&)>& change)
{
    m_presets.update(m_id, change);
}

void PDFPresetDetail::showPreset()
{
    const std::optional<PDFPreset> preset = m_presets.preset(m_id);
    m_column->setVisible(preset.has_value());
    if (!preset)
        return;
    m_showing = true;
    m_header->title().setText(PresetValues::shownName(preset->name));
    m_name->show(preset->name);
    m_dpi->show(dpiText(preset->dpi));
    m_quality->setValue(int(std::clamp<qint64>(preset->quality, 1, 100)));
    m_qualityText->setText(QString::number(preset->quality));
    m_keepJPEGs->setChecked(preset->keepJPEGs);
    m_grayscale->setChecked(preset->grayscale);
    m_suffix->show(preset->suffix);
    m_sample->setText(PresetPreview::pdfSample(*preset));
    m_command->setText(PresetPreview::pdfCommand(
        *preset, PDFCompressor::locate(m_settings.ghostscriptBinary(), ToolPathStatus::searchPath())));
    m_showing = false;
}

} // namespace quon
