/*
 * Stands in for the tabs model in tests of the tab strip. Selecting, opening, closing and moving
 * tabs change the list and selection and then emit changed(), while the other requests are only
 * logged or counted. Tests read the public fields to see what was asked and what came of it. The
 * selection is held as an id, not an index, so it survives moves and insertions.
 */
#pragma once

#include "model/chrome/TabList.h"

#include <QStringList>

namespace quon::test {

// The tabs of a window as the strip sees them, kept in memory, with a log of
// what was asked of them. Closing, moving and new tabs follow the tabs
// model's rules: the only tab stays, a moved tab takes the target's place.
class FakeTabs final : public TabList {
public:
    // The arguments of one dropFiles() call.
    struct Drop {
        QStringList paths;
        QUuid tab;
        bool forceCopy = false;
        bool forceMove = false;
    };

    // Tabs of the given modes, titled "one", "two", ...; the first selected.
    explicit FakeTabs(QList<AppMode> modes = {AppMode::files})
    {
        static const char* names[]
            = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve"};
        // Titles repeat after twelve tabs: the thirteenth is "one" again.
        for (qsizetype i = 0; i < modes.size(); ++i)
            list.append(Tab {QUuid::createUuid(), modes[i], QString::fromLatin1(names[i % 12]), false, false});
        // Needs at least one mode, as there is no first tab in an empty list.
        selection = list.first().id;
    }

    QList<Tab> tabs() const override { return list; }
    QUuid selectedID() const override { return selection; }
    void select(const QUuid& id) override
    {
        // Selecting the selected tab again, or an id that names no tab, emits nothing.
        if (id == selection || !tab(id))
            return;
        selection = id;
        emit changed();
    }
    void newTab(std::optional<AppMode> mode) override
    {
        // Logged as asked, so a test can tell "no mode given" from the mode the tab then takes
        // over from the selected one.
        opened.append(mode);
        const Tab made {QUuid::createUuid(), mode.value_or(selected()->mode), QStringLiteral("new"), false, false};
        // The place is right of the selected tab, so it must be found before the selection moves
        // to the new one.
        list.insert(indexOf(selection) + 1, made);
        selection = made.id;
        emit changed();
    }
    bool close(const QUuid& id, bool confirmed) override
    {
        // Logged before the checks, so refused requests count too. The confirmed flag is recorded
        // but decides nothing here.
        closeRequests.append({id, confirmed});
        const qsizetype index = indexOf(id);
        if (list.size() < 2 || index < 0)
            return false;
        list.removeAt(index);
        // After the removal, index is the right neighbour. Of three tabs, closing the selected
        // second selects the old third; closing the selected third gives min(2, 1) = 1, its left
        // neighbour.
        if (selection == id)
            selection = list[std::min(index, list.size() - 1)].id;
        emit changed();
        return true;
    }
    void closeOthers(const QUuid& id) override { othersClosed.append(id); }
    void closeSelected() override { ++closedSelected; }
    void selectNeighbour(int offset) override
    {
        const qsizetype count = list.size();
        // Adding count keeps the sum from going negative for a step left: from the first of three,
        // (0 - 1 + 3) % 3 = 2, the last.
        select(list[(indexOf(selection) + offset + count) % count].id);
    }
    void showTab(AppMode mode) override { shown.append(mode); }
    void move(const QUuid& id, const QUuid& target) override
    {
        const qsizetype from = indexOf(id), to = indexOf(target);
        if (id == target || from < 0 || to < 0)
            return;
        // The target's index is taken before the move, so a tab moved right lands after the target
        // and one moved left before it.
        list.move(from, to);
        emit changed();
    }
    void dropFiles(const QStringList& paths, const QUuid& id, bool forceCopy, bool forceMove) override
    {
        drops.append({paths, id, forceCopy, forceMove});
    }
    void toggleRoot() override { ++rootToggles; }
    void quit() override { ++quits; }

    // Test-side changes.
    void update(int index, const std::function<void(Tab&)>& change)
    {
        // The index is not checked, and changed() follows even if the change did nothing.
        change(list[index]);
        emit changed();
    }
    qsizetype indexOf(const QUuid& id) const
    {
        for (qsizetype i = 0; i < list.size(); ++i)
            if (list[i].id == id)
                return i;
        return -1;
    }
    // The titles in strip order, "two one three".
    std::string order() const
    {
        QStringList titles;
        for (const Tab& tab : list)
            titles.append(tab.title);
        return titles.join(u' ').toStdString();
    }

    // Changing this or the selection directly emits no changed(); update() does.
    QList<Tab> list;
    QUuid selection;
    QList<std::optional<AppMode>> opened;
    QList<std::pair<QUuid, bool>> closeRequests;
    QList<QUuid> othersClosed;
    QList<Drop> drops;
    QList<AppMode> shown;
    int closedSelected = 0;
    int rootToggles = 0;
    int quits = 0;
};

} // namespace quon::test
