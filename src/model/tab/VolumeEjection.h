#pragma once

#include <QObject>
#include <QStringList>

namespace QCoro {
template<typename T> class Task;
}

namespace quon {

class FailureAlert;
class PanelModel;
class TabOperations;
class TabPanels;
struct MenuItems;

// Unplugs volumes from a tab's panels: ejects them one at a time, then brings
// both panels up to date, so none keeps showing a volume that is gone, and
// reports every failure in one alert. The tab counts it as a running operation.
class VolumeEjection final : public QObject {
    Q_OBJECT

public:
    VolumeEjection(const TabPanels& tab, TabOperations& operations, FailureAlert& alert, QObject* parent);

    // The panel's actionable items that are volumes the user may eject, in order.
    static QStringList ejectableVolumes(const PanelModel& panel, const MenuItems& items);
    // Returns at once; the volumes are ejected in the given order.
    void eject(const QStringList& volumes);

private:
    QCoro::Task<void> run(QStringList volumes);
    // A panel inside a volume that is gone goes to the folder that held it; a
    // panel on that folder reads it again, or drops the search hits that are gone.
    static void update(PanelModel& panel, const QStringList& volumes);

    const TabPanels& m_tab;
    TabOperations& m_operations;
    FailureAlert& m_alert;
};

} // namespace quon
