#include "model/chrome/TabDrop.h"
#include "FakeTabs.h"
#include "support/TempDir.h"

#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

using namespace quon;
using quon::test::FakeTabs;

namespace {

std::unique_ptr<QMimeData> text(const QString& text)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return data;
}

std::unique_ptr<QMimeData> files(const QStringList& paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data->setUrls(urls);
    return data;
}

} // namespace

TEST(TabDropTest, EnteringAnotherTabMovesTheDraggedTabThere)
{
    FakeTabs tabs({AppMode::files, AppMode::sql, AppMode::terminal});
    const QUuid one = tabs.list[0].id, two = tabs.list[1].id, three = tabs.list[2].id;

    // The drag item is the id as text, which is what the target reads back.
    const std::unique_ptr<QMimeData> dragged(TabDrop::dragData(one));
    ASSERT_EQ(TabDrop::draggedTab(*dragged), one);

    TabDrop onTwo(tabs, two);
    EXPECT_EQ(onTwo.entered(*dragged), Qt::MoveAction);
    EXPECT_EQ(tabs.order(), "two one three");
    // Onto its own button, and the drop itself, change nothing more.
    TabDrop(tabs, one).entered(*dragged);
    EXPECT_TRUE(onTwo.dropped(*dragged, Qt::NoModifier));
    EXPECT_EQ(tabs.order(), "two one three");
    // Back onto its left neighbour: before it.
    TabDrop(tabs, two).entered(*dragged);
    EXPECT_EQ(tabs.order(), "one two three");
    TabDrop(tabs, three).entered(*dragged);
    EXPECT_EQ(tabs.order(), "two three one");
    EXPECT_EQ(tabs.selection, one);
    EXPECT_TRUE(tabs.drops.isEmpty());
}

TEST(TabDropTest, TextThatNamesNoTabIsTakenAndIgnored)
{
    FakeTabs tabs({AppMode::files, AppMode::sql});
    const QUuid target = tabs.list[1].id;
    const QString someone = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString first = tabs.list[0].id.toString(QUuid::WithoutBraces);
    const QString cases[] = {
        QStringLiteral("hello"),
        QString(),
        QStringLiteral("/home/ann/notes.txt"),
        someone, // a well-formed id of no tab
        u'{' + first + u'}', // a tab's id, but not as a tab drags it
        first + QStringLiteral(" and more"),
    };
    for (const QString& dragged : cases) {
        SCOPED_TRACE(dragged.toStdString());
        const auto data = text(dragged);
        TabDrop drop(tabs, target);
        EXPECT_TRUE(TabDrop::accepts(*data));
        drop.entered(*data);
        EXPECT_TRUE(drop.dropped(*data, Qt::ControlModifier));
        EXPECT_EQ(tabs.order(), "one two");
        EXPECT_EQ(tabs.selection, tabs.list[0].id);
        EXPECT_TRUE(tabs.drops.isEmpty());
    }
    // Lower-case ids, as other programs write them, still name the tab.
    const auto lower = text(first.toLower());
    TabDrop(tabs, target).entered(*lower);
    EXPECT_EQ(tabs.order(), "two one");
}

TEST(TabDropTest, FilesSelectTheTabOnEntryAndGoToItOnDrop)
{
    test::TempDir dir;
    const QStringList paths {dir.write(QStringLiteral("a.txt")), dir.mkdir(QStringLiteral("b c"))};
    FakeTabs tabs({AppMode::files, AppMode::files});
    const QUuid target = tabs.list[1].id;
    const auto data = files(paths);

    TabDrop drop(tabs, target);
    EXPECT_EQ(drop.entered(*data), Qt::CopyAction);
    EXPECT_EQ(tabs.selection, target); // before anything is dropped
    EXPECT_TRUE(tabs.drops.isEmpty());

    struct Case {
        Qt::KeyboardModifiers modifiers;
        bool forceCopy, forceMove;
    };
    const Case cases[] = {
        {Qt::NoModifier, false, false}, // the tab decides by the devices
        {Qt::ControlModifier, true, false}, {Qt::ShiftModifier, false, true},
        {Qt::ControlModifier | Qt::ShiftModifier, true, true}, // copy wins in the tab
    };
    for (const Case& c : cases) {
        tabs.drops.clear();
        EXPECT_TRUE(drop.dropped(*data, c.modifiers));
        ASSERT_EQ(tabs.drops.size(), 1);
        EXPECT_EQ(tabs.drops[0].paths, paths);
        EXPECT_EQ(tabs.drops[0].tab, target);
        EXPECT_EQ(tabs.drops[0].forceCopy, c.forceCopy);
        EXPECT_EQ(tabs.drops[0].forceMove, c.forceMove);
    }

    // Web addresses are no files: nothing reaches the tab.
    tabs.drops.clear();
    auto web = std::make_unique<QMimeData>();
    web->setUrls({QUrl(QStringLiteral("https://example.org/a.txt"))});
    EXPECT_EQ(TabDrop::proposed(*web), Qt::MoveAction);
    EXPECT_TRUE(drop.dropped(*web, Qt::NoModifier));
    EXPECT_TRUE(tabs.drops.isEmpty());
}
