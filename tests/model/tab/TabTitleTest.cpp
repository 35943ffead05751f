/*
 * Checks that a path at or below the home folder is shortened to a tilde for the tab's title.
 */
#include "model/tab/TabTitle.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

namespace quon {
namespace {

TEST(TabTitle, HomeIsWrittenAsATilde)
{
    const QString home = QStringLiteral("/home/ann");
    // The match ends at a whole path component, so /home/annabel stays as it is, and it respects
    // upper and lower case.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("/home/ann"), QStringLiteral("~")},
        {QStringLiteral("/home/ann/Documents"), QStringLiteral("~/Documents")},
        {QStringLiteral("/home/ann/a.zip/docs"), QStringLiteral("~/a.zip/docs")},
        {QStringLiteral("/home/annabel"), QStringLiteral("/home/annabel")},
        {QStringLiteral("/home"), QStringLiteral("/home")},
        {QStringLiteral("/HOME/ann"), QStringLiteral("/HOME/ann")},
    };
    for (const auto& [path, title] : cases)
        EXPECT_EQ(TabTitle::abbreviatingHome(path, home), title) << path.toStdString();
    // With / as home every absolute path would lie below it, so such a home shortens nothing.
    for (const QString& rootHome : {QStringLiteral("/"), QString()})
        EXPECT_EQ(TabTitle::abbreviatingHome(QStringLiteral("/home/ann"), rootHome), QStringLiteral("/home/ann"));
}

} // namespace
} // namespace quon
