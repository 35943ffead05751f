// The git bar of a panel in the real program window: trusting, running and
// reading the outcome of a run with the mouse, as a user would.
#include "WindowClicks.h"
#include "WindowOnFolders.h"
#include "app/QuondeckApp.h"
#include "model/panel/PanelModel.h"
#include "model/program/TabsModel.h"
#include "model/tab/AppModel.h"
#include "support/GitSandbox.h"
#include "support/Screenshot.h"
#include "views/git/GitBar.h"
#include "views/git/GitOutputWindow.h"
#include "views/preview/PreviewTextView.h"
#include "views/preview/RawFileView.h"
#include "views/window/DualPanelView.h"
#include "views/window/MainWindow.h"
#include "views/window/PanelView.h"
#include "views/window/TabContainer.h"
#include "widgets/ElidedLabel.h"
#include "widgets/PlainButton.h"

#include <QAbstractButton>
#include <QDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quon {
namespace {

using test::clickThroughWindow;

// Gives each test its own repository with one changed file and a remote at a local path that does
// not exist, so a push fails with git's own message and needs no network. The program opens on it,
// and the test clicks its way from trusting to pushing to the outcome line, waiting after each
// click for the button or state the next step needs. The bar replaces its buttons as its state
// changes, so they are looked up by name at each step. Tool windows stand apart from the main
// window and are closed before the program goes.
class GitBarInWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sandbox.makeRepository(root, {u"a.txt"_s, u"b.txt"_s});
        sandbox.git(root, {u"remote"_s, u"add"_s, u"origin"_s, u"/nonexistent/origin.git"_s});
        // Overwriting a file of the repository gives the bar its "1 changed", whose width is
        // checked later.
        QFile changed(root + u"/b.txt"_s);
        ASSERT_TRUE(changed.open(QIODevice::WriteOnly));
        changed.write("changed\n");
        changed.close();
        // The left panel opens in the repository and the right one in the folder above it.
        app = test::windowOnFolders(root, base);
        ASSERT_TRUE(app);
        ASSERT_TRUE(test::turnedUntil([this] { return button(u"trust"_s) != nullptr; }));
    }

    void TearDown() override
    {
        for (ToolWindow* window : ToolWindow::open())
            window->close();
        app.reset();
    }

    GitBar& bar() { return app->window().container().host(app->tabs().selected().id())->panel(true).gitBar(); }

    // The bar's button of that name that shows now; a replaced one lingers hidden until deleted.
    QAbstractButton* button(const QString& name)
    {
        // The tab may have no content yet while SetUp polls, which counts as no button. bar() has
        // no such check, so it is called only once the content exists.
        const DualPanelView* content = app->window().container().host(app->tabs().selected().id());
        if (!content)
            return nullptr;
        for (QAbstractButton* each : bar().findChildren<QAbstractButton*>(name))
            if (each->isVisible())
                return each;
        return nullptr;
    }

    // The assertion leaves only this method: a missing button is reported by name, and the test
    // goes on to its next wait.
    void click(const QString& name)
    {
        QAbstractButton* target = button(name);
        ASSERT_TRUE(target) << name.toStdString();
        clickThroughWindow(target, Qt::LeftButton, target->rect().center());
    }

    // The counter is static and rises with each fixture object, so tests get git-bar-1, git-bar-2
    // and so on and share no files. root is built from base and has to stay declared after it.
    const QString base = QDir::homePath() + u"/git-bar-"_s + QString::number(++step);
    const QString root = base + u"/repo"_s;
    test::GitSandbox sandbox {QDir::homePath()};
    std::unique_ptr<QuondeckApp> app;
    static inline int step = 0;
};

TEST_F(GitBarInWindowTest, AFailedRunShowsGitsOwnReasonInFullAndTheCountsStayReadable)
{
    PanelModel& panel = app->tabs().selected().left();
    click(u"trust"_s);
    ASSERT_TRUE(test::turnedUntil([&] { return button(u"push"_s) && panel.gitStatus(); }));
    click(u"push"_s);
    // Both conditions are needed: before the push starts nothing is running either, and only a
    // present run shows that it took place. The longer limit leaves time for a real git process.
    ASSERT_TRUE(test::turnedUntil([&] { return panel.gitRun() && !panel.gitRunning(); }, std::chrono::seconds(30)));
    PlainButton* outcome = nullptr;
    ASSERT_TRUE(test::turnedUntil([&] {
        outcome = qobject_cast<PlainButton*>(button(u"outcome"_s));
        return outcome != nullptr;
    }));
    // Lets pending layout work finish, so the widths below are the final ones.
    QApplication::processEvents();
    EXPECT_EQ(outcome->text(), u"fatal: '/nonexistent/origin.git' does not appear to be a git repository"_s);
    // A button at least as wide as its size hint has room for its whole text.
    EXPECT_GE(outcome->width(), outcome->sizeHint().width()) << "the whole line shows";
    auto* changes = button(u"changes"_s);
    ASSERT_TRUE(changes);
    EXPECT_GE(changes->width(), changes->sizeHint().width()) << "1 changed";
    EXPECT_TRUE(test::saveScreenshots(&bar(), u"window-git-bar-error"_s));

    // A narrow window shortens the line, never the counts.
    app->window().resize(900, 720);
    QApplication::processEvents();
    EXPECT_GE(changes->width(), changes->sizeHint().width());
    // Allows 40 pixels for what surrounds the line: in a bar 440 pixels wide it has to take at
    // least 400.
    EXPECT_GE(outcome->width(), bar().width() - 40) << "the line keeps the panel's width";
    const ElidedLabel* branch = nullptr;
    // Replaced labels can linger hidden under the same name, as the buttons do, so the visible one
    // is picked.
    for (const ElidedLabel* each : bar().findChildren<ElidedLabel*>(u"repository"_s))
        if (each->isVisible())
            branch = each;
    ASSERT_TRUE(branch);
    EXPECT_EQ(branch->shownText(), u"main"_s) << "the upstream note shortens first";
    EXPECT_TRUE(test::saveScreenshots(&bar(), u"window-git-bar-error-narrow"_s));

    // Everything git printed is one click away.
    click(u"outcome"_s);
    GitOutputWindow* output = nullptr;
    // Each pass overwrites the result, and the cast gives null for another kind of window, so this
    // relies on the output window being the last or only one open.
    ASSERT_TRUE(test::turnedUntil([&] {
        for (ToolWindow* window : ToolWindow::open())
            output = qobject_cast<GitOutputWindow*>(window);
        return output != nullptr;
    }));
    // This sentence comes from a later line of git's message, which the single line in the bar
    // leaves out.
    EXPECT_TRUE(output->view().textView()->text().contains(u"and the repository exists."_s));
}

} // namespace
} // namespace quon
