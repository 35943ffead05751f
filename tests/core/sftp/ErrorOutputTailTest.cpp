/*
 * Feeds an error output tail in chunks and checks that its text stays bounded and that its last
 * lines come out trimmed, without blanks and correctly decoded, however the bytes were split.
 */
#include "core/sftp/ErrorOutputTail.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

using namespace quon;

TEST(ErrorOutputTail, KeepsTheEndOfLongOutput)
{
    ErrorOutputTail tail;
    QByteArray chunk;
    for (int i = 0; chunk.size() < 10000; ++i)
        chunk += "line " + QByteArray::number(i) + '\n';
    chunk.truncate(10000);
    tail.append(chunk);
    EXPECT_EQ(tail.text(), QString::fromLatin1(chunk.right(4096)));

    ErrorOutputTail steady;
    // In all 20 × 3001 = 60,020 bytes go in, and the bound is checked after each append, since a
    // tail trimmed late would pass a single check at the end.
    for (int i = 0; i < 20; ++i) {
        steady.append(QByteArray(QByteArray(3000, 'x') + '\n'));
        EXPECT_LE(steady.text().size(), 8192);
    }
}

TEST(ErrorOutputTail, LastLinesAreTheLastThreeNonEmptyOnes)
{
    ErrorOutputTail tail;
    EXPECT_EQ(tail.lastLines(), QString());
    tail.append("one\n  two  \n\n   \nthr");
    // A character split between two chunks arrives whole.
    tail.append("ee \xc3");
    tail.append("\xa9\r\n\n");
    EXPECT_EQ(tail.lastLines(), QStringLiteral("one\ntwo\nthree \u00e9"));
    tail.append("four\n");
    EXPECT_EQ(tail.lastLines(), QStringLiteral("two\nthree \u00e9\nfour"));
}
