#pragma once

#include <QWidget>

class QComboBox;
class QFormLayout;
class QSpinBox;

namespace quon {

class AppSettings;
class FontSample;

// The List Font pane: a fixed-pitch family, one of its upright faces and the
// size of the file lists' font, with a sample line in the lists' colours. A
// stored font that is not installed stays as it is, shown as its own option.
class ListFontPane final : public QWidget {
    Q_OBJECT

public:
    explicit ListFontPane(AppSettings& settings, QWidget* parent = nullptr);

    QComboBox& family() const { return *m_family; }
    // Shown only for a family of at least two upright faces.
    QComboBox& weight() const { return *m_weight; }
    bool showsWeight() const;
    QSpinBox& size() const { return *m_size; }
    QString sampleText() const;

private:
    void showFont();
    void showSize();

    AppSettings& m_settings;
    QFormLayout* m_rows;
    QComboBox* m_family;
    QComboBox* m_weight;
    QSpinBox* m_size;
    FontSample* m_sample;
};

} // namespace quon
