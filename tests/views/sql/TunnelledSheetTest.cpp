// A connection tested through an SSH tunnel from the sheet, run as quontest
// through the real sshd, askpass server and PostgreSQL: ssh's question about
// the unknown host opens over the sheet, and once trusted the test connects.
#include "SheetOverWindow.h"
#include "core/askpass/SSHAskpass.h"
#include "core/sql/TLSMode.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "model/sql/SQLModel.h"
#include "model/tab/AppModel.h"
#include "model/tab/AskpassQueue.h"
#include "support/BuiltProgram.h"
#include "support/CoreApplication.h"
#include "support/PostgresFixture.h"
#include "support/ScopedEnv.h"
#include "support/Screenshot.h"
#include "support/SshdClientTest.h"
#include "support/TempDir.h"
#include "views/askpass/AskpassSheet.h"
#include "views/sql/ConnectionSheet.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace quon {
namespace {

// SetUp leaves the database port under this name and the test body reads it back. The body cannot
// ask the fixture member instead, because that stays null in a run where SetUp did not start the
// database.
constexpr char databasePortVariable[] = "QUON_TEST_TUNNELLED_PG_PORT";

class TunnelledSheetTest : public test::SshdClientTest {
protected:
    // The database runs for the user's run, started by root before it.
    void SetUp() override
    {
        // Only a root process without an inherited sshd starts the database. Any other run depends
        // on the port variable being in its environment already.
        if (!test::SshdFixture::inherited() && ::geteuid() == 0) {
            // The servers run as the postgres user, who cannot enter this program's private folders.
            m_temp = std::make_unique<test::ScopedEnv>("TMPDIR", QByteArray("/tmp"));
            // Comes after the TMPDIR override, so that the folders of the server are made under
            // /tmp.
            m_postgres = std::make_unique<test::PostgresFixture>();
            // A fatal failure here ends SetUp before the base class is set up, and gtest then
            // skips the test body.
            ASSERT_TRUE(m_postgres->problem().isEmpty()) << m_postgres->problem().toStdString();
            m_port
                = std::make_unique<test::ScopedEnv>(databasePortVariable, QByteArray::number(m_postgres->plain().port));
        }
        // Runs last, when the port is already in the environment, so that processes started from
        // here on can inherit it.
        SshdClientTest::SetUp();
    }

private:
    // Declared before the database and so destroyed after it: the override covers the server's
    // whole life.
    std::unique_ptr<test::ScopedEnv> m_temp;
    std::unique_ptr<test::PostgresFixture> m_postgres;
    std::unique_ptr<test::ScopedEnv> m_port;
};

TEST_F(TunnelledSheetTest, SSHsHostKeyQuestionOpensOverTheSheetAndTheTunnelledTestConnects)
{
    // A true result means the steps below are not for this process, so it leaves before making any
    // window.
    if (ranAsUser())
        return;
    // Gives 0 when the variable is unset or not a number, which the assertion below turns into a
    // clear failure.
    const int databasePort = qEnvironmentVariableIntValue(databasePortVariable);
    ASSERT_GT(databasePort, 0);
    test::TempDir runtime;
    // Both variables point at temporary folders before the tab and the askpass server are made, so
    // that paths taken from them stay out of the user's own folders.
    const test::ScopedEnv runtimeDir("XDG_RUNTIME_DIR", runtime.bytes());
    test::TempDir state;
    const test::ScopedEnv stateDir("QUON_STATE_DIR", state.bytes());
    UserDefaults defaults(state.file(u"Quondeck.json"_s));
    AppSettings settings(defaults);
    TabState places;
    places.leftHome = places.rightHome = state.path();
    AppModel tab(places, &settings);
    test::SheetOverWindow shown(tab);
    TabModals& modals = shown.modals;
    AskpassQueue::start(test::builtProgram(u"quon-askpass"_s), [&tab] { return &tab.askpassQueue(); });
    ASSERT_TRUE(SSHAskpass::shared());
    ConnectionSheet* sheet = shown.openNew();
    ASSERT_TRUE(sheet);
    QTest::mouseClick(sheet->driverButton(1), Qt::LeftButton);
    QTest::keyClicks(sheet->nameField(), u"Behind the gate"_s);
    QTest::keyClicks(sheet->hostField(), u"127.0.0.1"_s);
    QTest::keyClicks(sheet->portField(), QString::number(databasePort));
    QTest::keyClicks(sheet->userField(), u"trustuser"_s);
    // The server behind the tunnel offers no TLS: "When offered", two up from the checked default.
    sheet->tlsMenu()->setFocus();
    QTest::keyClick(sheet->tlsMenu(), Qt::Key_Up);
    QTest::keyClick(sheet->tlsMenu(), Qt::Key_Up);
    // Guards the two key presses: if the menu's order or default changes, the test stops here and
    // not later with a puzzling connection error.
    ASSERT_EQ(sheet->tlsMenu()->currentText(), TLSModes::title(TLSMode::prefer));
    sheet->tunnelBox()->click();
    QTest::keyClicks(sheet->tunnelField(), host().authority());
    QTest::mouseClick(sheet->testButton(), Qt::LeftButton);

    // The click only starts the attempt. The event loop has to turn until ssh has reached the
    // server and its question has come back, hence the long limit. The assertion is fatal because
    // the question is dereferenced next.
    ASSERT_TRUE(
        test::turnedUntil([&] { return qobject_cast<AskpassSheet*>(modals.shownOver()); }, std::chrono::seconds(30)));
    auto* question = qobject_cast<AskpassSheet*>(modals.shownOver());
    EXPECT_EQ(question->parentWidget(), sheet);
    EXPECT_EQ(question->question().prompt.kind, AskpassPrompt::Kind::confirm);
    EXPECT_TRUE(sheet->isVisible());
    // Compares up to the colon only, since the port is not fixed.
    EXPECT_TRUE(sheet->statusShown().startsWith(u"Connecting to trustuser@127.0.0.1:"_s))
        << sheet->statusShown().toStdString();
    EXPECT_TRUE(test::saveScreenshots(question, u"sql-connection-sheet-tunnel-host-key"_s));
    // The question is not touched after this click, as answering may close it.
    QTest::mouseClick(question->defaultButton(), Qt::LeftButton);

    EXPECT_TRUE(test::turnedUntil(
        [&] { return sheet->statusShown().startsWith(u"✓ Connected: "_s); }, std::chrono::seconds(30)))
        << sheet->statusShown().toStdString();
    EXPECT_EQ(modals.shown(), sheet);
    EXPECT_EQ(modals.shownOver(), nullptr);
    EXPECT_TRUE(test::saveScreenshots(sheet, u"sql-connection-sheet-tunnel-connected"_s));
    // Drops the shared askpass while the tab still exists, because the callback given to start()
    // holds a reference to it.
    SSHAskpass::forgetShared();
}

} // namespace
} // namespace quon
