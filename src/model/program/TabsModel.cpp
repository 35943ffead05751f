/*
 * Keeps the window's tabs in order with one of them selected, and writes them to the settings as
 * they change. The constructor restores the saved tabs or makes one, so the list starts out with
 * at least one, which selected() relies on. New tabs pass through insert(), which hooks them up by
 * watch(), places them, selects them and saves. From then on a tab's own state changes come back
 * as save(), and changes that can alter its title go out as tabChanged.
 */
#include "model/program/TabsModel.h"

#include "core/base/ControlPictures.h"
#include "core/base/FileName.h"
#include "model/filelist/DropTarget.h"
#include "model/panel/PanelModel.h"
#include "model/settings/UserDefaults.h"
#include "model/tab/AppModel.h"
#include "model/tab/RemotePlaces.h"
#include "model/tab/TabTitle.h"
#include "model/tab/TerminalPanes.h"
#include "model/terminal/TerminalSession.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QPointer>
#include <QTimer>
#include <sys/stat.h>

namespace quon {

namespace {

const QString tabsKey = QStringLiteral("tabs");
const QString selectedKey = QStringLiteral("selectedTab");

// The saved tabs, or nothing when any one of them does not read.
QList<TabState> savedTabs(const UserDefaults& defaults)
{
    const auto stored = defaults.json(tabsKey);
    if (!stored || !stored->isArray())
        return {};
    QList<TabState> states;
    for (const QJsonValue& element : stored->toArray()) {
        auto state = TabState::fromJson(element);
        if (!state)
            return {};
        // A terminal tab has nothing to run after a restart: it comes back on its places.
        if (state->mode == AppMode::terminal)
            state->mode = AppMode::files;
        states.append(*state);
    }
    return states;
}

} // namespace

TabsModel::TabsModel(UserDefaults& defaults, AppSettings& settings, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_settings(settings)
{
    for (const TabState& state : savedTabs(defaults))
        m_tabs.append(make(state));
    // Reached when nothing was saved or the saved tabs did not read.
    if (m_tabs.isEmpty())
        m_tabs.append(make(TabState::legacy(settings, defaults)));
    // A missing or unreadable id parses to a null QUuid, and an id may name a tab that was not
    // stored; both select the first tab.
    const QUuid saved(defaults.text(selectedKey).value_or(QString()));
    m_selectedID = tab(saved) && !saved.isNull() ? saved : m_tabs.first()->id();
    // Hooked up only now, because a tab's state change triggers save(), which writes the whole
    // list and the selected id and needs both to be complete.
    for (AppModel* tab : std::as_const(m_tabs))
        watch(tab);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        save();
        terminateTerminals();
    });
}

TabsModel::~TabsModel() = default;

AppModel* TabsModel::make(const TabState& state)
{
    return new AppModel(state, &m_settings, this);
}

AppModel& TabsModel::selected() const
{
    AppModel* found = tab(m_selectedID);
    // The first tab stands in when the selected id matches none, so the list must not be empty
    // here.
    return found ? *found : *m_tabs.first();
}

AppModel* TabsModel::tab(const QUuid& id) const
{
    const int index = indexOf(id);
    return index < 0 ? nullptr : m_tabs[index];
}

int TabsModel::indexOf(const QUuid& id) const
{
    for (int i = 0; i < m_tabs.size(); ++i)
        if (m_tabs[i]->id() == id)
            return i;
    return -1;
}

void TabsModel::save()
{
    QJsonArray states;
    // Terminal tabs are left out. If one was selected, its id is still written and the next start
    // falls back to the first tab; if there were no others, the stored list is empty and the
    // constructor makes a tab anew.
    for (const AppModel* tab : std::as_const(m_tabs))
        if (tab->mode() != AppMode::terminal)
            states.append(tab->tabState().toJson());
    m_defaults.setJson(tabsKey, states);
    m_defaults.set(selectedKey, m_selectedID.toString(QUuid::WithoutBraces).toUpper());
}

void TabsModel::setSelectedID(const QUuid& id)
{
    // Neither checks that the tab exists nor saves: select() and insert() see to both.
    if (id == m_selectedID)
        return;
    m_selectedID = id;
    emit selectedIDChanged();
}

void TabsModel::select(const QUuid& id)
{
    if (id == m_selectedID || !tab(id))
        return;
    setSelectedID(id);
    save();
}

void TabsModel::selectNeighbour(int offset)
{
    const int index = indexOf(m_selectedID);
    const int count = int(m_tabs.size());
    if (count < 2 || index < 0)
        return;
    // The remainder in C++ keeps the sign, so the count is added and a second one taken: with 3
    // tabs, going -1 from index 0 gives -1, then 2, the last tab.
    select(m_tabs[((index + offset) % count + count) % count]->id());
}

void TabsModel::newTab(std::optional<AppMode> mode)
{
    const AppMode wanted = mode.value_or(selected().mode());
    if (!isAvailable(wanted))
        return;
    if (wanted == AppMode::terminal) {
        openTerminal(selected().terminals().launchHere());
        return;
    }
    TabState state = selected().tabState();
    // The rest of the state is copied, so the new tab opens on the selected one's places. The id
    // has to differ, since tab() returns the first match and would never reach the copy.
    state.id = QUuid::createUuid();
    state.mode = wanted;
    insert(make(state));
}

void TabsModel::showTab(AppMode mode)
{
    if (!isAvailable(mode))
        return;
    const int count = int(m_tabs.size());
    const int start = indexOf(m_selectedID) + 1;
    // The search begins after the selected tab and wraps round to it last: with 4 tabs and index 1
    // selected, it tries 2, 3, 0, 1. Repeated calls thus step through the tabs of one mode.
    for (int step = 0; step < count; ++step) {
        AppModel* candidate = m_tabs[(start + step) % count];
        if (candidate->mode() == mode) {
            select(candidate->id());
            return;
        }
    }
    newTab(mode);
}

void TabsModel::insert(AppModel* tab)
{
    watch(tab);
    const int index = indexOf(m_selectedID);
    // Goes in right after the selected tab. It must be in the list before its id is selected, or
    // listeners to selectedIDChanged would get the first tab from selected().
    m_tabs.insert(index < 0 ? m_tabs.size() : index + 1, tab);
    emit tabsChanged();
    setSelectedID(tab->id());
    save();
}

void TabsModel::watch(AppModel* tab)
{
    // The tab holds these callbacks, and they may be called while the model is being destroyed.
    // The QPointer is null once its QObject part goes, and the answer is then nothing or an empty
    // list.
    tab->stateChanged = [self = QPointer(this)] {
        if (self)
            self->save();
    };
    tab->tabCommands = [self = QPointer(this)] { return self ? self->commands() : QList<AppCommand>(); };
    tab->remotePlaces().everyTab = [self = QPointer(this)] {
        // Built at each call, so it has the tabs open at that moment.
        return self ? QList<const TabPanels*>(self->m_tabs.cbegin(), self->m_tabs.cend()) : QList<const TabPanels*>();
    };
    const auto changed = [this, tab] { emit tabChanged(tab); };
    connect(tab, &AppModel::activeIsLeftChanged, this, changed);
    connect(tab, &AppModel::modeChanged, this, changed);
    connect(tab, &AppModel::sqlChanged, this, changed);
    connect(tab, &AppModel::needsAttentionChanged, this, changed);
    for (PanelModel* panel : {&tab->left(), &tab->right()})
        connect(panel, &PanelModel::changed, this, [changed](PanelModel::Changes changes) {
            // Of a panel's changes only a new location can alter the title; the others would
            // refresh the tab for nothing.
            if (changes & PanelModel::locationChanged)
                changed();
        });
    watchTerminals(tab);
}

// With tabs A B C D, moving A onto C gives B C A D, and moving D onto B gives A D B C.
void TabsModel::move(const QUuid& id, const QUuid& target)
{
    const int from = indexOf(id);
    const int to = indexOf(target);
    if (id == target || from < 0 || to < 0)
        return;
    // The moved tab takes the target's place; the target gives way towards where it came from.
    m_tabs.move(from, to);
    emit tabsChanged();
    save();
}

void TabsModel::dropFiles(const QStringList& paths, const QUuid& onTab, bool forceCopy, bool forceMove)
{
    AppModel* target = tab(onTab);
    if (paths.isEmpty() || !target)
        return;
    // The tab comes to the front even when its mode takes no files and the drop ends below.
    select(onTab);
    if (target->mode() == AppMode::terminal) {
        if (TerminalSession* pane = target->terminals().current()) {
            pane->typePaths(paths);
            pane->focus();
        }
        return;
    }
    if (target->mode() != AppMode::files)
        return;
    PanelModel& panel = target->activePanel();
    // A forced copy wins over a forced move. With neither, files are moved only when the panel is
    // local and sameVolume() holds for them; a remote panel gets copies.
    bool copy = true;
    if (forceCopy)
        copy = true;
    else if (forceMove)
        copy = false;
    else
        copy = !(panel.location().isLocal() && DropTarget::sameVolume(paths, panel.location().real));
    target->drop(paths, panel, copy);
}

void TabsModel::openInLeftPanel(const QString& path)
{
    struct stat info { };
    // stat() follows links, so a link to a folder opens as that folder. A path that cannot be read
    // this way changes nothing.
    if (::stat(FileName::encode(path).constData(), &info) != 0)
        return;
    if (selected().mode() != AppMode::files)
        showTab(AppMode::files);
    // Read after showTab(), which may have selected another tab.
    AppModel& tab = selected();
    tab.start();
    if (S_ISDIR(info.st_mode)) {
        tab.left().navigate(VirtualPath(path), std::nullopt, false, false);
    } else {
        const qsizetype slash = path.lastIndexOf(u'/');
        // "/home/a/b.txt" opens "/home/a" with "b.txt". For "/b.txt" the slash is at 0 and left(0)
        // would be empty, hence the "/".
        const QString folder = slash <= 0 ? QStringLiteral("/") : path.left(slash);
        tab.left().navigate(VirtualPath(folder), path.mid(slash + 1), false, false);
    }
    tab.setActiveIsLeft(true);
}

QString TabsModel::title(const AppModel& tab)
{
    // Asked before the mode: a tab with a current terminal pane takes that pane's title.
    if (const TerminalSession* pane = tab.terminals().current())
        return pane->title();
    if (tab.mode() == AppMode::sql)
        return ControlPictures::shown(TabTitle::ofSQL(tab.sqlModel()));
    const PanelModel& panel = tab.activePanel();
    const QString path
        = panel.location().isRemote() ? panel.path() : TabTitle::abbreviatingHome(panel.path(), TabState::homeFolder());
    return ControlPictures::shown(path);
}

} // namespace quon
