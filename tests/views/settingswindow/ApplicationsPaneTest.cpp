/*
 * Drives the Applications pane with mouse and keyboard and checks what lands in the settings. The
 * first test covers the editor and terminal pickers: choosing stores a desktop file's path, while
 * the label shows a name. The second covers the tool path fields, whose status depends on the
 * files, PATH and HOME that the test sets up in a temporary folder. Both use the shared
 * AppSettings, so they set a known state before building the pane and put values back at the end.
 */
#include "views/settingswindow/ApplicationsPane.h"
#include "ChooserInput.h"
#include "model/settings/AppSettings.h"
#include "model/tab/RemotePlaces.h"
#include "support/PrintQString.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "views/settingswindow/ApplicationPicker.h"
#include "views/settingswindow/ToolPathField.h"
#include "widgets/ElidedLabel.h"

#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

// Tells a default from a chosen value by the label's palette role, not by its colour, so the
// answer is the same in either theme.
bool dimmed(const ApplicationPicker& picker)
{
    return picker.label().foregroundRole() == QPalette::PlaceholderText;
}

// Writes a small shell script and sets its execute bits, since the fields accept a path only when
// it can be executed. Returns the full path.
QString makeProgram(const test::TempDir& dir, const QString& relative)
{
    const QString path = dir.write(relative, "#!/bin/sh\n");
    ::chmod(QFile::encodeName(path).constData(), 0755);
    return path;
}

TEST(ApplicationsPane, ThePickersShowTheEntrysNameAndDefaultEmptiesThem)
{
    AppSettings& settings = AppSettings::shared();
    settings.setEditorApp({});
    settings.setTerminalApp(u"x-terminal-emulator"_s);
    ApplicationsPane pane(settings);
    pane.show();
    // Collects the text of every label in the pane, so the two row titles can be found without
    // knowing where they sit. The joined list is printed when one is absent.
    const QStringList labels = [&pane] {
        QStringList texts;
        for (QLabel* label : pane.findChildren<QLabel*>())
            texts << label->text();
        return texts;
    }();
    EXPECT_TRUE(labels.contains(u"Editor (F4):"_s)) << labels.join(u" | ").toStdString();
    EXPECT_TRUE(labels.contains(u"Terminal (Ctrl+Alt+T):"_s)) << labels.join(u" | ").toStdString();

    ApplicationPicker& editor = pane.editor();
    EXPECT_EQ(editor.label().text(), u"The system default for each file"_s);
    EXPECT_TRUE(dimmed(editor));
    EXPECT_TRUE(editor.defaultButton().isHidden());
    QTest::mouseClick(&editor.chooseButton(), Qt::LeftButton);
    AppChooser* chooser = test::openedChooser();
    // openedChooser returns null if no visible chooser turned up while it waited, so the test has
    // to stop here before using it.
    ASSERT_TRUE(chooser);
    EXPECT_TRUE(chooser->isModal());
    QTest::keyClicks(&chooser->filter(), u"quon "_s);
    EXPECT_EQ(test::shownNames(*chooser), QStringList({u"Quon Notes"_s, u"Quon Term"_s, u"Quon Viewer"_s}));
    chooser->reject(); // cancelling changes nothing
    EXPECT_TRUE(settings.editorApp().isEmpty());
    QTest::mouseClick(&editor.chooseButton(), Qt::LeftButton);
    ASSERT_TRUE(test::pickInChooser(u"notes"_s));
    // The setting holds the full path of the desktop file, while the label below shows the name
    // from inside it.
    EXPECT_EQ(settings.editorApp(), test::desktopFile(u"quon-notes.desktop"_s));
    EXPECT_EQ(editor.label().text(), u"Quon Notes"_s);
    EXPECT_FALSE(dimmed(editor));
    ASSERT_TRUE(editor.defaultButton().isVisible());
    QTest::mouseClick(&editor.defaultButton(), Qt::LeftButton);
    EXPECT_TRUE(settings.editorApp().isEmpty());
    EXPECT_EQ(editor.label().text(), u"The system default for each file"_s);

    // The store's own terminal is a program, not an entry: its name shows as it is.
    ApplicationPicker& terminal = pane.terminal();
    EXPECT_EQ(terminal.label().text(), u"x-terminal-emulator"_s);
    EXPECT_FALSE(dimmed(terminal));
    // The button empties the setting, yet the label keeps the same text because that is also the
    // name of the default. Only the dimming tells the two states apart.
    QTest::mouseClick(&terminal.defaultButton(), Qt::LeftButton);
    EXPECT_TRUE(settings.terminalApp().isEmpty());
    EXPECT_EQ(terminal.label().text(), u"x-terminal-emulator"_s);
    EXPECT_TRUE(dimmed(terminal));
    // Only terminal emulators are offered for it.
    QTest::mouseClick(&terminal.chooseButton(), Qt::LeftButton);
    chooser = test::openedChooser();
    ASSERT_TRUE(chooser);
    QTest::keyClicks(&chooser->filter(), u"quon"_s);
    EXPECT_EQ(test::shownNames(*chooser), QStringList {u"Quon Term"_s});
    QTest::keyClick(&chooser->filter(), Qt::Key_Return);
    EXPECT_EQ(settings.terminalApp(), test::desktopFile(u"quon-term.desktop"_s));
    // The terminal command runs the entry's program, not the desktop file.
    EXPECT_EQ(RemotePlaces::terminalProgram(settings.terminalApp()), QStandardPaths::findExecutable(u"true"_s));
    settings.setTerminalApp(u"x-terminal-emulator"_s);
}

TEST(ApplicationsPane, ToolFieldsStoreEveryKeystrokeAndShowWhatIsThere)
{
    AppSettings& settings = AppSettings::shared();
    test::TempDir dir;
    // The two programs are placed differently on purpose: magick lies in the folder that becomes
    // the PATH, while gs lies under the new HOME, outside the PATH, and is reached only by a typed
    // path.
    const QString magick = makeProgram(dir, u"bin/magick"_s);
    makeProgram(dir, u"home/bin/gs"_s);
    QDir(dir.path()).mkpath(u"bin/folder"_s);
    // PATH becomes this single folder, so tools installed on the machine cannot affect the result.
    // Both variables are set before the pane is built, because it looks for magick along the PATH.
    const test::ScopedEnv path("PATH", QFile::encodeName(dir.file(u"bin"_s)));
    const test::ScopedEnv home("HOME", QFile::encodeName(dir.file(u"home"_s)));
    settings.setRarBinary({});
    settings.setMagickBinary({});
    settings.setGhostscriptBinary({});
    ApplicationsPane pane(settings);
    pane.show();

    // The rar row has no look-up of its own: empty is red whatever lies on the PATH.
    EXPECT_EQ(pane.rar().field().placeholderText(), u"/usr/local/bin/rar"_s);
    EXPECT_FALSE(pane.rar().usable());
    EXPECT_EQ(pane.rar().status().toolTip(), u"Nothing executable at this path"_s);

    // magick along the PATH: its path is the placeholder, green, no note.
    EXPECT_EQ(pane.magick().field().placeholderText(), magick);
    EXPECT_TRUE(pane.magick().usable());
    EXPECT_EQ(pane.magick().status().toolTip(), u"Found"_s);
    EXPECT_TRUE(pane.magickNote().isHidden());
    // A typed folder is no program, though the tool is found elsewhere: red, and still no note.
    QTest::keyClicks(&pane.magick().field(), dir.file(u"bin/folder"_s));
    EXPECT_EQ(settings.magickBinary(), dir.file(u"bin/folder"_s));
    EXPECT_FALSE(pane.magick().usable());
    EXPECT_TRUE(pane.magickNote().isHidden());

    // "~" counts for the status and stays in the setting.
    QTest::keyClicks(&pane.ghostscript().field(), u"~/bin/g"_s);
    EXPECT_EQ(settings.ghostscriptBinary(), u"~/bin/g"_s);
    EXPECT_FALSE(pane.ghostscript().usable());
    QTest::keyClick(&pane.ghostscript().field(), Qt::Key_S);
    EXPECT_EQ(settings.ghostscriptBinary(), u"~/bin/gs"_s);
    EXPECT_TRUE(pane.ghostscript().usable());
    EXPECT_EQ(pane.ghostscript().status().toolTip(), u"Found"_s);

    // The file chooser starts in the typed path's folder, else /usr/bin, and shows hidden files.
    for (const auto& [typed, folder] : {std::pair {QString(), u"/usr/bin"_s}, std::pair {magick, dir.file(u"bin"_s)}}) {
        settings.setRarBinary(typed);
        QTest::mouseClick(&pane.rar().chooseButton(), Qt::LeftButton);
        QFileDialog* chooser = nullptr;
        // The dialog appears only after events have run, so the test turns the event loop until a
        // visible one is found among the field's children.
        ASSERT_TRUE(test::turnedUntil([&] {
            chooser = pane.rar().findChild<QFileDialog*>();
            return chooser && chooser->isVisible();
        }));
        EXPECT_TRUE(chooser->isModal());
        EXPECT_EQ(chooser->directory().absolutePath(), folder);
        EXPECT_TRUE(chooser->filter() & QDir::Hidden);
        chooser->reject();
        EXPECT_EQ(settings.rarBinary(), typed);
        // The rejected dialog goes away later, not at once. Without this wait the next round could
        // find the old dialog instead of the one it opens.
        test::turnedUntil([&] { return !pane.rar().findChild<QFileDialog*>(); });
    }

    // A change from elsewhere shows at once.
    settings.setRarBinary(magick);
    EXPECT_EQ(pane.rar().field().text(), magick);
    EXPECT_TRUE(pane.rar().usable());
    settings.setRarBinary({});
    settings.setMagickBinary({});
    settings.setGhostscriptBinary({});
}

} // namespace
} // namespace quon
