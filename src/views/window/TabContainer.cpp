/*
 * Keeps one view for each open tab that has been selected so far, all filling the same rectangle,
 * with the selected one visible. Both model signals lead to showSelected, which drops the views of
 * closed tabs, notes the focus in the tab being left, creates a missing view and then switches
 * visibility. After a change of selection, restoreFocus runs on a later turn of the event loop and
 * gives the keyboard back.
 */
#include "views/window/TabContainer.h"

#include "model/program/TabsModel.h"
#include "model/tab/AppModel.h"
#include "views/window/DualPanelView.h"

#include <QApplication>
#include <QTimer>

namespace quon {

namespace {

// Visibility is judged relative to the host, so a widget still counts while something above the
// host is hidden.
bool visibleWithin(const QWidget* widget, const QWidget* host)
{
    return widget && host->isAncestorOf(widget) && widget->isVisibleTo(host);
}

} // namespace

TabContainer::TabContainer(TabsModel& tabs, AppSettings& settings, QWidget* parent)
    : QWidget(parent), m_tabs(tabs), m_settings(settings)
{
    connect(&tabs, &TabsModel::tabsChanged, this, &TabContainer::showSelected);
    connect(&tabs, &TabsModel::selectedIDChanged, this, &TabContainer::showSelected);
    showSelected();
}

DualPanelView* TabContainer::host(const QUuid& id) const
{
    return m_hosts.value(id);
}

void TabContainer::showSelected()
{
    const QUuid selected = m_tabs.selected().id();
    // Closed tabs lose their content.
    for (auto it = m_hosts.begin(); it != m_hosts.end();) {
        if (!m_tabs.tab(it.key())) {
            // The hash holds only a QPointer, so erasing the entry alone would leave the view
            // alive as a child of this widget.
            delete it.value().data();
            m_responders.remove(it.key());
            it = m_hosts.erase(it);
        } else {
            ++it;
        }
    }
    // The tab being left remembers where its keyboard focus was.
    if (m_shown && *m_shown != selected) {
        // This must come before the loop below hides the old view, because Qt moves the focus away
        // from a widget that gets hidden.
        const DualPanelView* left = m_hosts.value(*m_shown);
        QWidget* focus = QApplication::focusWidget();
        if (left && focus && left->isAncestorOf(focus))
            m_responders.insert(*m_shown, focus);
    }
    for (AppModel* tab : m_tabs.tabs()) {
        const bool isSelected = tab->id() == selected;
        DualPanelView* host = m_hosts.value(tab->id());
        if (!host && isSelected) {
            host = new DualPanelView(*tab, true, m_settings, this);
            host->setGeometry(rect());
            m_hosts.insert(tab->id(), host);
        }
        if (!host)
            continue;
        host->setActive(isSelected);
        host->setVisible(isSelected);
        if (isSelected)
            host->raise();
    }
    // A change in the tab list that leaves the selection alone ends here, so the focus is not
    // disturbed.
    if (m_shown == selected)
        return;
    const bool first = !m_shown;
    m_shown = selected;
    if (!first && m_hosts.contains(selected))
        QTimer::singleShot(0, this, [this, selected] { restoreFocus(selected); });
}

void TabContainer::restoreFocus(const QUuid& id)
{
    const DualPanelView* host = m_hosts.value(id);
    if (!host || !window())
        return;
    QWidget* remembered = m_responders.value(id);
    if (visibleWithin(remembered, host)) {
        remembered->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A focus left behind in a hidden tab goes nowhere.
    if (QWidget* focus = QApplication::focusWidget(); focus && !focus->isVisible())
        focus->clearFocus();
}

void TabContainer::resizeEvent(QResizeEvent*)
{
    for (const QPointer<DualPanelView>& host : std::as_const(m_hosts))
        if (host)
            host->setGeometry(rect());
}

} // namespace quon
