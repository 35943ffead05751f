/*
 * Checks how requests held by a tab become dialogs on a shared window, and how their answers get
 * back to the tab. Two tabs have one presenter each, and select() makes one presenter active at a
 * time. A test sets a failure, a pending operation or a transfer request on a tab, fetches the
 * dialog with shown() or shownAs(), answers it, and then looks at the tab's state and the files on
 * disk.
 */
#include "views/chrome/TabModals.h"
#include "model/tab/TabFixture.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "views/chrome/TabDialogs.h"
#include "views/ops/PermanentDeleteSheet.h"
#include "views/ops/TransferSheet.h"

#include <QFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace quon;

namespace {

// Tabs over real folders with their presenters on one window; the first tab
// is the selected one.
class TabModalsTest : public quon::test::TabFixture {
protected:
    TabModalsTest()
    {
        window.resize(760, 480);
        window.show();
        first = &tabOn(dir.mkdir(QStringLiteral("left")), dir.mkdir(QStringLiteral("right")));
        // Built from the first tab's state but a model of its own, so a request set on one does
        // not appear in the other.
        second = std::make_unique<AppModel>(first->tabState(), &settings);
        for (AppModel* tab : {first, second.get()}) {
            // Added in the order of the tabs, so index 0 is the first tab and index 1 the second
            // in select() and shown().
            auto& modals = presenters.emplace_back(std::make_unique<TabModals>(window));
            TabDialogs::install(*modals, *tab);
        }
        presenters[0]->setActive(true);
    }

    ~TabModalsTest() override
    {
        // The presenters go first, as they were set up with the tabs and the window. The second
        // tab is then closed and its running operations are waited for before the model is
        // destroyed.
        presenters.clear();
        second->closeTab();
        quon::test::turnedUntil([this] { return second->runningOperations() == 0; });
    }

    void select(int index)
    {
        for (std::size_t i = 0; i < presenters.size(); ++i)
            presenters[i]->setActive(int(i) == index);
    }

    // The dialog the tab at `index` shows once the event loop has turned.
    QDialog* shown(int index)
    {
        // Two turns, so that what is posted while the first one runs is handled too before the
        // dialog is looked for.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QDialog* dialog = presenters[index]->shown();
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }

    // Gives null both when no dialog is visible and when it is of another kind.
    template<typename T> T* shownAs(int index) { return qobject_cast<T*>(shown(index)); }

    QMainWindow window;
    AppModel* first = nullptr;
    std::unique_ptr<AppModel> second;
    std::vector<std::unique_ptr<TabModals>> presenters;
};

// Only describes the request; nothing is touched until its dialog is confirmed. The permanent flag
// decides which dialog asks: the plain alert or the sheet of its own.
PendingOperation trashing(const QString& path, bool permanent)
{
    PendingOperation operation;
    operation.action = FileAction::trash;
    operation.sources = {VirtualPath(path)};
    operation.permanent = permanent;
    return operation;
}

} // namespace

TEST_F(TabModalsTest, OnlyTheSelectedTabPresentsAndALeftTabKeepsItsRequest)
{
    second->setFailure(QStringLiteral("Cannot copy into itself."));
    // The second tab's presenter is not active, and the first tab has no failure of its own, so
    // neither shows anything.
    EXPECT_EQ(shown(1), nullptr);
    EXPECT_EQ(shown(0), nullptr);

    select(1);
    auto* alert = shownAs<QMessageBox>(1);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->text(), QStringLiteral("Operation failed"));
    EXPECT_EQ(alert->informativeText(), QStringLiteral("Cannot copy into itself."));
    EXPECT_EQ(alert->windowModality(), Qt::WindowModal);
    EXPECT_EQ(alert->parentWidget(), &window);

    // Leaving the tab takes the alert away, answering nothing.
    select(0);
    EXPECT_EQ(shown(1), nullptr);
    EXPECT_EQ(second->failure(), QStringLiteral("Cannot copy into itself."));
    EXPECT_TRUE(second->needsAttention());

    select(1);
    alert = shownAs<QMessageBox>(1);
    ASSERT_NE(alert, nullptr);
    // Escape is an answer, unlike leaving the tab: it clears the failure, so the alert does not
    // come back.
    QTest::keyClick(alert, Qt::Key_Escape);
    EXPECT_EQ(second->failure(), std::nullopt);
    EXPECT_EQ(shown(1), nullptr);
}

TEST_F(TabModalsTest, ReturnTrashesAndEscapeKeepsTheItem)
{
    const QString doomed = dir.write(QStringLiteral("left/doomed.txt"), "x");
    first->setPendingOperation(trashing(doomed, false));
    auto* alert = shownAs<QMessageBox>(0);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->text(), QStringLiteral("Move to Trash?"));
    EXPECT_EQ(alert->informativeText(), QStringLiteral("doomed.txt goes to the Trash."));
    // The default button is the one Return presses, so Return confirms here.
    EXPECT_EQ(alert->defaultButton()->text(), QStringLiteral("Move to Trash"));
    QTest::keyClick(alert, Qt::Key_Escape);
    EXPECT_EQ(first->pendingOperation(), std::nullopt);
    EXPECT_TRUE(QFile::exists(doomed));

    // Escape has cleared the request, so the second round needs a new one.
    first->setPendingOperation(trashing(doomed, false));
    alert = shownAs<QMessageBox>(0);
    ASSERT_NE(alert, nullptr);
    QTest::keyClick(alert, Qt::Key_Return);
    // The move runs as an operation of the tab, so the files are checked only once it has settled.
    settle();
    EXPECT_FALSE(QFile::exists(doomed));
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral(".local/share/Trash/files/doomed.txt"))));
}

TEST_F(TabModalsTest, APermanentDeleteAsksInItsOwnSheet)
{
    const QString doomed = dir.write(QStringLiteral("left/gone.txt"), "x");
    first->setPendingOperation(trashing(doomed, true));
    auto* sheet = shownAs<PermanentDeleteSheet>(0);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(quon::test::saveScreenshots(sheet, QStringLiteral("tab-sheet-permanent-delete")));
    sheet->confirmButton()->click();
    settle();
    EXPECT_FALSE(QFile::exists(doomed));
    // The file must be missing from the Trash too, as its absence from the folder alone would also
    // fit an ordinary move to the Trash.
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral(".local/share/Trash/files/gone.txt"))));
    EXPECT_EQ(first->pendingOperation(), std::nullopt);
}

TEST_F(TabModalsTest, ADismissedDestinationSheetClearsItsRequest)
{
    TransferRequest request;
    // The id lets the test tell that the sheet was opened for this very request.
    request.id = QUuid::createUuid();
    request.action = FileAction::copy;
    request.sources = {VirtualPath(dir.write(QStringLiteral("left/a.txt"), "a"))};
    first->setTransferRequest(request);
    auto* sheet = shownAs<TransferSheet>(0);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->request().id, request.id);
    QTest::keyClick(sheet, Qt::Key_Escape);
    // Escape has to clear the request in the tab as well as close the sheet, and the next line
    // checks that no sheet comes back for it.
    EXPECT_EQ(first->transferRequest(), std::nullopt);
    EXPECT_EQ(shown(0), nullptr);
}
