/*
 * Registers two sheets with the modal host: one for the first pending askpass question, one for
 * connecting to a host. Each entry pairs a function that names what is due, or returns nothing,
 * with a function that builds the sheet. Changes in the tab's state trigger reconsider, and the
 * sheets' signals write back to that state. The stored functions hold the tab by reference, so it
 * must outlive their use.
 */
#include "views/remote/RemoteDialogs.h"

#include "core/remote/SSHConfigHosts.h"
#include "model/settings/AppSettings.h"
#include "model/tab/AppModel.h"
#include "model/tab/AskpassQueue.h"
#include "model/tab/RemotePlaces.h"
#include "views/askpass/AskpassSheet.h"
#include "views/chrome/TabModals.h"
#include "views/remote/ConnectSheet.h"

namespace quon::RemoteDialogs {

void install(TabModals& modals, AppModel& tab)
{
    modals.add({
        [&tab]() -> std::optional<QString> {
            // The question's own id serves as the key, so the next question in the queue yields a
            // different key from the one before.
            const auto& questions = tab.askpassQueue().questions();
            return questions.isEmpty() ? std::nullopt : std::optional(questions.first().id.toString());
        },
        [&tab](QWidget* parent) -> QDialog* {
            // Taking the first question needs a non-empty queue, which the function above reports
            // by returning a key.
            auto* sheet = new AskpassSheet(tab.askpassQueue().questions().first(), parent);
            // The id is copied now, so the answer goes to the question this sheet showed even if
            // the queue's head has changed.
            QObject::connect(sheet, &AskpassSheet::answered, &tab,
                [&tab, id = sheet->question().id](auto answer) { tab.askpassQueue().answer(id, answer); });
            return sheet;
        },
        // ssh asks while a sheet that hosts it tests a tunnel.
        true,
    });
    modals.add({
        [&tab]() -> std::optional<QString> {
            return tab.connectVisible() ? std::optional(QStringLiteral("connect")) : std::nullopt;
        },
        [&tab](QWidget* parent) -> QDialog* {
            auto* sheet = new ConnectSheet(
                tab.settings().recentRemotes(), SSHConfigHosts::parse(SSHConfigHosts::userConfig()), parent);
            QObject::connect(sheet, &ConnectSheet::connectTo, &tab,
                [&tab](const RemoteHost& host, const std::optional<QString>& path) {
                    tab.remotePlaces().connect(host, path);
                });
            // finished follows both accepting and rejecting, so the flag is cleared either way.
            QObject::connect(sheet, &QDialog::finished, &tab, [&tab] { tab.setConnectVisible(false); });
            return sheet;
        },
    });
    QObject::connect(&tab.askpassQueue(), &AskpassQueue::questionsChanged, &modals, &TabModals::reconsider);
    QObject::connect(&tab, &AppModel::connectVisibleChanged, &modals, &TabModals::reconsider);
}

} // namespace quon::RemoteDialogs
