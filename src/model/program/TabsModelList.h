/*
 * Declares the adapter that serves the TabList interface from a TabsModel it does not own.
 */
#pragma once

#include "model/chrome/TabList.h"

#include <QPointer>

namespace quon {

class TabsModel;

// The window's tabs as the tab strip and the menus see them.
class TabsModelList final : public TabList {
    Q_OBJECT

public:
    explicit TabsModelList(TabsModel& tabs, QObject* parent = nullptr);

    QList<Tab> tabs() const override;
    QUuid selectedID() const override;
    void select(const QUuid& id) override;
    void newTab(std::optional<AppMode> mode) override;
    bool close(const QUuid& id, bool confirmed) override;
    void closeOthers(const QUuid& id) override;
    void closeSelected() override;
    void selectNeighbour(int offset) override;
    void showTab(AppMode mode) override;
    void move(const QUuid& id, const QUuid& target) override;
    void dropFiles(const QStringList& paths, const QUuid& id, bool forceCopy, bool forceMove) override;
    void toggleRoot() override;
    void quit() override;

private:
    // Turns null by itself when the TabsModel is destroyed, so this object may outlive it; methods
    // that reach the model must test it first.
    QPointer<TabsModel> m_tabs;
};

} // namespace quon
