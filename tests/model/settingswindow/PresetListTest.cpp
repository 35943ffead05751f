/*
 * Exercises StoredPresetList over a list in memory, and droppedAt(), which reorders plain lists.
 * The preset list reads and writes through the callbacks it is given, so the tests see each change
 * in stored and count it in writes. Changes that would leave the list as it was must not write.
 */
#include "model/settingswindow/PresetList.h"
#include "core/convert/ImagePreset.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

// A list kept in memory, counting its writes: each change writes the whole list once.
struct MemoryPresets {
    QList<ImagePreset> stored;
    int writes = 0;
    // The callbacks capture this, so a MemoryPresets must stay where it was built: in a copy they
    // would still read and write the first object.
    StoredPresetList<ImagePreset> list {[this] { return stored; },
        [this](const QList<ImagePreset>& presets) {
            stored = presets;
            ++writes;
        },
        [] {
            ImagePreset made;
            made.name = u"New Preset"_s;
            return made;
        },
        ImagePreset::defaults()};

    explicit MemoryPresets(const QStringList& names)
    {
        for (const QString& name : names) {
            ImagePreset preset;
            preset.name = name;
            stored << preset;
        }
    }
    QStringList names() const
    {
        QStringList out;
        for (const ImagePreset& preset : stored)
            out << preset.name;
        return out;
    }
    // The name must be in the list, since indexOf() gives -1 otherwise, which at() does not
    // accept. With repeated names the first one counts.
    QUuid idOf(const QString& name) const { return stored.at(names().indexOf(name)).id; }
};

TEST(PresetList, RemoveSelectsTheFollowerElseTheNewLastElseNothing)
{
    struct Case {
        QStringList names;
        QString removed;
        std::optional<QString> selected;
    } const cases[] = {
        {{u"a"_s, u"b"_s, u"c"_s}, u"b"_s, u"c"_s},
        {{u"a"_s, u"b"_s, u"c"_s}, u"c"_s, u"b"_s},
        {{u"a"_s}, u"a"_s, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed.toStdString());
        MemoryPresets presets(c.names);
        const std::optional<QUuid> next = presets.list.remove(presets.idOf(c.removed));
        EXPECT_FALSE(presets.names().contains(c.removed));
        // The follower's id is looked up after the removal, which works because the remaining
        // presets keep their ids.
        EXPECT_EQ(next, c.selected ? std::optional(presets.idOf(*c.selected)) : std::nullopt);
        EXPECT_EQ(presets.writes, 1);
    }
    // An id no longer listed changes nothing.
    MemoryPresets presets({u"a"_s});
    EXPECT_EQ(presets.list.remove(QUuid::createUuid()), std::nullopt);
    EXPECT_EQ(presets.writes, 0);
}

TEST(PresetList, MoveSwapsWithTheNeighbourAndStopsAtTheEnds)
{
    MemoryPresets presets({u"a"_s, u"b"_s, u"c"_s});
    presets.list.move(presets.idOf(u"a"_s), -1);
    presets.list.move(presets.idOf(u"c"_s), +1);
    // Both moves pointed past an end, so neither wrote.
    EXPECT_EQ(presets.writes, 0);
    presets.list.move(presets.idOf(u"a"_s), +1);
    EXPECT_EQ(presets.names(), QStringList({u"b"_s, u"a"_s, u"c"_s}));
    presets.list.move(presets.idOf(u"c"_s), -1);
    EXPECT_EQ(presets.names(), QStringList({u"b"_s, u"c"_s, u"a"_s}));
}

TEST(PresetList, AddAppendsAFreshPresetAndRestoreReplacesAll)
{
    MemoryPresets presets({u"a"_s, u"b"_s});
    const QUuid first = presets.list.add();
    const QUuid second = presets.list.add();
    EXPECT_NE(first, second);
    EXPECT_EQ(presets.names(), QStringList({u"a"_s, u"b"_s, u"New Preset"_s, u"New Preset"_s}));
    EXPECT_EQ(presets.stored.at(2).id, first);
    // Restoring returns the id of the first default, the row to select next.
    EXPECT_EQ(presets.list.restoreDefaults(), ImagePreset::defaults().first().id);
    EXPECT_EQ(presets.stored, ImagePreset::defaults());
}

// Rows dropped as a list view drops them: before what was at the destination.
TEST(PresetList, DropMovesTheSourcesBeforeTheDestination)
{
    struct Case {
        QList<int> sources;
        int destination;
        QString order;
    } const cases[] = {
        {{0}, 4, u"bcda"_s}, // to the end
        {{3}, 0, u"dabc"_s}, // to the start
        {{1}, 3, u"acbd"_s}, // one later
        {{2}, 1, u"acbd"_s}, // one earlier
        {{1}, 1, u"abcd"_s}, // onto itself
        {{1}, 2, u"abcd"_s}, // before its follower: no move
        {{0, 2}, 4, u"bdac"_s}, // several keep their order
    };
    // The destination is an index in the list before anything is taken out. Moving index 1 to 3
    // puts b before d and gives acbd, while moving it to 2 puts b before c, where it already is.
    // Sources 0 and 2 dropped at 4 leave b, d and then append a, c.
    for (const Case& c : cases) {
        const QList<QChar> dropped = droppedAt(QList<QChar> {u'a', u'b', u'c', u'd'}, c.sources, c.destination);
        EXPECT_EQ(QString(dropped.constData(), dropped.size()), c.order)
            << c.sources.first() << " to " << c.destination;
    }
    MemoryPresets presets({u"a"_s, u"b"_s});
    presets.list.drop({1}, 1);
    // Dropping a row onto itself keeps the order, so nothing is written.
    EXPECT_EQ(presets.writes, 0);
    presets.list.drop({1}, 0);
    EXPECT_EQ(presets.names(), QStringList({u"b"_s, u"a"_s}));
}

} // namespace
} // namespace quon
