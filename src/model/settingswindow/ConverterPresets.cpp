/*
 * Binds each converter's stored presets to a generic list editor by handing over a reader, a
 * writer, a maker for new entries and the defaults. The lambdas keep a reference to the settings,
 * which must therefore outlive the returned list.
 */
#include "model/settingswindow/ConverterPresets.h"

#include "model/settings/AppSettings.h"

namespace quon {

namespace {

QString newName()
{
    //: Name of a preset the add button has just made
    return ConverterPresets::tr("New Preset");
}

} // namespace

StoredPresetList<ImagePreset> ConverterPresets::images(AppSettings& settings)
{
    return {[&settings] { return settings.imagePresets(); },
        [&settings](const QList<ImagePreset>& list) { settings.setImagePresets(list); }, &newImagePreset,
        ImagePreset::defaults()};
}

StoredPresetList<PDFPreset> ConverterPresets::pdfs(AppSettings& settings)
{
    return {[&settings] { return settings.pdfPresets(); },
        [&settings](const QList<PDFPreset>& list) { settings.setPdfPresets(list); }, &newPDFPreset,
        PDFPreset::defaults()};
}

ImagePreset ConverterPresets::newImagePreset()
{
    ImagePreset preset;
    // The name is translated here and kept as plain text, so it doesn't follow a later change of
    // language.
    preset.name = newName();
    preset.format = QStringLiteral("jpg");
    preset.quality = 85;
    return preset;
}

PDFPreset ConverterPresets::newPDFPreset()
{
    PDFPreset preset;
    preset.name = newName();
    preset.suffix = QStringLiteral("_small");
    return preset;
}

} // namespace quon
