#pragma once

#include <QProxyStyle>

namespace quon {

// The application's style: Fusion, with check boxes whose frame stands out from
// the field behind it in both palettes (Fusion draws it barely darker than the
// window, which on a dark list all but hides an unticked box).
class AppStyle final : public QProxyStyle {
    Q_OBJECT

public:
    AppStyle();

    // Makes this the running application's style, once; nothing without widgets.
    static void install();

    // The frame colour of a check box drawn on `palette`'s base.
    static QColor indicatorFrame(const QPalette& palette);

    void drawPrimitive(
        PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
};

} // namespace quon
