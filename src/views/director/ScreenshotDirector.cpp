/*
 * Runs the scenes that make the pictures and then ends the process. The start builds a stage and
 * the demo settings and hands both to one coroutine, which waits for the window, walks the
 * catalogue and plays each wanted slot group that has a scene. The stage carries the shared
 * record: the pictures written and the slots failed, from which the summary and the exit status
 * come. Demo settings are reset before each scene and once after the last.
 */
#include "views/director/ScreenshotDirector.h"

#include "core/fs/PreviewMemory.h"
#include "core/fs/StateFolder.h"
#include "core/sql/ConnectionStore.h"
#include "model/program/TabsModel.h"
#include "model/settings/UserDefaults.h"
#include "model/tab/AppModel.h"
#include "views/director/DemoSettings.h"
#include "views/director/DirectorConsole.h"
#include "views/director/DirectorStage.h"
#include "views/director/DirectorWaits.h"

#include <QCursor>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <unistd.h>

namespace quon {

namespace {

constexpr std::chrono::seconds windowLimit {20};
constexpr std::chrono::milliseconds exitDelay {500};

// The status the process ends with: 3 when a slot failed or nothing could run.
void finish(DirectorStage& stage, int status)
{
    // The tab model can be missing here, because this also ends a run whose window never came.
    if (TabsModel* tabs = stage.tabs())
        for (AppModel* tab : tabs->tabs())
            tab->closeTab();
    // The quit path is skipped, and with it the writes that wait for it.
    PreviewMemory::shared().flush();
    // The delay leaves the event loop time to handle what closing the tabs set off. _exit() then
    // ends the process without running destructors of statics or exit handlers. The status is
    // captured by value, as the stage may be gone when the timer fires.
    QTimer::singleShot(exitDelay, [status] { ::_exit(status); });
}

// Compares whole lists: a scene for "help-links" alone does not match the entry that also names
// "new-link-target".
std::optional<DirectorScene> built(const QList<DirectorScene>& scenes, const QStringList& slotNames)
{
    for (const DirectorScene& scene : scenes)
        if (scene.slotNames == slotNames)
            return scene;
    return std::nullopt;
}

QCoro::Task<void> play(DirectorStage& stage, const DirectorScene& scene, DemoSettings& demo)
{
    DirectorConsole::print(u"scene "_qs + scene.slotNames.join(u", "_qs));
    co_await demo.reset(stage);
    // `written` grows over the whole run, so the scene's share is a difference. With 7 before and
    // 8 after, a scene of two slots made 1 and fails in strict mode.
    const qsizetype before = stage.written.size();
    try {
        co_await scene.body(stage);
        const qsizetype made = stage.written.size() - before;
        if (stage.environment.strict() && made < scene.slotNames.size())
            throw DirectorFailure(u"wrote %1 of %2 pictures"_qs.arg(made).arg(scene.slotNames.size()));
    } catch (const Error& failure) {
        // All slots of the scene count as failed, even when one was written before the error. The
        // error ends this scene only, and the run goes on.
        stage.failed += scene.slotNames;
        DirectorConsole::print(u"  FAILED: "_qs + failure.description());
    } catch (const std::exception& failure) {
        stage.failed += scene.slotNames;
        DirectorConsole::print(u"  FAILED: "_qs + QString::fromUtf8(failure.what()));
    }
}

// Both objects are taken by value, so they live in the coroutine's frame across every wait, long
// after the caller has returned.
QCoro::Task<void> run(std::unique_ptr<DirectorStage> owned, std::unique_ptr<DemoSettings> demo)
{
    DirectorStage& stage = *owned;
    DirectorConsole::print(u"screenshot run: language %1, output %2"_qs.arg(
        stage.environment.language(), stage.environment.outputFolder().value_or(QString())));
    // Both must exist, since scenes use the tabs as well as the window.
    const bool ready = co_await DirectorWaits::until(windowLimit, [&] { return stage.tabs() && stage.mainWindow(); });
    if (!ready) {
        DirectorConsole::print(u"no main window; giving up"_qs);
        finish(stage, 3);
        co_return;
    }
    co_await DirectorWaits::pause(1.5);
    // A fixed place keeps hover effects from depending on where the mouse was left.
    QCursor::setPos(4, 450);
    const QList<DirectorScene> scenes = ScreenshotDirector::scenes();
    // The catalogue sets the order; slots that the environment filters out are passed over without
    // a printed line.
    for (const QStringList& slotNames : ScreenshotDirector::catalogue()) {
        if (!stage.environment.passes(slotNames))
            continue;
        if (const auto scene = built(scenes, slotNames))
            co_await play(stage, *scene, *demo);
        else
            // Counts neither as written nor as failed: its subsystem is not in the program yet.
            DirectorConsole::print(u"scene %1: not built"_qs.arg(slotNames.join(u", "_qs)));
    }
    co_await demo->reset(stage);
    DirectorConsole::print(summaryLine(stage.written.size(), stage.failed));
    // Scenes that are not built leave the status alone; one failed slot is enough for 3.
    finish(stage, stage.failed.isEmpty() ? 0 : 3);
}

} // namespace

std::optional<QString> ScreenshotDirector::refusal(const DirectorEnvironment& environment)
{
    if (!environment.outputFolder())
        return std::nullopt;
    return environment.refusal(QDir::homePath());
}

void ScreenshotDirector::startIfAsked(std::function<TabsModel*()> tabs, std::function<QWidget*()> mainWindow)
{
    DirectorEnvironment environment = DirectorEnvironment::ofProcess();
    const auto output = environment.outputFolder();
    if (!output)
        return;
    // A folder that cannot be made shows as pictures that cannot be written.
    QDir().mkpath(*output);
    // Worked out before the environment is moved into the stage, after which it must not be read
    // here.
    const QString demo = environment.demo(StateFolder::path());
    auto stage = std::make_unique<DirectorStage>(
        DirectorStage {std::move(tabs), std::move(mainWindow), std::move(environment), demo, {}, {}});
    auto settings = std::make_unique<DemoSettings>(demo, AppSettings::shared(), ConnectionStore::shared());
    // The coroutine starts at once and returns here at its first suspension. Dropping its Task
    // does not stop it; the event loop carries it on.
    run(std::move(stage), std::move(settings));
}

const QList<QStringList>& ScreenshotDirector::catalogue()
{
    // Each inner list is one scene, and two names mean one scene that makes two pictures. Built on
    // first use and kept, so the returned reference stays valid.
    static const QList<QStringList> slotNames {
        {u"hero"_qs},
        {u"help-panels"_qs},
        {u"help-cursor-selection"_qs},
        {u"help-fkeys"_qs},
        {u"help-palette"_qs},
        {u"help-tabs"_qs},
        {u"help-settings"_qs},
        {u"help-navigation"_qs},
        {u"help-links"_qs, u"new-link-target"_qs},
        {u"help-quick-filter"_qs, u"new-quick-filter"_qs},
        {u"help-select-pattern"_qs, u"new-select-pattern"_qs},
        {u"help-columns"_qs},
        {u"help-thumbnails"_qs, u"new-thumbnails"_qs},
        {u"help-sizes"_qs},
        {u"help-copy"_qs},
        {u"help-overwrite"_qs},
        {u"help-operations"_qs},
        {u"help-new-folder-rename"_qs},
        {u"help-delete"_qs},
        {u"new-archive-delete"_qs},
        {u"help-archives"_qs},
        {u"help-preview"_qs},
        {u"help-zoom"_qs},
        {u"help-syntax"_qs},
        {u"help-find-in-preview"_qs},
        {u"help-editing"_qs},
        {u"help-sqlite-viewer"_qs},
        {u"help-find-files"_qs},
        {u"help-rar"_qs},
        {u"help-sftp"_qs},
        {u"help-root-mode"_qs},
        {u"help-git"_qs},
        {u"help-diff"_qs},
        {u"help-terminal"_qs, u"new-terminal-split"_qs},
        {u"help-sql"_qs},
        {u"help-open-with"_qs},
        {u"help-image-conversion"_qs},
        {u"help-pdf-compression"_qs},
        {u"help-quick-access"_qs},
        {u"help-context-menu"_qs},
        {u"help-eject"_qs},
        {u"help-appearance"_qs},
        {u"help-session"_qs},
        {u"help-updates"_qs},
    };
    return slotNames;
}

QList<DirectorScene> ScreenshotDirector::scenes()
{
    return panelScenes();
}

} // namespace quon
