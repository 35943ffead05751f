/*
 * Tests how a tab asks the desktop's file manager to reveal items, show their properties or open a
 * folder, using D-Bus calls on a private session bus. Desktop starts the bus and can let a peer
 * own the file manager's name, actions connects the tab to that bus, and the peer records each
 * call and then answers, refuses or stays silent. The peer lives on its own thread, so tests wait
 * for its calls with turnedUntil while their own event loop turns. Errors come back as the tab's
 * failure text.
 */
#include "model/tab/DesktopActions.h"
#include "TabFixture.h"
#include "core/base/FileName.h"
#include "core/fs/ArchiveFileSystem.h"
#include "support/ArchiveFixtures.h"
#include "support/HostsOnLocalDisk.h"
#include "support/SessionBus.h"
#include "support/VirtualDisplay.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QElapsedTimer>
#include <QMutex>
#include <QThread>
#include <QTimer>

namespace quon::test {
namespace {

using namespace Qt::StringLiterals;

// The bus name and the interface name are the same string, so this serves for registering both the
// object and the name.
const QString service = u"org.freedesktop.FileManager1"_s;
const QString objectPath = u"/org/freedesktop/FileManager1"_s;

// A file manager of our own: records each call and answers as told.
class FileManagerPeer : public QObject {
    Q_OBJECT

public:
    // answer leaves the reply to Qt, fail sends an error, and stall sends nothing, so the caller
    // runs into its time-out.
    enum class Mode { answer, fail, stall };

    // `connection` is the name under which the peer's own bus connection was opened. It is looked
    // up by that name when an error is sent, so it must be the one Desktop uses, fm-peer.
    FileManagerPeer(Mode mode, const QString& connection) : m_mode(mode), m_connection(connection) { }

    struct Call {
        QString method;
        QStringList uris;
    };
    // Tests call this while the slots run on the peer's thread. It returns a copy, which stays
    // usable after the lock is released.
    QList<Call> calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }

public slots:
    // The slot's name and its first two arguments form the D-Bus method: a list of strings and a
    // string. The trailing QDBusMessage is not part of that signature; Qt fills it with the call
    // itself, which record needs to hold back or replace the reply.
    void ShowItems(const QStringList& uris, const QString&, const QDBusMessage& message)
    {
        record(u"ShowItems"_s, uris, message);
    }
    void ShowFolders(const QStringList& uris, const QString&, const QDBusMessage& message)
    {
        record(u"ShowFolders"_s, uris, message);
    }
    void ShowItemProperties(const QStringList& uris, const QString&, const QDBusMessage& message)
    {
        record(u"ShowItemProperties"_s, uris, message);
    }

private:
    void record(const QString& method, const QStringList& uris, const QDBusMessage& message)
    {
        {
            // The lock covers only the append and is released before a reply is sent.
            QMutexLocker lock(&m_mutex);
            m_calls.append({method, uris});
        }
        // With the message left alone, Qt sends the empty reply of a void slot once the slot
        // returns.
        if (m_mode == Mode::answer)
            return;
        // Turns off the automatic reply. In fail mode the error sent below takes its place, and
        // its text is what the tab shows as its failure. In stall mode nothing follows.
        message.setDelayedReply(true);
        if (m_mode == Mode::fail)
            QDBusConnection(m_connection)
                .send(message.createErrorReply(u"org.example.Refused"_s, u"The window could not open."_s));
    }

    const Mode m_mode;
    const QString m_connection;
    mutable QMutex m_mutex;
    QList<Call> m_calls;
};

// A peer whose methods take other arguments than the interface's.
class WrongPeer : public QObject {
    Q_OBJECT

public slots:
    // A caller that sends a list of strings and a string finds no slot to match, so Qt itself
    // answers with an error.
    void ShowFolders(int) { }
};

// A private session bus, optionally with `peer` owning the file manager's name
// from a thread and a connection of its own, so a stalled peer stalls only itself.
class Desktop {
public:
    // `peer` may be null: the name then has no owner, and `activation` decides whether the bus can
    // start one. Both connections need the address of the bus, which is why m_bus is initialised
    // before them.
    explicit Desktop(QObject* peer, SessionBus::Activation activation = SessionBus::Activation::none)
        : m_bus(activation), m_peerBus(QDBusConnection::connectToBus(QString::fromUtf8(m_bus.address()), u"fm-peer"_s)),
          client(QDBusConnection::connectToBus(QString::fromUtf8(m_bus.address()), u"fm-client"_s))
    {
        if (!peer)
            return;
        // Qt runs the slots on the thread the object belongs to, so the move comes before the
        // object is registered and the first call already lands on m_thread. An object with a
        // parent could not be moved.
        peer->moveToThread(&m_thread);
        m_thread.start();
        // The object goes up before the name, so a caller that finds the name finds the object as
        // well.
        m_peerBus.registerObject(objectPath, service, peer, QDBusConnection::ExportAllSlots);
        m_peerBus.registerService(service);
    }
    ~Desktop()
    {
        // No new calls reach the peer after this, and then its thread is ended. The wait is needed
        // because a QThread must not be destroyed while it runs; for a thread that was not started
        // both calls return at once. The connection names are given up last: connectToBus returns
        // an existing connection for a name still in use, so the next Desktop would get one to the
        // old bus.
        m_peerBus.unregisterObject(objectPath);
        m_thread.quit();
        m_thread.wait();
        QDBusConnection::disconnectFromBus(u"fm-client"_s);
        QDBusConnection::disconnectFromBus(u"fm-peer"_s);
    }

private:
    // Declared ahead of the connections, so it is built before them and destroyed after them.
    SessionBus m_bus;
    QThread m_thread;
    QDBusConnection m_peerBus;

public:
    // Separate from the peer's connection, so that caller and file manager are two clients of the
    // bus, as on a real desktop.
    QDBusConnection client;
};

class DesktopActionsTest : public TabFixture {
protected:
    // A static function of the same name hides the one in the base class, so that one has to be
    // called by hand.
    static void SetUpTestSuite()
    {
        TabFixture::SetUpTestSuite();
        serveHostsFromLocalDisk();
    }
    static void TearDownTestSuite() { stopServingHosts(); }

    // Sets up the tab that tab() gives at this moment, so it has to follow tabOn.
    DesktopActions& actions(const Desktop& desktop, int timeoutMs = DesktopActions::defaultTimeoutMs)
    {
        DesktopActions& result = tab().desktop();
        result.setBus(desktop.client);
        result.setTimeout(timeoutMs);
        return result;
    }

    // The local path a file URI stands for, as a program name.
    static QString pathOf(const QString& uri)
    {
        EXPECT_TRUE(uri.startsWith(u"file:///"_s)) << uri.toStdString();
        return FileName::decode(QByteArray::fromPercentEncoding(uri.mid(7).toLatin1()));
    }

    static QStringList pathsOf(const QStringList& uris)
    {
        QStringList result;
        for (const QString& uri : uris)
            result.append(pathOf(uri));
        return result;
    }

    void waitForFailure()
    {
        turnedUntil([this] { return tab().failure().has_value(); });
    }
};

TEST_F(DesktopActionsTest, RevealAndPropertiesSendTheMarkedItemsInOneCallWhateverTheirNames)
{
    const QString odd = FileName::decode(QByteArray("q\"b\\s%h#a?n\nx\xff", 13));
    dir.write(u"docs/plain"_s);
    dir.write(u"docs/"_s + odd);
    dir.write(u"docs/other"_s);
    AppModel& tab = tabOn(dir.file(u"docs"_s), dir.path());
    auto* peer = new FileManagerPeer(FileManagerPeer::Mode::answer, u"fm-peer"_s);
    Desktop desktop(peer);
    DesktopActions& desktopActions = actions(desktop);
    mark(tab.left(), {odd, u"plain"_s});
    // The panel's own list is the measure, so the order in which the rows were marked does not
    // matter.
    const QStringList expected = tab.left().actionablePaths();
    ASSERT_EQ(expected.size(), 2);

    desktopActions.reveal(tab.left());
    desktopActions.showProperties(tab.left());
    // Calls sent over one connection arrive in the order they were sent, so index 0 is the reveal
    // and index 1 the properties.
    ASSERT_TRUE(turnedUntil([&] { return peer->calls().size() == 2; }));
    EXPECT_EQ(peer->calls().at(0).method, u"ShowItems"_s);
    EXPECT_EQ(pathsOf(peer->calls().at(0).uris), expected);
    EXPECT_EQ(FileName::encode(pathsOf(peer->calls().at(0).uris).join(u'|')), FileName::encode(expected.join(u'|')))
        << "the odd name arrives as the same bytes";
    EXPECT_EQ(peer->calls().at(1).method, u"ShowItemProperties"_s);
    EXPECT_EQ(pathsOf(peer->calls().at(1).uris), expected);
    EXPECT_FALSE(tab.failure());
}

TEST_F(DesktopActionsTest, AThousandMarkedItemsGoInOneCall)
{
    QStringList all;
    // Numbers padded to four digits, f0000 to f0999, sort by name as they do by value, so `all` is
    // in the panel's order.
    for (int i = 0; i < 1000; ++i)
        all.append(dir.write(u"many/f%1"_s.arg(i, 4, 10, QChar(u'0'))));
    AppModel& tab = tabOn(dir.file(u"many"_s), dir.path());
    auto* peer = new FileManagerPeer(FileManagerPeer::Mode::answer, u"fm-peer"_s);
    Desktop desktop(peer);
    ASSERT_TRUE(tab.left().mark(NameFilter {.text = u"*"_s, .kind = NameFilter::Kind::mask}, true, true));

    actions(desktop).reveal(tab.left());
    ASSERT_TRUE(turnedUntil([&] { return peer->calls().size() == 1; }));
    // A selection split over several calls would leave fewer than 1000 paths in the first one.
    EXPECT_EQ(pathsOf(peer->calls().at(0).uris), all);
}

TEST_F(DesktopActionsTest, APanelInsideAnArchiveShowsTheArchiveFileAndTheFolderOpensAsAFolder)
{
    ArchiveFileSystem::install();
    const QString archive = sampleArchive(dir.mkdir(u"x"_s), writtenFormats().front());
    // Both panels begin in the folder that holds the archive. The left one then goes inside and
    // the right one stays, so openFolder is seen in both situations.
    AppModel& tab = tabOn(dir.file(u"x"_s), dir.file(u"x"_s));
    auto* peer = new FileManagerPeer(FileManagerPeer::Mode::answer, u"fm-peer"_s);
    Desktop desktop(peer);
    DesktopActions& desktopActions = actions(desktop);
    tab.left().navigate(VirtualPath(archive, QString()));
    settle();
    ASSERT_TRUE(tab.left().location().isInsideArchive());
    mark(tab.left(), {u"readme.txt"_s});

    desktopActions.reveal(tab.left());
    desktopActions.openFolder(tab.left());
    desktopActions.showProperties(tab.left());
    desktopActions.openFolder(tab.right());
    // Four actions give three calls. The right panel's call was sent last, so its arrival in third
    // place shows that the properties request before it sent nothing.
    ASSERT_TRUE(turnedUntil([&] { return peer->calls().size() == 3; }));
    const QList<FileManagerPeer::Call> calls = peer->calls();
    EXPECT_EQ(calls.at(0).method, u"ShowItems"_s);
    EXPECT_EQ(pathsOf(calls.at(0).uris), QStringList {archive});
    EXPECT_EQ(calls.at(1).method, u"ShowItems"_s);
    EXPECT_EQ(pathsOf(calls.at(1).uris), QStringList {archive});
    EXPECT_EQ(calls.at(2).method, u"ShowFolders"_s) << "no properties inside an archive";
    EXPECT_EQ(pathsOf(calls.at(2).uris), QStringList {dir.file(u"x"_s)});
}

TEST_F(DesktopActionsTest, ARootPanelCallsNothing)
{
    dir.write(u"r/file"_s);
    AppModel& tab = tabOn(dir.file(u"r"_s), dir.path());
    auto* peer = new FileManagerPeer(FileManagerPeer::Mode::answer, u"fm-peer"_s);
    Desktop desktop(peer);
    DesktopActions& desktopActions = actions(desktop);
    // The same folder is reached through RemoteHost::root(), so the panel counts as remote
    // although its files are on the local disk.
    tab.left().navigate(VirtualPath(RemoteHost::root(), dir.file(u"r"_s)));
    settle();
    ASSERT_TRUE(tab.left().location().isRemote());
    pick(tab.left(), u"file"_s);
    EXPECT_FALSE(DesktopActions::canReveal(tab.left()));
    EXPECT_FALSE(DesktopActions::canShowProperties(tab.left()));

    desktopActions.reveal(tab.left());
    desktopActions.showProperties(tab.left());
    desktopActions.openFolder(tab.left());
    // The right panel is local, and its call is sent last. Once it has arrived, an earlier call
    // from the left panel would have been counted too.
    desktopActions.openFolder(tab.right());
    ASSERT_TRUE(turnedUntil([&] { return peer->calls().size() == 1; }));
    EXPECT_EQ(peer->calls().at(0).method, u"ShowFolders"_s) << "only the local panel's call";
}

TEST_F(DesktopActionsTest, EachFailureReachesTheAlertWithItsText)
{
    struct Case {
        const char* what;
        // A function, so that each case creates its peer only when its turn comes.
        std::function<QObject*()> peer;
        // Left empty where Qt words the error itself; the test then only asks for some text.
        QString text;
    };
    const QList<Case> cases {
        {"absent", [] { return nullptr; },
            u"No file manager on this desktop answers (org.freedesktop.FileManager1)."_s},
        {"error reply", [] { return new FileManagerPeer(FileManagerPeer::Mode::fail, u"fm-peer"_s); },
            u"The window could not open."_s},
        {"wrong signature", [] { return new WrongPeer; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppModel& tab = tabOn(dir.path(), dir.path());
        Desktop desktop(c.peer());
        actions(desktop).openFolder(tab.left());
        waitForFailure();
        ASSERT_TRUE(tab.failure());
        if (c.text.isEmpty())
            EXPECT_FALSE(tab.failure()->isEmpty());
        else
            EXPECT_EQ(*tab.failure(), c.text);
    }
}

TEST_F(DesktopActionsTest, NoSessionBusAtAllGivesTheAbsentText)
{
    AppModel& tab = tabOn(dir.path(), dir.path());
    DesktopActions& desktopActions = tab.desktop();
    // Nothing listens at this address, so the connection is not established. The action must
    // report that like a missing file manager.
    desktopActions.setBus(QDBusConnection::connectToBus(u"unix:path=/nonexistent/bus"_s, u"fm-none"_s));
    desktopActions.openFolder(tab.left());
    waitForFailure();
    EXPECT_EQ(tab.failure(), u"No file manager on this desktop answers (org.freedesktop.FileManager1)."_s);
    QDBusConnection::disconnectFromBus(u"fm-none"_s);
}

TEST_F(DesktopActionsTest, AStalledFileManagerLeavesTheEventLoopRunningUntilTheTimeOut)
{
    AppModel& tab = tabOn(dir.path(), dir.path());
    auto* peer = new FileManagerPeer(FileManagerPeer::Mode::stall, u"fm-peer"_s);
    Desktop desktop(peer);
    QTimer ticker;
    int ticks = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    // The timer can fire only while the event loop turns, so the ticks show whether the loop was
    // held up.
    ticker.start(20);
    QElapsedTimer clock;
    clock.start();

    actions(desktop, 800).openFolder(tab.left());
    EXPECT_FALSE(tab.failure()) << "the call returns before the peer's answer or its time-out";
    // The event loop has not turned since the timer was started. A tick here would mean that
    // openFolder ran a loop of its own.
    EXPECT_EQ(ticks, 0);
    waitForFailure();
    // An 800 ms time-out has room for about 40 ticks of 20 ms. Asking for 700 ms and 20 ticks
    // allows for coarse timers and a slow machine.
    EXPECT_GE(clock.elapsed(), 700);
    EXPECT_GE(ticks, 20) << "the timer kept firing while the peer stalled";
    EXPECT_EQ(tab.failure(), u"The file manager did not answer."_s);
    // The call did arrive, so the failure comes from the missing answer and not from a missing
    // peer.
    EXPECT_EQ(peer->calls().size(), 1);
}

// Thunar, the lightest Debian package that owns the name (scripts/install-deps),
// started by the private bus itself when the call comes, on a display of its own.
TEST_F(DesktopActionsTest, ARealFileManagerStartedByTheBusOpensTheFolder)
{
    VirtualDisplay display;
    // The bus hands its own environment to the programs it starts.
    const ScopedEnv onDisplay("DISPLAY", display.name().toUtf8());
    // Makes GTK use the virtual display even where the tests are run from a Wayland session.
    const ScopedEnv x11("GDK_BACKEND", "x11");
    // With a home of its own and no XDG_CONFIG_HOME, the file manager looks for its settings under
    // the test's directory and not in the user's.
    const ScopedEnv home("HOME", dir.mkdir(u"home"_s).toUtf8());
    const ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
    AppModel& tab = tabOn(dir.mkdir(u"shown"_s), dir.path());
    // Has to come after the ScopedEnv lines, since the bus takes over the environment when it
    // starts. The null peer leaves the name free for the installed program.
    Desktop desktop(nullptr, SessionBus::Activation::installed);
    DesktopActions& desktopActions = actions(desktop, 30000);

    desktopActions.openFolder(tab.left());
    // The watcher of a pending call is a child of the actions and goes away once the reply has
    // been dealt with. A successful call leaves no other mark on the tab, so the absence of
    // watchers is the sign to wait for.
    const auto answered = [&] { return desktopActions.findChildren<QDBusPendingCallWatcher*>().isEmpty(); };
    // Longer than the call's own limit of 30 seconds, so a file manager that does not answer shows
    // up as a failure text and not as an unfinished wait.
    ASSERT_TRUE(turnedUntil(answered, std::chrono::seconds(40)));
    EXPECT_FALSE(tab.failure()) << "the file manager could not be started or refused ShowFolders: "
                                << tab.failure().value_or(QString()).toStdString();
}

} // namespace
} // namespace quon::test

#include "DesktopActionsTest.moc"
