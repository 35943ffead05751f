/*
 * Registers two kinds of dialog with the tab's modals: the questions of the askpass queue and the
 * connect sheet. Each entry pairs a function that returns a key while its dialog is wanted, or
 * nothing, with one that builds the dialog. The queue and the visibility flag hold the state;
 * their change signals make the modals look again. The lambdas hold the tab by reference, so it
 * must outlive their use.
 */
#include "app/remote/RemoteDialogs.h"

#include "app/askpass/AskpassSheet.h"
#include "app/chrome/TabModals.h"
#include "app/remote/AskpassQueue.h"
#include "app/remote/ConnectSheet.h"
#include "app/remote/RemotePlaces.h"
#include "app/settings/AppSettings.h"
#include "app/tab/AppModel.h"
#include "core/remote/SSHConfigHosts.h"

namespace quon::RemoteDialogs {

void install(TabModals& modals, AppModel& tab)
{
    modals.add({
        [&tab]() -> std::optional<QString> {
            const auto& questions = tab.askpassQueue().questions();
            // The first question's id is the key, so once it is answered the next question shows
            // up as a different dialog.
            return questions.isEmpty() ? std::nullopt : std::optional(questions.first().id.toString());
        },
        [&tab](QWidget* parent) -> QDialog* {
            auto* sheet = new AskpassSheet(tab.askpassQueue().questions().first(), parent);
            QObject::connect(sheet, &AskpassSheet::answered, &tab,
                [&tab, id = sheet->question().id](auto answer) { tab.askpassQueue().answer(id, answer); });
            return sheet;
        },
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
            // QDialog emits finished on both accepting and rejecting, so either way clears the
            // flag.
            QObject::connect(sheet, &QDialog::finished, &tab, [&tab] { tab.setConnectVisible(false); });
            return sheet;
        },
    });
    QObject::connect(&tab.askpassQueue(), &AskpassQueue::questionsChanged, &modals, &TabModals::reconsider);
    QObject::connect(&tab, &AppModel::connectVisibleChanged, &modals, &TabModals::reconsider);
}

} // namespace quon::RemoteDialogs
