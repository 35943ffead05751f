/*
 * Drives the preset pane through its rows, its buttons and its tool field, and checks that the
 * highlighted row, the editor beside it and the stored list agree after each step. ShownImagePane
 * stores presets with the given names, shows the image pane over them and restores the default
 * presets when it goes. Selection belongs to a preset's id and not to its row, so it has to
 * survive moves and drops. The tool test also replaces PATH and the stored program, and the last
 * test covers what the PDF pane adds.
 */
#include "views/settingswindow/PresetPane.h"
#include "core/convert/ImageConverter.h"
#include "model/settings/AppSettings.h"
#include "support/PrintQString.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "views/settingswindow/ConverterPanes.h"
#include "views/settingswindow/DetailHeader.h"
#include "views/settingswindow/ImagePresetDetail.h"
#include "views/settingswindow/PDFPresetDetail.h"
#include "views/settingswindow/ToolLocation.h"
#include "views/settingswindow/ToolPathField.h"
#include "widgets/ElidedLabel.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

// Copies of the first default that differ only in id and name. The ids must be distinct because
// the pane selects by id, and the shared suffix "_2048" is what the fresh-editor test relies on.
QList<ImagePreset> imagePresetsNamed(const QStringList& names)
{
    QList<ImagePreset> presets;
    for (const QString& name : names) {
        ImagePreset preset = ImagePreset::defaults().first();
        preset.id = QUuid::createUuid();
        preset.name = name;
        presets << preset;
    }
    return presets;
}

// In stored order, so a comparison checks the sequence as well as the names.
QStringList storedNames()
{
    QStringList names;
    for (const ImagePreset& preset : AppSettings::shared().imagePresets())
        names << preset.name;
    return names;
}

// The image pane on screen over `names`, as the settings window makes it.
struct ShownImagePane {
    // The presets are stored first, so the pane finds them when it is built. The factory returns a
    // plain pointer, which the unique_ptr then owns.
    explicit ShownImagePane(const QStringList& names)
    {
        AppSettings::shared().setImagePresets(imagePresetsNamed(names));
        pane.reset(ConverterPanes::images(AppSettings::shared()));
        pane->resize(760, 560);
        pane->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(pane.get()));
    }
    // The pane is a member and still alive here, so it sees the defaults come back before it is
    // destroyed.
    ~ShownImagePane() { AppSettings::shared().setImagePresets(ImagePreset::defaults()); }

    // Item rectangles are in viewport coordinates, so the click goes to the viewport and not to
    // the list itself. `row` has to exist and be in view.
    void clickRow(int row) const
    {
        QListWidget& list = pane->list();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
    }
    // Gives -1 when nothing is selected and also when more than one row is, so a check for a row
    // number proves a single selection.
    int selectedRow() const
    {
        const QList<QListWidgetItem*> chosen = pane->list().selectedItems();
        return chosen.size() == 1 ? pane->list().row(chosen.first()) : -1;
    }
    // Empty when there is no editor or it is not an image editor; a preset without a name gives
    // "Untitled" instead.
    QString editorTitle() const
    {
        auto* editor = qobject_cast<ImagePresetDetail*>(pane->editor());
        return editor ? editor->header().title().text() : QString();
    }

    std::unique_ptr<PresetPane> pane;
};

TEST(PresetPane, AnEmptyListOffersOnlyAddAndRestore)
{
    // Goes from no presets to one, back to none, and then to the defaults, checking buttons and
    // selection on the way.
    ShownImagePane shown({});
    PresetPane& pane = *shown.pane;
    EXPECT_FALSE(pane.editor());
    EXPECT_EQ(pane.emptyText().text(), u"Add a preset with +."_s);
    EXPECT_FALSE(pane.removeButton().isEnabled());
    EXPECT_FALSE(pane.earlierButton().isEnabled());
    EXPECT_FALSE(pane.laterButton().isEnabled());
    // The empty list is stored as one, not put back to the defaults.
    EXPECT_TRUE(AppSettings::shared().imagePresets().isEmpty());

    QTest::mouseClick(&pane.addButton(), Qt::LeftButton);
    const QList<ImagePreset> added = AppSettings::shared().imagePresets();
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added.first().name, u"New Preset"_s);
    EXPECT_EQ(added.first().format, u"jpg"_s);
    EXPECT_EQ(added.first().quality, 85);
    EXPECT_TRUE(added.first().suffix.isEmpty());
    // The new preset is selected at once, so its editor opens without a click.
    EXPECT_EQ(pane.selection(), added.first().id);
    EXPECT_EQ(shown.editorTitle(), u"New Preset"_s);
    // The only preset: it can go, but not move.
    EXPECT_TRUE(pane.removeButton().isEnabled());
    EXPECT_FALSE(pane.earlierButton().isEnabled());
    EXPECT_FALSE(pane.laterButton().isEnabled());

    QTest::mouseClick(&pane.removeButton(), Qt::LeftButton);
    EXPECT_TRUE(AppSettings::shared().imagePresets().isEmpty());
    EXPECT_FALSE(pane.selection());
    EXPECT_FALSE(pane.editor());
    QTest::mouseClick(&pane.restoreButton(), Qt::LeftButton);
    EXPECT_EQ(AppSettings::shared().imagePresets(), ImagePreset::defaults());
    // This comparison needs defaults() to give the same ids on every call.
    EXPECT_EQ(pane.selection(), ImagePreset::defaults().first().id);
    EXPECT_EQ(shown.selectedRow(), 0);
}

TEST(PresetPane, TheButtonsFollowTheSelectionThroughAddMoveAndRemove)
{
    ShownImagePane shown({u"a"_s, u"b"_s, u"c"_s});
    PresetPane& pane = *shown.pane;
    // On screen it starts on the first preset.
    EXPECT_EQ(shown.selectedRow(), 0);
    EXPECT_EQ(shown.editorTitle(), u"a"_s);
    // Whether a preset can move depends on its row alone: the first cannot go earlier, the last
    // cannot go later.
    struct Case {
        int row;
        bool earlier;
        bool later;
    } const cases[] = {{0, false, true}, {1, true, true}, {2, true, false}};
    for (const Case& c : cases) {
        shown.clickRow(c.row);
        EXPECT_EQ(pane.earlierButton().isEnabled(), c.earlier) << c.row;
        EXPECT_EQ(pane.laterButton().isEnabled(), c.later) << c.row;
    }

    // Add appends at the end even with one in the middle selected.
    shown.clickRow(1);
    QTest::mouseClick(&pane.addButton(), Qt::LeftButton);
    EXPECT_EQ(storedNames(), QStringList({u"a"_s, u"b"_s, u"c"_s, u"New Preset"_s}));
    EXPECT_EQ(shown.selectedRow(), 3);
    // The new preset goes from row 3 to row 2 and pushes "c" down; the selection goes with the
    // preset and does not stay on row 3.
    QTest::mouseClick(&pane.earlierButton(), Qt::LeftButton);
    EXPECT_EQ(storedNames(), QStringList({u"a"_s, u"b"_s, u"New Preset"_s, u"c"_s}));
    EXPECT_EQ(shown.selectedRow(), 2);
    EXPECT_EQ(shown.editorTitle(), u"New Preset"_s);

    // Removing one in the middle selects its follower; the last, the new last.
    QTest::mouseClick(&pane.removeButton(), Qt::LeftButton);
    // "c" moves up into row 2, so the selected row number stays the same while the editor changes.
    // Then "c" is itself the last one, and removing it falls back to row 1, "b".
    EXPECT_EQ(storedNames(), QStringList({u"a"_s, u"b"_s, u"c"_s}));
    EXPECT_EQ(shown.selectedRow(), 2);
    EXPECT_EQ(shown.editorTitle(), u"c"_s);
    QTest::mouseClick(&pane.removeButton(), Qt::LeftButton);
    EXPECT_EQ(shown.selectedRow(), 1);
    EXPECT_EQ(shown.editorTitle(), u"b"_s);
}

TEST(PresetPane, ADropReordersTheStoredListAndKeepsTheSelection)
{
    ShownImagePane shown({u"a"_s, u"b"_s, u"c"_s});
    shown.clickRow(1);
    // moveRows counts the target row before the move, so with three rows 3 means after the last,
    // while 2 would put "a" between "b" and "c".
    QAbstractItemModel* rows = shown.pane->list().model();
    // What the list view does when a row is dropped: the first row after the last.
    ASSERT_TRUE(rows->moveRows({}, 0, 1, {}, 3));
    // The store has to be right as soon as the move returns; the rows below are given turns of the
    // event loop to settle. "b" was clicked at row 1 and ends at row 0.
    EXPECT_EQ(storedNames(), QStringList({u"b"_s, u"c"_s, u"a"_s}));
    EXPECT_TRUE(test::turnedUntil([&] { return shown.pane->list().count() == 3 && shown.selectedRow() == 0; }));
    EXPECT_EQ(shown.editorTitle(), u"b"_s);
}

TEST(PresetPane, ARowShowsItsNameOnOneLineAndAnEmptyNameAsUntitled)
{
    ShownImagePane shown({{}, u"&Tab x"_s});
    // Finds the label by its object name "name", so renaming it in the row widget leaves this with
    // a null pointer.
    const auto rowName = [&](int row) {
        QWidget* label = shown.pane->list().itemWidget(shown.pane->list().item(row));
        return label->findChild<ElidedLabel*>(u"name"_s)->text();
    };
    EXPECT_EQ(rowName(0), u"Untitled"_s);
    EXPECT_EQ(rowName(1), u"&Tab x"_s);
    EXPECT_EQ(shown.editorTitle(), u"Untitled"_s);
    // "Untitled" is only shown; the stored name stays empty.
    EXPECT_TRUE(AppSettings::shared().imagePresets().first().name.isEmpty());
}

TEST(PresetPane, SelectingAnotherPresetBuildsAFreshEditor)
{
    // Both presets have the suffix "_2048", so a field carried over from the first editor would
    // give itself away by its "/x".
    ShownImagePane shown({u"a"_s, u"b"_s});
    auto* first = qobject_cast<ImagePresetDetail*>(shown.pane->editor());
    ASSERT_TRUE(first);
    // Nothing is selected or cleared first, so the keys are added to the end of "_2048".
    QTest::keyClicks(&first->suffix().field(), u"/x"_s); // refused, kept in the field
    EXPECT_EQ(first->suffix().field().text(), u"_2048/x"_s);
    shown.clickRow(1);
    // Do not use `first` from here on, as the pane has replaced that editor.
    auto* second = qobject_cast<ImagePresetDetail*>(shown.pane->editor());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->id(), AppSettings::shared().imagePresets().at(1).id);
    EXPECT_EQ(second->suffix().field().text(), u"_2048"_s);
    EXPECT_TRUE(second->suffix().problem().isHidden());
}

// The status names the tool the look-up found, never a typed path that is no program.
TEST(PresetPane, TheToolStatusNamesWhatTheLookUpFinds)
{
    // Declared first so that it is destroyed last, after the pane and the PATH that point into it.
    test::TempDir dir;
    const QString magick = dir.write(u"bin/magick"_s, "#!/bin/sh\n");
    ::chmod(QFile::encodeName(magick).constData(), 0755);
    // Four paths that must not count as programs: a folder, a plain file without the execute bit,
    // a pipe that has the bit but is no regular file, and a link to itself that never resolves.
    // Opening the pipe to look inside could wait for a writer.
    QDir(dir.path()).mkpath(u"folder"_s);
    ::chmod(QFile::encodeName(dir.write(u"plain"_s, "#!/bin/sh\n")).constData(), 0644);
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file(u"fifo"_s)).constData(), 0700), 0);
    QFile::link(dir.file(u"loop"_s), dir.file(u"loop"_s));
    // PATH holds only this folder, so a magick installed on the machine cannot be found instead.
    // It has to be set before the pane is made.
    const test::ScopedEnv path("PATH", QFile::encodeName(dir.file(u"bin"_s)));
    AppSettings::shared().setMagickBinary({});
    ShownImagePane shown({u"a"_s});
    ToolLocation& tool = shown.pane->tool();
    EXPECT_EQ(tool.field().field().placeholderText(), u"Found automatically"_s);
    EXPECT_EQ(tool.status().text(), u"Using "_s + magick);
    auto* editor = qobject_cast<ImagePresetDetail*>(shown.pane->editor());
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->command().text().startsWith(u"magick photo.png[0]"_s));
    for (const QString& name : {u"folder"_s, u"fifo"_s, u"loop"_s, u"plain"_s}) {
        tool.field().field().clear();
        QTest::keyClicks(&tool.field().field(), dir.file(name));
        // The path is stored even though it cannot be used; only the look-up passes over it and
        // falls back to the magick on PATH.
        EXPECT_EQ(AppSettings::shared().magickBinary(), dir.file(name)); // stored as typed
        EXPECT_EQ(tool.status().text(), u"Using "_s + magick) << name.toStdString();
        EXPECT_FALSE(tool.field().usable()) << name.toStdString();
    }
    // A program typed there is the one used, by the preview too.
    const QString other = dir.write(u"other/convert"_s, "#!/bin/sh\n");
    ::chmod(QFile::encodeName(other).constData(), 0755);
    // The same editor is checked again, so its preview has to follow the tool without being
    // rebuilt. It shows just the file name, "convert", while the status gives the full path.
    tool.field().field().clear();
    QTest::keyClicks(&tool.field().field(), other);
    EXPECT_EQ(tool.status().text(), u"Using "_s + other);
    EXPECT_TRUE(editor->command().text().startsWith(u"convert photo.png[0]"_s));
    // The fixture restores only the presets, so the program path is cleared here.
    AppSettings::shared().setMagickBinary({});
}

TEST(PresetPane, ThePdfPaneMakesItsOwnNewPreset)
{
    // Starts from an empty list, so the one preset found after the click is the one the button
    // made.
    AppSettings::shared().setPdfPresets({});
    std::unique_ptr<PresetPane> pane(ConverterPanes::pdfs(AppSettings::shared()));
    pane->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pane.get()));
    QTest::mouseClick(&pane->addButton(), Qt::LeftButton);
    ASSERT_EQ(AppSettings::shared().pdfPresets().size(), 1);
    const PDFPreset made = AppSettings::shared().pdfPresets().first();
    EXPECT_EQ(made.name, u"New Preset"_s);
    // Unlike a new image preset, whose suffix is empty, a new PDF preset comes with one.
    EXPECT_EQ(made.suffix, u"_small"_s);
    EXPECT_EQ(made.dpi, 110);
    EXPECT_EQ(made.quality, 85);
    EXPECT_TRUE(qobject_cast<PDFPresetDetail*>(pane->editor()));
    AppSettings::shared().setPdfPresets(PDFPreset::defaults());
}

} // namespace
} // namespace quon
