// A session's view outlives the boxes that show it in turn and goes with the session.
#include "views/terminal/TerminalViews.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "model/terminal/TerminalSession.h"
#include "support/TempDir.h"
#include "views/terminal/QuonTerminalView.h"
#include "views/terminal/TerminalBox.h"

#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

using namespace quon;

// One session is followed through two boxes, and the checks lean on the order in which boxes and
// session are destroyed.
TEST(TerminalViewsTest, OneViewPerSessionMovesBetweenBoxesAndIsDeletedWithTheSession)
{
    test::TempDir dir;
    UserDefaults defaults(dir.file(QStringLiteral("Quondeck.json")));
    AppSettings settings(defaults);
    const TerminalLaunch launch = TerminalLaunch::shell(dir.path(), QStringLiteral("/bin/sh"));
    auto session = std::make_unique<TerminalSession>(launch, settings);
    EXPECT_EQ(TerminalViews::find(*session), nullptr);

    auto first = std::make_unique<TerminalBox>(*session);
    // QPointer turns null by itself when its widget is deleted, so the later checks can tell a
    // view that was only detached from one that is gone.
    const QPointer<QuonTerminalView> view = TerminalViews::find(*session);
    ASSERT_TRUE(view);
    EXPECT_EQ(&TerminalViews::of(*session), view.data());
    EXPECT_EQ(view->parentWidget(), first.get());
    // A second session with the same launch still gets a view of its own, without a box: views go
    // by session, not by what it runs.
    TerminalSession other(launch, settings);
    EXPECT_NE(&TerminalViews::of(other), view.data());

    // A widget deletes its children when it is destroyed, so the box has to let the view go before
    // its own end.
    first.reset();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->parentWidget(), nullptr);
    const TerminalBox second(*session);
    EXPECT_EQ(TerminalViews::find(*session), view.data());
    EXPECT_EQ(view->parentWidget(), &second);

    // Gone with its session though a box still shows it.
    session.reset();
    EXPECT_FALSE(view);
}
