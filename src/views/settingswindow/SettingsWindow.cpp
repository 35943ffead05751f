/*
 * Keeps a single window alive between openings and enlarges it when a form inside is larger than
 * its viewport. A pane change and the first opening both schedule two fitting passes; each
 * measures the widget tree recursively and has WindowGrowth work out the new geometry from the
 * excess and the screen's available area. The source of the tabs is held apart from the window, so
 * it can be set before the window exists.
 */
#include "views/settingswindow/SettingsWindow.h"

#include "model/settings/AppSettings.h"
#include "model/settingswindow/WindowGrowth.h"
#include "views/settingswindow/PreferencesView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace quon {

namespace {

// Marks the scroll areas that overflow() passes over.
const char* const listProperty = "quonScrollsAsList";

// Turns null by itself if the window is deleted, so present() never raises a dangling pointer.
QPointer<SettingsWindow> theWindow;

GeneralPane::Tabs& tabsSource()
{
    static GeneralPane::Tabs tabs;
    return tabs;
}

// The pass after a pane's late layouts (wrapped notes, fonts) have settled.
constexpr int secondPassMs = 150;

} // namespace

SettingsWindow::SettingsWindow() : EscClosableWindow(QStringLiteral("QuondeckSettings"), true)
{
    //: Title of the settings window
    setWindowTitle(tr("Settings"));
    setMinimumSize(smallestSize);
    // The source is looked up at each call, so one set after construction still takes effect;
    // without one the list is empty.
    m_view
        = new PreferencesView(AppSettings::shared(), [] { return tabsSource() ? tabsSource()() : QList<AppModel*>(); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_view);
    connect(m_view, &PreferencesView::paneChanged, this, &SettingsWindow::fitToContent);
    restoreFrame(firstSize);
}

void SettingsWindow::present()
{
    if (theWindow) {
        theWindow->bringForward();
        return;
    }
    // Kept for the whole run, closed or not; the application deletes it at the end.
    theWindow = new SettingsWindow;
    theWindow->bringForward();
    theWindow->fitToContent();
}

SettingsWindow* SettingsWindow::window()
{
    return theWindow;
}

void SettingsWindow::setTabs(GeneralPane::Tabs tabs)
{
    tabsSource() = std::move(tabs);
}

void SettingsWindow::fitToContent()
{
    // Even the first pass waits for the event loop, which lets the code that switched the pane
    // finish first.
    QTimer::singleShot(0, this, &SettingsWindow::fitPass);
    QTimer::singleShot(secondPassMs, this, &SettingsWindow::fitPass);
}

void SettingsWindow::fitPass()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!isVisible() || !screen)
        return;
    // Delivers pending layout requests now; otherwise the sizes measured next could still be those
    // from before the change.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QSizeF excess = overflow(this);
    if (WindowGrowth::needsGrowth(excess))
        setGeometry(WindowGrowth::grown(QRectF(geometry()), excess, QRectF(screen->availableGeometry())).toRect());
}

void SettingsWindow::scrollsAsList(QScrollArea& area)
{
    area.setProperty(listProperty, true);
}

// A hidden widget ends the descent, so pages that are not shown add nothing. Nested areas combine
// by the larger value per dimension, not by sum: excesses of 0 × 120 and 30 × 40 give 30 × 120. An
// area marked as a list is skipped itself, but its children are still searched.
QSizeF SettingsWindow::overflow(const QWidget* widget)
{
    QSizeF result(0, 0);
    if (widget->isHidden())
        return result;
    if (const auto* area = qobject_cast<const QScrollArea*>(widget)) {
        const QWidget* document = area->widget();
        if (document && !area->property(listProperty).toBool() && !qobject_cast<const QAbstractItemView*>(document)
            && !qobject_cast<const QTextEdit*>(document) && !qobject_cast<const QPlainTextEdit*>(document)) {
            const QSize visible = area->viewport()->size();
            result = QSizeF(
                std::max(0, document->width() - visible.width()), std::max(0, document->height() - visible.height()));
        }
    }
    for (const QObject* child : widget->children())
        if (const auto* each = qobject_cast<const QWidget*>(child); each && !each->isWindow()) {
            const QSizeF inner = overflow(each);
            result = QSizeF(std::max(result.width(), inner.width()), std::max(result.height(), inner.height()));
        }
    return result;
}

} // namespace quon
