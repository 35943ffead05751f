/*
 * Fills the shared settings with sample rules, editors and a grammar, then photographs three
 * settings panes in the one settings window. Four shots at two sizes give eight sets of
 * screenshots, since the Open With pane is taken once with its editor list and once with a single
 * rule. The settings have to be in place before the window is presented, and at the end the tab,
 * the file type rules and the grammar are set back because they live in shared objects.
 */
#include "model/settings/AppSettings.h"
#include "model/settingswindow/SettingsNavigation.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "views/settingswindow/SettingsWindow.h"

#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

// The Text Files, Applications and Open With panes, the last with each of its
// editors, at the window's first and smallest sizes.
TEST(ApplicationPanes, Screenshots)
{
    AppSettings& settings = AppSettings::shared();
    const QString applications
        = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/applications/"_s;
    // The rule is kept in a variable because its generated id is needed later to select it in the
    // Open With pane. Its middle application has a path outside the applications folder, between
    // two that lie in it.
    const FileTypeApps images {QUuid::createUuid(), {u"jpg"_s, u"jpeg"_s},
        {applications + u"quon-viewer.desktop"_s, u"/nowhere/gone.desktop"_s,
            applications + u"quon-gallery.desktop"_s}};
    // The three rules cover different amounts of content: several applications, a single one, and
    // a rule with neither extensions nor applications.
    settings.setFileTypeApps({images, {QUuid::createUuid(), {u"md"_s}, {applications + u"quon-notes.desktop"_s}},
        {QUuid::createUuid(), {}, {}}});
    settings.setEditors(
        {{QUuid::createUuid(), u"Quon Notes"_s, ExternalEditor::Kind::app, applications + u"quon-notes.desktop"_s},
            {QUuid::createUuid(), u"Vim"_s, ExternalEditor::Kind::terminal, u"vim"_s},
            {QUuid::createUuid(), u"Gone"_s, ExternalEditor::Kind::app, u"/nowhere/gone.desktop"_s}});
    settings.setGrammar(u"ini"_s, u"cfg"_s);
    SettingsNavigation& navigation = SettingsNavigation::shared();
    SettingsWindow::present();
    SettingsWindow* window = SettingsWindow::window();
    // The pointer is tested first, so qWaitForWindowExposed is not called with null when no window
    // came up.
    ASSERT_TRUE(window && QTest::qWaitForWindowExposed(window));
    struct Shot {
        QString tab;
        std::optional<OpenWithChoice> openWith;
        QString name;
    } shots[] = {
        {u"text"_s, std::nullopt, u"text"_s},
        {u"apps"_s, std::nullopt, u"apps"_s},
        {u"openWith"_s, OpenWithChoice::text(), u"openWith-editors"_s},
        {u"openWith"_s, OpenWithChoice::ruleWith(images.id), u"openWith-rule"_s},
    };
    for (const Shot& shot : shots)
        for (const QSize size : {SettingsWindow::firstSize, SettingsWindow::smallestSize}) {
            navigation.setTab(shot.tab);
            navigation.setOpenWith(shot.openWith);
            // The wait stands between the pane switch and the resize, so the passes have had time
            // to run before the size of the shot is set.
            test::turnFor(std::chrono::milliseconds(200)); // the fit passes
            window->resize(size);
            EXPECT_TRUE(test::saveScreenshots(
                window, u"settings-%1-%2x%3"_s.arg(shot.name).arg(size.width()).arg(size.height())));
        }
    navigation.setTab(u"general"_s);
    window->close();
    settings.setFileTypeApps({});
    settings.setGrammar(std::nullopt, u"cfg"_s);
}

} // namespace
} // namespace quon
