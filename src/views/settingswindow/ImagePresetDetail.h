#pragma once

#include "core/convert/ImagePreset.h"
#include "model/settingswindow/PresetList.h"

#include <QUuid>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;

namespace quon {

class AppSettings;
class CheckedField;
class DetailHeader;

// The editor of one image preset: each field as a row of controls, stored into
// the list at every change, and the ImageMagick command line the preset gives
// for a sample picture. It follows the list and the tool's path; once its
// preset has left the list it shows nothing and stores nothing.
class ImagePresetDetail final : public QWidget {
    Q_OBJECT

public:
    ImagePresetDetail(AppSettings& settings, const QUuid& id, QWidget* parent = nullptr);
    ~ImagePresetDetail() override;

    QUuid id() const { return m_id; }
    DetailHeader& header() const { return *m_header; }
    CheckedField& name() const { return *m_name; }
    QComboBox& format() const { return *m_format; }
    QLabel& formatProblem() const { return *m_formatProblem; }
    CheckedField& width() const { return *m_width; }
    CheckedField& height() const { return *m_height; }
    QLabel& sizeHintText() const { return *m_sizeHint; }
    CheckedField& dpi() const { return *m_dpi; }
    QCheckBox& qualityOn() const { return *m_qualityOn; }
    QSlider& quality() const { return *m_quality; }
    QLabel& qualityText() const { return *m_qualityText; }
    QCheckBox& lanczos() const { return *m_lanczos; }
    CheckedField& suffix() const { return *m_suffix; }
    QLabel& sample() const { return *m_sample; }
    QLabel& command() const { return *m_command; }

private:
    void showPreset();
    void update(const std::function<void(ImagePreset&)>& change);
    QWidget* sizeRow();
    QWidget* qualityRow();

    AppSettings& m_settings;
    StoredPresetList<ImagePreset> m_presets;
    QUuid m_id;
    QWidget* m_column;
    DetailHeader* m_header;
    CheckedField* m_name;
    QComboBox* m_format;
    QLabel* m_formatProblem;
    CheckedField* m_width;
    CheckedField* m_height;
    QLabel* m_sizeHint;
    CheckedField* m_dpi;
    QCheckBox* m_qualityOn;
    QSlider* m_quality;
    QLabel* m_qualityText;
    QLabel* m_qualityDefault;
    QCheckBox* m_lanczos;
    CheckedField* m_suffix;
    QLabel* m_sample;
    QLabel* m_command;
    bool m_showing = false;
};

} // namespace quon
