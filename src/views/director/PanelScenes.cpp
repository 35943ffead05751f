/*
 * Plays the scenes that show file panels. Each one sends the selected tab's panels to folders of
 * the demo, sets what the picture needs, pauses and then shoots its slot. The steps are awaited
 * one after another, so a panel's view state is set once its navigation has arrived or its wait
 * has run out. Failures leave a scene as exceptions for the player of the scene list to catch.
 */
#include "views/director/DirectorScene.h"

#include "model/panel/PanelModel.h"
#include "model/program/TabsModel.h"
#include "model/tab/AppModel.h"
#include "model/tab/TerminalPanes.h"
#include "views/director/DirectorPictures.h"
#include "views/director/DirectorStage.h"
#include "views/director/DirectorWaits.h"
#include "views/director/PanelDrivers.h"

#include <QPointer>

namespace quon {

namespace {

using DirectorWaits::pause;
using PanelDrivers::gitSettled;
using PanelDrivers::go;

// Plain joining: `path` starts with a slash, or is empty for the demo folder itself.
VirtualPath demoPlace(const DirectorStage& stage, const QString& path)
{
    return VirtualPath(stage.demo + path);
}

QCoro::Task<void> hero(DirectorStage& stage)
{
    AppModel& tab = stage.requireTabs().selected();
    PanelModel& left = tab.left();
    PanelModel& right = tab.right();
    co_await go(stage, right, demoPlace(stage, u"/photos"_qs), u"lake-dusk.jpg"_qs);
    right.setShowsThumbnails(true);
    co_await go(stage, left, demoPlace(stage, u"/orion/src"_qs), u"server.ts"_qs);
    // Comes after go(), because a panel that has no repository yet would count as settled at once.
    co_await gitSettled(stage, left);
    // Looked up afresh, since other code runs while the coroutine waits.
    AppModel& selected = stage.requireTabs().selected();
    selected.setActiveIsLeft(true);
    selected.showPreview(left);
    // Nothing here awaits the preview or the thumbnails, so this fixed pause is the time they get
    // before the picture.
    co_await pause(2.5);
    co_await DirectorPictures::shoot(stage, u"hero"_qs, PictureArea::mainWindow);
}

QCoro::Task<void> panels(DirectorStage& stage)
{
    AppModel& tab = stage.requireTabs().selected();
    co_await go(stage, tab.right(), demoPlace(stage, QString()), u"photos"_qs);
    co_await go(stage, tab.left(), demoPlace(stage, u"/orion"_qs), u"README.md"_qs);
    co_await gitSettled(stage, tab.left());
    co_await pause(0.9);
    co_await DirectorPictures::shoot(stage, u"help-panels"_qs, PictureArea::mainWindow);
}

QCoro::Task<void> cursorAndMarks(DirectorStage& stage)
{
    AppModel& tab = stage.requireTabs().selected();
    PanelModel& left = tab.left();
    co_await go(stage, tab.right(), demoPlace(stage, u"/incoming"_qs));
    co_await go(stage, left, demoPlace(stage, u"/photos"_qs), u"night-ridge.jpg"_qs);
    // Exact names only: a picture missing from the demo is passed over.
    for (const QString& name : {u"alpine-dawn.jpg"_qs, u"glacier.png"_qs, u"lake-dusk.jpg"_qs}) {
        // Read again for each name, so a row number never comes from the list as it was before an
        // earlier mark.
        const auto& entries = left.entries();
        const auto found
            = std::find_if(entries.begin(), entries.end(), [&](const FileEntry& entry) { return entry.name == name; });
        // The distance from the start is the row: the third entry gives 2. The call toggles, so it
        // relies on the picture being unmarked when the scene starts.
        if (found != entries.end())
            left.toggleMark(int(found - entries.begin()));
    }
    co_await pause(0.9);
    co_await DirectorPictures::shoot(stage, u"help-cursor-selection"_qs, PictureArea::mainWindow);
}

// The comparison folder beside the sources, with the command palette open.
QCoro::Task<void> openPalette(DirectorStage& stage)
{
    AppModel& tab = stage.requireTabs().selected();
    co_await go(stage, tab.right(), demoPlace(stage, u"/compare"_qs));
    co_await go(stage, tab.left(), demoPlace(stage, u"/orion/src"_qs), u"server.ts"_qs);
    // Opened last, over panels that are already in place. It stays open on return, and both
    // callers picture it that way.
    stage.requireTabs().selected().setPaletteVisible(true);
}

QCoro::Task<void> functionKeys(DirectorStage& stage)
{
    co_await openPalette(stage);
    co_await pause(1.2);
    co_await DirectorPictures::shoot(stage, u"help-fkeys"_qs, PictureArea::mainWindow);
}

QCoro::Task<void> palette(DirectorStage& stage)
{
    co_await openPalette(stage);
    // The palette's field needs the focus by the time type() runs; without a focused text field
    // the word is not typed and the scene still goes on.
    co_await pause(1.0);
    PanelDrivers::type(u"preview"_qs);
    co_await pause(0.8);
    co_await DirectorPictures::shoot(stage, u"help-palette"_qs, PictureArea::mainWindow);
}

QCoro::Task<void> windowTabs(DirectorStage& stage)
{
    AppModel& first = stage.requireTabs().selected();
    co_await go(stage, first.right(), demoPlace(stage, u"/photos"_qs), u"fjord.jpg"_qs);
    first.right().setShowsThumbnails(true);
    co_await go(stage, first.left(), demoPlace(stage, u"/photos"_qs), u"fjord.jpg"_qs);
    TabsModel& tabs = stage.requireTabs();
    // The id is kept because the selection moves on to other tabs before this one is needed again.
    const QUuid pictured = tabs.selected().id();

    tabs.newTab(AppMode::files);
    // The new tab is the selected one now, so `first` and `second` are different tabs from here
    // on.
    AppModel& second = tabs.selected();
    co_await go(stage, second.left(), demoPlace(stage, u"/orion"_qs), u"README.md"_qs);
    // The copied state had the grid on.
    second.right().setShowsThumbnails(false);
    co_await go(stage, second.right(), demoPlace(stage, u"/orion/docs"_qs));

    stage.requireTabs().newTab(AppMode::sql);
    co_await pause(0.5);

    stage.requireTabs().select(pictured);
    AppModel* shown = stage.requireTabs().tab(pictured);
    // Fails in every mode, since the remaining steps have no tab to work on.
    if (!shown)
        throw DirectorFailure(u"the first tab is gone"_qs);
    co_await go(stage, shown->left(), demoPlace(stage, u"/orion/src"_qs), u"server.ts"_qs);
    // The left panel is in its folder and active before the terminal is launched.
    shown->setActiveIsLeft(true);
    stage.requireTabs().openTerminal(shown->terminals().launchHere());
    co_await pause(1.5);

    // Selected once more, so the picture shows this tab whatever opening the terminal did to the
    // selection.
    stage.requireTabs().select(pictured);
    co_await pause(1.5);
    co_await DirectorPictures::shoot(stage, u"help-tabs"_qs, PictureArea::mainWindow);
}

} // namespace

// The director finds a scene by its slot names, which must equal an entry of its catalogue, names
// and order alike. The order of this list does not decide the play order.
QList<DirectorScene> panelScenes()
{
    return {
        {{u"hero"_qs}, hero},
        {{u"help-panels"_qs}, panels},
        {{u"help-cursor-selection"_qs}, cursorAndMarks},
        {{u"help-fkeys"_qs}, functionKeys},
        {{u"help-palette"_qs}, palette},
        {{u"help-tabs"_qs}, windowTabs},
    };
}

} // namespace quon
