/*
 * Builds a tab's whole content and keeps it in step with the tab's model. An outer stack switches
 * between file panels, terminals and SQL; inside the files page a second stack switches between
 * the two panels and one preview that covers the window. Signals of the model, its panels and the
 * settings lead to placePreviews() and showContent(), which work out the state afresh rather than
 * track single changes. User actions go the other way, through callbacks bound to one panel. The
 * constructor's order counts: panels come before previews, and both before the first placement.
 */
#include "views/window/DualPanelView.h"

#include "model/filelist/PanelActions.h"
#include "model/git/DiffSession.h"
#include "model/panel/PanelModel.h"
#include "model/settings/AppSettings.h"
#include "model/settings/Theme.h"
#include "model/tab/AppModel.h"
#include "model/tab/CommandTable.h"
#include "model/tab/DesktopActions.h"
#include "model/tab/QuickAccessPlaces.h"
#include "model/tab/TabDiff.h"
#include "model/tab/TabGit.h"
#include "model/tab/TerminalPanes.h"
#include "views/chrome/TabDialogs.h"
#include "views/chrome/TabModals.h"
#include "views/git/DiffWindow.h"
#include "views/remote/RemoteDialogs.h"
#include "views/sql/SQLModeView.h"
#include "views/terminal/TerminalPanesView.h"
#include "views/window/NewFolderSheet.h"
#include "views/window/PanelMenus.h"
#include "views/window/PanelView.h"
#include "views/window/PathHeader.h"
#include "views/window/PreviewPane.h"
#include "widgets/PaneEnvironment.h"
#include "widgets/PaneSplit.h"

#include <QApplication>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace quon {

namespace {

// The new-folder sheet for the tab's request; closing it in any way ends the request.
TabModals::Kind newFolderDialog(AppModel& tab)
{
    // The first function names the pending request by its id, or gives nothing when there is none.
    // The second reads the request without a check, so it may run only while one is pending.
    return {
        [&tab]() -> std::optional<QString> {
            return tab.newFolder() ? std::optional<QString>(tab.newFolder()->id.toString()) : std::nullopt;
        },
        [&tab](QWidget* parent) -> QDialog* {
            // A copy, because ending the request clears the tab's own one. The folder's parent is
            // captured too, so the name is created where the sheet was asked for even if the panel
            // has moved on.
            const NewFolderRequest request = *tab.newFolder();
            auto* sheet = new NewFolderSheet(
                request.parent, request.taken,
                [&tab, parent = request.parent](const QString& name) { tab.createFolder(name, parent); }, parent);
            QObject::connect(sheet, &QDialog::finished, &tab, [&tab] { tab.setNewFolder(std::nullopt); });
            return sheet;
        },
    };
}

} // namespace

// Wires dialogs, panels, previews and content in that order. Each state that follows a signal is
// also applied once by hand, since a signal tells only of later changes.
DualPanelView::DualPanelView(AppModel& model, bool isActive, AppSettings& settings, QWidget* parent)
    : QWidget(parent), m_model(model), m_settings(settings), m_isActive(isActive), m_modals(new TabModals(*this, this))
{
    TabDialogs::install(*m_modals, model);
    RemoteDialogs::install(*m_modals, model);
    SQLModeView::installDialogs(*m_modals, model);
    m_modals->add(newFolderDialog(model));
    model.diffs().open = [](DiffRunner::Mode mode, const QString& left, const QString& right) {
        DiffWindows::show(new DiffSession(mode, left, right));
    };
    m_modals->setActive(isActive);
    // The panels must exist before makePreview(), which captures them to give the keyboard back to
    // their lists.
    m_left = new PanelView(model.left(), PanelSide::left, actions(model.left(), true), settings, git(model.left()));
    m_right
        = new PanelView(model.right(), PanelSide::right, actions(model.right(), false), settings, git(model.right()));
    for (const auto& [view, isLeft] : {std::pair {m_left, true}, std::pair {m_right, false}}) {
        const AppSettings::PaneKind kind
            = isLeft ? AppSettings::PaneKind::filesLeft : AppSettings::PaneKind::filesRight;
        PaneEnvironment::setPaneKind(view, kind);
        PaneEnvironment::setPaneBackground(view, settings.paneBackground(kind));
        // The init capture makes a plain copy, as C++17 lambdas can't capture a structured binding
        // by name.
        connect(view, &PanelView::tapped, this, [this, isLeft = isLeft] { m_model.setActiveIsLeft(isLeft); });
        PanelModel* panel = isLeft ? &model.left() : &model.right();
        connect(&view->header(), &PathHeader::openInFileManager, this,
            [this, panel] { m_model.desktop().openFolder(*panel); });
        // The entries are asked for through a function, so they reflect the settings at the time
        // of the call and not those of now.
        view->header().setQuickAccess(
            [this, panel] { return m_model.quickAccess().entries(*panel, m_settings.quickAccess()); });
    }
    // Uses the preview panes, which are made further down, so it is only connected here and must
    // not be called before they exist.
    const auto paneColours = [this, &settings] {
        PaneEnvironment::setPaneBackground(m_left, settings.paneBackground(AppSettings::PaneKind::filesLeft));
        PaneEnvironment::setPaneBackground(m_right, settings.paneBackground(AppSettings::PaneKind::filesRight));
        PaneEnvironment::setPaneBackground(m_leftPreview, settings.paneBackground(AppSettings::PaneKind::previewLeft));
        PaneEnvironment::setPaneBackground(
            m_rightPreview, settings.paneBackground(AppSettings::PaneKind::previewRight));
        // The previews' views take their colour when the pane draws them again.
        m_leftPreview->refresh();
        m_rightPreview->refresh();
    };
    connect(&settings, &AppSettings::paneBackgroundsChanged, this, paneColours);
    connect(&settings, &AppSettings::appearanceIsDarkChanged, this, paneColours);
    const auto activeSide = [this] {
        m_left->setActive(m_model.activeIsLeft());
        m_right->setActive(!m_model.activeIsLeft());
    };
    connect(&model, &AppModel::activeIsLeftChanged, this, activeSide);
    activeSide();
    // Each panel reports its own moves, whether or not it is the active one.
    for (PanelModel* panel : {&model.left(), &model.right()})
        connect(panel, &PanelModel::changed, this, [this, panel](PanelModel::Changes changes) {
            if (changes & PanelModel::locationChanged)
                followLocation(*panel);
        });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_content = new QStackedWidget;
    m_files = new QStackedWidget;
    // The split is page 0 of this stack; placePreviews() goes back to it by that index.
    m_files->addWidget(
        new PaneSplit(Qt::Horizontal, 0.5, 200, QStringLiteral("split.panels"), m_left, m_right, settings.defaults()));
    // An empty page whose layout holds at most one preview, the one that covers the window.
    m_windowHolder = new QWidget;
    auto* windowLayout = new QVBoxLayout(m_windowHolder);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    m_files->addWidget(m_windowHolder);
    m_content->addWidget(m_files);
    column->addWidget(m_content);
    m_leftPreview = makePreview(model.left(), true);
    m_rightPreview = makePreview(model.right(), false);
    // Other changes of a preview leave its place alone, so only viewChanged leads to a new
    // placement.
    for (PanelModel* panel : {&model.left(), &model.right()})
        connect(&panel->preview(), &PanelPreview::changed, this, [this](PanelPreview::Changes changes) {
            if (changes & PanelPreview::viewChanged)
                placePreviews();
        });
    connect(&settings, &AppSettings::previewFullWindowChanged, this, &DualPanelView::placePreviews);
    // The active side matters to placement because it decides which preview wins the window when
    // both ask for it.
    connect(&model, &AppModel::activeIsLeftChanged, this, &DualPanelView::placePreviews);
    placePreviews();
    connect(&model, &AppModel::modeChanged, this, &DualPanelView::showContent);
    connect(&model.terminals(), &TerminalPanes::terminalsChanged, this, &DualPanelView::showContent);
    showContent();
}

// Makes the preview of one side, hidden and not yet placed. The view owns it at first;
// placePreviews() later moves it into a panel or the window page.
PreviewPane* DualPanelView::makePreview(PanelModel& panel, bool isLeft)
{
    AppModel* tab = &m_model;
    PanelModel* p = &panel;
    PanelView* view = isLeft ? m_left : m_right;
    // The three callbacks toggle the full window, toggle docking, and return the keyboard to the
    // file list of the preview's own side.
    auto* pane = new PreviewPane(panel,
        {[tab, p] { tab->toggleFullWindowPreview(*p); }, [tab, p] { tab->toggleDockedPreview(*p); },
            [view] { view->list()->setFocus(Qt::OtherFocusReason); }},
        this);
    // A preview is a pane of its own side wherever it shows, docked in the other panel's place included.
    const AppSettings::PaneKind kind
        = isLeft ? AppSettings::PaneKind::previewLeft : AppSettings::PaneKind::previewRight;
    PaneEnvironment::setPaneKind(pane, kind);
    PaneEnvironment::setPaneBackground(pane, m_settings.paneBackground(kind));
    // Without this the pane would appear with its parent at no particular place, as Qt shows
    // children that were not hidden explicitly.
    pane->hide();
    return pane;
}

bool DualPanelView::showsWindowPreview() const
{
    return m_files->currentWidget() == m_windowHolder;
}

// Puts both previews where their models want them: in their own panel, docked in the other, over
// the window, or hidden. It first works out the wanted layout, stops if that is already in place,
// then empties all the places and fills them again.
void DualPanelView::placePreviews()
{
    // A hidden preview counts as -1, whatever placement it remembers, so it matches none of the
    // cases below.
    const auto placement
        = [](const PanelModel& panel) { return panel.preview().visible() ? int(panel.preview().placement()) : -1; };
    const int window = int(PreviewPlacement::window);
    // Example: both previews ask for the window and the right panel is active. leftFirst is false,
    // right equals window, and windowSide becomes 1. Had only the left one asked, the second test
    // would give 0; with neither asking it is -1.
    const bool leftFirst = m_model.activeIsLeft();
    const int left = placement(m_model.left());
    const int right = placement(m_model.right());
    // One preview covers the window: the active panel's when both ask for it.
    const int windowSide = (leftFirst ? left : right) == window ? (leftFirst ? 0 : 1)
        : (leftFirst ? right : left) == window                  ? (leftFirst ? 1 : 0)
                                                                : -1;
    const QList<int> placed {left, right, windowSide};
    // Moving panes disturbs focus and layout, so the same three values as last time end it here. A
    // change of active side alone passes only if it changes windowSide, as when both previews want
    // the window.
    if (placed == m_placed)
        return;
    m_placed = placed;
    // Noted before anything moves, since hiding or reparenting a pane can drop the focus.
    QWidget* focus = QApplication::focusWidget();
    // All places are emptied before one is filled. Done panel by panel, clearing the second could
    // throw out a pane just docked there by the first.
    for (PanelView* view : {m_left, m_right}) {
        view->setPreview(nullptr);
        view->setDocked(nullptr);
    }
    // takeAt() hands over the layout item but not the widget, so the item is deleted here while
    // the pane stays alive, hidden, for its next place.
    if (QLayoutItem* item = m_windowHolder->layout()->takeAt(0)) {
        item->widget()->hide();
        delete item;
    }
    // Each row pairs a preview with its own panel, the opposite panel and its wanted placement, so
    // one body serves both sides.
    for (const auto& [pane, own, other, where] :
        {std::tuple {m_leftPreview, m_left, m_right, left}, std::tuple {m_rightPreview, m_right, m_left, right}}) {
        if (where == int(PreviewPlacement::pane)) {
            own->setPreview(pane);
        } else if (where == int(PreviewPlacement::otherPanel)) {
            other->setDocked(pane);
        } else if (where == window && pane == (windowSide == 0 ? m_leftPreview : m_rightPreview)) {
            // Only the winner gets here. A preview that wanted the window and lost falls through
            // to the last branch and is hidden.
            m_windowHolder->layout()->addWidget(pane);
            pane->show();
        } else {
            pane->hide();
        }
    }
    m_files->setCurrentWidget(windowSide >= 0 ? m_windowHolder : m_files->widget(0));
    // A pane that moved took the keyboard along; it goes back where it was when that still shows.
    if (focus && focus->isVisible())
        focus->setFocus(Qt::OtherFocusReason);
}

// Picks the page for the tab's mode. The terminal and SQL views are made the first time they are
// needed and then kept in the stack, so switching modes keeps their state.
void DualPanelView::showContent()
{
    // A terminal tab whose last pane is gone shows the file panels.
    const bool terminal = m_model.mode() == AppMode::terminal && !m_model.terminals().terminals().isEmpty();
    if (terminal && !m_terminals) {
        m_terminals = new TerminalPanesView(m_model);
        m_content->addWidget(m_terminals);
    }
    const bool sql = m_model.mode() == AppMode::sql;
    if (sql && !m_sql) {
        m_sql = new SQLModeView(m_model, m_settings);
        m_content->addWidget(m_sql);
    }
    // The cast gives the inner choice a common type, as SQLModeView and QStackedWidget pointers
    // don't convert to each other. With both flags false the files show.
    m_content->setCurrentWidget(terminal ? m_terminals : sql ? static_cast<QWidget*>(m_sql) : m_files);
}

void DualPanelView::setActive(bool active)
{
    m_isActive = active;
    m_modals->setActive(active);
}

// Passes a panel's new folder on to the tab, but only for local locations; archives and hosts are
// left out.
void DualPanelView::followLocation(PanelModel& panel)
{
    if (panel.location().isLocal())
        m_model.noteLocalPlace(panel.location().real, panel);
}

void DualPanelView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A widget is shown again whenever its tab or window comes back, but the tab is started on the
    // first show at most, and not at all if it already has a current terminal.
    if (m_appeared)
        return;
    m_appeared = true;
    if (!m_model.terminals().current())
        m_model.start();
}

void DualPanelView::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Theme::window().resolve(palette()));
}

GitBar::Actions DualPanelView::git(PanelModel& panel)
{
    // Guarded pointers: a callback that runs after the tab or the panel is gone does nothing.
    const QPointer<AppModel> tab(&m_model);
    const QPointer<PanelModel> p(&panel);
    return {
        [tab, p](GitAction action) {
            if (tab && p)
                tab->git().runGit(action, *p);
        },
        [tab, p](bool trusted) {
            if (tab && p)
                tab->git().setRepositoryTrusted(trusted, *p);
        },
    };
}

// Builds what one file list can do. PanelActions supplies the base, and the fields set here tie
// the rest to the tab, mostly through the command table.
FileTableActions DualPanelView::actions(PanelModel& panel, bool isLeft)
{
    FileTableActions actions = PanelActions::make(panel, m_settings, isLeft ? PanelSide::left : PanelSide::right);
    AppModel* tab = &m_model;
    PanelModel* p = &panel;
    // The list's keys run the table's commands for this list's panel, under the
    // same rule as their menu items: a disabled one beeps.
    const auto command = [tab, p](const QString& id) { return [tab, p, id] { CommandTable::run(id, *tab, *p); }; };
    actions.togglePreview = command(u"ui.preview"_qs);
    actions.toggleRawPreview = command(u"ui.preview.raw"_qs);
    actions.toggleDockedPreview = command(u"ui.preview.docked"_qs);
    // For the left list this makes the right side active, while focusGained below makes the left
    // one active.
    actions.switchPanel = [tab, isLeft] { tab->setActiveIsLeft(!isLeft); };
    actions.copy = command(u"ui.copy"_qs);
    actions.move = command(u"ui.move"_qs);
    actions.deleteItems = command(u"ui.delete"_qs);
    actions.deletePermanently = command(u"ui.deletePermanently"_qs);
    actions.newFolder = command(u"ui.mkdir"_qs);
    actions.openExternally = command(u"editor.open"_qs);
    actions.copyPaths = command(u"ui.copyPaths"_qs);
    // The identifier depends on the argument, so the command is built and run at once, hence the
    // trailing call.
    actions.computeSize = [command](bool force) { command(force ? u"ui.size.again"_qs : u"ui.size"_qs)(); };
    actions.focusGained = [tab, isLeft] { tab->setActiveIsLeft(isLeft); };
    actions.rename = [tab, p](int row, const QString& name) { tab->rename(row, name, *p); };
    actions.changeFontSize = [tab](int step) { tab->changeFontSize(step); };
    // Zooming a preview that isn't showing is ignored.
    actions.zoomPreview = [p](const PreviewZoom& zoom) {
        if (p->preview().visible())
            p->preview().zoom(zoom);
    };
    actions.showPalette = command(u"ui.menu"_qs);
    // A drop on the list as a whole names no row; dropIntoRow passes the row so that the tab can
    // tell the target.
    actions.drop = [tab, p](const QStringList& paths, bool copy) { tab->drop(paths, *p, copy); };
    actions.dropIntoRow = [tab, p](const QStringList& paths, int row, bool copy) { tab->drop(paths, row, *p, copy); };
    actions.contextMenu = [tab, p](QMenu& menu, int row, const std::function<void()>& rename) {
        PanelMenus::fill(menu, *tab, *p, row, rename);
    };
    // Goes by the tab alone, with no panel given, unlike the commands bound above.
    actions.runCommand = [tab](const QString& id) { return tab->runCommand(id); };
    return actions;
}

} // namespace quon
