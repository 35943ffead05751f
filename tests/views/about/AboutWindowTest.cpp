/*
 * Clicks and types into the about window as a user would, then reads back its size, its label
 * texts and the addresses it asks to open. The window comes from static functions, so the tests
 * share one instance across the run, together with the stored settings, the URL hook and the
 * website's base address. A test that changes the hook or the base has to see it put back before
 * the next one starts. Expected texts and addresses mostly come from the same model functions the
 * window's content should follow.
 */
#include "views/about/AboutWindow.h"
#include "model/about/AboutFacts.h"
#include "model/base/WindowFrame.h"
#include "model/language/AppLanguage.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "model/update/Website.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "views/about/AcknowledgementsWindow.h"
#if QUON_UPDATE_CHECK
#include "model/update/UpdateCheck.h"
#endif

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

class AboutWindowTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // A test may end with no window ever presented, so both pointers are checked before
        // closing.
        if (AboutWindow* about = AboutWindow::window())
            about->close();
        if (AcknowledgementsWindow* notices = AcknowledgementsWindow::window())
            notices->close();
        // The hook outlives a test, while the function set in the button test refers to a list on
        // that test's stack; a later click would write to a list that is gone.
        AboutWindow::openUrl = nullptr;
    }

    static AboutWindow& shown()
    {
        AboutWindow::present();
        AboutWindow* about = AboutWindow::window();
        // ASSERT_TRUE needs a function returning void, so a window that is not exposed in time is
        // recorded as a failure and the test goes on.
        EXPECT_TRUE(about && QTest::qWaitForWindowExposed(about));
        return *about;
    }
};

TEST_F(AboutWindowTest, OneWindowForTheRunInItsStoredFrameThatEscapeCloses)
{
    delete AboutWindow::window(); // a window of an earlier test would keep its frame
    // Stored before shown() creates the window. The rectangle is x 40, y 50, width 610, height
    // 700, hence the expected size; the position is not compared.
    AppSettings::shared().defaults().set(u"QuondeckAbout"_s, WindowFrame::rectText(QRectF(40, 50, 610, 700)));
    AboutWindow& about = shown();
    EXPECT_EQ(about.size(), QSize(610, 700));

    QTest::keyClick(&about, Qt::Key_Escape);
    ASSERT_FALSE(about.isVisible());
    AboutWindow::present();
    // Escape must only hide the window: presenting it again has to give the same object.
    EXPECT_EQ(AboutWindow::window(), &about);
    EXPECT_TRUE(about.isVisible());
}

TEST_F(AboutWindowTest, TheButtonsOpenTheirPagesInTheInterfaceLanguage)
{
    QList<QUrl> opened;
    AboutWindow::openUrl = [&opened](const QUrl& url) { opened.append(url); };
    AboutWindow& about = shown();
    QTest::mouseClick(&about.websiteButton(), Qt::LeftButton);
    QTest::mouseClick(&about.supportButton(), Qt::LeftButton);
    // Fatal, as at(0) and at(1) below need both entries.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.at(0), Website::url(Website::Page::home, AppLanguage::current()));
    EXPECT_EQ(opened.at(1), Website::url(Website::Page::support, AppLanguage::current()));
    // The comparison above uses the same function for both sides, so the path and the language are
    // also checked by themselves.
    EXPECT_TRUE(opened.at(1).path().endsWith(u"/support/"_s)) << opened.at(1).toString().toStdString();
    EXPECT_EQ(QUrlQuery(opened.at(1)).queryItemValue(u"lang"_s), AppLanguage::current());

    QTest::mouseClick(&about.acknowledgementsButton(), Qt::LeftButton);
    AcknowledgementsWindow* notices = AcknowledgementsWindow::window();
    ASSERT_TRUE(notices);
    EXPECT_TRUE(notices->isVisible());
}

// The privacy section's text, as shown.
QString privacyText(const AboutWindow& about)
{
    // Finds the label by its opening words. With no such label the result is empty and the "does
    // not contain" checks would pass, but either build also has a check for words that must be
    // there, which an empty text fails.
    for (const QLabel* label : about.findChildren<QLabel*>())
        if (label->text().startsWith(u"Quondeck contacts"_s))
            return label->text();
    return {};
}

TEST_F(AboutWindowTest, TheUpdateButtonAndThePrivacyTextFollowWhetherTheCheckIsBuilt)
{
    AboutWindow& about = shown();
    const QString privacy = privacyText(about);
    // The check sends no region and no city.
    EXPECT_FALSE(privacy.contains(u"region"_s)) << privacy.toStdString();
    EXPECT_FALSE(privacy.contains(u"city"_s)) << privacy.toStdString();
#if QUON_UPDATE_CHECK
    EXPECT_TRUE(privacy.contains(u"this version and the app's language — nothing else"_s)) << privacy.toStdString();
    ASSERT_TRUE(about.updateButton());
    // A site that refuses the connection: the button starts a check, which fails quietly
    // here since no alert is set up, and ends.
    Website::useBase(QUrl(u"https://127.0.0.1:1/"_s));
    QTest::mouseClick(about.updateButton(), Qt::LeftButton);
    // Checked before the event loop turns again, so the click itself must have started the check;
    // turnedUntil then lets it run to its end.
    EXPECT_TRUE(UpdateCheck::checking());
    EXPECT_TRUE(test::turnedUntil([] { return !UpdateCheck::checking(); }));
    Website::useBase({});
#else
    EXPECT_FALSE(about.updateButton());
    EXPECT_TRUE(privacy.startsWith(u"Quondeck contacts no server"_s)) << privacy.toStdString();
#endif
}

TEST_F(AboutWindowTest, ShowsTheVersionAndTheSections)
{
    AboutWindow& about = shown();
    QStringList texts;
    for (const QLabel* label : about.findChildren<QLabel*>())
        texts.append(label->text());
    EXPECT_TRUE(texts.contains(u"Version "_s + AboutFacts::version(AboutFacts::release(), AboutFacts::build())))
        << texts.join(u" | "_s).toStdString();
    EXPECT_TRUE(texts.contains(u"No warranty"_s));
    EXPECT_TRUE(texts.contains(u"Privacy"_s));
    EXPECT_TRUE(test::saveScreenshots(&about, u"about-window"_s));
}

} // namespace
} // namespace quon
