/*
 * Ties a slider to the stored thumbnail size in both directions. Dragging writes the setting
 * through moved, and a change made elsewhere moves the slider, with comparisons on the way to stop
 * the two from echoing each other.
 */
#include "views/filelist/ThumbnailSizeBar.h"

#include "model/filelist/ThumbnailGrid.h"
#include "model/settings/AppSettings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <cmath>

namespace quon {

namespace {

QLabel* picture(int points, QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("▣"), parent);
    QFont font = label->font();
    font.setPointSizeF(points);
    label->setFont(font);
    return label;
}

} // namespace

ThumbnailSizeBar::ThumbnailSizeBar(AppSettings& settings, QWidget* parent)
    : BarStrip(22, 8, 6, parent), m_settings(&settings), m_small(picture(9, this)),
      m_slider(new QSlider(Qt::Horizontal, this)), m_large(picture(14, this))
{
    m_slider->setRange(ThumbnailGrid::smallest, ThumbnailGrid::largest);
    m_slider->setFixedWidth(120);
    // Without a focus policy, dragging the slider leaves the keyboard focus where it was.
    m_slider->setFocusPolicy(Qt::NoFocus);
    //: The thumbnail size slider; Ctrl is the key held
    m_slider->setToolTip(tr("Thumbnail size (Ctrl+ / Ctrl−, Ctrl + scroll)"));
    // The value is set before valueChanged is connected, so showing the stored size writes nothing
    // back.
    m_slider->setValue(int(settings.thumbnailSize()));
    QHBoxLayout* row = this->row();
    row->addStretch();
    row->addWidget(m_small);
    row->addWidget(m_slider);
    row->addWidget(m_large);
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) { moved(value); });
    connect(&settings, &AppSettings::thumbnailSizeChanged, this, [this] {
        if (m_settings)
            m_slider->setValue(int(m_settings->thumbnailSize()));
    });
}

int ThumbnailSizeBar::storedSize(double position)
{
    // Rounds to the nearest whole size before clamping: within the range, 99.6 becomes 100, where
    // a plain cast would give 99.
    return std::clamp(int(std::round(position)), ThumbnailGrid::smallest, ThumbnailGrid::largest);
}

void ThumbnailSizeBar::moved(double position)
{
    const int size = storedSize(position);
    // A setting change moves the slider and so comes back here; the sizes are then equal and the
    // round trip ends.
    if (m_settings && m_settings->thumbnailSize() != size)
        m_settings->setThumbnailSize(size);
}

void ThumbnailSizeBar::restyle()
{
    colour(m_small);
    colour(m_large);
}

} // namespace quon
