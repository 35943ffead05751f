#pragma once

#include "model/preview/PreviewZoom.h"

#include <QObject>
#include <functional>

class QWheelEvent;
class QWidget;

namespace quon {

// Turns a wheel turned with Ctrl or Alt held anywhere over a pane into zoom
// steps, while clicks and plain scrolling still reach the tables and lists in it.
// It watches the application's wheel events, so views added to the pane later are
// covered too, and stops with the pane, which owns it. A hidden pane catches nothing.
class WheelZoomCatcher final : public QObject {
public:
    explicit WheelZoomCatcher(QWidget* pane);

    std::function<void(const PreviewZoom&)> onZoom;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool over(QObject* watched, const QWheelEvent& event) const;

    QWidget* m_pane;
    double m_travel = 0; // precise travel not yet a step
};

} // namespace quon
