/*
 * Checks that the arguments after the program name become clean absolute paths, based on the given
 * folder.
 */
#include "model/program/LaunchArguments.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

namespace quon {
namespace {

TEST(LaunchArguments, PathsAreAbsoluteCleanAndKeepTheirBytes)
{
    char program[] = "quondeck";
    char absolute[] = "/srv/data/../files/";
    char relative[] = "notes/a.txt";
    char latin1[] = "caf\xE9";
    char empty[] = "";
    char* argv[] = {program, absolute, relative, latin1, empty, nullptr};
    const QStringList paths = LaunchArguments::paths(5, argv, QStringLiteral("/home/ann"));
    const QStringList expected {QStringLiteral("/srv/files"), QStringLiteral("/home/ann/notes/a.txt"),
        QStringLiteral("/home/ann/caf") + QChar(0xDC00 + 0xE9)};
    EXPECT_EQ(paths, expected);
}

} // namespace
} // namespace quon
