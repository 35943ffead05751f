// The bar above the preview in the real window: each control by a real click,
// what it shows (enabled, highlighted, help) and the summary beside it.
#include "views/window/PreviewToolbar.h"
#include "PreviewBarTest.h"
#include "app/QuondeckApp.h"
#include "core/base/FileName.h"
#include "model/keys/Keymap.h"
#include "model/panel/PanelModel.h"
#include "model/preview/PreviewEditor.h"
#include "model/program/TabsModel.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "model/tab/AppModel.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "support/Shell.h"
#include "views/filelist/FileListTableView.h"
#include "views/filelist/PanelFileTable.h"
#include "views/preview/DataTreeView.h"
#include "views/preview/PreviewSearchBar.h"
#include "views/preview/PreviewTextView.h"
#include "views/preview/RawFileView.h"
#include "views/window/DualPanelView.h"
#include "views/window/EditToolControls.h"
#include "views/window/MainWindow.h"
#include "views/window/PanelView.h"
#include "views/window/PreviewDragHandle.h"
#include "views/window/PreviewPane.h"
#include "views/window/TabContainer.h"
#include "views/window/TextToolControls.h"
#include "widgets/ElidedLabel.h"
#include "widgets/PreviewTextButton.h"
#include "widgets/SymbolButton.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace quon {
namespace {

using test::click;
using test::saveBar;

class ToolbarInTheWindow : public test::PreviewBarTest {
protected:
    // The files are written before openWindow(), so the first listing the window reads already
    // holds them and no test has to reload for them.
    void SetUp() override
    {
        makeFolders(u"toolbar"_s);
        write(u"alpha.txt"_s, "alpha: the first file\nwith two lines\n");
        write(u"gamma.json"_s, "{\"gamma\": [1, 2, 3]}\n");
        openWindow();
    }

    void TearDown() override
    {
        // A failed ASSERT leaves the test body at once, but TearDown still runs, so an edit may be
        // open here. It is ended before the base class's teardown because panel() reaches through
        // the running program.
        if (panel().preview().editor())
            panel().preview().endEditing();
        // The settings and the keymap are shared objects that outlive a single test. What the
        // tests change in them (whole-window preview, wrapping, the key for saving) is put back
        // here, or the next test in the same process would start with it.
        AppSettings::shared().setPreviewFullWindow(false);
        AppSettings::shared().setPreviewWrapsLines(false);
        Keymap::shared().resetAll();
        PreviewBarTest::TearDown();
    }

    // The controls are nested: the bar holds the text controls, and those hold the edit controls.
    // Both helpers go through bar() at each call instead of keeping a reference.
    TextToolControls& text() { return bar().textControls(); }
    EditToolControls& edits() { return text().editControls(); }
};

// Walks one text file through find, size, line numbers, wrapping and hex in a single window, so
// each part starts from what the one before left. Once the find bar is closed the keyboard is put
// in the list, and the two later hasFocus() checks prove that the clicks in between left it there.
TEST_F(ToolbarInTheWindow, TextControlsChangeTheSizeLinesWrapAndHexAndKeepTheKeyboardInTheList)
{
    preview(u"alpha.txt"_s);
    // Without a size of its own the preview takes the list's, so the first summary is built from
    // the setting rather than from a fixed number.
    const QString listSize = QString::number(AppSettings::shared().fontSize());
    EXPECT_EQ(summary(), listSize + u" pt"_s);
    EXPECT_FALSE(text().listSizeButton().isEnabled()); // no size of its own yet
    EXPECT_FALSE(text().alternateButton().isVisible()); // plain text has no alternate view
    EXPECT_EQ(text().smallerButton().toolTip(), u"Smaller text (Ctrl + wheel)"_s);
    EXPECT_EQ(text().listSizeButton().toolTip(), u"Text size of the list (Ctrl+Alt+0)"_s);

    // The find button opens the find bar with the keyboard in its field, and closes it.
    SymbolButton& find = text().findButton();
    EXPECT_EQ(find.toolTip(), u"Find in the text (Ctrl+F)"_s);
    click(find);
    ASSERT_TRUE(test::turnedUntil([&] { return find.isOn() && pane().findBar().isVisible(); }));
    EXPECT_EQ(find.toolTip(), u"Close the find bar"_s);
    EXPECT_TRUE(test::saveScreenshots(&pane(), u"toolbar-find-open"_s));
    // The focus is looked for anywhere inside the find bar, since the widget that holds it may be
    // a child of the bar. It is waited for because it can arrive after the bar is already visible.
    EXPECT_TRUE(test::turnedUntil([&] { return pane().findBar().isAncestorOf(QApplication::focusWidget()); }));
    click(find);
    ASSERT_TRUE(test::turnedUntil([&] { return !find.isOn() && !pane().findBar().isVisible(); }));
    // Closing hands the keyboard to the text, by the pane's own pull of it, which comes
    // a turn or two later and would take it back from the list.
    ASSERT_TRUE(test::turnedUntil(
        [&] { return !pane().pullingFocus() && QApplication::focusWidget() == pane().rawView().textView(); }));
    // This is the starting point for the focus checks below. Done before the pane's pull has
    // ended, it could be undone a turn later and the checks would fail at random.
    list()->setFocus();
    ASSERT_TRUE(test::turnedUntil([&] { return list()->hasFocus(); }));

    click(text().largerButton());
    // The first step up starts from the list's size: with a list of 12 points the summary must
    // read "13 pt". From then on the preview has a size of its own, which is what enables the
    // button that returns to the list's size.
    ASSERT_TRUE(test::turnedUntil(
        [&] { return summary() == QString::number(AppSettings::shared().fontSize() + 1) + u" pt"_s; }));
    EXPECT_TRUE(text().listSizeButton().isEnabled());
    EXPECT_TRUE(list()->hasFocus()) << "a tool button never takes the keyboard";
    click(text().listSizeButton());
    // The size option is optional, and empty means "follow the list". The test waits for it to
    // become empty, not for a number equal to the list's, which would still be a size of its own.
    ASSERT_TRUE(test::turnedUntil([&] { return !panel().preview().options().fontSize; }));

    // The size buttons stop at the ends of the size range.
    struct Case {
        // The size to set, then whether the smaller and the larger button must be enabled at it. 6
        // and 72 are the two ends, where one button goes off; 6.5 and 71 lie just inside, where
        // both stay on.
        double size;
        bool smaller, larger;
    };
    // The order matters. The summaries run 6, 72, 6, 71, so each differs from the one before and
    // the wait cannot pass on old text. 71 comes last because the click after the loop starts from
    // it.
    for (const Case& c :
        {Case {6, false, true}, Case {72, true, false}, Case {6.5, true, true}, Case {71, true, true}}) {
        // The size is set through the model, which reaches each end in one step instead of dozens
        // of clicks.
        panel().preview().zoom(PreviewZoom::set(c.size));
        // The cast drops the fraction, as the summary is expected to: 6.5 shows as "6 pt". The
        // button checks below are what tell 6.5 from 6.
        const QString shown = QString::number(qint64(c.size)) + u" pt"_s;
        ASSERT_TRUE(test::turnedUntil([&] { return summary() == shown; })) << c.size;
        EXPECT_EQ(text().smallerButton().isEnabled(), c.smaller) << c.size;
        EXPECT_EQ(text().largerButton().isEnabled(), c.larger) << c.size;
    }
    click(text().smallerButton());
    // One step down from the loop's last size: 71 becomes 70. The comparison with the optional
    // also fails while it is empty.
    ASSERT_TRUE(test::turnedUntil([&] { return panel().preview().options().fontSize == 70.0; }));
    click(text().listSizeButton());

    // The starting state is read, not assumed, so the test checks that a click flips it, whichever
    // way it was.
    const bool numbered = panel().preview().options().lineNumbers;
    EXPECT_EQ(text().lineNumbersButton().isOn(), numbered);
    click(text().lineNumbersButton());
    ASSERT_TRUE(test::turnedUntil([&] { return text().lineNumbersButton().isOn() != numbered; }));
    EXPECT_EQ(panel().preview().options().lineNumbers, !numbered);

    // Wrapping is the program's setting, kept in the settings file at once.
    EXPECT_EQ(text().wrapButton().toolTip(), u"Wrap long lines"_s);
    click(text().wrapButton());
    // Read straight after the click without turning the event loop, so the setting must change
    // within the click itself. Only the look of the button is given time to follow.
    EXPECT_TRUE(AppSettings::shared().previewWrapsLines());
    // Asked through a UserDefaults object made just now on the same path, not through AppSettings,
    // to show that the value went further than the setting in use.
    EXPECT_TRUE(UserDefaults(UserDefaults::standard().filePath()).flag(u"previewWrapsLines"_s));
    ASSERT_TRUE(test::turnedUntil([&] { return text().wrapButton().isOn(); }));
    EXPECT_EQ(text().wrapButton().toolTip(), u"Don't wrap long lines"_s);
    EXPECT_TRUE(saveBar(bar(), text().largerButton(), text().smallerButton(), u"toolbar-text"_s));

    EXPECT_EQ(text().hexButton().toolTip(), u"Show the bytes as a hex dump"_s);
    click(text().hexButton());
    ASSERT_TRUE(test::turnedUntil([&] { return text().hexButton().isOn(); }));
    EXPECT_TRUE(panel().preview().hex());
    EXPECT_EQ(text().hexButton().toolTip(), u"Back to the normal view"_s);
    // Line numbers and wrapping go away in a hex dump, while the edit button stays because bytes
    // can be edited too.
    EXPECT_FALSE(text().lineNumbersButton().isVisible());
    EXPECT_FALSE(text().wrapButton().isVisible());
    EXPECT_TRUE(text().editControls().editButton().isVisible());
    click(text().hexButton());
    // The return of the line number button marks the end of the switch back. Only then is the
    // focus checked a last time, after all the clicks above.
    ASSERT_TRUE(test::turnedUntil([&] { return text().lineNumbersButton().isVisible(); }));
    EXPECT_TRUE(list()->hasFocus());
}

// The alternate button is one switch for both directions: its first click puts the tree in the
// pane, its second brings the raw view back. The pane's content widget is compared each time, so a
// button that merely lights up would not pass.
TEST_F(ToolbarInTheWindow, AJsonFileSwitchesToItsTreeAndBack)
{
    preview(u"gamma.json"_s);
    SymbolButton& tree = text().alternateButton();
    ASSERT_TRUE(tree.isVisible());
    EXPECT_EQ(tree.symbol(), Symbol::listIndent);
    EXPECT_EQ(tree.toolTip(), u"Show the data as a tree"_s);
    click(tree);
    ASSERT_TRUE(test::turnedUntil([&] { return pane().content() == static_cast<QWidget*>(&pane().treeView()); }));
    // The button is waited for separately, since it may light up a turn after the pane has changed
    // its content.
    ASSERT_TRUE(test::turnedUntil([&] { return tree.isOn(); }));
    EXPECT_EQ(tree.toolTip(), u"Back to the text"_s);
    // A tree has its size buttons but no line numbers, wrapping, find or editing.
    EXPECT_TRUE(text().largerButton().isVisible());
    EXPECT_FALSE(text().findButton().isVisible());
    EXPECT_FALSE(text().lineNumbersButton().isVisible());
    EXPECT_FALSE(edits().isVisible());
    EXPECT_TRUE(saveBar(bar(), text().hexButton(), text().largerButton(), u"toolbar-tree"_s));
    click(tree);
    ASSERT_TRUE(test::turnedUntil([&] { return pane().content() == static_cast<QWidget*>(&pane().rawView()); }));
    EXPECT_FALSE(tree.isOn());
}

// Takes the preview from the pane to the whole window and back, then to the other panel and back,
// and closes it at the end. Each move waits for the model's placement and for a visible bar,
// because the next step reads the bar's buttons or clicks them.
TEST_F(ToolbarInTheWindow, PlacementButtonsMoveThePreviewAndTheNameShowsAwayFromTheList)
{
    preview(u"alpha.txt"_s);
    EXPECT_FALSE(bar().nameLabel().isVisible()); // under its own list the name is known
    EXPECT_TRUE(bar().dragHandle().isVisible());
    EXPECT_EQ(bar().closeButton().toolTip(), u"Close the preview (F3)"_s);
    EXPECT_EQ(bar().wholeWindowButton().toolTip(), u"Over the whole window, on this file"_s);

    click(bar().wholeWindowButton());
    ASSERT_TRUE(test::turnedUntil(
        [&] { return panel().preview().placement() == PreviewPlacement::window && bar().isVisible(); }));
    ASSERT_TRUE(test::turnedUntil([&] { return bar().wholeWindowButton().isOn(); }));
    EXPECT_EQ(bar().wholeWindowButton().symbol(), Symbol::collapse);
    EXPECT_EQ(bar().wholeWindowButton().toolTip(), u"Back under the list (Esc)"_s);
    // Over the whole window the list no longer shows which file this is, so the bar names it.
    EXPECT_TRUE(bar().nameLabel().isVisible());
    EXPECT_EQ(bar().nameLabel().text(), u"alpha.txt"_s);
    EXPECT_TRUE(saveBar(bar(), bar().closeButton(), bar().otherPanelButton(), u"toolbar-window"_s));
    click(bar().wholeWindowButton());
    ASSERT_TRUE(test::turnedUntil(
        [&] { return panel().preview().placement() == PreviewPlacement::pane && bar().isVisible(); }));

    click(bar().otherPanelButton());
    ASSERT_TRUE(test::turnedUntil(
        [&] { return panel().preview().placement() == PreviewPlacement::otherPanel && bar().isVisible(); }));
    ASSERT_TRUE(test::turnedUntil([&] { return bar().otherPanelButton().isOn(); }));
    // In the other panel the whole-window button is hidden, and the way back is a second click on
    // the button that moved the preview there.
    EXPECT_FALSE(bar().wholeWindowButton().isVisible());
    EXPECT_EQ(bar().otherPanelButton().toolTip(), u"Back under the list"_s);
    EXPECT_TRUE(bar().nameLabel().isVisible());
    click(bar().otherPanelButton());
    ASSERT_TRUE(test::turnedUntil(
        [&] { return panel().preview().placement() == PreviewPlacement::pane && bar().isVisible(); }));

    click(bar().closeButton());
    // Both sides are checked: the model no longer counts the preview as shown, and the pane itself
    // has left the window.
    EXPECT_TRUE(test::turnedUntil([&] { return !panel().preview().visible() && !pane().isVisible(); }));
}

// Tries three names that could break the bar's layout: one of 255 characters (251 times "n" plus
// ".txt"), one with a line break and one that is not valid UTF-8. For each it checks the label and
// the data a drag would carry.
TEST_F(ToolbarInTheWindow, LongAndAwkwardNamesStayOneLineCutInTheMiddle)
{
    // Under its own list the bar hides the name, so the preview has to open over the whole window
    // for the label to be visible at all.
    AppSettings::shared().setPreviewFullWindow(true);
    // The longest name Linux keeps (255 bytes); 300 characters don't fit one.
    const QString longName = QString(251, u'n') + u".txt"_s;
    const QString feed = u"first\nsecond.txt"_s;
    write(longName, "long\n");
    write(feed, "feed\n");
    // A name that is not UTF-8: its byte 0xFF stays a lone surrogate.
    ASSERT_EQ(
        test::shell(u"printf 'bytes\\n' > %1/$(printf 'bad\\377name.txt')"_s.arg(test::shellQuote(left))).status, 0);
    // These files were made after the window had read the folder. The list is read again, and the
    // wait keeps preview() from looking for a row that isn't there yet.
    panel().reload();
    ASSERT_TRUE(test::turnedUntil([&] { return !panel().isNavigating(); }));
    // The shell's octal \377 is the byte 0xFF, and the file name's text holds it as 0xDC00 + 0xFF
    // = 0xDCFF. The name built here must match the list's entry exactly, or preview() never finds
    // its row.
    const QString notUtf8 = u"bad"_s + QChar(0xDCFF) + u"name.txt"_s;
    for (const QString& name : {longName, feed, notUtf8}) {
        // From the second name on, the preview of the one before is still open. It is closed here
        // because preview() presses F3 only when nothing is shown.
        if (panel().preview().visible())
            QTest::keyClick(list(), Qt::Key_F3); // over the window it stays on its file: shown again below
        preview(name);
        ElidedLabel& label = bar().nameLabel();
        ASSERT_TRUE(test::turnedUntil([&] { return label.isVisible() && label.text() == name; })) << name.toStdString();
        // text() keeps the full name, while shownText() is what the label displays. The line break
        // must be gone from the second but still be in the first, as the wait above has just
        // compared.
        const QString shown = label.shownText();
        EXPECT_FALSE(shown.contains(u'\n'));
        EXPECT_LE(label.width(), bar().width());
        // Only this name is sure to be wider than the bar. Seeing its start and its ".txt" around
        // the ellipsis proves that the cut is in the middle.
        if (name == longName) {
            EXPECT_TRUE(shown.contains(u'…'));
            EXPECT_TRUE(shown.startsWith(u"nnn"_s) && shown.endsWith(u".txt"_s)) << shown.toStdString();
        }
        // A label that had wrapped to more lines or been stretched would differ from the height it
        // asks for.
        EXPECT_EQ(label.height(), label.sizeHint().height());
        // The handle drags the file itself, by its own bytes.
        std::unique_ptr<QMimeData> data(PreviewDragHandle::dragData(*panel().preview().path()));
        ASSERT_EQ(data->urls().size(), 1);
        // The encoded forms are compared because they keep the raw bytes: a decoded URL could not
        // show whether the byte 0xFF survived.
        EXPECT_EQ(data->urls().front().toEncoded(), FileName::fileUri(*panel().preview().path()));
    }
    EXPECT_TRUE(saveBar(bar(), bar().closeButton(), text().hexButton(), u"toolbar-long-name"_s));
    // A file gone from under the handle drags nothing.
    ASSERT_TRUE(QFile::remove(left + u"/"_s + longName));
    // The path is passed in directly, with no reload after the removal, so dragData() has to
    // notice by itself that the file is gone. It still returns an object, just one without URLs.
    std::unique_ptr<QMimeData> gone(PreviewDragHandle::dragData(left + u"/"_s + longName));
    EXPECT_TRUE(gone->urls().isEmpty());
}

// Follows one edit from start to end: typing, a save held open halfway, a change on disk by
// someone else, and the end of the edit. The steps share one editor and one file, so each relies
// on the state the one before left.
TEST_F(ToolbarInTheWindow, EditingIsStartedSavedReloadedAndEndedByItsButtons)
{
    preview(u"alpha.txt"_s);
    SymbolButton& edit = edits().editButton();
    EXPECT_EQ(edit.toolTip(), u"Edit the file here"_s);
    EXPECT_FALSE(edits().saveButton().isVisible());
    click(edit);
    ASSERT_TRUE(test::turnedUntil([&] { return panel().preview().editor() && edit.isOn(); }));
    // This reference holds only while the edit lasts. The click on the edit button at the end
    // makes editor() null, and nothing uses the reference after that.
    PreviewEditor& editor = *panel().preview().editor();
    EXPECT_EQ(edit.toolTip(), u"Stop editing"_s);
    SymbolButton& save = edits().saveButton();
    EXPECT_TRUE(save.isVisible());
    EXPECT_FALSE(save.isEnabled());
    EXPECT_EQ(save.toolTip(), u"Nothing to save"_s);
    EXPECT_FALSE(edits().typingButton().isVisible()); // text, not hex
    const QString size = QString::number(AppSettings::shared().fontSize()) + u" pt"_s;
    EXPECT_EQ(summary(), u"editing  "_s + size);

    PreviewTextView& view = pane().editView();
    // The editor exists in the model before the view is ready for it. Keys sent before the view is
    // editable would be lost.
    ASSERT_TRUE(test::turnedUntil([&] { return pane().content() == &pane().rawView() && view.isEditable(); }));
    view.setFocus();
    // End goes to the end of the first line, not of the file, so the text lands after "first file"
    // and the saved file can be compared byte for byte.
    QTest::keyClick(&view, Qt::Key_End);
    QTest::keyClicks(&view, u" (typed)"_s);
    ASSERT_TRUE(test::turnedUntil([&] { return save.isEnabled(); }));
    EXPECT_EQ(save.toolTip(), u"Save (Ctrl+S)"_s);
    EXPECT_EQ(summary(), u"● edited  "_s + size);
    // A new key for saving shows in the help at once.
    Keymap::shared().set({*KeyStroke::fromText(u"#101"_s)}, u"preview.save"_s); // F9
    ASSERT_TRUE(test::turnedUntil([&] { return save.toolTip() == u"Save (F9)"_s; }));
    EXPECT_TRUE(saveBar(bar(), save, edit, u"toolbar-editing"_s));

    // While a save runs, the button is off and the summary says so; clicking
    // save, edit or the warning then loses nothing.
    QPromise<void> gate;
    QFuture<void> released = gate.future();
    const auto plain = editor.writer;
    // The replacement writer waits for the gate and then calls the real one, which keeps the save
    // running for as long as the test wants to look at it. This needs the writer to run on another
    // thread: on the test's own, the wait would block the code that opens the gate. The lambda is
    // mutable because waiting is not a const call on the captured future.
    editor.writer = [released, plain](const LocalFileWriter::Contents& data, const QString& target) mutable {
        released.waitForFinished();
        plain(data, target);
    };
    click(save);
    ASSERT_TRUE(test::turnedUntil([&] { return editor.isSaving(); }));
    ASSERT_TRUE(test::turnedUntil([&] { return summary() == u"saving…  "_s + size; }));
    EXPECT_FALSE(save.isEnabled());
    // A click on the disabled button during the save must do nothing; the file compared below
    // would show text lost or written wrongly.
    click(save);
    gate.start();
    // Finishing the promise lets the waiting writer go on to the real write.
    gate.finish();
    ASSERT_TRUE(test::turnedUntil([&] { return !editor.isSaving() && !editor.isDirty(); }));
    // The real writer comes back only once isSaving() is false, so the function is not replaced
    // under a running save. Later saves then no longer depend on the gate.
    editor.writer = plain;
    EXPECT_TRUE(test::turnedUntil([&] { return summary() == u"editing  "_s + size; }));
    QFile saved(left + u"/alpha.txt"_s);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "alpha: the first file (typed)\nwith two lines\n");
    saved.close();

    // Someone else writes the file while there are unsaved changes: the warning
    // shows, and clicking it drops the changes for the file on disk.
    ASSERT_TRUE(test::turnedUntil([&] { return !panel().isNavigating(); }));
    // One more character gives the editor an unsaved change, which the warning's click will have
    // to drop.
    QTest::keyClicks(&view, u"!"_s);
    ASSERT_TRUE(test::turnedUntil([&] { return save.isEnabled(); }));
    EXPECT_FALSE(edits().warningButton().isVisible());
    write(u"alpha.txt"_s, "written by someone else\n");
    // The disk is checked by a direct call, so the test does not depend on when the program would
    // look by itself.
    editor.checkDisk();
    ASSERT_TRUE(test::turnedUntil([&] { return edits().warningButton().isVisible(); }));
    click(edits().warningButton());
    ASSERT_TRUE(test::turnedUntil([&] { return !editor.isDirty() && !edits().warningButton().isVisible(); }));
    // The text is now exactly what is on disk: both the "!" and the earlier " (typed)" are gone.
    EXPECT_EQ(editor.text(), u"written by someone else\n"_s);

    click(edit);
    ASSERT_TRUE(test::turnedUntil([&] { return !panel().preview().editor() && !edit.isOn(); }));
    EXPECT_FALSE(save.isVisible());
}

// The typing button belongs to a hex edit only, so hex is switched on before editing starts. The
// button's text, its highlight and the editor's own mode are compared, to show that they change
// together.
TEST_F(ToolbarInTheWindow, AHexEditShowsItsTypingModeAsOvrOrIns)
{
    preview(u"alpha.txt"_s);
    click(text().hexButton());
    ASSERT_TRUE(test::turnedUntil([&] { return panel().preview().hex(); }));
    click(edits().editButton());
    ASSERT_TRUE(test::turnedUntil([&] { return panel().preview().editor() && edits().typingButton().isVisible(); }));
    PreviewTextButton& typing = edits().typingButton();
    EXPECT_EQ(typing.text(), u"OVR"_s);
    EXPECT_FALSE(typing.isOn());
    EXPECT_EQ(typing.toolTip(), u"Typing overwrites bytes; click to insert them instead"_s);
    click(typing);
    ASSERT_TRUE(test::turnedUntil([&] { return typing.text() == u"INS"_s; }));
    // The model is asked as well, since the label alone would not prove that typing now inserts.
    EXPECT_TRUE(panel().preview().editor()->inserts());
    EXPECT_TRUE(typing.isOn());
    EXPECT_EQ(typing.toolTip(), u"Typing inserts bytes; click to overwrite them instead"_s);
    EXPECT_TRUE(saveBar(bar(), typing, text().hexButton(), u"toolbar-hex-editing"_s));
    click(typing);
    ASSERT_TRUE(test::turnedUntil([&] { return typing.text() == u"OVR"_s; }));
}

} // namespace
} // namespace quon
