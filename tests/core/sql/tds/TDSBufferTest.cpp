#include "core/sql/tds/TDSBuffer.h"
#include "support/PageFaults.h"

#include <QByteArray>
#include <gtest/gtest.h>

using namespace quon;
using namespace quon::test;

// A long value doubles the buffer many times: each growth must move its pages,
// not copy them into fresh ones, or 64 MiB would fault in about twice over.
TEST(TDSBuffer, GrowingKeepsItsPagesAndBytes)
{
    constexpr qsizetype piece = 64 * 1024;
    constexpr qsizetype total = 64 << 20;
    QByteArray bytes(piece, Qt::Uninitialized);
    TDSBuffer buffer;
    {
        const WithoutHugePages small;
        const long before = threadMinorFaults();
        for (qsizetype at = 0; at < total; at += piece) {
            std::memset(bytes.data(), char(at / piece), size_t(piece));
            buffer.append(bytes);
        }
        const long faults = threadMinorFaults() - before;
        EXPECT_LT(faults, total / 4096 * 5 / 4);
    }
    ASSERT_EQ(buffer.size(), total);
    for (qsizetype at = 0; at < total; at += piece) {
        ASSERT_EQ(buffer.view()[at], char(at / piece)) << at;
        ASSERT_EQ(buffer.view()[at + piece - 1], char(at / piece)) << at;
    }
}

TEST(TDSBuffer, ReleasedBufferGrowsAgainFromNothing)
{
    TDSBuffer buffer;
    buffer.append(QByteArray(3 << 20, 'a'));
    buffer.removeFront((3 << 20) - 2);
    EXPECT_EQ(buffer.view(), QByteArrayView("aa"));
    buffer.clear(true);
    EXPECT_EQ(buffer.capacity(), 0);
    buffer.append("bc");
    buffer.append("d");
    EXPECT_EQ(buffer.view(), QByteArrayView("bcd"));
}
