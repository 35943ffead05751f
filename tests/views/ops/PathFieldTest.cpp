/*
 * Tests a line edit for paths that selects a useful part of its first text, reports edits and
 * handles Return itself. The pure range calculation is checked from a table, and the rest runs in
 * a real dialog with a competing focus widget and a default button. Focus is awaited before the
 * selection is read or keys are sent, because both depend on it.
 */
#include "views/ops/PathField.h"

#include "support/GuiApplication.h"

#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace quon;
using Range = PathField::Range;

namespace quon {
// GoogleTest finds this through argument-dependent lookup, so it has to be in namespace quon,
// outside the anonymous namespace. A failed comparison then prints as "[2, 8]".
void PrintTo(const Range& r, std::ostream* out)
{
    *out << '[' << r.location << ", " << r.length << ']';
}
} // namespace quon

namespace {

class PathFieldTest : public testing::Test {
protected:
    // Runs once before the first test of the suite, as no widget may be created before the
    // application object exists.
    static void SetUpTestSuite() { test::guiApplication(); }

    // A sheet-like dialog: another field that has the focus first, the path
    // field, and a default button.
    struct Sheet {
        // The layout hands the widgets to the dialog, which then owns them; field and confirm are
        // plain pointers that live as long as the dialog does.
        explicit Sheet(bool selectStem)
            : field(new PathField(selectStem)), confirm(new QPushButton(QStringLiteral("Copy")))
        {
            auto* layout = new QVBoxLayout(&dialog);
            layout->addWidget(new QLineEdit(QStringLiteral("first")));
            layout->addWidget(field);
            layout->addWidget(confirm);
            confirm->setDefault(true);
            dialog.resize(520, 80);
            dialog.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        }
        QDialog dialog;
        PathField* field;
        QPushButton* confirm;
    };

    // Without a selection Qt reports a start of -1, so the cursor position with length 0 is
    // returned instead.
    static Range selection(const PathField& field)
    {
        if (!field.hasSelectedText())
            return {field.cursorPosition(), 0};
        return {field.selectionStart(), field.selectionLength()};
    }
};

TEST_F(PathFieldTest, StemRangeSelectsTheNameBeforeItsExtension)
{
    struct Case {
        QString text;
        Range expected;
    };
    // The range runs from after the last slash to the last dot: in "x/name.tar.gz" the name starts
    // at 2 and the last dot is at 10, which gives {2, 8}. A leading dot as in ".bashrc" starts no
    // extension, and a path ending in a slash gives an empty range at its end.
    const Case cases[] = {
        {QStringLiteral("x/name.tar.gz"), {2, 8}},
        {QStringLiteral("x/README"), {2, 6}},
        {QStringLiteral("x/.bashrc"), {2, 7}},
        {QStringLiteral("name.txt"), {0, 4}},
        {QStringLiteral("/data/report.final.pdf"), {6, 12}},
        {QStringLiteral("x/dir/"), {6, 0}},
        {QStringLiteral("/"), {1, 0}},
        {QString(), {0, 0}},
        // UTF-16 units: a character outside the basic plane counts two
        {QString::fromUtf8("/d/\xF0\x9F\x93\x81.txt"), {3, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PathField::stemRange(c.text), c.expected) << c.text.toStdString();
}

TEST_F(PathFieldTest, FirstTextTakesFocusAndSelectsOnce)
{
    Sheet sheet(true);
    sheet.field->setBoundText(QStringLiteral("/data/report.txt"));
    QTRY_VERIFY(sheet.field->hasFocus());
    EXPECT_EQ(selection(*sheet.field), (Range {6, 6}));

    const QString shots = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(shots);
    EXPECT_TRUE(sheet.dialog.grab().save(shots + QStringLiteral("/PathField.png")));

    // Later pushes replace the text without moving focus or selection anew.
    sheet.field->setSelection(0, 2);
    // Replacing the text drops the selection made just above. The short wait lets pending events
    // run, so a delayed reselection would show up in the checks.
    sheet.field->setBoundText(QStringLiteral("/other/notes.md"));
    QTest::qWait(20);
    EXPECT_EQ(sheet.field->text(), QStringLiteral("/other/notes.md"));
    EXPECT_FALSE(sheet.field->hasSelectedText());
}

TEST_F(PathFieldTest, SeveralItemsSelectTheWholeText)
{
    Sheet sheet(false);
    // The stem range of "/data/" would be the empty {6, 0}; with selectStem off all six characters
    // are selected.
    sheet.field->setBoundText(QStringLiteral("/data/"));
    QTRY_VERIFY(sheet.field->hasFocus());
    EXPECT_EQ(selection(*sheet.field), (Range {0, 6}));
}

TEST_F(PathFieldTest, EditsGoBackAndReturnOnlySubmits)
{
    Sheet sheet(true);
    sheet.field->setBoundText(QStringLiteral("/data/a.txt"));
    QTRY_VERIFY(sheet.field->hasFocus());
    QSignalSpy edited(sheet.field, &PathField::textEdited);
    QSignalSpy submitted(sheet.field, &PathField::submitted);
    QSignalSpy confirmed(sheet.confirm, &QPushButton::clicked);

    // The stem "a" is still selected, so typing "b" replaces it and leaves the folder and
    // extension alone.
    QTest::keyClicks(sheet.field, QStringLiteral("b"));
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(edited.at(0).at(0).toString(), QStringLiteral("/data/b.txt"));

    QTest::keyClick(sheet.field, Qt::Key_Return);
    EXPECT_EQ(submitted.size(), 1);
    // Return does not reach the dialog's default button as well.
    EXPECT_EQ(confirmed.size(), 0);
    EXPECT_TRUE(sheet.dialog.isVisible());
}

} // namespace
