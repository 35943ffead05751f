#pragma once

#include "core/convert/ImagePreset.h"
#include "core/convert/PDFPreset.h"
#include "model/settingswindow/PresetList.h"

#include <QCoreApplication>

namespace quon {

class AppSettings;

// The two converters' preset lists as the settings edit them, and the preset
// each list's add button makes.
class ConverterPresets {
    Q_DECLARE_TR_FUNCTIONS(ConverterPresets)

public:
    static StoredPresetList<ImagePreset> images(AppSettings& settings);
    static StoredPresetList<PDFPreset> pdfs(AppSettings& settings);

    // Named "New Preset" in the interface language of the moment.
    static ImagePreset newImagePreset();
    static PDFPreset newPDFPreset();
};

} // namespace quon
