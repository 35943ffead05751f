#pragma once

#include <QUuid>
#include <QWidget>

class QGridLayout;
class QLabel;
class QSlider;

namespace quon {

class CheckedField;
class DetailHeader;

// What both preset editors are made of: the header, the name, resolution,
// quality and suffix controls, and the command box under the rows. Each kind
// stores the values into its own list, lays out its rows and shows its preset.
class PresetDetail : public QWidget {
    Q_OBJECT

public:
    ~PresetDetail() override;

    QUuid id() const { return m_id; }
    DetailHeader& header() const { return *m_header; }
    CheckedField& name() const { return *m_name; }
    CheckedField& dpi() const { return *m_dpi; }
    QSlider& quality() const { return *m_quality; }
    QLabel& qualityText() const { return *m_qualityText; }
    CheckedField& suffix() const { return *m_suffix; }
    QLabel& sample() const { return *m_sample; }
    QLabel& command() const { return *m_command; }

protected:
    PresetDetail(const QUuid& id, const QString& explanation, const QString& dpiPlaceholder, QWidget* parent);

    virtual void storeName(const QString& name) = 0;
    virtual void storeDpi(qint64 dpi) = 0;
    virtual void storeSuffix(const QString& suffix) = 0;
    virtual void storeQuality(qint64 quality) = 0;
    virtual void showPreset() = 0;

    // The grid, holding the name row; the kind adds its rows, then finish adds the suffix row and lays all out.
    QGridLayout* rows() const { return m_rows; }
    void finish();

    // Starts showing the preset, or hides everything while it is gone; whether it is there.
    bool beginShowing(bool present);
    void showCommon(const QString& name, qint64 dpi, const QString& suffix);
    void showQuality(qint64 quality);
    void endShowing() { m_showing = false; }
    bool showing() const { return m_showing; }

private:
    QUuid m_id;
    DetailHeader* m_header;
    CheckedField* m_name;
    CheckedField* m_dpi;
    QSlider* m_quality;
    QLabel* m_qualityText;
    CheckedField* m_suffix;
    QLabel* m_sample;
    QLabel* m_command;
    QWidget* m_column;
    QGridLayout* m_rows;
    bool m_showing = false;
};

} // namespace quon
