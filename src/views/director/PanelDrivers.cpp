/*
 * Drives a panel by giving it a request and then awaiting a condition on its state, because
 * navigation and git status arrive later. Each wait watches the panel through a QPointer, so a
 * panel destroyed meanwhile leaves the condition false. A wait that runs out throws
 * DirectorFailure in strict mode and otherwise returns as success does. The table lookup and the
 * typing helper work at once on the widgets as they stand.
 */
#include "views/director/PanelDrivers.h"

#include "core/git/GitTrust.h"
#include "model/panel/PanelModel.h"
#include "views/director/DirectorConsole.h"
#include "views/director/DirectorStage.h"
#include "views/director/DirectorWaits.h"
#include "views/filelist/FileListTableView.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <algorithm>

namespace quon::PanelDrivers {

namespace {

constexpr std::chrono::seconds arrivalLimit {15};
constexpr std::chrono::seconds gitLimit {8};

QString sideOf(const DirectorStage& stage, const PanelModel& panel)
{
    return stage.isLeft(panel) ? QStringLiteral("left panel") : QStringLiteral("right panel");
}

bool arrived(const PanelModel& panel, const VirtualPath& place, const std::optional<QString>& selecting)
{
    if (panel.activity() || panel.location() != place)
        return false;
    if (!selecting)
        return true;
    // With 5 entries only rows 0 to 4 are looked up; an index outside them means not arrived yet,
    // and the wait goes on.
    const int row = panel.selectedIndex();
    return row >= 0 && row < panel.entries().size() && panel.entries().at(row).name == *selecting;
}

} // namespace

QCoro::Task<void> go(DirectorStage& stage, PanelModel& panel, VirtualPath place, std::optional<QString> selecting,
    QSet<QString> highlighting)
{
    // Taken before the wait, since the failure message needs it when the panel may be gone.
    const QString side = sideOf(stage, panel);
    // arrived() compares places for equality, so it gets the standardized form, while the panel is
    // sent the path as given.
    const VirtualPath target = place.standardized();
    QPointer<PanelModel> held(&panel);
    panel.navigate(place, selecting, false, false, highlighting);
    const bool reached
        = co_await DirectorWaits::until(arrivalLimit, [&] { return held && arrived(*held, target, selecting); });
    if (!reached && stage.environment.strict())
        throw DirectorFailure(side + QStringLiteral(" did not reach ") + target.display()
            + (selecting ? QStringLiteral(" with the cursor on ") + *selecting : QString()));
}

QCoro::Task<void> gitSettled(DirectorStage& stage, PanelModel& panel)
{
    const QString side = sideOf(stage, panel);
    if (panel.repository() && !panel.repositoryTrusted()) {
        // The user's trust list is theirs: the demo project is trusted for this run only.
        panel.gitTrust().trust(*panel.repository(), GitTrust::Keeping::thisRun);
        // Follows the trust entry, so the panel finds it when it reacts.
        panel.repositoryTrustChanged();
    }
    QPointer<PanelModel> held(&panel);
    // A panel without a repository has no status to wait for and counts as settled.
    const bool settled = co_await DirectorWaits::until(
        gitLimit, [&] { return held && (!held->repository() || held->gitStatus().has_value()); });
    if (!settled && stage.environment.strict())
        throw DirectorFailure(side + QStringLiteral(" did not reach its git status"));
}

FileListTableView* table(const DirectorStage& stage, const PanelModel& panel)
{
    QWidget* window = stage.mainWindow();
    QList<FileListTableView*> shown;
    for (FileListTableView* view : views<FileListTableView>(window))
        if (view->isVisibleTo(window) && window->isVisible())
            shown.append(view);
    if (shown.isEmpty())
        return nullptr;
    // Tables can have different parents, so their left edges are compared in window coordinates.
    // With a single table shown, both panels get that one.
    std::stable_sort(shown.begin(), shown.end(), [window](const QWidget* a, const QWidget* b) {
        return a->mapTo(window, QPoint()).x() < b->mapTo(window, QPoint()).x();
    });
    return stage.isLeft(panel) ? shown.first() : shown.last();
}

void type(const QString& text)
{
    // The text goes in directly, without key events, so key handlers do not see it. A null focus
    // fails every cast and ends in the printed line.
    QWidget* focused = QApplication::focusWidget();
    if (auto* field = qobject_cast<QLineEdit*>(focused))
        field->insert(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(focused))
        plain->insertPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(focused))
        rich->insertPlainText(text);
    else
        DirectorConsole::print(
            QStringLiteral("  nothing to type into (%1)")
                .arg(focused ? QString::fromLatin1(focused->metaObject()->className()) : QStringLiteral("no focus")));
}

} // namespace quon::PanelDrivers
