/*
 * Checks two strips of the panel: LinkTargetBar, which shows where the symbolic link under the
 * cursor points, and FilteredListNotice, which tells that a filter is active. LinkWindow creates
 * real links in a temporary directory, opens that folder and lets tests place the cursor by name.
 * The bar shows two texts, the target as stored in the link and the resolved path, and the tests
 * compare the second with what realpath() returns. The notice is tested with a plain panel window
 * and a quick filter.
 */
#include "PanelWindow.h"

#include "core/base/FileName.h"
#include "support/Screenshot.h"
#include "views/filelist/FilteredListNotice.h"
#include "views/filelist/LinkTargetBar.h"
#include "widgets/ElidedLabel.h"
#include "widgets/ToolbarButton.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace quon;

namespace {

// symlink() stores the target as plain text and does not check it, which is how the dangling link
// can be made. A relative target counts from the folder of the link, not from the current
// directory.
void link(const test::TempDir& dir, const char* target, const char* at)
{
    ASSERT_EQ(::symlink(target, FileName::encode(dir.file(QString::fromUtf8(at))).constData()), 0);
}

struct LinkWindow : test::PanelWindow {
    LinkWindow()
        : PanelWindow({QStringLiteral("lib/a.txt"), QStringLiteral("lib/docs/"), QStringLiteral("dir/plain.txt")})
    {
        // The links have to exist before navigate(), so that the listing made there includes them.
        link(dir, "../lib/a.txt", "dir/relative");
        link(dir, "missing.txt", "dir/dangling");
        link(dir, "../lib/docs", "dir/folder");
        panel.navigate(dir.file(QStringLiteral("dir")));
        settle();
        layout->addStretch();
        layout->addWidget(bar);
        show();
    }
    void cursorOn(const QString& name)
    {
        const int row = rowOf(name);
        // A missing name stops here with the name in the message, before an invalid row reaches
        // the panel.
        ASSERT_GE(row, 0) << name.toStdString();
        panel.reportSelection(row, {row});
        settle();
    }
    // Resolves the links in the whole path, because the temporary directory may itself be reached
    // through one. The path must exist, or realpath() returns null.
    QString canonical(const QString& relative) const
    {
        // With a null buffer realpath() allocates the result, which has to be released with
        // free(); QByteArray has made its own copy by then.
        char* resolved = ::realpath(FileName::encode(dir.file(relative)).constData(), nullptr);
        const QString path = FileName::decode(QByteArray(resolved));
        std::free(resolved);
        return path;
    }
    LinkTargetBar* bar = new LinkTargetBar(panel);
};

} // namespace

TEST(LinkTargetBar, ShowsWhereTheLinkUnderTheCursorPoints)
{
    LinkWindow w;
    w.cursorOn(QStringLiteral("relative"));
    ASSERT_TRUE(w.bar->isVisible());
    EXPECT_EQ(w.bar->text()->text(), QStringLiteral("../lib/a.txt"));
    // The stored text is relative, so it differs from the resolved path and the arrow with the
    // destination is shown.
    EXPECT_EQ(w.bar->destination()->text(), QStringLiteral("→ ") + w.canonical(QStringLiteral("lib/a.txt")));
    EXPECT_TRUE(w.bar->destination()->isVisible());
    EXPECT_TRUE(w.bar->goButton()->isVisible());
    EXPECT_FALSE(w.bar->notFound()->isVisible());
    EXPECT_TRUE(test::saveScreenshots(w.bar, QStringLiteral("linkbar")));

    // The stored text is still shown for a missing target, but there is nowhere to go: the button
    // and the destination give way to the not-found label.
    w.cursorOn(QStringLiteral("dangling"));
    ASSERT_TRUE(w.bar->isVisible());
    EXPECT_EQ(w.bar->text()->text(), QStringLiteral("missing.txt"));
    EXPECT_TRUE(w.bar->notFound()->isVisible());
    EXPECT_FALSE(w.bar->goButton()->isVisible());
    EXPECT_FALSE(w.bar->destination()->isVisible());
    EXPECT_TRUE(test::saveScreenshots(w.bar, QStringLiteral("linkbar-dangling")));

    for (const char* other : {"plain.txt", ".."}) {
        w.cursorOn(QString::fromLatin1(other));
        EXPECT_FALSE(w.bar->isVisible()) << other;
    }
}

TEST(LinkTargetBar, AnAbsoluteLinkFreeOfLinksShowsNoArrow)
{
    LinkWindow w;
    // An absolute path without links in it resolves to itself, so a destination would only repeat
    // the text.
    const QString target = w.canonical(QStringLiteral("lib/a.txt"));
    ASSERT_EQ(::symlink(FileName::encode(target).constData(),
                  FileName::encode(w.dir.file(QStringLiteral("dir/absolute"))).constData()),
        0);
    // The link was made after the folder had been listed, so the panel has to read it again.
    w.panel.reload();
    w.settle();
    w.cursorOn(QStringLiteral("absolute"));
    EXPECT_EQ(w.bar->text()->text(), target);
    EXPECT_FALSE(w.bar->destination()->isVisible());
    EXPECT_TRUE(w.bar->goButton()->isVisible());
}

TEST(LinkTargetBar, GoingToAFolderTargetSelectsIt)
{
    LinkWindow w;
    w.cursorOn(QStringLiteral("folder"));
    w.bar->goToTarget();
    w.settle();
    // The panel opens lib, the folder that contains the target, and puts the cursor on docs
    // instead of entering it.
    EXPECT_EQ(w.panel.location().real, w.canonical(QStringLiteral("lib")));
    ASSERT_GE(w.panel.selectedIndex(), 0);
    EXPECT_EQ(w.panel.entries().at(w.panel.selectedIndex()).name, QStringLiteral("docs"));
}

TEST(FilteredListNotice, CountsLeaveOutTheParentRow)
{
    QStringList files;
    // The names run from file0 to file9, so "file1" matches just one; an eleventh file, file10,
    // would match too.
    for (int i = 0; i < 10; ++i)
        files << QStringLiteral("file%1.txt").arg(i);
    test::PanelWindow w(files);
    auto* notice = new FilteredListNotice(w.panel);
    w.layout->addWidget(notice);
    w.layout->addStretch();
    w.show();
    EXPECT_FALSE(notice->isVisible());
    w.panel.startQuickFilter(QStringLiteral("file1"));
    w.settle();
    ASSERT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), QStringLiteral("Filtered list: 1 of 10 items match “file1”"));
    EXPECT_TRUE(test::saveScreenshots(notice, QStringLiteral("filtered-notice")));
    notice->showAll()->click();
    w.settle();
    EXPECT_FALSE(notice->isVisible());
    // Ten files and the parent row, which the notice left out when it said 10.
    EXPECT_EQ(w.panel.entries().size(), 11);
}
