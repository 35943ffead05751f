/*
 * Checks that text typed in a preview pane stays in the panel's editor once the pane is destroyed.
 * The steps depend on each other: the file must be selected, then shown, then opened for editing,
 * before keys can reach the text view. Their results may arrive later, so the test turns the event
 * loop between them.
 */
#include "core/fs/BulkLister.h"
#include "model/panel/PanelModel.h"
#include "model/preview/PreviewEditor.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/TempDir.h"
#include "views/preview/PreviewTextView.h"
#include "views/preview/RawFileView.h"
#include "views/window/PreviewPane.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace quon {
namespace {

// A pane may go while its panel still edits (its window closing before the tab):
// the editor keeps what was typed.
TEST(PreviewPane, TheTypedTextOutlivesThePane)
{
    test::TempDir dir;
    dir.write(u"notes.txt"_s, "first line\n");
    PanelModel panel {dir.path(), EntrySort::name, true, std::make_shared<BulkLister>()};
    panel.navigate(dir.path(), u"notes.txt"_s);
    ASSERT_TRUE(test::turnedUntil([&] {
        // The index may be negative or point past the entries while the list changes, so the range
        // is checked before at() is used.
        const int row = panel.selectedIndex();
        return !panel.isNavigating() && row >= 0 && row < panel.entries().size()
            && panel.entries().at(row).name == u"notes.txt"_s;
    }));
    auto pane = std::make_unique<PreviewPane>(panel, PreviewControls {});
    pane->resize(500, 400);
    pane->show();
    panel.preview().setVisible(true);
    ASSERT_TRUE(test::turnedUntil([&] { return pane->editView().text() == u"first line\n"_s; }));
    // Runs the event loop until the coroutine is done, so the editor can be asked for on the next
    // line.
    QCoro::waitFor(panel.preview().beginEditing());
    ASSERT_TRUE(panel.preview().editor());
    ASSERT_TRUE(test::turnedUntil([&] { return pane->editView().isEditable(); }));
    pane->editView().setFocus();
    QTest::keyClicks(&pane->editView(), u"typed "_s);
    ASSERT_TRUE(panel.preview().editor()->isDirty());

    pane.reset();
    // The keys went in at the start of the text, hence typed before first line.
    EXPECT_EQ(panel.preview().editor()->text(), u"typed first line\n"_s);
    EXPECT_TRUE(panel.preview().editor()->isDirty());
    panel.preview().endEditing();
}

} // namespace
} // namespace quon
