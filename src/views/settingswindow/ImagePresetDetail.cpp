/*
 * Edits one stored image preset in a loop: a control hands its new value to update, which changes
 * the preset in the list, and showPreset fills the controls from the list again when the settings
 * report a change. The store functions lead the values of the base class's fields into the same
 * update. Filling a check box signals just as a click does, so showPreset works between
 * beginShowing and endShowing, and the toggled handlers store nothing while showing() holds.
 */
#include "views/settingswindow/ImagePresetDetail.h"

#include "core/convert/ImageConverter.h"
#include "model/settings/AppSettings.h"
#include "model/settingswindow/ConverterPresets.h"
#include "model/settingswindow/PresetPreview.h"
#include "model/settingswindow/PresetValues.h"
#include "model/settingswindow/ToolPathStatus.h"
#include "views/settingswindow/CheckedField.h"
#include "views/settingswindow/PresetEditorParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

namespace quon {

using namespace PresetEditorParts;

namespace {

// A side of the size box: right-aligned digits, "auto" while empty.
CheckedField* sideField(const std::function<QString(const QString&)>& store)
{
    auto* side = new CheckedField(CheckedField::TakeOver::eachKey, store);
    //: Placeholder of an empty width or height: the side follows the picture's proportions
    side->field().setPlaceholderText(ImagePresetDetail::tr("auto"));
    side->field().setAlignment(Qt::AlignRight);
    side->field().setFixedWidth(80);
    return side;
}

// The inverse of what the field reads: 800 gives "800", and a side that is not set gives an empty
// text, which lets the "auto" placeholder show.
QString sideText(const std::optional<qint64>& side)
{
    return side ? QString::number(*side) : QString();
}

} // namespace

ImagePresetDetail::ImagePresetDetail(AppSettings& settings, const QUuid& id, QWidget* parent)
    : PresetDetail(id,
        //: Explanation at the top of an image preset's editor
        tr("Shown in Convert to ▸ on pictures. The result is written beside the original; nothing is ever "
           "overwritten."),
        QStringLiteral("72"), parent),
      m_settings(settings), m_presets(ConverterPresets::images(settings)), m_format(new QComboBox),
      m_formatProblem(secondary(QString(), true)), m_sizeHint(secondary(QString(), true)), m_qualityOn(new QCheckBox),
      //: What an image preset without its own quality uses
      m_qualityDefault(secondary(tr("ImageMagick's default"))),
      //: Checkbox of an image preset's filter
      m_lanczos(new QCheckBox(tr("Lanczos when resizing")))
{
    // Only a text that parses reaches the preset; otherwise the stored width stays as it was and
    // the problem goes back to the field.
    m_width = sideField([this](const QString& text) {
        const auto side = PresetValues::side(text);
        if (side.ok())
            update([&side](ImagePreset& p) { p.width = side.value; });
        return side.problem;
    });
    m_height = sideField([this](const QString& text) {
        const auto side = PresetValues::side(text);
        if (side.ok())
            update([&side](ImagePreset& p) { p.height = side.value; });
        return side.problem;
    });
    // The size fields are filled from the stored preset again after an edit, so they end up
    // showing what the list holds.
    for (CheckedField* field : {m_width, m_height})
        connect(field, &CheckedField::edited, this, &ImagePresetDetail::showPreset);

    //: Row label of an image preset's editor
    addRow(*rows(), tr("Format:"), stacked(m_format, m_formatProblem));
    //: Row label of an image preset's editor
    addRow(*rows(), tr("Size:"), sizeRow());
    //: Row label of a preset's editor
    addRow(*rows(), tr("Resolution:"), resolutionRow(&dpi()));
    //: Row label of a preset's editor
    addRow(*rows(), tr("Quality:"), qualityRow());
    //: Row label of an image preset's editor
    addRow(*rows(), tr("Filter:"),
        stacked(m_lanczos,
            //: Note under an image preset's filter
            secondary(tr("Sharper downscaling; used only when a size is set."), true)));
    finish();

    // activated comes only from the user's choice, not from clear, addItem or setCurrentIndex, so
    // this handler needs no showing() check.
    connect(m_format, &QComboBox::activated, this, [this](int index) {
        const QString format = m_format->itemData(index).toString();
        update([&format](ImagePreset& p) { p.format = format; });
    });
    // toggled also fires when showPreset ticks the box. Without the check, showing a preset of
    // quality 60 after one without quality would store 85 over the 60.
    connect(m_qualityOn, &QCheckBox::toggled, this, [this](bool on) {
        // Ticking starts at 85 for the slider to change; unticking drops the number altogether, so
        // ticking again gives 85 and not the earlier value.
        if (!showing())
            update([on](ImagePreset& p) { p.quality = on ? std::optional<qint64>(85) : std::nullopt; });
    });
    connect(m_lanczos, &QCheckBox::toggled, this, [this](bool on) {
        if (!showing())
            update([on](ImagePreset& p) { p.lanczos = on; });
    });
    connect(&m_settings, &AppSettings::imagePresetsChanged, this, &ImagePresetDetail::showPreset);
    connect(&m_settings, &AppSettings::magickBinaryChanged, this, &ImagePresetDetail::showPreset);
    // The first filling comes last, once the rows exist that it writes to.
    showPreset();
}

QWidget* ImagePresetDetail::sizeRow()
{
    auto* box = stacked(line({m_width, secondary(QStringLiteral("×")), m_height,
                                 //: Unit after an image preset's size fields
                                 secondary(tr("pixels"))},
                            6),
        m_sizeHint);
    // The cast holds only as long as stacked lays its widgets out in a QVBoxLayout; another layout
    // there would make these calls undefined.
    auto* column = static_cast<QVBoxLayout*>(box->layout());
    // Each side's problem goes below the whole row, under the size hint, since the row itself has
    // no room for a message beside the fields.
    column->addWidget(m_width->takeProblem());
    column->addWidget(m_height->takeProblem());
    return box;
}

QWidget* ImagePresetDetail::qualityRow()
{
    // The default's note and the slider with its number share the row; showPreset shows one or the
    // other, depending on whether the preset has its own quality.
    return line({m_qualityOn, m_qualityDefault, &quality(), &qualityText()}, 8);
}

void ImagePresetDetail::storeName(const QString& name)
{
    update([&name](ImagePreset& p) { p.name = name; });
}

void ImagePresetDetail::storeDpi(qint64 dpi)
{
    update([dpi](ImagePreset& p) { p.dpi = dpi; });
}

void ImagePresetDetail::storeSuffix(const QString& suffix)
{
    update([&suffix](ImagePreset& p) { p.suffix = suffix; });
}

void ImagePresetDetail::storeQuality(qint64 quality)
{
    update([quality](ImagePreset& p) { p.quality = quality; });
}

// The single way into the list for this editor's changes. Callers capture their locals by
// reference, so the change has to run before this returns and must not be kept for later.
void ImagePresetDetail::update(const std::function<void(ImagePreset&)>& change)
{
    m_presets.update(id(), change);
}

void ImagePresetDetail::showPreset()
{
    // The preset is looked up by its id each time rather than held, as it may have been changed or
    // removed since; without one, the function ends before touching a control.
    const std::optional<ImagePreset> preset = m_presets.preset(id());
    if (!beginShowing(preset.has_value()))
        return;
    showCommon(preset->name, preset->dpi, preset->suffix);
    const QStringList formats = PresetValues::formatChoices(preset->format);
    QStringList shown;
    for (int i = 0; i < m_format->count(); ++i)
        shown << m_format->itemData(i).toString();
    // The choices depend on the stored format, so they can differ from one call to the next. The
    // box is rebuilt only then, which spares it being emptied and filled at each keystroke in
    // another field.
    if (shown != formats) {
        m_format->clear();
        for (const QString& format : formats)
            m_format->addItem(format.toUpper(), format);
    }
    // A format missing from the choices gives -1, which leaves the box with nothing selected.
    m_format->setCurrentIndex(int(formats.indexOf(preset->format)));
    const QString formatProblem = PresetValues::formatProblem(preset->format);
    m_formatProblem->setText(formatProblem);
    m_formatProblem->setHidden(formatProblem.isEmpty());
    m_width->show(sideText(preset->width));
    m_height->show(sideText(preset->height));
    m_sizeHint->setText(PresetPreview::sizeHint(*preset));
    m_qualityOn->setChecked(preset->quality.has_value());
    m_qualityDefault->setVisible(!preset->quality);
    quality().setVisible(preset->quality.has_value());
    qualityText().setVisible(preset->quality.has_value());
    // An unset quality has no number to show, and reading the optional then would be undefined.
    if (preset->quality)
        showQuality(*preset->quality);
    m_lanczos->setChecked(preset->lanczos);
    sample().setText(PresetPreview::imageSample(*preset));
    // The tool is located afresh at each showing, which is why a change of its path in the
    // settings also leads here.
    command().setText(PresetPreview::imageCommand(
        *preset, ImageConverter::locate(m_settings.magickBinary(), ToolPathStatus::searchPath())));
    endShowing();
}

} // namespace quon
