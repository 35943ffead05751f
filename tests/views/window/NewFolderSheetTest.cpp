/*
 * Checks the sheet that asks for a new folder's name. A static check maps a name and a folder to a
 * message or to none; the sheet shows that message for the typed text, enables Create and hands
 * the trimmed name to a callback. Create and the Return key must obey the same check, while Escape
 * closes the sheet without a call.
 */
#include "views/window/NewFolderSheet.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace quon {
namespace {

const QString separators = QStringLiteral("A name cannot contain path separators.");
const QString reserved = QStringLiteral("That name is taken by the filesystem.");
const QString exists = QStringLiteral("Something with this name is already here.");

TEST(NewFolderSheet, NamesAreCheckedAgainstTheFolder)
{
    test::TempDir dir;
    dir.mkdir(QStringLiteral("Reports"));
    // A link whose target does not exist. A check that follows links sees nothing there, though
    // the name is taken.
    QFile::link(dir.file(QStringLiteral("nowhere")), dir.file(QStringLiteral("dangling")));
    const VirtualPath local(dir.path());
    // No message does not mean a usable name: blank input gives none either, yet the next test
    // finds Create disabled for an empty field.
    const std::pair<QString, std::optional<QString>> cases[] = {
        {QString(), std::nullopt},
        {QStringLiteral("  \t"), std::nullopt},
        {QStringLiteral("a/b"), separators},
        {QStringLiteral("a:b"), separators},
        {QStringLiteral(" .. "), reserved},
        {QStringLiteral("."), reserved},
        {QStringLiteral(" Reports "), exists},
        {QStringLiteral("reports"), std::nullopt}, // as case-sensitive as the file system
        {QStringLiteral("dangling"), std::nullopt}, // only the file system can refuse it
        {QStringLiteral("Reports\n"), std::nullopt}, // line breaks are not trimmed
        {QStringLiteral("New"), std::nullopt},
    };
    for (const auto& [name, problem] : cases)
        EXPECT_EQ(NewFolderSheet::problem(name, local, {}), problem) << name.toStdString();
    EXPECT_EQ(NewFolderSheet::trimmed(QStringLiteral("\t x y \t")), QStringLiteral("x y"));

    // Elsewhere the names the panel lists decide, exactly.
    const VirtualPath remote(
        RemoteHost(QStringLiteral("ann"), QStringLiteral("example.org"), std::nullopt), QStringLiteral("/srv"));
    const QSet<QString> taken {QStringLiteral("Reports")};
    EXPECT_EQ(NewFolderSheet::problem(QStringLiteral("Reports"), remote, taken), exists);
    EXPECT_EQ(NewFolderSheet::problem(QStringLiteral("reports"), remote, taken), std::nullopt);
}

TEST(NewFolderSheet, CreateHandsOnTheTrimmedNameOnlyWhenItCanBeUsed)
{
    test::TempDir dir;
    dir.mkdir(QStringLiteral("Reports"));
    QMainWindow window;
    window.show();
    // Gathers every call, so the final comparison also shows that the callback ran just once.
    QStringList created;
    NewFolderSheet sheet(
        VirtualPath(dir.path()), {}, [&created](const QString& name) { created << name; }, &window);
    sheet.open();
    EXPECT_EQ(sheet.windowModality(), Qt::WindowModal);
    EXPECT_FALSE(sheet.createButton()->isEnabled());
    // Return is a second way to create besides the button, and a disabled button alone would not
    // prove that it is blocked.
    QTest::keyClick(sheet.nameField(), Qt::Key_Return);
    EXPECT_TRUE(created.isEmpty());
    sheet.nameField()->setText(QStringLiteral(" Reports"));
    EXPECT_EQ(sheet.message(), exists);
    EXPECT_FALSE(sheet.createButton()->isEnabled());
    QTest::keyClick(sheet.nameField(), Qt::Key_Return);
    EXPECT_TRUE(created.isEmpty());
    // Spaces and tabs at the ends are dropped while the inner space stays, giving Minutes 2024.
    sheet.nameField()->setText(QStringLiteral("  Minutes 2024\t"));
    EXPECT_EQ(sheet.message(), QString());
    EXPECT_TRUE(test::saveScreenshots(&sheet, QStringLiteral("new-folder-sheet")));
    QTest::keyClick(sheet.nameField(), Qt::Key_Return);
    EXPECT_EQ(created, QStringList {QStringLiteral("Minutes 2024")});
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
}

TEST(NewFolderSheet, EscapeOnlyCloses)
{
    QMainWindow window;
    window.show();
    bool called = false;
    NewFolderSheet sheet(
        VirtualPath(QStringLiteral("/tmp")), {}, [&called](const QString&) { called = true; }, &window);
    sheet.open();
    // A usable name, so that Escape and not the check is what keeps the callback from running.
    sheet.nameField()->setText(QStringLiteral("x"));
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_FALSE(called);
    EXPECT_FALSE(sheet.isVisible());
}

} // namespace
} // namespace quon
