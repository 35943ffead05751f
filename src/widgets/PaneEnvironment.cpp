/*
 * Keeps a pane's kind and background as dynamic properties on its host widget and finds them by
 * walking up the parents. A property that was never set lets the walk go on, while a host that
 * sets "none" stores a value that stops it. The readers turn that value back into an empty
 * optional.
 */
#include "widgets/PaneEnvironment.h"

#include <QWidget>

namespace quon {

namespace {

constexpr char kindProperty[] = "quonPaneKind";
constexpr char backgroundProperty[] = "quonPaneBackground";
constexpr int noKind = -1;

// The value of the nearest widget, from `widget` up, that holds the property.
QVariant inherited(const QWidget* widget, const char* property)
{
    for (; widget; widget = widget->parentWidget()) {
        const QVariant value = widget->property(property);
        if (value.isValid())
            return value;
    }
    return {};
}

} // namespace

void PaneEnvironment::setPaneKind(QWidget* host, std::optional<AppSettings::PaneKind> kind)
{
    // An invalid QVariant would remove the property and let an outer host's kind show through, so
    // noKind is stored instead.
    host->setProperty(kindProperty, kind ? static_cast<int>(*kind) : noKind);
}

std::optional<AppSettings::PaneKind> PaneEnvironment::paneKind(const QWidget* widget)
{
    const QVariant value = inherited(widget, kindProperty);
    if (!value.isValid() || value.toInt() == noKind)
        return std::nullopt;
    return static_cast<AppSettings::PaneKind>(value.toInt());
}

void PaneEnvironment::setPaneBackground(QWidget* host, const std::optional<QColor>& colour)
{
    // An invalid QColor still makes a valid QVariant, so it stops the walk too.
    host->setProperty(backgroundProperty, colour.value_or(QColor()));
}

std::optional<QColor> PaneEnvironment::paneBackground(const QWidget* widget)
{
    const QColor colour = inherited(widget, backgroundProperty).value<QColor>();
    if (!colour.isValid())
        return std::nullopt;
    return colour;
}

} // namespace quon
