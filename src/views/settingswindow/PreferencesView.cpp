/*
 * Shows one settings pane at a time under a bar of tabs. A choice in the bar doesn't touch the
 * pane: it only sets the tab on the shared navigation, whose change signal then runs showPane, so
 * a tab set from elsewhere takes the same path. showPane reads the id back from the navigation,
 * deletes the old pane, builds the new one and marks its button. The ids listed in panes() and
 * those compared in showPane are the same strings and have to stay in step.
 */
#include "views/settingswindow/PreferencesView.h"

#include "model/keys/Keymap.h"
#include "model/settingswindow/SettingsNavigation.h"
#include "views/settingswindow/ApplicationsPane.h"
#include "views/settingswindow/ColoursPane.h"
#include "views/settingswindow/ConverterPanes.h"
#include "views/settingswindow/KeyboardPane.h"
#include "views/settingswindow/ListFontPane.h"
#include "views/settingswindow/OpenWithPane.h"
#include "views/settingswindow/PresetPane.h"
#include "views/settingswindow/TextFilesPane.h"

#include <QFrame>
#include <QVBoxLayout>

namespace quon {

PreferencesView::PreferencesView(AppSettings& settings, GeneralPane::Tabs tabs, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_tabs(std::move(tabs)), m_bar(new SettingsTabBar(panes()))
{
    setMinimumSize(640, 440);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_bar);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    column->addWidget(divider);
    m_area = new QVBoxLayout;
    m_area->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_area, 1);

    SettingsNavigation& navigation = SettingsNavigation::shared();
    connect(m_bar, &SettingsTabBar::chosen, &navigation, &SettingsNavigation::setTab);
    // The navigation is shared and can outlive this view. With `this` as the context, Qt drops the
    // connection when the view is destroyed, so the lambda can't run on a dead object.
    connect(&navigation, &SettingsNavigation::tabChanged, this, [this] {
        showPane();
        emit paneChanged();
    });
    // The connection above hears only later changes, so the first pane is built here, without a
    // paneChanged.
    showPane();
}

// The first string of an entry is the id that showPane compares and stays untranslated; the second
// goes through tr on each call.
QList<SettingsTabBar::Tab> PreferencesView::panes()
{
    return {
        //: Settings pane
        {QStringLiteral("general"), tr("General"), QStringLiteral("preferences-system"),
            QStringLiteral("settings-general.svg")},
        //: Settings pane
        {QStringLiteral("font"), tr("List Font"), QStringLiteral("preferences-desktop-font"),
            QStringLiteral("settings-font.svg")},
        //: Settings pane
        {QStringLiteral("colours"), tr("Colours"), QStringLiteral("preferences-desktop-color"),
            QStringLiteral("settings-colours.svg")},
        //: Settings pane
        {QStringLiteral("keyboard"), tr("Keyboard"), QStringLiteral("preferences-desktop-keyboard"),
            QStringLiteral("settings-keyboard.svg")},
        //: Settings pane
        {QStringLiteral("text"), tr("Text Files"), QStringLiteral("text-x-generic"),
            QStringLiteral("settings-text.svg")},
        //: Settings pane
        {QStringLiteral("apps"), tr("Applications"), QStringLiteral("applications-other"),
            QStringLiteral("settings-apps.svg")},
        //: Settings pane
        {QStringLiteral("openWith"), tr("Open With"), QStringLiteral("document-open"),
            QStringLiteral("settings-openwith.svg")},
        //: Settings pane
        {QStringLiteral("images"), tr("Image Conversion"), QStringLiteral("image-x-generic"),
            QStringLiteral("settings-images.svg")},
        //: Settings pane
        {QStringLiteral("pdf"), tr("PDF Compression"), QStringLiteral("application-pdf"),
            QStringLiteral("settings-pdf.svg")},
    };
}

void PreferencesView::showPane()
{
    const QString id = SettingsNavigation::shared().tab();
    // m_pane is a QPointer, so deleting the pane also sets it to null. If the id matches no branch
    // below, it stays null instead of pointing at the deleted widget.
    delete m_pane;
    if (id == u"general")
        m_pane = new GeneralPane(m_settings, m_tabs);
    else if (id == u"font")
        m_pane = new ListFontPane(m_settings);
    else if (id == u"colours")
        m_pane = new ColoursPane(m_settings);
    else if (id == u"keyboard")
        m_pane = new KeyboardPane(Keymap::shared());
    else if (id == u"text")
        m_pane = new TextFilesPane(m_settings);
    else if (id == u"apps")
        m_pane = new ApplicationsPane(m_settings);
    else if (id == u"openWith")
        m_pane = new OpenWithPane(m_settings);
    else if (id == u"images")
        m_pane = ConverterPanes::images(m_settings);
    else if (id == u"pdf")
        m_pane = ConverterPanes::pdfs(m_settings);
    // Adding the pane to the layout makes this view its parent, and so its owner.
    if (m_pane)
        m_area->addWidget(m_pane);
    // Set for a change from outside the bar too, so that the marked button follows the navigation.
    m_bar->setSelection(id);
}

} // namespace quon
