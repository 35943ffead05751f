// The media preview over songs and clips made by ffmpeg: the duration read,
// playing and pausing by click, key and control bar, the end, another file,
// the view going away, full screen and back, and files that cannot be played.
#include "views/preview/MediaPreview.h"
#include "core/base/FileName.h"
#include "model/settings/PreviewChoice.h"
#include "views/preview/CopyingPlayerView.h"
#include "views/preview/MediaControls.h"
#include "widgets/PaneEnvironment.h"
#include "widgets/SymbolButton.h"

#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "support/Shell.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaPlayer>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace quon {
namespace {

// Ten seconds of each kind, made once for the whole suite: a clip plays on while a test acts
// on it, even when a busy machine holds the test up for seconds.
class MediaPreviewTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. An ASSERT that fails here leaves this
    // function, so the clips after the failed one are not made.
    static void SetUpTestSuite()
    {
        // On the heap and static because the suite's static setup fills it before any fixture
        // object exists; TearDownTestSuite deletes it.
        folder = new test::TempDir;
        const QString tone = u"-f lavfi -i sine=frequency=440:duration=10"_s;
        // Each string carries its own "-f lavfi -i", so the two can be set side by side as
        // separate inputs: picture first, tone second.
        const QString picture = u"-f lavfi -i testsrc=size=160x120:rate=10:duration=10"_s;
        const QStringList commands {
            u"%1 tone.wav"_s.arg(tone),
            u"%1 tone.flac"_s.arg(tone),
            u"%1 tone.ogg"_s.arg(tone),
            u"%1 tone.mp3"_s.arg(tone),
            u"%1 %2 -c:v libvpx-vp9 -c:a libopus -shortest clip.webm"_s.arg(picture, tone),
            u"%1 %2 -c:v libx264 -pix_fmt yuv420p -c:a aac -shortest clip.mp4"_s.arg(picture, tone),
            u"%1 -c:a libopus -f webm tone.weba"_s.arg(tone),
        };
        for (const QString& command : commands) {
            // The two-argument arg() replaces %1 and %2 in one pass, so a percent sign in the
            // folder's path cannot be taken for a place marker. The cd lets the commands name
            // their output by bare file name.
            const test::ShellResult made = test::shell(
                u"cd %1 && ffmpeg -loglevel error -y %2"_s.arg(test::shellQuote(folder->path()), command));
            ASSERT_EQ(made.status, 0) << made.output.toStdString();
        }
        // A name with a space, quotes and accented letters. Copied through Qt, it needs no shell
        // quoting.
        ASSERT_TRUE(QFile::copy(file(u"clip.webm"_s), file(u"clip \"one\" été.webm"_s)));
        // The byte 0xFF is not valid UTF-8, so the name cannot be written as ordinary text: the
        // shell's printf turns the octal 377 into that byte.
        const test::ShellResult copied = test::shell(
            u"cd %1 && cp clip.webm \"$(printf 'clip-\\377.webm')\""_s.arg(test::shellQuote(folder->path())));
        ASSERT_EQ(copied.status, 0) << copied.output.toStdString();
    }

    static void TearDownTestSuite()
    {
        delete folder;
        folder = nullptr;
    }

    // Needs the folder, so it can be called only between SetUpTestSuite and TearDownTestSuite.
    static QString file(const QString& name) { return folder->file(name); }

    void SetUp() override
    {
        host.resize(480, 320);
        auto* column = new QVBoxLayout(&host);
        // Without margins the view fills the host to its edges, and resizing the host resizes the
        // view with it.
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(&view);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    // The player has read the file: its duration is known or it failed.
    bool loaded()
    {
        // True for a failure as well, so a test that needs a playable file must check failure()
        // too. LoadedMedia belongs to a stopped player: once playback has begun the status moves
        // on, and this would wait in vain for a clip that is already playing.
        return test::turnedUntil([this] {
            return !view.failure().isEmpty()
                || (view.player() && view.player()->mediaStatus() == QMediaPlayer::LoadedMedia);
        });
    }

    bool playsOn(qint64 from)
    {
        // The state alone could say playing while nothing moves, so the position must also
        // advance: playsOn(0) holds from 201 ms on. The starting point is passed by value, so a
        // position given as the argument is read once, before the wait.
        return test::turnedUntil([&] {
            return view.player() && view.player()->playbackState() == QMediaPlayer::PlayingState
                && view.player()->position() > from + 200;
        });
    }

    // In the coordinates of view.view(): its middle column and its last row. A widget 480 by 280
    // gives (240, 279); y = 280 would already lie outside.
    QPoint abovePicture() const { return QPoint(view.view().width() / 2, view.view().height() - 1); }

    // The clip playing from its start full screen, entered by a click on the
    // bar's button; the clip may be playing already.
    void playFullScreen()
    {
        view.setPath(file(u"clip.webm"_s));
        // Waits for the video rather than for loaded(), which a clip left playing by an earlier
        // round would not satisfy.
        ASSERT_TRUE(test::turnedUntil([this] { return view.player() && view.player()->hasVideo(); }));
        // Rewinds a clip that is already playing, so each round has the whole ten seconds ahead of
        // it and does not run into the end.
        view.player()->setPosition(0);
        // toggle() would pause a clip that plays already.
        if (view.player()->playbackState() != QMediaPlayer::PlayingState)
            view.toggle();
        // A failed ASSERT leaves only this helper; the caller must wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(playsOn(0));
        SymbolButton& button = view.controls().fullScreenButton();
        ASSERT_TRUE(button.isVisible());
        EXPECT_EQ(button.symbol(), Symbol::arrowsOutward);
        QTest::mouseClick(&button, Qt::LeftButton);
        // The window system shows and activates a window in its own time, so both are waited for
        // before a test sends keys to it.
        ASSERT_TRUE(test::turnedUntil([this] { return view.stage().isVisible() && view.stage().isActiveWindow(); }));
        ASSERT_TRUE(view.isFullScreen());
        EXPECT_TRUE(view.stage().isWindow());
        EXPECT_TRUE(view.stage().isFullScreen());
        EXPECT_EQ(button.symbol(), Symbol::arrowsInward);
        EXPECT_EQ(button.toolTip(), u"Exit Full Screen (Esc)"_s);
    }

    // No window of the preview's is left on the screen.
    static bool onlyHostShows(const QWidget& host)
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        // Hidden top-level widgets stay in Qt's list, so only visible ones count against the host.
        return std::none_of(windows.begin(), windows.end(), [&](QWidget* w) { return w != &host && w->isVisible(); });
    }

    static test::TempDir* folder;
    // Declared before the view on purpose: the layout makes the view a child of the host, and
    // members are destroyed in reverse order. The view goes first and takes itself off the host's
    // children; the other way round the host would delete a member.
    QWidget host;
    MediaPreview view;
};

test::TempDir* MediaPreviewTest::folder = nullptr;

TEST_F(MediaPreviewTest, EachContainerTakesTheMediaViewReadsItsDurationAndPlays)
{
    using R = PreviewChoice::Renderer;
    const struct {
        const char* name;
        bool video;
        R renderer;
    } cases[] = {
        {"tone.flac", false, R::media}, {"tone.ogg", false, R::media}, {"tone.mp3", false, R::media},
        {"tone.weba", false, R::webMedia}, // the pane shows both in the media view
        {"clip.webm", true, R::media}, {"clip \"one\" été.webm", true, R::media},
        {"clip-\xff.webm", true, R::media}, // a name that is not UTF-8
        {"clip.mp4", true, R::media}, {"tone.wav", false, R::media}, // no frame of the clip before it
    };
    // One view takes all the files in turn, so each one after the first also tests the change from
    // the file before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The names are raw bytes, decoded as file names. QString::fromUtf8 would replace the 0xFF
        // byte and the path would no longer lead to the file.
        const QString path = file(FileName::decode(QByteArray(c.name)));
        EXPECT_EQ(PreviewChoice::renderer(path), c.renderer);
        view.setPath(path);
        ASSERT_TRUE(loaded());
        ASSERT_EQ(view.failure(), QString());
        // Containers and codecs round or pad the length a little, hence the 100 ms either way.
        EXPECT_NEAR(double(view.player()->duration()), 10000, 100);
        EXPECT_EQ(view.controls().timeText(), u"0:00 / 0:10"_s);
        // Nothing plays by itself.
        test::turnFor(300ms);
        // Stopped, not merely paused: after 300 ms of turning events, playback has not been
        // started at all.
        EXPECT_EQ(view.player()->playbackState(), QMediaPlayer::StoppedState);
        view.toggle();
        EXPECT_TRUE(playsOn(0));
        EXPECT_EQ(view.view().showsFrame(), c.video);
        view.toggle();
        // Read without a wait: pausing changes the state within the call.
        EXPECT_EQ(view.player()->playbackState(), QMediaPlayer::PausedState);
    }
}

TEST_F(MediaPreviewTest, AClickAboveTheBarTogglesAndOneOnTheBarDoesNot)
{
    view.setPath(file(u"clip.webm"_s));
    ASSERT_TRUE(loaded());
    const QPoint onBar(view.controls().width() / 2, MediaControls::barHeight / 2);
    QTest::mouseClick(&view.controls(), Qt::LeftButton, {}, onBar);
    // Gives a click that wrongly got through the time to start playback, as no event marks its
    // absence.
    test::turnFor(300ms);
    EXPECT_NE(view.player()->playbackState(), QMediaPlayer::PlayingState);
    EXPECT_EQ(view.controls().geometry().top(), view.height() - MediaControls::barHeight);

    QTest::mouseClick(&view.view(), Qt::LeftButton, {}, abovePicture());
    EXPECT_TRUE(playsOn(0));
    QTest::mouseClick(&view.view(), Qt::LeftButton, {}, abovePicture());
    EXPECT_EQ(view.player()->playbackState(), QMediaPlayer::PausedState);
}

TEST_F(MediaPreviewTest, AfterTheEndAClickStartsAgainFromTheBeginning)
{
    view.setPath(file(u"tone.wav"_s));
    ASSERT_TRUE(loaded());
    // Leaves 200 ms of the ten-second tone, so the end comes soon.
    view.player()->setPosition(9800);
    view.toggle();
    ASSERT_TRUE(test::turnedUntil([this] { return view.player()->mediaStatus() == QMediaPlayer::EndOfMedia; }));
    EXPECT_NE(view.player()->playbackState(), QMediaPlayer::PlayingState); // no looping
    view.toggle();
    // The position tells a new start from playing on near the end: it must be below 1000, where
    // the seek above had left it at 9800. The state is checked too, since a stopped player may
    // also stand at 0.
    EXPECT_TRUE(test::turnedUntil([this] {
        return view.player()->playbackState() == QMediaPlayer::PlayingState && view.player()->position() < 1000;
    }));
}

TEST_F(MediaPreviewTest, AnotherFileStopsTheFirstAndTheSameFileKeepsItsPlace)
{
    view.setPath(file(u"tone.ogg"_s));
    ASSERT_TRUE(loaded());
    view.toggle();
    ASSERT_TRUE(playsOn(0));
    // A QPointer turns null when its player is destroyed, so the checks below hold whether the
    // view deletes the old player at once, later, or just stops it.
    const QPointer<QMediaPlayer> first = view.player();

    // A redraw with the same file keeps the player and its place.
    view.setPath(file(u"tone.ogg"_s));
    ASSERT_EQ(view.player(), first.data()); // else `first` may be gone
    EXPECT_TRUE(playsOn(first->position()));

    view.setPath(file(u"clip.mp4"_s));
    EXPECT_TRUE(first.isNull() || first->playbackState() == QMediaPlayer::StoppedState);
    ASSERT_TRUE(loaded());
    // If the first player is already gone, data() is null and this says that the view has a player
    // again.
    EXPECT_NE(view.player(), first.data());
    EXPECT_EQ(view.player()->playbackState(), QMediaPlayer::StoppedState);
    EXPECT_EQ(view.player()->position(), 0);

    // Hidden, the view lets its player go; shown again, the file starts anew.
    view.toggle();
    ASSERT_TRUE(playsOn(0));
    const QPointer<QMediaPlayer> second = view.player();
    view.hide();
    // Read right after hide(), without turning events: the view gives up its player within the
    // call.
    EXPECT_EQ(view.player(), nullptr);
    EXPECT_TRUE(second.isNull() || second->playbackState() == QMediaPlayer::StoppedState);
    view.show();
    // The path is set again although it is the same one; with the player gone, this loads the file
    // afresh instead of keeping the old place.
    view.setPath(file(u"clip.mp4"_s));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(view.player()->position(), 0);
}

TEST_F(MediaPreviewTest, SpaceTogglesAndTheArrowsSeek)
{
    view.setPath(file(u"tone.flac"_s));
    ASSERT_TRUE(loaded());
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Space);
    EXPECT_TRUE(playsOn(0));
    QTest::keyClick(&view, Qt::Key_Space);
    EXPECT_EQ(view.player()->playbackState(), QMediaPlayer::PausedState);
    QTest::keyClick(&view, Qt::Key_Left);
    // Left steps back from a little past 200 ms and must end near the start, not before it. Seeks
    // are carried out asynchronously, so the position is waited for.
    EXPECT_TRUE(test::turnedUntil([this] { return view.player()->position() < 100; }));
    QTest::keyClick(&view, Qt::Key_Right);
    // From below 100 ms to above 1500, so one step of the Right key is more than 1400 ms.
    EXPECT_TRUE(test::turnedUntil([this] { return view.player()->position() > 1500; }));
}

TEST_F(MediaPreviewTest, OnlyAVideoOffersFullScreen)
{
    const struct {
        const char* name;
        bool offered;
    } cases[] = {{"tone.mp3", false}, {"clip.mp4", true}, {"tone.weba", false}, {"clip.webm", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view.setPath(file(QString::fromUtf8(c.name)));
        ASSERT_TRUE(loaded());
        EXPECT_TRUE(test::turnedUntil([&] { return view.controls().fullScreenButton().isVisible() == c.offered; }));
        EXPECT_EQ(view.controls().fullScreenButton().toolTip(), u"Full Screen"_s);
        // A song asked all the same stays in the pane.
        view.setFullScreen(true);
        EXPECT_EQ(view.isFullScreen(), c.offered);
        view.setFullScreen(false);
    }
    test::TempDir dir;
    view.setPath(dir.write(u"words.mp4"_s, "not a clip\n"));
    // Checked at once, before the player can have judged the file: the clip before it had the
    // button showing, so setPath itself must take it away.
    EXPECT_FALSE(view.controls().fullScreenButton().isVisible());
}

// Esc, the button and the window's close put the picture back in the pane,
// playing on; another file or the view going away leave full screen too.
TEST_F(MediaPreviewTest, FullScreenLeavesByEveryWayAndPutsThePictureBack)
{
    enum class Way { escape, button, close, otherFile, hidden };
    const struct {
        const char* name;
        Way way;
        bool playsOn;
    } cases[] = {
        {"Esc", Way::escape, true},
        {"the button again", Way::button, true},
        {"the window closed", Way::close, true},
        {"another file", Way::otherFile, false},
        {"the view hidden", Way::hidden, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first three ways leave clip.webm playing in the pane, and the next round enters full
        // screen from there. After another file the clip is opened anew. The hidden case stands
        // last.
        ASSERT_NO_FATAL_FAILURE(playFullScreen());
        EXPECT_TRUE(playsOn(view.player()->position()));
        EXPECT_TRUE(test::turnedUntil([this] { return view.view().showsFrame(); }));
        // Space and the arrows still work in the window of their own.
        QTest::keyClick(view.stage().windowHandle(), Qt::Key_Space);
        EXPECT_EQ(view.player()->playbackState(), QMediaPlayer::PausedState);
        // The key goes to the window, not to a widget, so Qt routes it to whatever has the focus
        // there, as it does a real key press.
        QTest::keyClick(view.stage().windowHandle(), Qt::Key_Space);
        ASSERT_TRUE(playsOn(view.player()->position()));
        const QPointer<QMediaPlayer> player = view.player();
        switch (c.way) {
        case Way::escape:
            QTest::keyClick(view.stage().windowHandle(), Qt::Key_Escape);
            break;
        case Way::button:
            QTest::mouseClick(&view.controls().fullScreenButton(), Qt::LeftButton);
            break;
        case Way::close:
            // close() returns false when the close event is refused: the stage has to go back into
            // the pane, so the request leaves full screen instead of closing the widget.
            EXPECT_FALSE(view.stage().close());
            break;
        case Way::otherFile:
            view.setPath(file(u"clip.mp4"_s));
            break;
        case Way::hidden:
            view.hide();
            break;
        }
        EXPECT_FALSE(view.isFullScreen());
        EXPECT_FALSE(view.stage().isWindow());
        // The widgets' own state is right at once, but the windows are given time to disappear.
        EXPECT_TRUE(test::turnedUntil([this] { return onlyHostShows(host); }));
        EXPECT_EQ(view.controls().fullScreenButton().symbol(), Symbol::arrowsOutward);
        view.show();
        // The show() above matters to the hidden case alone: a stage inside a hidden view does not
        // count as visible. Back in the pane, the stage must fill the view exactly.
        EXPECT_TRUE(
            test::turnedUntil([this] { return view.stage().geometry() == view.rect() && view.stage().isVisible(); }));
        if (c.playsOn) {
            // The same player, not a new one at the same place, so playback was not interrupted by
            // reopening the file.
            EXPECT_EQ(view.player(), player.data());
            EXPECT_TRUE(playsOn(player->position()));
            // The focus must return with the picture, or Space and the arrows would stop working
            // in the pane.
            EXPECT_TRUE(view.hasFocus());
        } else {
            EXPECT_TRUE(player.isNull() || player->playbackState() == QMediaPlayer::StoppedState);
        }
    }
}

TEST_F(MediaPreviewTest, AViewDeletedWhileFullScreenLeavesNoWindow)
{
    // Not in the layout, and added to a host already on screen, so it stays hidden until show() is
    // called below.
    auto* own = new MediaPreview(&host);
    own->setPath(file(u"clip.webm"_s));
    ASSERT_TRUE(test::turnedUntil([&] { return own->player() && own->player()->hasVideo(); }));
    own->show();
    QTest::mouseClick(&own->controls().fullScreenButton(), Qt::LeftButton);
    ASSERT_TRUE(test::turnedUntil([&] { return own->stage().isVisible() && own->stage().isFullScreen(); }));
    // While full screen the stage is a window of its own; the pointer shows whether deleting the
    // view deletes it too, and at once.
    const QPointer<QWidget> stage = &own->stage();
    delete own;
    EXPECT_TRUE(stage.isNull());
    EXPECT_TRUE(test::turnedUntil([this] { return onlyHostShows(host); }));
}

TEST_F(MediaPreviewTest, HostileFilesShowAFailureWithoutHoldingTheWindow)
{
    test::TempDir dir;
    QFile whole(file(u"clip.mp4"_s));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray clip = whole.readAll();
    QByteArray noise(50000, '\0');
    // Fixed arithmetic gives the same noise on every run. Byte 1 is 7919 % 251 = 138; byte 13 is
    // (102947 + 104729) % 251 = 99. The second term steps every 13 bytes, so the sequence does not
    // simply repeat every 251.
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + i / 13 * 104729) % 251);
    const QString fifo = dir.file(u"pipe.mp3"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString paths[] = {
        dir.write(u"empty.mp4"_s),
        dir.write(u"truncated.mp4"_s, clip.left(3000)),
        dir.write(u"noise.mp4"_s, noise),
        dir.write(u"words.mp3"_s, "these are words, not sound\n"),
        dir.write(u"list.mp4"_s, "#EXTM3U\nhttp://127.0.0.1:9/stream.mp3\n"),
        fifo,
    };
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        // Returns at all: opening the FIFO, which has no writer, here would block for good.
        view.setPath(path);
        // Waits five seconds beyond the view's own limit, so a file the player does not reject
        // itself can still fail by that limit.
        EXPECT_TRUE(test::turnedUntil([this] { return !view.failure().isEmpty(); }, MediaPreview::loadLimit + 5s));
        // Only the beginning is compared, as more text may follow it.
        EXPECT_TRUE(view.failure().startsWith(u"This file cannot be played."_s));
        // A click on a failed file does nothing.
        QTest::mouseClick(&view.view(), Qt::LeftButton, {}, abovePicture());
        EXPECT_TRUE(!view.player() || view.player()->playbackState() != QMediaPlayer::PlayingState);
    }
    // A good file after a bad one plays.
    view.setPath(file(u"tone.wav"_s));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(view.failure(), QString());
}

// The Matroska demuxer searches a segment of zeros for a cluster and reads on
// for as long as the file lasts: the player neither loads nor fails by itself.
TEST_F(MediaPreviewTest, AFileThePlayerKeepsProbingFailsAfterTheLoadLimit)
{
    test::TempDir dir;
    const QByteArray header = QByteArray::fromHex("1a45dfa3a34286810142f7810142f2810442f381084282886d6174726f736b61"
                                                  "42878104428581021853806701ffffffffffffff");
    const QString path = dir.write(u"endless.mkv"_s, header);
    // The cast comes before the shift because 64 << 30 overflows an int. Growing the file fills it
    // with zeros that take up hardly any disk space.
    ASSERT_TRUE(QFile::resize(path, qint64(64) << 30)); // sparse
    QElapsedTimer clock;
    // Started before setPath, so the time measured cannot be shorter than the view's own wait.
    clock.start();
    view.setPath(path);
    const QPointer<QMediaPlayer> stuck = view.player();
    ASSERT_TRUE(stuck);
    ASSERT_TRUE(test::turnedUntil([this] { return !view.failure().isEmpty(); }, MediaPreview::loadLimit + 5s));
    // count() drops the unit, so this compares like with like only while loadLimit is held in
    // milliseconds, as elapsed() is.
    EXPECT_GE(clock.elapsed(), MediaPreview::loadLimit.count() * 9 / 10); // a coarse timer may fire a little early
    EXPECT_EQ(view.failure(), u"This file cannot be played."_s);
    // The stuck player is let go, so nothing it might still send shows.
    EXPECT_EQ(view.player(), nullptr);
    // The view drops its pointer first and the object is destroyed afterwards, so its end is
    // waited for. The message must outlast it.
    EXPECT_TRUE(test::turnedUntil([&] { return stuck.isNull(); }));
    EXPECT_EQ(view.failure(), u"This file cannot be played."_s);
    EXPECT_FALSE(view.view().showsFrame());
    QTest::mouseClick(&view.view(), Qt::LeftButton, {}, abovePicture());
    EXPECT_EQ(view.player(), nullptr);
    // The same file shown again stays failed; another file plays.
    view.setPath(path);
    // Setting the failed path again makes no new player, so a redraw does not start the long probe
    // over.
    EXPECT_EQ(view.player(), nullptr);
    view.setPath(file(u"clip.webm"_s));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(view.failure(), QString());
}

TEST_F(MediaPreviewTest, TheMenuCopiesTheFileByItsKindAndOffersThePaneColour)
{
    const struct {
        const char* name;
        const char* entry;
    } cases[] = {{"tone.mp3", "Copy Audio File"}, {"clip.webm", "Copy Video File"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view.setPath(file(QString::fromUtf8(c.name)));
        // menu() hands over a new menu, which the caller must delete. It is asked for without
        // waiting for the load, so the entry's text cannot depend on the player having read the
        // file.
        std::unique_ptr<QMenu> menu(view.view().menu());
        ASSERT_FALSE(menu->actions().isEmpty());
        EXPECT_EQ(menu->actions().first()->text(), QString::fromUtf8(c.entry));
        EXPECT_EQ(menu->actions().size(), 1);
    }
    // The kind is set on the host, yet it changes the menu of a widget inside it. The path is
    // still that of clip.webm.
    PaneEnvironment::setPaneKind(&host, AppSettings::PaneKind::previewLeft);
    std::unique_ptr<QMenu> menu(view.view().menu());
    EXPECT_EQ(menu->actions().size(), 3); // the copy entry, a separator and the colour item
    EXPECT_TRUE(menu->actions().last()->menu());
}

TEST_F(MediaPreviewTest, Screenshots)
{
    host.resize(480, 360);
    view.setPath(file(u"clip.mp4"_s));
    ASSERT_TRUE(loaded());
    view.toggle();
    // Past 700 ms a clip of ten pictures a second has had time to show one. The pause that follows
    // keeps the picture still for the screenshots.
    ASSERT_TRUE(playsOn(500));
    view.toggle();
    EXPECT_TRUE(test::saveScreenshots(&host, u"media-video"_s));
    QTest::mouseClick(&view.controls().fullScreenButton(), Qt::LeftButton);
    ASSERT_TRUE(test::turnedUntil([this] { return view.stage().isFullScreen() && view.stage().isVisible(); }));
    EXPECT_TRUE(test::saveScreenshots(&view.stage(), u"media-video-full-screen"_s));
    QTest::keyClick(view.stage().windowHandle(), Qt::Key_Escape);
    // Read without a wait: Esc leaves full screen while the key is being handled.
    ASSERT_FALSE(view.isFullScreen());
    EXPECT_TRUE(test::saveScreenshots(&host, u"media-video-back"_s));
    view.setPath(file(u"tone.mp3"_s));
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(test::saveScreenshots(&host, u"media-audio"_s));
    test::TempDir dir;
    view.setPath(dir.write(u"noise.mp4"_s, QByteArray(4096, '\x01') + QByteArray(4096, '\xfe')));
    ASSERT_TRUE(test::turnedUntil([this] { return !view.failure().isEmpty(); }));
    EXPECT_TRUE(test::saveScreenshots(&host, u"media-failure"_s));
}

} // namespace
} // namespace quon
