#pragma once

#include "core/convert/PDFPreset.h"
#include "model/settingswindow/PresetList.h"
#include "views/settingswindow/PresetDetail.h"

class QCheckBox;

namespace quon {

class AppSettings;

// The editor of one PDF preset, built like the image preset's: each field
// stored into the list at every change, and the Ghostscript command line the
// preset gives for a sample document.
class PDFPresetDetail final : public PresetDetail {
    Q_OBJECT

public:
    PDFPresetDetail(AppSettings& settings, const QUuid& id, QWidget* parent = nullptr);

    QCheckBox& keepJPEGs() const { return *m_keepJPEGs; }
    QCheckBox& grayscale() const { return *m_grayscale; }

private:
    void storeName(const QString& name) override;
    void storeDpi(qint64 dpi) override;
    void storeSuffix(const QString& suffix) override;
    void storeQuality(qint64 quality) override;
    void showPreset() override;
    void update(const std::function<void(PDFPreset&)>& change);

    AppSettings& m_settings;
    StoredPresetList<PDFPreset> m_presets;
    QCheckBox* m_keepJPEGs;
    QCheckBox* m_grayscale;
};

} // namespace quon
