/*
 * Checks the texts of the about view: the version line made from release and build, headings
 * without their outer full stops, and the order of the sections.
 */
#include "model/about/AboutFacts.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

TEST(AboutFacts, TheVersionLine)
{
    // A build is added in brackets only if it is neither empty nor equal to the release; without a
    // release the line is empty, whatever the build.
    const struct {
        QString release, build, expected;
    } cases[] = {
        {u"1.4"_s, u"1.4"_s, u"1.4"_s},
        {u"1.4"_s, u"87"_s, u"1.4 (87)"_s},
        {u"1.4"_s, u""_s, u"1.4"_s},
        {u""_s, u"87"_s, u""_s},
    };
    for (const auto& each : cases)
        EXPECT_EQ(AboutFacts::version(each.release, each.build), each.expected)
            << each.release.toStdString() << " / " << each.build.toStdString();
    // This build: the project's version, with git's description of the checkout.
    EXPECT_FALSE(AboutFacts::release().isEmpty());
    // Only the start is compared, since the build part differs between checkouts.
    EXPECT_TRUE(AboutFacts::version(AboutFacts::release(), AboutFacts::build()).startsWith(AboutFacts::release()));
}

TEST(AboutFacts, HeadingsLoseTheirOuterFullStops)
{
    const struct {
        QString heading, shown;
    } cases[] = {
        {u"No warranty."_s, u"No warranty"_s},
        {u"..Privacy..."_s, u"Privacy"_s},
        {u"A.B"_s, u"A.B"_s},
        {u"..."_s, u""_s},
    };
    for (const auto& each : cases)
        EXPECT_EQ(AboutFacts::shownHeading(each.heading), each.shown) << each.heading.toStdString();
}

TEST(AboutFacts, TheSectionsInOrder)
{
    const QList<AboutFacts::Section> sections = AboutFacts::sections();
    // Stops the test here, as at() below needs all three sections.
    ASSERT_EQ(sections.size(), 3);
    EXPECT_TRUE(sections.at(0).heading.isEmpty());
    // Headings are stored with their full stop; shownHeading() takes it off.
    EXPECT_EQ(sections.at(1).heading, u"No warranty."_s);
    EXPECT_EQ(sections.at(2).heading, u"Privacy."_s);
}

} // namespace
} // namespace quon
