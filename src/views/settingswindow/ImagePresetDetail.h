#pragma once

#include "core/convert/ImagePreset.h"
#include "model/settingswindow/PresetList.h"
#include "views/settingswindow/PresetDetail.h"

class QCheckBox;
class QComboBox;

namespace quon {

class AppSettings;

// The editor of one image preset: each field as a row of controls, stored into
// the list at every change, and the ImageMagick command line the preset gives
// for a sample picture. It follows the list and the tool's path; once its
// preset has left the list it shows nothing and stores nothing.
class ImagePresetDetail final : public PresetDetail {
    Q_OBJECT

public:
    ImagePresetDetail(AppSettings& settings, const QUuid& id, QWidget* parent = nullptr);

    QComboBox& format() const { return *m_format; }
    QLabel& formatProblem() const { return *m_formatProblem; }
    CheckedField& width() const { return *m_width; }
    CheckedField& height() const { return *m_height; }
    QLabel& sizeHintText() const { return *m_sizeHint; }
    QCheckBox& qualityOn() const { return *m_qualityOn; }
    QCheckBox& lanczos() const { return *m_lanczos; }

private:
    void storeName(const QString& name) override;
    void storeDpi(qint64 dpi) override;
    void storeSuffix(const QString& suffix) override;
    void storeQuality(qint64 quality) override;
    void showPreset() override;
    void update(const std::function<void(ImagePreset&)>& change);
    QWidget* sizeRow();
    QWidget* qualityRow();

    AppSettings& m_settings;
    StoredPresetList<ImagePreset> m_presets;
    QComboBox* m_format;
    QLabel* m_formatProblem;
    CheckedField* m_width;
    CheckedField* m_height;
    QLabel* m_sizeHint;
    QCheckBox* m_qualityOn;
    QLabel* m_qualityDefault;
    QCheckBox* m_lanczos;
};

} // namespace quon
