#pragma once

#include "core/convert/PDFPreset.h"
#include "model/settingswindow/PresetList.h"

#include <QUuid>
#include <QWidget>

class QCheckBox;
class QLabel;
class QSlider;

namespace quon {

class AppSettings;
class CheckedField;
class DetailHeader;

// The editor of one PDF preset, built like the image preset's: each field
// stored into the list at every change, and the Ghostscript command line the
// preset gives for a sample document.
class PDFPresetDetail final : public QWidget {
    Q_OBJECT

public:
    PDFPresetDetail(AppSettings& settings, const QUuid& id, QWidget* parent = nullptr);
    ~PDFPresetDetail() override;

    QUuid id() const { return m_id; }
    DetailHeader& header() const { return *m_header; }
    CheckedField& name() const { return *m_name; }
    CheckedField& dpi() const { return *m_dpi; }
    QSlider& quality() const { return *m_quality; }
    QLabel& qualityText() const { return *m_qualityText; }
    QCheckBox& keepJPEGs() const { return *m_keepJPEGs; }
    QCheckBox& grayscale() const { return *m_grayscale; }
    CheckedField& suffix() const { return *m_suffix; }
    QLabel& sample() const { return *m_sample; }
    QLabel& command() const { return *m_command; }

private:
    void showPreset();
    void update(const std::function<void(PDFPreset&)>& change);

    AppSettings& m_settings;
    StoredPresetList<PDFPreset> m_presets;
    QUuid m_id;
    QWidget* m_column;
    DetailHeader* m_header;
    CheckedField* m_name;
    CheckedField* m_dpi;
    QSlider* m_quality;
    QLabel* m_qualityText;
    QCheckBox* m_keepJPEGs;
    QCheckBox* m_grayscale;
    CheckedField* m_suffix;
    QLabel* m_sample;
    QLabel* m_command;
    bool m_showing = false;
};

} // namespace quon
