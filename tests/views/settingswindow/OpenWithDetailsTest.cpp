/*
 * Exercises the two detail editors behind the "open with" menus: one for a file type rule, one for
 * the list of text editors. Both write to the shared settings at each edit, and their menu
 * previews follow. The tests type, click and pick in the chooser, then compare the settings, the
 * rows and the preview. The helpers below flatten previews, arrows and menus into string lists, so
 * that a whole state can be compared at once. Fixture desktop entries stand for installed
 * applications.
 */
#include "ChooserInput.h"
#include "model/settings/AppSettings.h"
#include "support/PrintQString.h"
#include "views/settingswindow/BoxedList.h"
#include "views/settingswindow/MenuPreview.h"
#include "views/settingswindow/RowControls.h"
#include "views/settingswindow/RuleDetail.h"
#include "views/settingswindow/TextEditorsDetail.h"
#include "widgets/ElidedLabel.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

// The preview's entries, separators as "-".
QStringList previewed(const MenuPreview& preview)
{
    // Children come in the order they were added, which here is taken as the order on screen. A
    // divider is known by its object name, and any other child that is no label is passed over.
    QStringList items;
    for (QObject* child : preview.box().children())
        if (auto* label = qobject_cast<ElidedLabel*>(child))
            items << label->text();
        else if (child->objectName() == u"divider")
            items << u"-"_s;
    return items;
}

// Each row's controls: "^" and "v" for its enabled arrows.
QStringList arrows(const QList<QWidget*>& rows)
{
    // Three rows give "v", "^v" and "^", as the first can't move up nor the last down. A single
    // row gives an empty string.
    QStringList out;
    for (QWidget* row : rows) {
        auto* controls = row->findChild<RowControls*>();
        out << QString(controls->earlier().isEnabled() ? u"^"_s : QString())
                + (controls->later().isEnabled() ? u"v"_s : QString());
    }
    return out;
}

// The Add App menu as it opens: its entries, sections and separators as their
// titles and "-"; of the applications, only the fixture desktop's.
QStringList addMenu(RuleDetail& detail)
{
    // The menu's content is brought up to date when it is about to show. Sending that signal by
    // hand does so without opening a popup, which would wait for input.
    QMenu* menu = detail.addButton().menu();
    emit menu->aboutToShow();
    // Cuts the last two parts off the folder's path, as /x/share/applications would become /x, so
    // that entries from several data folders below the same root pass the test that follows.
    const QString fixtures = QDir(test::desktopFile({})).absolutePath().section(u'/', 0, -3);
    QStringList out;
    // Entries that carry no path, such as titles, separators and the chooser, are kept. An
    // application has to come from the fixtures, so whatever is installed on the machine doesn't
    // change the result.
    for (QAction* action : menu->actions())
        if (action->data().toString().isEmpty() || action->data().toString().startsWith(fixtures))
            out << (action->isSeparator() && action->text().isEmpty() ? u"-"_s : action->text());
    return out;
}

QAction* addMenuItem(RuleDetail& detail, const QString& title)
{
    // Looks through the menu as it was last filled, so addMenu has to run first after a change.
    // The title must match exactly, with "&" written as "&&", and an unknown title gives null.
    for (QAction* action : detail.addButton().menu()->actions())
        if (action->text() == title)
            return action;
    return nullptr;
}

class OpenWithDetailsTest : public ::testing::Test {
protected:
    // The rules live in the shared settings and would otherwise reach the next test. The text
    // editors aren't reset here, so the tests that use them set their own list first.
    void TearDown() override { settings.setFileTypeApps({}); }
    AppSettings& settings = AppSettings::shared();
};

TEST_F(OpenWithDetailsTest, TheRuleEditorKeepsWhatWasTypedStoresItNormalisedAndOffersTheRegisteredApps)
{
    // The rule starts with nothing but its id, and it is by this id that the editor finds it in
    // the settings.
    const FileTypeApps made {QUuid::createUuid(), {}, {}};
    settings.setFileTypeApps({made});
    auto detail = std::make_unique<RuleDetail>(settings, made.id);
    detail->resize(520, 600);
    detail->show();
    EXPECT_TRUE(detail->apps().isEmpty());
    EXPECT_EQ(detail->apps().emptyLabel().text(), u"No apps yet — add one below."_s);
    EXPECT_EQ(previewed(detail->preview()), QStringList({u"Default App"_s, u"-"_s, u"Edit This List…"_s}));
    EXPECT_TRUE(detail->hint().text().contains(u"Type at least one extension"_s));
    EXPECT_EQ(addMenu(*detail), QStringList {u"Choose Another App…"_s});

    // Commas and semicolons both separate. The leading dot goes, capitals become small letters and
    // the repeated JPG is dropped, which leaves jpg and jpeg.
    QTest::keyClicks(&detail->extensionsField(), u".JPG, jpeg;JPG"_s);
    EXPECT_EQ(settings.fileTypeApps().first().extensions, QStringList({u"jpg"_s, u"jpeg"_s}));
    // Only the stored value is normalised. Putting it back into the field during typing would
    // change the text under the user's cursor.
    EXPECT_EQ(detail->extensionsField().text(), u".JPG, jpeg;JPG"_s);
    EXPECT_TRUE(detail->hint().text().startsWith(u"Separated by commas"_s));
    // One desktop id in two data folders is one suggestion; a nameless entry is none.
    EXPECT_EQ(addMenu(*detail),
        QStringList(
            {u"Apps that open .jpg"_s, u"Gallery && Co"_s, u"Quon Viewer"_s, u"-"_s, u"Choose Another App…"_s}));
    ASSERT_TRUE(addMenuItem(*detail, u"Quon Viewer"_s));
    addMenuItem(*detail, u"Quon Viewer"_s)->trigger();
    EXPECT_EQ(settings.fileTypeApps().first().apps, QStringList {test::desktopFile(u"quon-viewer.desktop"_s)});
    // An application the rule already holds is no longer suggested, so the viewer leaves the menu.
    EXPECT_EQ(addMenu(*detail),
        QStringList({u"Apps that open .jpg"_s, u"Gallery && Co"_s, u"-"_s, u"Choose Another App…"_s}));
    // The chooser may pick one the rule holds: it stays once.
    addMenuItem(*detail, u"Choose Another App…"_s)->trigger();
    ASSERT_TRUE(test::pickInChooser(u"quon viewer"_s));
    EXPECT_EQ(settings.fileTypeApps().first().apps.size(), 1);

    // A fresh editor shows the stored form.
    detail = std::make_unique<RuleDetail>(settings, made.id);
    // The normalised list is joined with a comma and a space when an editor is opened, so the
    // typed form is gone by now.
    EXPECT_EQ(detail->extensionsField().text(), u"jpg, jpeg"_s);
    // Emptied, the rule matches nothing and knows no application to offer.
    detail->show();
    detail->extensionsField().selectAll();
    QTest::keyClick(&detail->extensionsField(), Qt::Key_Delete);
    EXPECT_TRUE(settings.fileTypeApps().first().extensions.isEmpty());
    EXPECT_EQ(addMenu(*detail), QStringList {u"Choose Another App…"_s});
    EXPECT_EQ(previewed(detail->preview()).first(), u"Default App"_s);

    // The rule gone, the editor shows nothing and takes no change.
    settings.setFileTypeApps({});
    // isHidden tells that the area itself was hidden, whatever the state of the window around it.
    EXPECT_TRUE(detail->findChild<QScrollArea*>()->isHidden());
    // The field still exists and receives the keys, but typing must not bring the deleted rule
    // back.
    QTest::keyClicks(&detail->extensionsField(), u"txt"_s);
    EXPECT_TRUE(settings.fileTypeApps().isEmpty());
}

TEST_F(OpenWithDetailsTest, TheRuleEditorsRowsMoveAndSayWhichEntriesAreGone)
{
    const QString viewer = test::desktopFile(u"quon-viewer.desktop"_s);
    const QString gone = u"/nowhere/applications/gone.desktop"_s;
    const QString gallery = test::desktopFile(u"quon-gallery.desktop"_s);
    // The missing entry sits between two existing ones, so its row can move both ways and its
    // removal would show in the order.
    const FileTypeApps made {QUuid::createUuid(), {u"jpg"_s}, {viewer, gone, gallery}};
    settings.setFileTypeApps({made});
    RuleDetail detail(settings, made.id);
    detail.resize(520, 700);
    detail.show();
    EXPECT_EQ(arrows(detail.rows()), QStringList({u"v"_s, u"^v"_s, u"^"_s}));
    const auto* missing = detail.rows().at(1)->findChild<ElidedLabel*>(u"location"_s);
    EXPECT_EQ(missing->text(), u"Not found: "_s + gone);
    EXPECT_EQ(missing->palette().color(QPalette::WindowText), QColor(0xd7, 0x3a, 0x2f));
    // An application that exists shows the folder of its desktop file: section with -2 drops the
    // file name.
    EXPECT_EQ(detail.rows().at(0)->findChild<ElidedLabel*>(u"location"_s)->text(), viewer.section(u'/', 0, -2));
    // mid(1) leaves out the default application at the top. The missing entry stays in the preview
    // under its file name, and "&" is single here because the labels show plain text.
    EXPECT_EQ(previewed(detail.preview()).mid(1),
        QStringList({u"-"_s, u"Quon Viewer"_s, u"gone.desktop"_s, u"Gallery & Co"_s, u"-"_s, u"Edit This List…"_s}));

    // The rows are fetched anew for each click, since a move or removal changes which entry stands
    // at an index. The order goes from viewer, gone, gallery to gone, viewer, gallery, and the
    // first row is then removed.
    QTest::mouseClick(&detail.rows().at(1)->findChild<RowControls*>()->earlier(), Qt::LeftButton);
    EXPECT_EQ(settings.fileTypeApps().first().apps, QStringList({gone, viewer, gallery}));
    QTest::mouseClick(&detail.rows().at(0)->findChild<RowControls*>()->remove(), Qt::LeftButton);
    EXPECT_EQ(settings.fileTypeApps().first().apps, QStringList({viewer, gallery}));
    QTest::mouseClick(&detail.rows().at(1)->findChild<RowControls*>()->remove(), Qt::LeftButton);
    EXPECT_EQ(arrows(detail.rows()), QStringList {QString()}); // one row: no arrow
}

TEST_F(OpenWithDetailsTest, TheTextEditorsAreEditedInPlaceAndPreviewedAsTyped)
{
    // Starts from no editors, whatever an earlier test left in the shared settings.
    settings.setEditors({});
    TextEditorsDetail detail(settings);
    detail.resize(560, 700);
    detail.show();
    EXPECT_TRUE(detail.editors().isEmpty());
    EXPECT_EQ(detail.editors().emptyLabel().text(), u"No editors."_s);
    // The editors belong between the two separators, so the first one added will be at index 2,
    // where the checks below look for it.
    EXPECT_EQ(
        previewed(detail.preview()), QStringList({u"Quon Notes (Default)"_s, u"-"_s, u"-"_s, u"Edit This List…"_s}));

    QTest::mouseClick(&detail.addCommandButton(), Qt::LeftButton);
    // The click adds a row at once, with a name but no command. The fields are looked up only
    // after this check, as first() needs a row.
    ASSERT_EQ(detail.rows().size(), 1);
    auto* name = detail.rows().first()->findChild<QLineEdit*>(u"name"_s);
    auto* command = detail.rows().first()->findChild<QLineEdit*>(u"command"_s);
    EXPECT_EQ(name->text(), u"New Editor"_s);
    EXPECT_TRUE(command->text().isEmpty());
    EXPECT_EQ(previewed(detail.preview()).at(2), u"New Editor"_s);
    // Typing keeps the field (and its focus) while every keystroke is stored and previewed.
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, u"Helix"_s);
    EXPECT_EQ(settings.editors().first().name, u"Helix"_s);
    // The same pointer proves that storing a keystroke doesn't rebuild the row. A new field would
    // lose the focus and the cursor in the middle of a word.
    EXPECT_EQ(detail.rows().first()->findChild<QLineEdit*>(u"name"_s), name);
    // A widget has focus only in the active window, so the check is waived where the test's window
    // isn't active.
    EXPECT_TRUE(name->hasFocus() || !detail.isActiveWindow());
    EXPECT_EQ(previewed(detail.preview()).at(2), u"Helix"_s);
    QTest::keyClicks(command, u"hx"_s);
    EXPECT_EQ(settings.editors().first().target, u"hx"_s);

    // The same application twice is two rows; one whose entry is gone shows red until changed.
    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(&detail.addAppButton(), Qt::LeftButton);
        ASSERT_TRUE(test::pickInChooser(u"notes"_s));
    }
    // This is a copy: edits to it reach the settings and the rows only through setEditors.
    QList<ExternalEditor> editors = settings.editors();
    ASSERT_EQ(editors.size(), 3);
    EXPECT_EQ(editors.at(1).name, u"Quon Notes"_s);
    EXPECT_EQ(editors.at(1).target, editors.at(2).target);
    EXPECT_EQ(arrows(detail.rows()), QStringList({u"v"_s, u"^v"_s, u"^"_s}));
    // A target of nothing but white space counts as no application.
    editors[2].target = u" \t "_s;
    settings.setEditors(editors);
    // The label is fetched once and read again after later changes, so the test also relies on the
    // row being updated in place.
    auto* target = detail.rows().at(2)->findChild<ElidedLabel*>(u"target"_s);
    EXPECT_EQ(target->text(), u"No app chosen"_s);
    editors[2].target = u"/nowhere/gone.desktop"_s;
    editors[2].name = u"Mine"_s;
    settings.setEditors(editors);
    EXPECT_EQ(target->text(), u"/nowhere/gone.desktop"_s);
    EXPECT_EQ(target->palette().color(QPalette::WindowText), QColor(0xd7, 0x3a, 0x2f));
    QTest::mouseClick(detail.rows().at(2)->findChild<QPushButton*>(u"change"_s), Qt::LeftButton);
    ASSERT_TRUE(test::pickInChooser(u"viewer"_s));
    EXPECT_EQ(settings.editors().at(2).target, test::desktopFile(u"quon-viewer.desktop"_s));
    // Changing the application keeps the name the user gave, whereas adding one takes the name
    // from the application.
    EXPECT_EQ(settings.editors().at(2).name, u"Mine"_s);
    EXPECT_NE(target->palette().color(QPalette::WindowText), QColor(0xd7, 0x3a, 0x2f));

    // The first row moves down one place, so Helix goes from index 0 to 1.
    QTest::mouseClick(&detail.rows().at(0)->findChild<RowControls*>()->later(), Qt::LeftButton);
    EXPECT_EQ(settings.editors().at(1).name, u"Helix"_s);
    QTest::mouseClick(&detail.restoreButton(), Qt::LeftButton);
    QStringList names;
    for (const ExternalEditor& editor : settings.editors())
        names << editor.name;
    // Restoring replaces the edited list. Only the first two names are compared, so further
    // editors after them don't fail the test.
    EXPECT_EQ(names.mid(0, 2), QStringList({u"Quon Notes"_s, u"Vim"_s})) << names.join(u" | ").toStdString();
}

// Names come from the user and from desktop files: any length, "&", tabs and
// line breaks show as one line and never widen the window.
TEST_F(OpenWithDetailsTest, AnyNameStaysOneLineOfASaneWidth)
{
    // Joins the awkward cases in one text: an ampersand, a tab, a line break and ten thousand
    // letters without a place to wrap.
    const QString odd = u"A & B\tC\nD "_s + QString(10000, u'x');
    settings.setEditors({{QUuid::createUuid(), odd, ExternalEditor::Kind::terminal, odd}});
    // The extension is just as long, and the path is missing, so the rule's title, its warning row
    // and its preview all get oversized text.
    const FileTypeApps made {QUuid::createUuid(), {QString(10000, u'j')}, {u"/nowhere/"_s + odd + u".desktop"_s}};
    settings.setFileTypeApps({made});
    TextEditorsDetail editors(settings);
    RuleDetail rule(settings, made.id);
    // The casts give both editors one common pointer type, which the braced list needs.
    for (QWidget* detail : {static_cast<QWidget*>(&editors), static_cast<QWidget*>(&rule)}) {
        detail->resize(560, 600);
        detail->show();
        // The minimum width is what the window can't go below, so a label that asked for its full
        // text would show up here.
        EXPECT_LT(detail->minimumSizeHint().width(), 700);
        // One line of the font plus the margins is the height allowed, so a tab or line break in
        // the text must not add a second line.
        for (const ElidedLabel* line : detail->findChildren<ElidedLabel*>())
            EXPECT_EQ(line->sizeHint().height(),
                line->fontMetrics().height() + line->contentsMargins().top() + line->contentsMargins().bottom());
    }
    // The label still holds the full name and shortens it only on screen. value gives an empty
    // string if the entry is absent, where at must not be used.
    EXPECT_EQ(previewed(editors.preview()).value(2), odd);
    EXPECT_LE(editors.preview().box().width(), 400);
}

} // namespace
} // namespace quon
