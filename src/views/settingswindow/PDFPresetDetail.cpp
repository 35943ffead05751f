#include "views/settingswindow/PDFPresetDetail.h"

#include "core/convert/PDFCompressor.h"
#include "model/settings/AppSettings.h"
#include "model/settingswindow/ConverterPresets.h"
#include "model/settingswindow/PresetPreview.h"
#include "model/settingswindow/ToolPathStatus.h"
#include "views/settingswindow/PresetEditorParts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

namespace quon {

using namespace PresetEditorParts;

PDFPresetDetail::PDFPresetDetail(AppSettings& settings, const QUuid& id, QWidget* parent)
    : PresetDetail(id,
        //: Explanation at the top of a PDF preset's editor
        tr("Shown in Compress PDF ▸ on PDFs. Pictures are brought down to the resolution and saved as JPEG; text "
           "and drawings are kept. The copy is written beside the original; nothing is ever overwritten."),
        QStringLiteral("110"), parent),
      m_settings(settings), m_presets(ConverterPresets::pdfs(settings)),
      //: Checkbox of a PDF preset: JPEG pictures at or below the resolution stay as they are
      m_keepJPEGs(new QCheckBox(tr("Keep those that need no resampling"))),
      //: Checkbox of a PDF preset
      m_grayscale(new QCheckBox(tr("Convert to greyscale")))
{
    //: Row label of a preset's editor
    addRow(*rows(), tr("Resolution:"),
        resolutionRow(&dpi(),
            //: Note under a PDF preset's resolution
            secondary(tr("Pictures above it are resampled to it; those below are left at theirs. 72 is soft on a "
                         "high-resolution screen, 150 is Acrobat's standard."),
                true)));
    //: Row label of a preset's editor
    addRow(*rows(), tr("Quality:"), line({&quality(), &qualityText(), secondary(QStringLiteral("JPEG"))}, 8));
    //: Row label of a PDF preset's editor: what happens to JPEG pictures
    addRow(*rows(), tr("JPEGs:"),
        stacked(m_keepJPEGs,
            //: Note under a PDF preset's JPEG checkbox
            secondary(tr("They aren't compressed again: no further loss, a little less saved."), true)));
    //: Row label of a PDF preset's editor
    addRow(*rows(), tr("Colour:"), m_grayscale);
    finish();

    connect(m_keepJPEGs, &QCheckBox::toggled, this, [this](bool on) {
        if (!showing())
            update([on](PDFPreset& p) { p.keepJPEGs = on; });
    });
    connect(m_grayscale, &QCheckBox::toggled, this, [this](bool on) {
        if (!showing())
            update([on](PDFPreset& p) { p.grayscale = on; });
    });
    connect(&m_settings, &AppSettings::pdfPresetsChanged, this, &PDFPresetDetail::showPreset);
    connect(&m_settings, &AppSettings::ghostscriptBinaryChanged, this, &PDFPresetDetail::showPreset);
    showPreset();
}

void PDFPresetDetail::storeName(const QString& name)
{
    update([&name](PDFPreset& p) { p.name = name; });
}

void PDFPresetDetail::storeDpi(qint64 dpi)
{
    update([dpi](PDFPreset& p) { p.dpi = dpi; });
}

void PDFPresetDetail::storeSuffix(const QString& suffix)
{
    update([&suffix](PDFPreset& p) { p.suffix = suffix; });
}

void PDFPresetDetail::storeQuality(qint64 quality)
{
    update([quality](PDFPreset& p) { p.quality = quality; });
}

void PDFPresetDetail::update(const std::function<void(PDFPreset&)>& change)
{
    m_presets.update(id(), change);
}

void PDFPresetDetail::showPreset()
{
    const std::optional<PDFPreset> preset = m_presets.preset(id());
    if (!beginShowing(preset.has_value()))
        return;
    showCommon(preset->name, preset->dpi, preset->suffix);
    showQuality(preset->quality);
    m_keepJPEGs->setChecked(preset->keepJPEGs);
    m_grayscale->setChecked(preset->grayscale);
    sample().setText(PresetPreview::pdfSample(*preset));
    command().setText(PresetPreview::pdfCommand(
        *preset, PDFCompressor::locate(m_settings.ghostscriptBinary(), ToolPathStatus::searchPath())));
    endShowing();
}

} // namespace quon
