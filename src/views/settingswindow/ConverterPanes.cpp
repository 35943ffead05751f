#include "views/settingswindow/ConverterPanes.h"

#include "core/convert/ImageConverter.h"
#include "core/convert/PDFCompressor.h"
#include "model/settings/AppSettings.h"
#include "model/settingswindow/ConverterPresets.h"
#include "model/settingswindow/ToolPathStatus.h"
#include "views/settingswindow/ImagePresetDetail.h"
#include "views/settingswindow/PDFPresetDetail.h"
#include "views/settingswindow/PresetPane.h"
#include "views/settingswindow/ToolLocation.h"

#include <QCoreApplication>

namespace quon::ConverterPanes {

namespace {

// What a converter's pane changes in the store, and how it finds the tool.
struct ToolSetting {
    QString (AppSettings::*read)() const;
    void (AppSettings::*write)(const QString&);
    void (AppSettings::*changed)();
    std::optional<QString> (*locate)(const std::optional<QString>&, const std::optional<QString>&);
};

PresetPane* paneOf(AppSettings& settings, std::unique_ptr<PresetList> presets, void (AppSettings::*listChanged)(),
    ToolLocation* tool, const ToolSetting& setting, PresetPane::MakeEditor makeEditor, QWidget* parent)
{
    auto* pane = new PresetPane(std::move(presets), tool, std::move(makeEditor), parent);
    const auto showTool = [&settings, tool, setting] {
        const QString path = (settings.*setting.read)();
        tool->show(path, setting.locate(path, ToolPathStatus::searchPath()));
    };
    QObject::connect(tool, &ToolLocation::pathEdited, &settings, setting.write);
    QObject::connect(&settings, setting.changed, tool, showTool);
    QObject::connect(&settings, listChanged, pane, &PresetPane::showList);
    showTool();
    return pane;
}

} // namespace

PresetPane* images(AppSettings& settings, QWidget* parent)
{
    //: Label of ImageMagick's path in the Image Conversion settings
    auto* tool = new ToolLocation(QCoreApplication::translate("ConverterPanes", "ImageMagick:"),
        //: Status under ImageMagick's path when no tool is found; "apt install imagemagick" is a command
        QCoreApplication::translate(
            "ConverterPanes", "Not found. Install it with apt install imagemagick, or set the path above."));
    return paneOf(
        settings, std::make_unique<StoredPresetList<ImagePreset>>(ConverterPresets::images(settings)),
        &AppSettings::imagePresetsChanged, tool,
        {&AppSettings::magickBinary, &AppSettings::setMagickBinary, &AppSettings::magickBinaryChanged,
            &ImageConverter::locate},
        [&settings](const QUuid& id) { return new ImagePresetDetail(settings, id); }, parent);
}

PresetPane* pdfs(AppSettings& settings, QWidget* parent)
{
    //: Label of Ghostscript's path in the PDF Compression settings
    auto* tool = new ToolLocation(QCoreApplication::translate("ConverterPanes", "Ghostscript:"),
        //: Status under Ghostscript's path when no tool is found; "apt install ghostscript" is a command
        QCoreApplication::translate(
            "ConverterPanes", "Not found. Install it with apt install ghostscript, or set the path above."));
    return paneOf(
        settings, std::make_unique<StoredPresetList<PDFPreset>>(ConverterPresets::pdfs(settings)),
        &AppSettings::pdfPresetsChanged, tool,
        {&AppSettings::ghostscriptBinary, &AppSettings::setGhostscriptBinary, &AppSettings::ghostscriptBinaryChanged,
            &PDFCompressor::locate},
        [&settings](const QUuid& id) { return new PDFPresetDetail(settings, id); }, parent);
}

} // namespace quon::ConverterPanes
