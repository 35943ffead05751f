#include "views/settingswindow/OpenWithPane.h"
#include "model/settings/AppSettings.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "views/settingswindow/RuleDetail.h"
#include "views/settingswindow/TextEditorsDetail.h"
#include "widgets/ElidedLabel.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

FileTypeApps rule(const QStringList& extensions, const QStringList& apps = {})
{
    return {QUuid::createUuid(), extensions, apps};
}

// The sidebar as a person reads it: "title · subtitle" per rule row, "*" before the highlighted one.
QStringList rows(const OpenWithPane& pane)
{
    QStringList out;
    const QListWidget& list = pane.sidebar();
    for (int i = 0; i < list.count(); ++i) {
        QListWidgetItem* item = list.item(i);
        const QString mark = item->isSelected() ? u"*"_s : QString();
        if (QWidget* label = list.itemWidget(item))
            out << mark + label->findChild<ElidedLabel*>(u"title"_s)->text() + u" · "_s
                    + label->findChild<QLabel*>(u"subtitle"_s)->text();
        else
            out << mark + item->text();
    }
    return out;
}

void clickRow(OpenWithPane& pane, int row, Qt::KeyboardModifiers modifiers = {})
{
    QListWidget& list = pane.sidebar();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, list.visualItemRect(list.item(row)).center());
}

bool showsRule(const OpenWithPane& pane, const QUuid& id)
{
    const auto* detail = qobject_cast<RuleDetail*>(pane.detail());
    return detail && detail->id() == id;
}

bool showsEditors(const OpenWithPane& pane)
{
    return qobject_cast<TextEditorsDetail*>(pane.detail()) != nullptr;
}

class OpenWithPaneTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        settings.setFileTypeApps({});
        SettingsNavigation::shared().setOpenWith(std::nullopt);
    }

    AppSettings& settings = AppSettings::shared();
};

TEST_F(OpenWithPaneTest, RulesAreAddedAndRemovedFromTheSidebarAndTheSelectionFollows)
{
    const FileTypeApps images = rule({u"jpg"_s, u"jpeg"_s}, {u"/a.desktop"_s, u"/b.desktop"_s});
    const FileTypeApps text = rule({u"md"_s}, {u"/a.desktop"_s});
    const FileTypeApps odd = rule({u"a&b"_s, u"tab\tx"_s});
    settings.setFileTypeApps({images, text, odd});
    OpenWithPane pane(settings);
    pane.resize(760, 520);
    pane.show();
    EXPECT_EQ(rows(pane),
        QStringList({u"Always"_s, u"*Text Files"_s, u"By extension"_s, u".jpg .jpeg · 2 apps"_s, u".md · 1 app"_s,
            u".a&b .tab\tx · 0 apps"_s}));
    EXPECT_TRUE(showsEditors(pane));
    EXPECT_FALSE(pane.removeButton().isEnabled());

    // A new rule comes last, selected, with its editor, and is stored at once.
    QTest::mouseClick(&pane.addButton(), Qt::LeftButton);
    ASSERT_EQ(settings.fileTypeApps().size(), 4);
    const QUuid added = settings.fileTypeApps().last().id;
    EXPECT_EQ(rows(pane).last(), u"*New File Type · 0 apps"_s);
    EXPECT_TRUE(showsRule(pane, added));
    EXPECT_TRUE(pane.removeButton().isEnabled());
    EXPECT_TRUE(test::turnedUntil([&] {
        return static_cast<RuleDetail*>(pane.detail())->extensionsField().hasFocus() || !pane.isActiveWindow();
    }));

    // Removing: the rule in its place, then the new last, then the text editors.
    clickRow(pane, 4); // .md
    ASSERT_TRUE(showsRule(pane, text.id));
    QTest::mouseClick(&pane.removeButton(), Qt::LeftButton);
    EXPECT_TRUE(showsRule(pane, odd.id));
    EXPECT_EQ(rows(pane).at(4), u"*.a&b .tab\tx · 0 apps"_s);
    clickRow(pane, 5); // the new one, last
    QTest::mouseClick(&pane.removeButton(), Qt::LeftButton);
    EXPECT_TRUE(showsRule(pane, odd.id));
    settings.setFileTypeApps({images});
    clickRow(pane, 3);
    QTest::mouseClick(&pane.removeButton(), Qt::LeftButton);
    EXPECT_TRUE(settings.fileTypeApps().isEmpty());
    EXPECT_EQ(rows(pane), QStringList({u"Always"_s, u"*Text Files"_s, u"By extension"_s}));
    EXPECT_TRUE(showsEditors(pane));

    // With the selection emptied no row is highlighted and nothing can be removed.
    clickRow(pane, 1, Qt::ControlModifier);
    EXPECT_FALSE(pane.selection());
    EXPECT_EQ(rows(pane), QStringList({u"Always"_s, u"Text Files"_s, u"By extension"_s}));
    EXPECT_TRUE(showsEditors(pane));
    EXPECT_FALSE(pane.removeButton().isEnabled());
}

TEST_F(OpenWithPaneTest, RequestsSelectTheirEntryAndEmptyTheSlot)
{
    const FileTypeApps first = rule({u"jpg"_s}, {u"/a.desktop"_s});
    FileTypeApps twin = rule({u"png"_s});
    twin.id = first.id; // a stored list that holds one id twice
    const FileTypeApps other = rule({u"md"_s});
    settings.setFileTypeApps({first, twin, other});
    SettingsNavigation& navigation = SettingsNavigation::shared();

    // A request made before the pane is there is taken when it comes.
    navigation.setOpenWith(OpenWithChoice::ruleWith(other.id));
    OpenWithPane pane(settings);
    pane.show();
    EXPECT_FALSE(navigation.openWith());
    EXPECT_TRUE(showsRule(pane, other.id));

    // While shown, at once; the same request again selects again.
    for (int round = 0; round < 2; ++round) {
        navigation.setOpenWith(OpenWithChoice::ruleWith(first.id));
        EXPECT_FALSE(navigation.openWith());
        EXPECT_TRUE(showsRule(pane, first.id));
        EXPECT_EQ(rows(pane).mid(3), QStringList({u"*.jpg · 1 app"_s, u".png · 0 apps"_s, u".md · 0 apps"_s}));
        clickRow(pane, 1);
        EXPECT_TRUE(showsEditors(pane));
    }

    // A rule that is gone: no row, the text editors, and removing removes nothing.
    navigation.setOpenWith(OpenWithChoice::ruleWith(QUuid::createUuid()));
    EXPECT_TRUE(showsEditors(pane));
    EXPECT_FALSE(rows(pane).join(u'|').contains(u'*'));
    EXPECT_TRUE(pane.removeButton().isEnabled());
    QTest::mouseClick(&pane.removeButton(), Qt::LeftButton);
    EXPECT_EQ(settings.fileTypeApps().size(), 3);
}

} // namespace
} // namespace quon
