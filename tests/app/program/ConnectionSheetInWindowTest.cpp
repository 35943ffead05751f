// F7 in a SQL tab of the real window opens the connection sheet; typed and
// clicked as a user does, its test reaches each kind of server and Return
// saves a profile that Enter then walks into. F4 and the Commands menu open
// the saved one again.
#include "WindowClicks.h"
#include "WindowOnFolders.h"
#include "core/sql/ConnectionStore.h"
#include "core/sql/DatabaseSession.h"
#include "model/sql/ConnectionForm.h"
#include "model/sql/SQLModel.h"
#include "model/tab/AppModel.h"
#include "support/CoreApplication.h"
#include "support/MariaDbFixture.h"
#include "support/PostgresFixture.h"
#include "support/PrintQString.h"
#include "support/ScopedEnv.h"
#include "support/Screenshot.h"
#include "support/SqliteFixtures.h"
#include "support/TempDir.h"
#include "support/TrustStore.h"
#include "views/filelist/FileListTableView.h"
#include "views/sql/ConnectionSheet.h"
#include "views/sql/SQLNavigatorView.h"
#include "views/window/DualPanelView.h"
#include "views/window/TabContainer.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quon {
namespace {

// What the user types into the sheet for one server.
struct Typed {
    int driver; // the picker's segment
    QString name;
    QString host;
    std::optional<int> port;
    QString user;
    TLSMode tls = TLSMode::verify; // a new profile's own
};

class ConnectionSheetInWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(folders.path() + u"/left"_s);
        QDir().mkpath(folders.path() + u"/right"_s);
        app = test::windowOnFolders(folders.path() + u"/left"_s, folders.path() + u"/right"_s);
        ASSERT_TRUE(app);
        press(Qt::Key_2, Qt::ControlModifier);
        ASSERT_TRUE(test::turnedUntil([this] {
            const DualPanelView* host = app->window().container().host(tab().id());
            const SQLNavigatorView* navigator = host ? host->findChild<SQLNavigatorView*>() : nullptr;
            return tab().mode() == AppMode::sql && navigator && QApplication::focusWidget() == navigator->list();
        }));
    }

    AppModel& tab() { return app->tabs().selected(); }
    SQLModel& sql() { return *tab().sqlIfMade(); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(app->window().windowHandle(), key, modifiers);
    }
    // The sheet the window shows, once it shows one; it deletes itself when it closes.
    QPointer<ConnectionSheet> openSheet()
    {
        ConnectionSheet* shown = nullptr;
        test::turnedUntil([&] {
            for (ConnectionSheet* sheet : app->window().findChildren<ConnectionSheet*>())
                if (sheet->isVisible())
                    shown = sheet;
            return shown != nullptr;
        });
        return shown;
    }
    static void type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        QTest::keyClicks(field, text);
    }
    QString cursorName()
    {
        const int row = sql().selectedIndex();
        return row >= 0 && row < sql().entries().size() ? sql().entries().at(row).name : QString();
    }

    // F7, the fields typed, Test until it reached the server, Return; the profile as stored.
    std::optional<ConnectionProfile> addByF7(const Typed& typed, const QString& tested)
    {
        press(Qt::Key_F7);
        const QPointer<ConnectionSheet> sheet = openSheet();
        EXPECT_TRUE(sheet);
        if (!sheet)
            return std::nullopt;
        EXPECT_EQ(sheet->windowTitle(), u"New Connection"_s);
        QTest::mouseClick(sheet->driverButton(typed.driver), Qt::LeftButton);
        type(sheet->nameField(), typed.name);
        type(typed.driver == 3 ? sheet->fileField() : sheet->hostField(), typed.host);
        if (typed.port)
            type(sheet->portField(), QString::number(*typed.port));
        if (typed.driver != 3)
            type(sheet->userField(), typed.user);
        // The TLS menu by its arrow keys, as a user walks it.
        QComboBox* tls = sheet->tlsMenu();
        tls->setFocus();
        const int wanted
            = int(std::find(TLSModes::all.begin(), TLSModes::all.end(), typed.tls) - TLSModes::all.begin());
        while (tls->currentIndex() > wanted)
            QTest::keyClick(tls, Qt::Key_Up);
        while (tls->currentIndex() < wanted)
            QTest::keyClick(tls, Qt::Key_Down);
        QTest::mouseClick(sheet->testButton(), Qt::LeftButton);
        EXPECT_TRUE(
            test::turnedUntil([&] { return sheet->statusShown().startsWith(tested); }, std::chrono::seconds(20)))
            << sheet->statusShown().toStdString();
        QTest::keyClick(sheet->nameField(), Qt::Key_Return);
        EXPECT_TRUE(test::turnedUntil([&] { return (!sheet || !sheet->isVisible()) && !sql().editing(); }));
        for (const ConnectionProfile& profile : ConnectionStore::shared().profiles())
            if (profile.name == typed.name)
                return profile;
        return std::nullopt;
    }
    // Enter on the saved profile, which the cursor stands on, reaches its server.
    void walkIn(const ConnectionProfile& profile, SQLModel::Level::Kind level)
    {
        EXPECT_TRUE(test::turnedUntil([&] { return cursorName() == profile.name; })) << cursorName().toStdString();
        press(Qt::Key_Return);
        EXPECT_TRUE(test::turnedUntil([&] { return sql().level().kind == level && !sql().activity(); }));
        EXPECT_FALSE(sql().errorMessage()) << sql().errorMessage().value_or(QString()).toStdString();
        press(Qt::Key_Backspace);
        EXPECT_TRUE(test::turnedUntil([&] { return sql().level().kind == SQLModel::Level::Kind::connections; }));
    }

    test::TempDir folders;
    std::unique_ptr<QuondeckApp> app;
};

TEST_F(ConnectionSheetInWindowTest, F7SavesAPostgresProfileWithAndWithoutTLS)
{
    // The servers run as the postgres user, who cannot enter this program's private folders.
    const test::ScopedEnv sharedTemp("TMPDIR", QByteArray("/tmp"));
    const test::PostgresFixture postgres;
    ASSERT_TRUE(postgres.problem().isEmpty()) << postgres.problem().toStdString();
    // A new profile checks the certificate: the test CA stands for the system's.
    const test::TrustStore trust(true);
    // The server without TLS takes "When offered"; the other keeps the checked default.
    for (const auto& [server, tls] :
        {std::pair {&postgres.plain(), TLSMode::prefer}, std::pair {&postgres.tls(), TLSMode::verify}}) {
        const QString name = u"Shop %1"_s.arg(server->port);
        SCOPED_TRACE(name.toStdString());
        const std::optional<ConnectionProfile> saved
            = addByF7({1, name, u"127.0.0.1"_s, server->port, u"trustuser"_s, tls}, u"✓ Connected: "_s);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->driver, DatabaseDriver::postgres);
        EXPECT_EQ(saved->port, server->port);
        EXPECT_EQ(saved->tls, tls);
        EXPECT_EQ(saved->user, u"trustuser"_s);
        walkIn(*saved, SQLModel::Level::Kind::databases);
    }
}

TEST_F(ConnectionSheetInWindowTest, F7SavesAMariaDBProfileWithAndWithoutTLS)
{
    const test::ScopedEnv sharedTemp("TMPDIR", QByteArray("/tmp"));
    const test::MariaDbFixture& mariadb = test::MariaDbFixture::shared();
    ASSERT_TRUE(mariadb.problem().isEmpty()) << mariadb.problem().toStdString();
    const test::TrustStore trust(true);
    for (const auto& [port, tls] :
        {std::pair {mariadb.plainPort(), TLSMode::prefer}, std::pair {mariadb.tlsPort(), TLSMode::verify}}) {
        const QString name = u"Depot %1"_s.arg(port);
        SCOPED_TRACE(name.toStdString());
        const std::optional<ConnectionProfile> saved = addByF7(
            {0, name, u"127.0.0.1"_s, port, test::MariaDbFixture::emptyPassword.user, tls}, u"✓ Connected: "_s);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->driver, DatabaseDriver::mariadb);
        EXPECT_EQ(saved->tls, tls);
        walkIn(*saved, SQLModel::Level::Kind::databases);
    }
}

TEST_F(ConnectionSheetInWindowTest, F7SavesASQLiteFileThatF4AndTheMenuOpenAgain)
{
    test::TempDir files;
    const QString path = test::makeDatabase(files, u"ledger.db"_s, u"CREATE TABLE entries(id INTEGER);"_s);
    const QString name = u"Ledger %1"_s.arg(QUuid::createUuid().toString(QUuid::Id128).left(6));
    const std::optional<ConnectionProfile> saved = addByF7({3, name, path, std::nullopt, {}}, u"✓ Opened."_s);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->database, path);
    EXPECT_EQ(saved->driver, DatabaseDriver::sqlite);
    walkIn(*saved, SQLModel::Level::Kind::tables);

    // F4 on the row: the same profile, to edit.
    ASSERT_TRUE(test::turnedUntil([&] { return cursorName() == name; }));
    press(Qt::Key_F4);
    QPointer<ConnectionSheet> sheet = openSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->windowTitle(), u"Edit Connection"_s);
    EXPECT_EQ(sheet->fileField()->text(), path);
    EXPECT_TRUE(test::saveScreenshots(sheet, u"sql-connection-sheet-in-window"_s));
    QTest::keyClick(sheet->nameField(), Qt::Key_Escape);
    ASSERT_TRUE(test::turnedUntil([&] { return (!sheet || !sheet->isVisible()) && !sql().editing(); }));

    // The Commands menu's item does what F7 does.
    ASSERT_TRUE(test::chooseFromMenuBar(*app->window().menuBar(), u"&Commands"_s, u"New connection…"_s));
    sheet = openSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->windowTitle(), u"New Connection"_s);
    QTest::keyClick(sheet->nameField(), Qt::Key_Escape);
    EXPECT_TRUE(test::turnedUntil([&] { return !sql().editing(); }));
}

} // namespace
} // namespace quon
