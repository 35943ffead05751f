// The director's drivers on real widgets: closing menus that resist, pictures of
// a window with what stands over it, and the text view a scene would edit.
#include "views/director/DirectorConsole.h"
#include "views/director/DirectorPictures.h"
#include "views/director/DirectorStage.h"
#include "views/director/MenuDrivers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

namespace quon {
namespace {

// A menu that refuses close(), and Escape too unless told otherwise; counts both.
class StubbornMenu final : public QMenu {
public:
    explicit StubbornMenu(bool escapeCloses) : m_escapeCloses(escapeCloses) { addAction(u"Item"_qs); }
    int closes = 0;
    int escapes = 0;

protected:
    // An ignored close event leaves the widget visible, so close() has no effect on this menu.
    void closeEvent(QCloseEvent* event) override
    {
        ++closes;
        event->ignore();
    }
    // The base class is not called, since QMenu would close itself on Escape. Other keys are
    // swallowed uncounted.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Escape)
            return;
        ++escapes;
        // hide() sends no close event, so this way out does not add to `closes`.
        if (m_escapeCloses)
            hide();
    }

private:
    bool m_escapeCloses;
};

class DirectorWindows : public ::testing::Test {
protected:
    // The second function reads `window` when it is called, so a test can set the main window
    // after the stage is built. Until then the stage finds none.
    DirectorStage stage {[] { return nullptr; }, [this] { return window; }, DirectorEnvironment({}), {}, {}, {}};
    QWidget* window = nullptr;
    QStringList lines;
    // Declared after `lines` so that it is destroyed first and no line can reach a list that is
    // gone.
    DirectorConsole::Capture capture {[this](const QString& line) { lines.append(line); }};
};

// Each attempt tries close() first and then Escape, so a menu that only obeys Escape is still
// reported under attempt 1. The plain menu shows the order: it would obey either, and the line
// names cancel.
TEST_F(DirectorWindows, AMenuIsClosedByCloseByEscapeOrGivenUpOnAfterFiveAttempts)
{
    QMenu plain;
    plain.addAction(u"Item"_qs);
    plain.popup(QPoint(10, 10));
    QCoro::waitFor(MenuDrivers::close(&plain, [&] { return !plain.isVisible(); }));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(u"  menu closed by cancel (attempt 1, "_qs)) << qPrintable(lines[0]);

    lines.clear();
    StubbornMenu escaping(true);
    escaping.popup(QPoint(10, 10));
    QCoro::waitFor(MenuDrivers::close(&escaping, [&] { return !escaping.isVisible(); }));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(u"  menu closed by Escape (attempt 1, "_qs)) << qPrintable(lines[0]);
    EXPECT_EQ(escaping.escapes, 1);

    lines.clear();
    StubbornMenu stuck(false);
    stuck.popup(QPoint(10, 10));
    QCoro::waitFor(MenuDrivers::close(&stuck, [&] { return !stuck.isVisible(); }));
    // Giving up is reported as one line and throws nothing; the five attempts themselves leave no
    // lines.
    EXPECT_EQ(lines, QStringList {u"  menu did not close"_qs});
    EXPECT_EQ(stuck.closes, 5);
    EXPECT_EQ(stuck.escapes, 5);
    EXPECT_TRUE(stuck.isVisible());
    // close() would be refused here too.
    stuck.hide();
}

TEST_F(DirectorWindows, AMenuWhosePictureFailsIsClosedBeforeTheFailureComes)
{
    QMenu menu;
    menu.addAction(u"Item"_qs);
    // No main window: the picture fails.
    std::optional<QString> failure;
    // The lambda object lives until the end of the whole statement, past waitFor, so its
    // references stay valid while the coroutine is suspended. The failure is caught inside and
    // kept as text for the checks below.
    QCoro::waitFor([&]() -> QCoro::Task<void> {
        try {
            co_await MenuDrivers::whileMenu(stage, &menu, {u"help-navigation"_qs}, [&] { menu.popup(QPoint(20, 20)); });
        } catch (const DirectorFailure& error) {
            failure = error.description();
        }
    }());
    EXPECT_EQ(failure, u"no main window"_qs);
    EXPECT_FALSE(menu.isVisible());
    ASSERT_FALSE(lines.isEmpty());
    // The last line being the close shows that the menu was dealt with before the failure reached
    // the caller.
    EXPECT_TRUE(lines.last().startsWith(u"  menu closed by cancel"_qs)) << qPrintable(lines.join(u'\n'));
}

TEST_F(DirectorWindows, APictureHoldsTheWindowItsDialogAndAMenuReachingOut)
{
    QWidget main;
    main.setGeometry(100, 100, 300, 200);
    main.setAutoFillBackground(true);
    main.setPalette(QPalette(Qt::red));
    main.show();
    QDialog sheet(&main);
    sheet.setAutoFillBackground(true);
    sheet.setPalette(QPalette(Qt::blue));
    sheet.setGeometry(150, 120, 100, 50);
    sheet.show();
    QWidget stranger;
    stranger.setGeometry(500, 100, 50, 50);
    stranger.show();
    QMenu menu;
    menu.addAction(u"A rather long item that reaches past the window"_qs);
    menu.popup(QPoint(380, 250));
    // Handles the events that the shows have queued before any picture is composed.
    QApplication::processEvents();

    const QImage picture = DirectorPictures::compose(main, PictureArea::mainWindow);
    const qreal ratio = main.devicePixelRatioF();
    // Pictures are measured in device pixels: at a ratio of 2 this one is 600 by 400.
    EXPECT_EQ(picture.size(), (QSizeF(300, 200) * ratio).toSize());
    EXPECT_EQ(picture.pixelColor(QPointF(10, 10).toPoint() * ratio), QColor(Qt::red));
    // The dialog's corner is at (50, 20) within the window, 150 - 100 and 120 - 100; adding half
    // its size gives its centre, (100, 45).
    EXPECT_EQ(picture.pixelColor((QPointF(50 + 50, 20 + 25) * ratio).toPoint()), QColor(Qt::blue));

    // The menu reaches beyond the window's right and bottom edges; the other window counts too.
    const QImage all = DirectorPictures::compose(main, PictureArea::allWindows);
    // The smallest rectangle around all three. The window and the stranger alone span 450 by 200,
    // from x 100 up to 550.
    const QRect spanned = main.geometry() | menu.geometry() | stranger.geometry();
    EXPECT_EQ(all.size(), (QSizeF(spanned.size()) * ratio).toSize());
    menu.hide();
}

// Each of the first two views fails one condition: the first is long enough but read-only, the
// second editable but at 50 characters, not over. The main widget is never shown, so a view need
// not be visible to be found.
TEST_F(DirectorWindows, TheEditedTextViewHasOverFiftyCharactersAsTheUserSeesThem)
{
    QWidget main;
    auto* layout = new QVBoxLayout(&main);
    auto* readOnly = new QPlainTextEdit(QString(60, u'r'));
    readOnly->setReadOnly(true);
    // 51 code units, 50 characters: "e" and its accent are one.
    auto* fifty = new QPlainTextEdit(QString(49, u'x') + u"e\u0301"_qs);
    auto* longer = new QPlainTextEdit(QString(51, u'y'));
    // The layout hands the views to `main`, which deletes them. Deleting one earlier, as below,
    // takes it out of its parent first, so it is not deleted twice.
    layout->addWidget(readOnly);
    layout->addWidget(fifty);
    layout->addWidget(longer);
    window = &main;
    EXPECT_EQ(MenuDrivers::editableTextView(stage), longer);
    delete longer;
    EXPECT_EQ(MenuDrivers::editableTextView(stage), nullptr);
}

} // namespace
} // namespace quon
