#pragma once

#include "model/rar/RarRequest.h"

#include <QObject>
#include <memory>
#include <optional>

namespace QCoro {
template<typename T> class Task;
}

namespace quon {

class AppSettings;
class FailureAlert;
class PanelModel;
class RunningOperation;
class TabOperations;
class TabPanels;

// Makes RAR archives from a tab's local items with the rar tool: raises the
// request the RAR sheet shows, then runs the confirmed one as an operation
// with progress, pause and stop, and brings both panels up to date once the
// archive exists. The tab counts each run as a running operation.
class RarRequests final : public QObject {
    Q_OBJECT

public:
    RarRequests(TabPanels& tab, TabOperations& operations, FailureAlert& alert, AppSettings& settings, QObject* parent);

    // The tool the menu and the request use, if one is found.
    std::optional<QString> tool() const;

    // The RAR sheet's slot: set, the sheet shows; its cancel clears it.
    const std::optional<RarRequest>& request() const { return m_request; }
    void setRequest(const std::optional<RarRequest>& request);

    // A request for the panel's actionable items; without a tool, the failure alert says so.
    void requestRar(PanelModel& panel);
    // The sheet's Compress: clears the slot, remembers the options and starts the run.
    // Takes the request by value: it may be the very one the slot holds.
    void confirmRar(RarRequest request, const QString& archive, const RarArchiver::Options& options);

signals:
    void requestChanged();

private:
    QCoro::Task<void> run(
        RarRequest request, QString archive, RarArchiver::Options options, std::shared_ptr<RunningOperation> operation);

    TabPanels& m_tab;
    TabOperations& m_operations;
    FailureAlert& m_alert;
    AppSettings& m_settings;
    std::optional<RarRequest> m_request;
};

} // namespace quon
