/*
 * Checks the message boxes for update news: how they show text from outside, what each button
 * yields and how they look. An alert is built from a made-up release, a running version and a
 * language, or from an error text. It then goes to make, which hands back the box, or to show, a
 * coroutine that ends with a bool. The second path needs the event loop, so the test starts the
 * coroutine, waits for the box, presses a button and waits again for the result.
 */
#include "views/update/UpdateAlerts.h"
#include "model/update/Release.h"
#include "support/Screenshot.h"

#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

using namespace quon;
using UpdateCheck::Alert;

namespace {

// Tags that Qt would render if it took the text for rich text. They go into the notes and the
// failure text alike.
const QString markup = u"<b>x</b><img src=\"file:///etc/passwd\">"_qs;

UpdateCheck::Release release(const QString& version)
{
    return {version, QUrl(u"https://quondeck.app/download/"_qs), std::nullopt,
        QHash<QString, QString> {
            {u"en"_qs, u"Faster lists.\n"_qs + markup}, {u"ja"_qs, u"一覧が速くなりました。\n"_qs + markup}}};
}

// The alert that is open over `window`, once it shows.
QMessageBox* openAlert(QWidget& window)
{
    QMessageBox* box = nullptr;
    (void)QTest::qWaitFor([&] {
        box = window.findChild<QMessageBox*>();
        return box && box->isVisible();
    });
    return box;
}

// The alert is taken by value so that it lives in the coroutine's frame across the wait; window
// and chosen are plain pointers and must outlive it.
QCoro::Task<> showInto(Alert alert, QWidget* window, std::optional<bool>* chosen)
{
    *chosen = co_await UpdateAlerts::show(alert, window);
}

TEST(UpdateAlerts, ShowWhatTheWebsiteSentAsPlainText)
{
    QMainWindow window;
    for (const Alert& alert : {Alert::about(release(u"<i>2</i>.0.0"_qs), u"1.2.0"_qs, u"en"_qs),
             Alert::about(release(u"1.2.0"_qs), u"1.2.0"_qs, u"en"_qs), Alert::failure(markup)}) {
        std::unique_ptr<QMessageBox> box(UpdateAlerts::make(alert, &window));
        EXPECT_EQ(box->text(), alert.message);
        EXPECT_EQ(box->informativeText(), alert.informative);
        // A QLabel guesses the format by default, so tags would switch it to rich text; each label
        // in the box must be set to plain.
        for (const QLabel* label : box->findChildren<QLabel*>())
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
    }
}

TEST(UpdateAlerts, EndWithTheChosenButton)
{
    QMainWindow window;
    window.resize(600, 400);
    window.show();
    const Alert newer = Alert::about(release(u"1.3.0"_qs), u"1.2.0"_qs, u"en"_qs);
    struct Case {
        const char* press; // a button's text, or "Escape"
        bool chosen;
    };
    for (const Case& c : {Case {"Download", true}, Case {"Later", false}, Case {"Escape", false}}) {
        SCOPED_TRACE(c.press);
        // Empty until the coroutine ends, which keeps a wait apart from the answer false.
        std::optional<bool> chosen;
        showInto(newer, &window, &chosen);
        QMessageBox* box = openAlert(window);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        EXPECT_EQ(box->defaultButton()->text().remove(u'&'), u"Download"_qs);
        EXPECT_EQ(box->escapeButton()->text().remove(u'&'), u"Later"_qs);
        const QString press = QString::fromUtf8(c.press);
        if (press == u"Escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else
            (press == u"Download" ? box->defaultButton() : box->escapeButton())->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return chosen.has_value(); }));
        EXPECT_EQ(*chosen, c.chosen);
    }

    // Over a hidden window the alert keeps the whole application waiting.
    window.hide();
    std::optional<bool> chosen;
    showInto(newer, &window, &chosen);
    // Searched among the top-level widgets, so the box is found whether or not the hidden window
    // is its parent.
    QMessageBox* box = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (auto* alert = qobject_cast<QMessageBox*>(shown); alert && alert->isVisible())
                box = alert;
        return box != nullptr;
    }));
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    box->defaultButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return chosen.has_value(); }));
    EXPECT_TRUE(*chosen);
}

// Pictures of the three alerts, light and dark, in English and with Japanese notes.
TEST(UpdateAlerts, Screenshots)
{
    QMainWindow window;
    for (const char* language : {"en", "ja"}) {
        const QString code = QString::fromLatin1(language);
        const std::pair<const char*, Alert> alerts[] = {
            {"newer", Alert::about(release(u"1.3.0"_qs), u"1.2.0"_qs, code)},
            {"up-to-date", Alert::about(release(u"1.2.0"_qs), u"1.2.0"_qs, code)},
            {"failed", Alert::failure(u"The website's answer is not a release description: "_qs + markup)},
        };
        // Two languages by three alerts give six names, such as update-alert-newer-en, so no
        // picture overwrites another.
        for (const auto& [name, alert] : alerts) {
            QMessageBox* box = UpdateAlerts::make(alert, &window);
            box->show();
            EXPECT_TRUE(test::saveScreenshots(box, u"update-alert-%1-%2"_qs.arg(QString::fromLatin1(name), code)));
            box->close();
        }
    }
}

} // namespace
