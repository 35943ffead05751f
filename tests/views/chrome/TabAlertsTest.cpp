// The wary alert: the question before a login without encryption, where a
// stray Return must send nothing.
#include "views/chrome/TabAlerts.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace quon;
using namespace Qt::Literals::StringLiterals;

namespace {

// Each way of answering gets an alert of its own, and the two callbacks record whether it was
// taken as a yes or a no.
TEST(TabAlerts, AWaryAlertConfirmsOnlyByItsOwnButton)
{
    struct Case {
        const char* name;
        std::function<void(QMessageBox&)> answer;
        bool confirmed;
    };
    const QList<Case> cases {
        {"Return", [](QMessageBox& alert) { QTest::keyClick(&alert, Qt::Key_Return); }, false},
        {"Escape", [](QMessageBox& alert) { QTest::keyClick(&alert, Qt::Key_Escape); }, false},
        // Focus on an auto-default button would make it the default one.
        {"Return with the keyboard on the button",
            [](QMessageBox& alert) {
                for (QAbstractButton* button : alert.buttons())
                    if (button->text() == u"Connect Without Encryption"_s)
                        button->setFocus(Qt::TabFocusReason);
                // The key goes to the alert, not to the button, so what counts is which button the
                // dialog takes as its default while another has the focus.
                QTest::keyClick(&alert, Qt::Key_Return);
            },
            false},
        {"the button",
            [](QMessageBox& alert) {
                for (QAbstractButton* button : alert.buttons())
                    if (button->text() == u"Connect Without Encryption"_s)
                        QTest::mouseClick(button, Qt::LeftButton);
            },
            true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        QObject context;
        // Starts empty, so a case in which neither callback runs fails as well: an empty value
        // equals neither true nor false.
        std::optional<bool> confirmed;
        QMessageBox* alert = TabAlerts::wary(u"db.example does not offer encryption"_s, u"Nothing has been sent yet."_s,
            u"Connect Without Encryption"_s, nullptr);
        TabAlerts::answered(
            alert, context, [&] { confirmed = true; }, [&] { confirmed = false; });
        alert->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(alert));
        EXPECT_EQ(alert->defaultButton()->text(), u"Cancel"_s);
        each.answer(*alert);
        // Compared with no event loop turn in between, so the callback has to run while the key or
        // click is being handled.
        EXPECT_EQ(confirmed, each.confirmed);
        // Ends the alert before the context and the result, which its callbacks refer to, go out
        // of scope.
        delete alert;
    }
}

} // namespace
