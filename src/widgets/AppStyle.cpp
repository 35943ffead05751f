/*
 * Wraps Fusion in a proxy style that lets it paint each primitive first and then strokes a
 * stronger frame over check boxes, in a colour mixed from the option's palette.
 */
#include "widgets/AppStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace quon {

AppStyle::AppStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) { }

void AppStyle::install()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    // QApplication takes ownership of the style it is given.
    if (app && !qobject_cast<AppStyle*>(app->style()))
        QApplication::setStyle(new AppStyle);
}

QColor AppStyle::indicatorFrame(const QPalette& palette)
{
    // Past half way from the field to the text: 4.3:1 or more on either palette's rows.
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    // Moves 55% of the way in whole numbers: from a field of 255 to a text of 0 gives 255 - 140 =
    // 115, and the reverse gives 140.
    const auto mix = [](int from, int to) { return from + (to - from) * 11 / 20; };
    return QColor(mix(base.red(), text.red()), mix(base.green(), text.green()), mix(base.blue(), text.blue()));
}

void AppStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // A box focused by keyboard keeps the frame Fusion drew, so its focus highlight is not painted
    // over.
    const bool keyboardFocus
        = option->state.testFlag(State_HasFocus) && option->state.testFlag(State_KeyboardFocusChange);
    if (element != PE_IndicatorCheckBox || keyboardFocus)
        return;
    // Over Fusion's own frame, on the same half-pixel grid.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->translate(0.5, 0.5);
    painter->setPen(QPen(indicatorFrame(option->palette), 1));
    painter->setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than the rectangle's width and height, hence the
    // reduction.
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

} // namespace quon
