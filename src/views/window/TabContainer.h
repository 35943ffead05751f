#pragma once

#include <QHash>
#include <QPointer>
#include <QUuid>
#include <QWidget>
#include <optional>

namespace quon {

class AppSettings;
class DualPanelView;
class TabsModel;

// Shows the selected tab's content and keeps every tab's content that was
// ever shown, hidden, until the tab closes, so a tab comes back as it was left:
// its scroll positions, filters and keyboard focus. A tab's content is made the
// first time the tab is selected.
class TabContainer final : public QWidget {
    Q_OBJECT

public:
    TabContainer(TabsModel& tabs, AppSettings& settings, QWidget* parent = nullptr);

    // The content made for a tab so far, or none.
    DualPanelView* host(const QUuid& id) const;
    qsizetype hostCount() const { return m_hosts.size(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showSelected();
    void restoreFocus(const QUuid& id);

    TabsModel& m_tabs;
    AppSettings& m_settings;
    QHash<QUuid, QPointer<DualPanelView>> m_hosts;
    std::optional<QUuid> m_shown;
    QHash<QUuid, QPointer<QWidget>> m_responders;
};

} // namespace quon
