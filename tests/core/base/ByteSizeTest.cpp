/*
 * Checks the short text for a byte count: which unit it gets, how it is rounded, and which
 * separators it uses. Each test passes its locale in, so the machine's settings don't matter.
 */
#include "core/base/ByteSize.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

namespace quon {
namespace {

TEST(ByteSize, ShortTextPicksTheUnitByTheShownValue)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Counts below 1,024 have no text. 1,073,689,395 is the last whole count under 1,023.95 MB, so
    // it still rounds down to 1,023.9. TB goes on past 1,024, as no larger unit takes over.
    const std::pair<qint64, std::optional<QString>> cases[] = {
        {-5, std::nullopt},
        {1023, std::nullopt},
        {1024, QStringLiteral("1 KB")},
        {1536, QStringLiteral("2 KB")},
        {2560, QStringLiteral("2 KB")}, // 2.5 KB: the half goes to the even digit
        {1'047'552, QStringLiteral("1,023 KB")},
        {1'048'064, QStringLiteral("1.0 MB")}, // 1,023.5 KB would show as 1,024
        {1'048'576, QStringLiteral("1.0 MB")},
        {1'572'864, QStringLiteral("1.5 MB")},
        {1'073'741'823, QStringLiteral("1.0 GB")},
        {1'073'689'395, QStringLiteral("1,023.9 MB")},
        {2'251'799'813'685'248, QStringLiteral("2,048.0 TB")},
    };
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(ByteSize::shortText(bytes, english), expected) << bytes;
}

TEST(ByteSize, ShortTextFollowsTheLocalesSeparators)
{
    EXPECT_EQ(ByteSize::shortText(1'572'864, QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("1,5 MB"));
    EXPECT_EQ(ByteSize::shortText(1'047'552, QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("1.023 KB"));
}

} // namespace
} // namespace quon
