// The connection sheet as a user meets it: the rows each driver shows, typing
// that enables Save, the ssh hosts' menu, both texts of the test, a keyring
// that refuses, ssh's question over the sheet, and both themes per driver.
#include "views/sql/ConnectionSheet.h"
#include "SheetOverWindow.h"
#include "core/sql/ConnectionStore.h"
#include "core/sql/KeychainSecrets.h"
#include "core/sql/MemorySecrets.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "model/sql/ConnectionForm.h"
#include "model/tab/AskpassQueue.h"
#include "model/tab/TabFixture.h"
#include "support/CoreApplication.h"
#include "support/Keyring.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "support/SqliteFixtures.h"
#include "support/TempDir.h"
#include "views/askpass/AskpassSheet.h"
#include "views/chrome/TabModals.h"
#include "views/remote/RemoteDialogs.h"
#include "views/sql/SQLModeView.h"
#include "views/sql/SQLNavigatorView.h"
#include "widgets/PaneEnvironment.h"

#include "model/settings/Appearance.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace quon {
namespace {

// A navigator pane with the sheet over it, as the window shows them.
struct SheetOverPane {
    // The order of these members matters. The folder comes first because the settings and the
    // store keep their files in it, and destruction runs backwards, so the pane with its navigator
    // goes before the model, the store and the folder.
    test::TempDir dir;
    UserDefaults defaults {dir.file(u"Quondeck.json"_s)};
    AppSettings settings {defaults};
    // Passwords stay with the store's own secrets object, so these tests can save one without a
    // keyring daemon.
    ConnectionStore store {dir.file(u"state.sqlite"_s), std::make_shared<MemorySecrets>()};
    SQLModel model {store};
    QWidget pane;
    ConnectionSheet* sheet = nullptr;

    explicit SheetOverPane(ConnectionEditRequest request = ConnectionEditRequest::fresh(), QStringList hosts = {},
        std::optional<QColor> colour = std::nullopt)
    {
        auto* column = new QVBoxLayout(&pane);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(new SQLNavigatorView(model, settings, {}));
        PaneEnvironment::setPaneKind(&pane, AppSettings::PaneKind::sqlNavigator);
        PaneEnvironment::setPaneBackground(&pane, colour);
        pane.resize(760, 720);
        pane.show();
        sheet = new ConnectionSheet(new ConnectionForm(model, std::move(request), std::move(hosts)), &pane);
        // QDialog's open returns at once, unlike exec, so the test can go on to type and click
        // while the sheet is up.
        sheet->open();
        QApplication::processEvents();
    }
    // The sheet goes first, while the pane and the model its form was given still exist. Deleting
    // it also takes it off the pane's list of children, so the pane does not delete it a second
    // time.
    ~SheetOverPane() { delete sheet; }

    // Keys are inserted at the cursor or replace a selection, so a caller that wants to replace a
    // field's text selects all of it first.
    void type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        QTest::keyClicks(field, text);
    }
    // The pane with the sheet drawn over its top middle, as a user sees them, in both themes.
    bool saveComposites(const QString& name)
    {
        QApplication::processEvents();
        bool saved = true;
        for (const auto& [theme, colours] :
            {std::pair {u"light"_s, Appearance::lightPalette()}, std::pair {u"dark"_s, Appearance::darkPalette()}}) {
            pane.setPalette(colours);
            sheet->setPalette(colours);
            QApplication::processEvents();
            // Grabbed separately, because a dialog is a window of its own and is not drawn when
            // its parent widget is grabbed.
            const QPixmap under = pane.grab();
            const QPixmap over = sheet->grab();
            // The canvas is at least as large as the pane and leaves 20 pixels above and below the
            // sheet. A sheet of 500 by 700 over the pane of 760 by 720 gives 760 by 740, with the
            // sheet drawn at x = (760 - 500) / 2 = 130 and y = 20.
            QPixmap both(under.size().expandedTo(over.size() + QSize(0, 40)));
            both.fill(Qt::black);
            QPainter painter(&both);
            painter.drawPixmap(0, 0, under);
            painter.drawPixmap((both.width() - over.width()) / 2, 20, over);
            // Painting must have ended before the pixmap is saved.
            painter.end();
            // The save stands before the && so that the dark picture is still written when the
            // light one failed.
            saved = both.save(test::screenshotPath(name + u'-' + theme)) && saved;
        }
        // An empty palette drops the override, and the widgets go back to the colours they
        // inherit.
        pane.setPalette(QPalette());
        sheet->setPalette(QPalette());
        return saved;
    }
};

TEST(ConnectionSheet, EachDriverShowsItsRowsAndPortPlaceholder)
{
    SheetOverPane host;
    ConnectionSheet& sheet = *host.sheet;
    EXPECT_EQ(sheet.width(), ConnectionSheet::sheetWidth);
    EXPECT_EQ(sheet.windowTitle(), u"New Connection"_s);
    EXPECT_EQ(sheet.passwordField()->echoMode(), QLineEdit::Password);
    // The driver button's index, the port hinted at, and whether the driver has a server. Index 3
    // works on a file, so its server rows must be hidden and its port hint empty. Index 0 is
    // clicked after it, so the server rows have to come back as well as go away.
    const struct {
        int index;
        QString port;
        bool server;
    } drivers[] = {{1, u"5432"_s, true}, {2, u"1433"_s, true}, {3, QString(), false}, {0, u"3306"_s, true}};
    for (const auto& d : drivers) {
        QTest::mouseClick(sheet.driverButton(d.index), Qt::LeftButton);
        QApplication::processEvents();
        SCOPED_TRACE(sheet.driverButton(d.index)->text().toStdString());
        EXPECT_TRUE(sheet.driverButton(d.index)->isChecked());
        EXPECT_EQ(sheet.hostField()->isVisible(), d.server);
        EXPECT_EQ(sheet.passwordField()->isVisible(), d.server);
        EXPECT_EQ(sheet.tlsMenu()->isVisible(), d.server);
        EXPECT_EQ(sheet.fileField()->isVisible(), !d.server);
        EXPECT_EQ(sheet.portField()->placeholderText(), d.port);
    }
    // The note says the certificate goes unchecked only where it does.
    for (int mode = 0; mode < sheet.tlsMenu()->count(); ++mode) {
        sheet.tlsMenu()->setCurrentIndex(mode);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // test sends it itself.
        emit sheet.tlsMenu()->activated(mode);
        EXPECT_EQ(sheet.tlsNote()->isVisible(), mode == 1 || mode == 2)
            << sheet.tlsMenu()->itemText(mode).toStdString();
    }
}

TEST(ConnectionSheet, TypingFixesOneProblemAfterTheOtherUntilSaveStores)
{
    SheetOverPane host;
    ConnectionSheet& sheet = *host.sheet;
    // The status line names one problem at a time. Each field filled in below brings up the next:
    // the name, the host, the port, then the SSH server once the tunnel is on.
    EXPECT_EQ(sheet.statusShown(), u"Give it a name."_s);
    EXPECT_FALSE(sheet.saveButton()->isEnabled());
    QTest::keyClick(sheet.nameField(), Qt::Key_Return);
    EXPECT_TRUE(sheet.isVisible()) << "Return saves nothing while a problem stands";

    host.type(sheet.nameField(), u"Shop"_s);
    EXPECT_EQ(sheet.statusShown(), u"Which host?"_s);
    // The spaces are typed on purpose: the stored host further down has none.
    host.type(sheet.hostField(), u" db.example "_s);
    // A port is at most 65535, so this one is refused, and the connection cannot be tested either.
    host.type(sheet.portField(), u"70000"_s);
    EXPECT_EQ(sheet.statusShown(), u"Not a port."_s);
    EXPECT_FALSE(sheet.testButton()->isEnabled());
    sheet.portField()->selectAll();
    host.type(sheet.portField(), u"3307"_s);
    // The click lands near the left edge, on the box itself. A check box reacts only over its mark
    // and label, so the centre of one stretched wider than its text could miss.
    QTest::mouseClick(sheet.tunnelBox(), Qt::LeftButton, {}, QPoint(6, sheet.tunnelBox()->height() / 2));
    EXPECT_TRUE(sheet.tunnelField()->isVisible());
    EXPECT_EQ(sheet.statusShown(), u"Which SSH server?"_s);
    host.type(sheet.tunnelField(), u"ann@gate"_s);
    host.type(sheet.passwordField(), u"s3cret"_s);
    EXPECT_TRUE(sheet.saveButton()->isEnabled());

    // Return in a field does what Save does, now that no problem is left.
    QTest::keyClick(sheet.passwordField(), Qt::Key_Return);
    ASSERT_TRUE(test::turnedUntil([&] { return !sheet.isVisible(); }));
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    // Asserted, because taking the first of an empty list is not allowed.
    ASSERT_EQ(host.store.profiles().size(), 1);
    const ConnectionProfile stored = host.store.profiles().first();
    EXPECT_EQ(stored.host, u"db.example"_s);
    EXPECT_EQ(stored.port, 3307);
    EXPECT_EQ(stored.sshTunnel, u"ann@gate"_s);
    // The password is read from the store by the profile's id.
    EXPECT_EQ(host.store.password(stored.id), u"s3cret"_s);
}

TEST(ConnectionSheet, TheHostsOfTheSSHConfigFillTheTunnelField)
{
    SheetOverPane none;
    QTest::mouseClick(none.sheet->driverButton(1), Qt::LeftButton);
    // The tunnel is switched on through the form here, without a click on the box, as only the
    // menu of hosts is under test.
    none.sheet->form().setUsesTunnel(true);
    EXPECT_FALSE(none.sheet->offersConfigHosts());

    SheetOverPane host(ConnectionEditRequest::fresh(), {u"gate"_s, u"bastion.example"_s});
    host.sheet->form().setUsesTunnel(true);
    QApplication::processEvents();
    EXPECT_TRUE(host.sheet->offersConfigHosts());
    host.sheet->showConfigHosts();
    QMenu* menu = nullptr;
    // The single = is meant: each turn stores the active popup in menu, or null if it is no menu,
    // and the wait ends once there is one.
    ASSERT_TRUE(test::turnedUntil([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }));
    QStringList titles;
    for (QAction* item : menu->actions())
        titles << item->text();
    EXPECT_EQ(titles, QStringList({u"gate"_s, u"bastion.example"_s}));
    // A real click in the middle of the second entry, so the menu's own handling of the mouse is
    // tested along with the choice.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(1)).center());
    EXPECT_TRUE(test::turnedUntil([&] { return host.sheet->tunnelField()->text() == u"bastion.example"_s; }));
}

TEST(ConnectionSheet, TheTestSaysOpenedOrWhyNotInItsStatusLine)
{
    SheetOverPane host;
    const QString notes = test::makeDatabase(host.dir, u"notes.db"_s, u"CREATE TABLE t(x);"_s);
    ConnectionSheet& sheet = *host.sheet;
    QTest::mouseClick(sheet.driverButton(3), Qt::LeftButton);
    // The sheet asks this function for a file, so no file dialog opens that the test would have to
    // operate.
    sheet.pickFile = [&] { return notes; };
    for (QPushButton* button : sheet.findChildren<QPushButton*>())
        if (button->text() == u"Choose…"_s)
            QTest::mouseClick(button, Qt::LeftButton);
    // No name was typed, so the sheet took it from the chosen file: notes.db gives notes.
    EXPECT_EQ(sheet.nameField()->text(), u"notes"_s);
    QTest::mouseClick(sheet.testButton(), Qt::LeftButton);
    EXPECT_TRUE(test::turnedUntil([&] { return sheet.statusShown() == u"✓ Opened."_s; }))
        << sheet.statusShown().toStdString();

    sheet.fileField()->selectAll();
    // No file of this name was ever made, so the test of the connection has to fail. Only the mark
    // in front is compared, not the wording of the reason.
    host.type(sheet.fileField(), host.dir.file(u"gone.db"_s));
    QTest::mouseClick(sheet.testButton(), Qt::LeftButton);
    EXPECT_TRUE(test::turnedUntil([&] { return sheet.statusShown().startsWith(u"✕ "_s); }))
        << sheet.statusShown().toStdString();
    EXPECT_TRUE(sheet.isVisible());
}

TEST(ConnectionSheet, AKeyringThatDoesNotAnswerKeepsTheSheetOpenWithTheReason)
{
    // The test program's private bus has no keyring daemon on it.
    SheetOverPane host;
    // A second store with a file of its own, because the one in host keeps its passwords in memory
    // and would save without trouble.
    ConnectionStore keyless(host.dir.file(u"keyless.sqlite"_s),
        std::make_shared<KeychainSecrets>(QString::fromLatin1(ConnectionStore::keyringService)));
    SQLModel model(keyless);
    // This sheet lives on the stack although it has a parent. That works because it is declared
    // after host and so is destroyed before the pane, which would otherwise try to delete it.
    ConnectionSheet sheet(new ConnectionForm(model, ConnectionEditRequest::fresh(), {}), &host.pane);
    sheet.open();
    host.type(sheet.nameField(), u"Shop"_s);
    host.type(sheet.hostField(), u"db"_s);
    host.type(sheet.passwordField(), u"s3cret"_s);
    QTest::mouseClick(sheet.saveButton(), Qt::LeftButton);
    EXPECT_TRUE(test::turnedUntil([&] { return sheet.statusShown().startsWith(u"No keyring answered"_s); }))
        << sheet.statusShown().toStdString();
    EXPECT_TRUE(sheet.isVisible());
    // The profile must not be kept without its password: when the keyring fails, nothing at all is
    // stored.
    EXPECT_TRUE(keyless.profiles().isEmpty());
    EXPECT_TRUE(test::saveScreenshots(&sheet, u"sql-connection-sheet-no-keyring"_s));
}

TEST(ConnectionSheet, ScreenshotsPerDriver)
{
    const QStringList hosts {u"gate"_s};
    for (const auto& [name, colour] : {std::pair {u""_s, std::optional<QColor>()},
             std::pair {u"-pane-colour"_s, std::optional(QColor(0xF4, 0xEC, 0xD8))}}) {
        // In the order of the driver buttons, since the index picks both the button to click and
        // the name in the picture's file.
        const char* drivers[] = {"mariadb", "postgres", "sqlserver", "sqlite"};
        for (int index = 0; index < 4; ++index) {
            // A new pane and sheet for each picture, so nothing typed for one driver shows up
            // under the next.
            SheetOverPane host(ConnectionEditRequest::fresh(), hosts, colour);
            ConnectionSheet& sheet = *host.sheet;
            QTest::mouseClick(sheet.driverButton(index), Qt::LeftButton);
            host.type(sheet.nameField(), u"Shop"_s);
            // The last driver has only a file to fill in; its server fields are hidden.
            if (index == 3) {
                host.type(sheet.fileField(), u"/srv/data/shop.sqlite"_s);
            } else {
                host.type(sheet.hostField(), u"127.0.0.1"_s);
                host.type(sheet.userField(), u"ann"_s);
                host.type(sheet.passwordField(), u"secret"_s);
                // One driver is pictured with the tunnel in use, so its field and text are seen
                // too.
                if (index == 1) {
                    sheet.form().setUsesTunnel(true);
                    host.type(sheet.tunnelField(), u"ann@gate"_s);
                }
            }
            const QString driver = QLatin1StringView(drivers[index]);
            EXPECT_TRUE(test::saveScreenshots(&sheet, u"sql-connection-sheet-%1%2"_s.arg(driver, name)));
            EXPECT_TRUE(host.saveComposites(u"sql-connection-sheet-over-%1%2"_s.arg(driver, name)));
        }
    }
}

// The tab's dialogs: ssh's password question opens over the sheet that
// tests the tunnel, and its answer leaves the sheet as it was.
class ConnectionSheetInTab : public test::TabFixture { };

TEST_F(ConnectionSheetInTab, SSHsQuestionOpensOverTheSheetAndItsAnswerGoesBack)
{
    AppModel& tab = tabOn(dir.mkdir(u"left"_s), dir.mkdir(u"right"_s));
    test::SheetOverWindow shown(tab);
    TabModals& modals = shown.modals;
    ConnectionSheet* sheet = shown.openNew();
    ASSERT_TRUE(sheet);
    QTest::keyClicks(sheet->nameField(), u"Shop"_s);

    // The outer optional says whether the callback has run, the inner one is what it was given, so
    // a reply without a password can still be told from no reply yet.
    std::optional<std::optional<QString>> answer;
    // The callback writes to answer by reference, which is why answer is declared before the
    // question is queued.
    tab.askpassQueue().add(
        {QUuid::createUuid(), {u"gate"_s, u"ann@gate's password: "_s}, [&](auto given) { answer = given; }});
    ASSERT_TRUE(test::turnedUntil([&] { return qobject_cast<AskpassSheet*>(modals.shownOver()); }));
    auto* question = qobject_cast<AskpassSheet*>(modals.shownOver());
    // The question belongs to the sheet and not to the window under it, so it opens on top while
    // the sheet stays visible.
    EXPECT_EQ(question->parentWidget(), sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_TRUE(test::saveScreenshots(question, u"sql-connection-sheet-askpass"_s));
    QTest::keyClicks(question->field(), u"pw-1"_s);
    QTest::keyClick(question->field(), Qt::Key_Return);
    ASSERT_TRUE(test::turnedUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, u"pw-1"_s);
    QApplication::processEvents();
    // Once answered, the question is gone from the upper place and the sheet still holds the lower
    // one, with its name field untouched.
    EXPECT_EQ(modals.shown(), sheet) << "the sheet stays with what was typed";
    EXPECT_EQ(sheet->nameField()->text(), u"Shop"_s);
    EXPECT_EQ(modals.shownOver(), nullptr);

    // Escape on the sheet: nothing stored, the request cleared.
    QTest::keyClick(sheet, Qt::Key_Escape);
    // The model drops its edit request when the sheet is dismissed, which may take a turn of the
    // event loop. After that the list of profiles must still be empty.
    ASSERT_TRUE(test::turnedUntil([&] { return !tab.sqlModel()->editing(); }));
    EXPECT_TRUE(tab.sqlModel()->profiles().isEmpty());
}

} // namespace
} // namespace quon
