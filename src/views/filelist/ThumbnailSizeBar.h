#pragma once

#include "widgets/BarStrip.h"

#include <QPointer>

class QLabel;
class QSlider;

namespace quon {

class AppSettings;

// The bar under a thumbnail grid with a slider for the pictures' size.
class ThumbnailSizeBar final : public BarStrip {
    Q_OBJECT

public:
    explicit ThumbnailSizeBar(AppSettings& settings, QWidget* parent = nullptr);

    QSlider* slider() const { return m_slider; }
    // A slider position as stored: rounded to whole points, within the limits.
    static int storedSize(double position);
    // Stores a moved slider's size, only when it changed.
    void moved(double position);

protected:
    void restyle() override;

private:
    QPointer<AppSettings> m_settings;
    QLabel* m_small;
    QSlider* m_slider;
    QLabel* m_large;
};

} // namespace quon
