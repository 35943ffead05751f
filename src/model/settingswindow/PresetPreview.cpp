#include "model/settingswindow/PresetPreview.h"

#include "core/convert/ImageConverter.h"
#include "core/convert/PDFCompressor.h"
#include "core/fs/PathText.h"

namespace quon {

namespace {

QString toolName(const std::optional<QString>& tool, const QString& fallback)
{
    return tool ? PathText::lastComponent(*tool) : fallback;
}

QString imageOutput(const ImagePreset& preset)
{
    return u"photo" + preset.suffix + u'.' + preset.format.toLower();
}

} // namespace

QString PresetPreview::sizeHint(const ImagePreset& preset)
{
    if (preset.width && preset.height)
        //: Hint under a preset's size fields; %1 is the width, %2 the height in pixels
        return tr("Fits inside %1 × %2, proportions kept.").arg(*preset.width).arg(*preset.height);
    if (preset.width)
        //: Hint under a preset's size fields; %1 is the width in pixels
        return tr("%1 px wide; the height follows the proportions.").arg(*preset.width);
    if (preset.height)
        //: Hint under a preset's size fields; %1 is the height in pixels
        return tr("%1 px high; the width follows the proportions.").arg(*preset.height);
    //: Hint under a preset's size fields when neither is set
    return tr("Both empty: the original size.");
}

QString PresetPreview::imageSample(const ImagePreset& preset)
{
    return u"photo.png → " + imageOutput(preset);
}

QString PresetPreview::imageCommand(const ImagePreset& preset, const std::optional<QString>& tool)
{
    const QStringList arguments = ImageConverter::arguments(QStringLiteral("photo.png"), imageOutput(preset), preset);
    return (QStringList {toolName(tool, QStringLiteral("magick"))} + arguments).join(u' ');
}

QString PresetPreview::pdfOutput(const PDFPreset& preset)
{
    return preset.suffix.isEmpty() ? QStringLiteral("report 2.pdf") : u"report" + preset.suffix + u".pdf";
}

QString PresetPreview::pdfSample(const PDFPreset& preset)
{
    return u"report.pdf → " + pdfOutput(preset);
}

QString PresetPreview::pdfCommand(const PDFPreset& preset, const std::optional<QString>& tool)
{
    QStringList shown {toolName(tool, QStringLiteral("gs"))};
    for (const QString& argument : PDFCompressor::arguments(QStringLiteral("report.pdf"), pdfOutput(preset), preset))
        shown << (argument.contains(u' ') ? u'\'' + argument + u'\'' : argument);
    return shown.join(u' ');
}

} // namespace quon
