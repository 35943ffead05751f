/*
 * Checks how a transfer plan describes a copy or move and where its items will land, worked out
 * from the sources, the target folder and an optional new name. The files named here are never
 * created, so the expectations rest on the paths alone.
 */
#include "model/tab/TransferPlan.h"

#include <gtest/gtest.h>

using namespace quon;

namespace {

const RemoteHost ann(u"ann"_qs, u"example.org"_qs, 2222);

VirtualPath local(const char* path)
{
    return VirtualPath(QString::fromUtf8(path));
}

TEST(TransferPlan, SplitsSourcesByPlaceInOrderOfAppearance)
{
    const VirtualPath zip(u"/d/a.zip"_qs, u"x"_qs), otherZip(u"/d/b.zip"_qs, u"y"_qs);
    const VirtualPath remote(ann, u"/srv/r"_qs), root(RemoteHost::root(), u"/etc/r"_qs);
    // Groups follow the first source of each place, so /d/2 joins group 0 although it comes
    // fourth. The two zip files differ, yet their items share one group.
    const auto groups = TransferPlan::byPlace({local("/d/1"), zip, remote, local("/d/2"), otherZip, root});
    ASSERT_EQ(groups.size(), 4);
    EXPECT_EQ(groups[0], (QList {local("/d/1"), local("/d/2")}));
    EXPECT_EQ(groups[1], (QList {zip, otherZip}));
    EXPECT_EQ(groups[2], QList {remote});
    EXPECT_EQ(groups[3], QList {root});
    EXPECT_EQ(TransferPlan::placeKey(remote), u"ann@example.org:2222"_qs);
    EXPECT_EQ(TransferPlan::placeKey(root), u"root"_qs);
}

TEST(TransferPlan, OneItemToANewName)
{
    // The leading flag picks the verb: false gives Copying here, true gives Moving below.
    const TransferPlan plan(false, {local("/d/a.txt")}, {local("/e"), u"b.txt"_qs});
    EXPECT_EQ(plan.title(), u"Copying a.txt"_qs);
    EXPECT_EQ(plan.destinationText(), u"/e/b.txt"_qs);
    EXPECT_EQ(plan.landingName(), u"b.txt"_qs);
    EXPECT_EQ(plan.naming(), QStringList {u"b.txt"_qs});
    EXPECT_EQ(plan.landings(), QList {local("/e/b.txt")});
    EXPECT_EQ(plan.measuring(), QStringList {u"/d/a.txt"_qs});
    EXPECT_TRUE(plan.allLocal());
}

TEST(TransferPlan, SeveralItemsKeepTheirNamesAndSelectNone)
{
    const TransferPlan plan(true, {local("/d/a"), local("/d/b"), local("/d/c")}, {VirtualPath(ann, u"/srv"_qs), {}});
    EXPECT_EQ(plan.title(), u"Moving 3 items"_qs);
    EXPECT_EQ(plan.destinationText(), u"sftp://ann@example.org:2222/srv"_qs);
    EXPECT_EQ(plan.landingName(), std::nullopt);
    EXPECT_EQ(plan.naming(), std::nullopt);
    // Landings keep the order of the sources: index 2 is /d/c, which lands as /srv/c.
    EXPECT_EQ(plan.landings()[2], VirtualPath(ann, u"/srv/c"_qs));
    EXPECT_FALSE(plan.allLocal());
}

TEST(TransferPlan, MeasuresNothingOnceOneSourceIsNotLocal)
{
    const TransferPlan plan(false, {local("/d/a"), VirtualPath(ann, u"/srv/b"_qs)}, {local("/e"), {}});
    // The remote source empties the whole list; /d/a is not measured on its own.
    EXPECT_TRUE(plan.measuring().isEmpty());
    EXPECT_EQ(plan.title(), u"Copying 2 items"_qs);
}

} // namespace
