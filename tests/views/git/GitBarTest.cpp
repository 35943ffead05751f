// The git bar in a panel's column: what it shows in each state, and pictures of them.
#include "views/git/GitBar.h"
#include "GitFixture.h"
#include "support/Screenshot.h"
#include "views/git/GitStatusSummary.h"
#include "views/window/PanelView.h"
#include "widgets/ElidedLabel.h"
#include "widgets/PlainButton.h"
#include "widgets/ToolbarButton.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace quon::test {
namespace {

// The tests press the bar's real buttons and then read back what is visible. The helpers find
// widgets by object name, so renaming a button in the bar breaks them.
class GitBarTest : public GitFixture {
protected:
    // The left panel's column, with the bar wired to the tab.
    std::unique_ptr<PanelView> column(AppModel& tab)
    {
        // The callbacks below keep this pointer and a reference to the tab, so the tab has to
        // outlive the returned view.
        PanelModel* panel = &tab.left();
        // The actions lead to the tab's real git model, so a click in a test runs git in the
        // fixture's repository.
        auto view = std::make_unique<PanelView>(*panel, PanelSide::left, FileTableActions(), settings,
            GitBar::Actions {[&tab, panel](GitAction action) { tab.git().runGit(action, *panel); },
                [&tab, panel](bool trusted) { tab.git().setRepositoryTrusted(trusted, *panel); }});
        view->resize(760, 180);
        view->show();
        return view;
    }

    // Finds the button shown under a name, or null if there is none. isVisibleTo() asks about the
    // button relative to the bar, so the answer does not depend on whether the window is on
    // screen. Callers that use the result directly must know the button is there.
    static QAbstractButton* button(const PanelView& view, const QString& name)
    {
        // A replaced button lingers hidden until it is deleted.
        for (QAbstractButton* each : view.gitBar().findChildren<QAbstractButton*>(name))
            if (each->isVisibleTo(&view.gitBar()))
                return each;
        return nullptr;
    }

    // The bar's buttons by name that are shown now.
    static QStringList buttons(const PanelView& view)
    {
        QCoreApplication::processEvents();
        QStringList names;
        for (QAbstractButton* b : view.gitBar().findChildren<QAbstractButton*>())
            if (b->isVisibleTo(&view.gitBar()) && !b->objectName().isEmpty())
                names.append(b->objectName());
        // Sorted, because the order of the children is no promise; lists compared with this one
        // have to be alphabetical.
        names.sort();
        return names;
    }

    // The texts the bar shows now; a replaced summary lingers hidden until it is deleted.
    static QStringList texts(const PanelView& view)
    {
        // Unlike buttons(), this does not turn the event loop, so callers wait with turnedUntil()
        // when a change is still on its way.
        QStringList shown;
        for (QLabel* label : view.gitBar().findChildren<QLabel*>())
            if (label->isVisibleTo(&view.gitBar()))
                shown.append(label->text());
        for (ElidedLabel* label : view.gitBar().findChildren<ElidedLabel*>())
            if (label->isVisibleTo(&view.gitBar()))
                shown.append(label->text());
        return shown;
    }

    void picture(PanelView& view, const QString& name)
    {
        QCoreApplication::processEvents();
        EXPECT_TRUE(saveScreenshots(&view, u"git-bar-"_s + name));
    }
};

TEST_F(GitBarTest, OutsideARepositoryTheBarTakesNoRoom)
{
    AppModel& tab = tabOn(dir.path(), dir.path());
    auto view = column(tab);
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->gitBar().isVisible());
    // A hidden widget keeps its last height. Multiplying by the visibility, 0 or 1, gives the room
    // the bar really takes.
    EXPECT_EQ(view->gitBar().height() * view->gitBar().isVisible(), 0);
    picture(*view, u"none"_s);
}

TEST_F(GitBarTest, AnUntrustedRepositoryOffersTrustAndNothingElse)
{
    // There is a change to report, so the absence of a count below is due to the missing trust and
    // not to a clean repository.
    dir.write(u"repo/b.txt"_s, "changed\n");
    AppModel& tab = repositoryTab(false);
    auto view = column(tab);
    EXPECT_TRUE(view->gitBar().isVisible());
    EXPECT_EQ(view->gitBar().height(), 26);
    EXPECT_EQ(buttons(*view), (QStringList {u"trust"_s}));
    EXPECT_EQ(button(*view, u"trust"_s)->toolTip(), GitBar::trustHelp());
    picture(*view, u"untrusted"_s);

    button(*view, u"trust"_s)->click();
    const QStringList trusted {u"changes"_s, u"commit"_s, u"pull"_s, u"push"_s};
    // The buttons follow once the status has been read, so the set is waited for.
    EXPECT_TRUE(turnedUntil([&] { return buttons(*view) == trusted; })) << buttons(*view).join(u' ').toStdString();
}

TEST_F(GitBarTest, TheStatusSummaryCountsTheChanges)
{
    // One staged removal, one staged new file and one untracked file add up to the three changes
    // expected below.
    git({u"rm"_s, u"-q"_s, u"a.txt"_s});
    dir.write(u"repo/new.txt"_s, "new\n");
    git({u"add"_s, u"new.txt"_s});
    dir.write(u"repo/u.txt"_s, "untracked\n");
    AppModel& tab = repositoryTab(true);
    auto view = column(tab);
    ASSERT_TRUE(turnedUntil([&] { return button(*view, u"changes"_s) != nullptr; }));
    EXPECT_EQ(button(*view, u"changes"_s)->text(), u"3 changed"_s);
    EXPECT_EQ(button(*view, u"changes"_s)->toolTip(), u"1 untracked, 2 staged — click to commit"_s);
    EXPECT_TRUE(button(*view, u"commit"_s)->isEnabled());
    picture(*view, u"changes"_s);

    // Untrusted, the count stays, disabled, with the breakdown alone.
    GitStatusSummary untrusted(*tab.left().gitStatus(), false, [] {});
    // This summary is built by hand and is not part of the bar, so it is searched directly.
    auto* changes = untrusted.findChild<QAbstractButton*>(u"changes"_s);
    EXPECT_FALSE(changes->isEnabled());
    EXPECT_EQ(changes->toolTip(), u"1 untracked, 2 staged"_s);

    GitStatus mixed;
    // The two letters are the states in the index and in the working tree. c is a conflict, m1 is
    // modified in the working tree alone, and m2 is modified in both, so it counts as modified and
    // as staged. Three files thus give 1, 2 and 1.
    mixed.changes
        = {{u"c"_s, {}, u'U', u'U', true}, {u"m1"_s, {}, u'.', u'M', false}, {u"m2"_s, {}, u'M', u'M', false}};
    EXPECT_EQ(GitStatusSummary::detail(mixed), u"1 in conflict, 2 modified, 1 staged"_s);

    // The change count opens the commit sheet.
    button(*view, u"changes"_s)->click();
    EXPECT_TRUE(tab.git().gitCommit());
}

TEST_F(GitBarTest, ACleanBranchShowsItsDistanceFromUpstream)
{
    AppModel& tab = repositoryTab(true);
    auto view = column(tab);
    // Waits for a status that reports no upstream before looking at what the bar makes of it.
    ASSERT_TRUE(turnedUntil([&] { return !tab.left().gitStatus()->upstream; }));
    EXPECT_FALSE(button(*view, u"commit"_s)->isEnabled()) << "nothing to commit";
    EXPECT_TRUE(turnedUntil([&] { return texts(*view).contains(u"no upstream"_s); }));
    picture(*view, u"clean-no-upstream"_s);

    // Two commits here, one more on the origin.
    git({u"push"_s, u"-q"_s, u"-u"_s, u"origin"_s, u"main"_s});
    const QString other = dir.file(u"other"_s);
    // A second clone plays the other person. It can be made only after the push above, which puts
    // main on the origin.
    git({u"clone"_s, u"-q"_s, origin, other}, dir.path());
    git({u"commit"_s, u"-q"_s, u"--allow-empty"_s, u"-m"_s, u"theirs"_s}, other);
    git({u"push"_s, u"-q"_s}, other);
    git({u"commit"_s, u"-q"_s, u"--allow-empty"_s, u"-m"_s, u"one"_s});
    git({u"commit"_s, u"-q"_s, u"--allow-empty"_s, u"-m"_s, u"two"_s});
    // Without the fetch the repository would not know of the commit pushed by the clone, and the
    // count behind would stay at zero.
    git({u"fetch"_s, u"-q"_s});
    // Git was run outside the tab here, so the panel is told to read the status again.
    tab.left().refreshGitStatus();
    ASSERT_TRUE(turnedUntil([&] { return texts(*view).contains(u"↓1"_s); })) << texts(*view).join(u' ').toStdString();
    EXPECT_TRUE(texts(*view).contains(u"↑2"_s)) << texts(*view).join(u' ').toStdString();
    EXPECT_FALSE(texts(*view).contains(u"no upstream"_s));
    picture(*view, u"ahead-behind"_s);
}

TEST_F(GitBarTest, ARunShowsItsProgressThenItsOutcome)
{
    // The hook leaves a file to show that the push has got this far, then sleeps, which holds the
    // run open long enough to look at the bar.
    hook(u"pre-push"_s, QStringLiteral("touch '%1'; sleep 30\n").arg(dir.file(u"hooked"_s)).toUtf8());
    AppModel& tab = repositoryTab(true);
    auto view = column(tab);
    button(*view, u"push"_s)->click();
    ASSERT_TRUE(turnedUntil([&] { return QFile::exists(dir.file(u"hooked"_s)); }));
    // The usual buttons stay in place but disabled, and stop joins them for as long as the run
    // lasts.
    EXPECT_EQ(buttons(*view), (QStringList {u"commit"_s, u"pull"_s, u"push"_s, u"stop"_s}));
    for (const QString& action : {u"pull"_s, u"commit"_s, u"push"_s})
        EXPECT_FALSE(button(*view, action)->isEnabled()) << action.toStdString();
    picture(*view, u"running"_s);

    button(*view, u"stop"_s)->click();
    // Stopping is not instant; the outcome is there once the run has ended.
    ended(tab.left());
    auto* outcome = qobject_cast<PlainButton*>(button(*view, u"outcome"_s));
    // Fails both when no outcome is shown and when it is another kind of button.
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->text(), u"Stopped"_s);
    picture(*view, u"stopped"_s);

    button(*view, u"dismiss"_s)->click();
    QCoreApplication::processEvents();
    // Dismissing has to clear the run in the model as well; otherwise the bar could bring the
    // outcome back.
    EXPECT_FALSE(tab.left().gitRun());
    EXPECT_FALSE(buttons(*view).contains(u"outcome"_s));
}

TEST_F(GitBarTest, TheLabelNamesTheBranchTheCommitOrTheFolder)
{
    // The repository is untrusted, and still its branch has to be named.
    AppModel& tab = repositoryTab(false);
    auto view = column(tab);
    // The label shown now; one replaced lingers hidden until it is deleted.
    const auto shown = [&] {
        for (ElidedLabel* each : view->gitBar().findChildren<ElidedLabel*>(u"repository"_s))
            if (each->isVisibleTo(&view->gitBar()))
                return each;
        return static_cast<ElidedLabel*>(nullptr);
    };
    // Empty when no label is shown, so a wait can go on while one label replaces another.
    const auto label = [&] { return shown() ? shown()->text() : QString(); };
    EXPECT_EQ(label(), u"main"_s);
    EXPECT_EQ(shown()->toolTip(), u"Repository: "_s + root);

    // Git ends its output with a newline, which would spoil the comparison with the label.
    const QString commit = git({u"rev-parse"_s, u"HEAD"_s}).trimmed();
    git({u"checkout"_s, u"-q"_s, u"--detach"_s});
    tab.left().reload();
    // A detached HEAD has no branch name, so the first seven digits of the commit take its place.
    EXPECT_TRUE(turnedUntil([&] { return label() == commit.left(7) + u" (detached)"_s; })) << label().toStdString();

    dir.write(u"repo/.git/HEAD"_s); // nothing git could read
    tab.left().reload();
    // With neither a branch nor a commit to read, the folder's name is what remains.
    EXPECT_TRUE(turnedUntil([&] { return label() == u"repo"_s; })) << label().toStdString();
}

} // namespace
} // namespace quon::test
