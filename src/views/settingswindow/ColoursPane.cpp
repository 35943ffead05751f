/*
 * Lays out the colour controls and keeps them in step with AppSettings. The controls only write to
 * the settings; the settings' change signals then run showColours, which refreshes every row,
 * swatch and well. Since the setters used there don't trigger the controls' own callbacks, a
 * refresh writes nothing back. The rows and swatches are recorded in m_rows and m_swatches as they
 * are built, and both the refresh and the lookups by kind or name go through these lists.
 */
#include "views/settingswindow/ColoursPane.h"

#include "model/settingswindow/PaneColourChoice.h"
#include "views/settingswindow/ColourWell.h"
#include "views/settingswindow/SettingsForm.h"
#include "views/settingswindow/TerminalSwatch.h"
#include "widgets/PaneColourMenu.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quon {

using Kind = AppSettings::PaneKind;

ColoursPane::ColoursPane(AppSettings& settings, QWidget* parent) : QWidget(parent), m_settings(settings)
{
    auto* form = new SettingsForm(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(form);

    //: Section of the Colours settings pane: the file lists and previews
    QFormLayout* files = form->section(tr("Files"));
    for (Kind kind : {Kind::filesLeft, Kind::filesRight, Kind::previewLeft, Kind::previewRight})
        files->addRow(AppSettings::title(kind) + u':', paneRow(kind));
    //: Section of the Colours settings pane: the SQL tab's panes
    QFormLayout* sql = form->section(tr("SQL"));
    // The results and the editor join when the SQL tab shows them.
    sql->addRow(AppSettings::title(Kind::sqlNavigator) + u':', paneRow(Kind::sqlNavigator));

    //: Section of the Colours settings pane
    QFormLayout* terminal = form->section(tr("Terminal"));
    auto* presets = new QHBoxLayout;
    presets->setSpacing(10);
    for (const AppSettings::TerminalPreset& preset : AppSettings::terminalPresets()) {
        auto* swatch = new TerminalSwatch(preset.title(), preset.background, preset.text);
        swatch->setToolTip(PaneColourChoice::help(preset));
        // The preset is captured by value, as the loop's reference ends with its iteration while
        // the click comes later.
        connect(swatch, &QAbstractButton::clicked, this, [this, preset] { m_settings.applyTerminalPreset(preset); });
        presets->addWidget(swatch);
        m_swatches.append({preset.name, swatch});
    }
    presets->addStretch(1);
    //: Label of the terminal colour presets
    terminal->addRow(tr("Presets:"), presets);
    m_terminalBackground
        = new ColourWell([this](const QColor& colour) { m_settings.setTerminalColor(slot(true), colour); });
    m_terminalText = new ColourWell([this](const QColor& colour) { m_settings.setTerminalColor(slot(false), colour); });
    //: Label of the terminal's background colour
    terminal->addRow(tr("Background:"), m_terminalBackground);
    //: Label of the terminal's text colour
    terminal->addRow(tr("Text:"), m_terminalText);

    auto* foot = new QWidget;
    auto* footRow = new QHBoxLayout(foot);
    footRow->setContentsMargins(0, 0, 0, 0);
    footRow->addWidget(SettingsForm::note(/*: Note at the foot of the Colours settings pane. */ tr(
                           "A preset, or a colour of your own — also from a right-click on the pane, under "
                           "Background Colour. The light and the dark theme each keep their own: these are the "
                           "current theme's. Every tab changes at once; the text turns dark or light with the "
                           "background.")),
        1);
    //: Button that clears the current theme's pane and terminal colours
    m_restore = new QPushButton(tr("Restore Defaults"));
    footRow->addWidget(m_restore, 0, Qt::AlignVCenter);
    form->addRow(foot);
    form->alignLabels();
    connect(m_restore, &QPushButton::clicked, this, [this] {
        m_settings.resetTerminalColorsOfTheme();
        // Goes through every kind the settings list rather than m_rows, so a kind without a row
        // here is cleared too. No value means that the theme's own background applies.
        for (Kind kind : AppSettings::allPaneKinds())
            m_settings.setPaneBackground(kind, std::nullopt);
    });

    // The braced list needs signals of one and the same pointer type; one with other parameters
    // has to be connected on its own. A change of theme or appearance counts because it can switch
    // the slots shown.
    for (auto changed : {&AppSettings::paneBackgroundsChanged, &AppSettings::terminalColorsChanged,
             &AppSettings::themeChanged, &AppSettings::appearanceIsDarkChanged})
        connect(&m_settings, changed, this, &ColoursPane::showColours);
    showColours();
}

// Builds the row and records it in m_rows. The picker stays empty and the well without a colour
// until showPaneRow fills them, so a row has to be made before the constructor's closing
// showColours.
QWidget* ColoursPane::paneRow(Kind kind)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* picker = new QComboBox;
    picker->setFixedWidth(150);
    auto* well = new ColourWell([this, kind](const QColor& colour) { m_settings.setPaneBackground(kind, colour); });
    layout->addWidget(picker);
    layout->addWidget(well);
    layout->addStretch(1);
    // activated is sent for the user's choice only, even if the same entry is picked again, and
    // not for the setCurrentIndex in showPaneRow.
    connect(picker, &QComboBox::activated, this, [this, picker, kind](int index) {
        // The outer optional tells whether the entry stands for a choice at all; without one the
        // stored background stays as it is.
        if (const auto colour = PaneColourChoice::chosen(picker->itemData(index).toString()))
            m_settings.setPaneBackground(kind, *colour);
    });
    m_rows.append({kind, picker, well});
    return row;
}

// Rebuilds the entries on each refresh, because "Custom" is offered only while the stored colour
// calls for it.
void ColoursPane::showPaneRow(const PaneRow& row)
{
    const std::optional<QColor> stored = m_settings.paneBackground(row.kind);
    // Emptying and refilling moves the current index several times; listeners to the picker hear
    // none of it.
    const QSignalBlocker quiet(row.picker);
    row.picker->clear();
    //: The pane colour menu's entry for the theme's own background
    row.picker->addItem(tr("Theme"), QString());
    // Separators take up indexes too: "Theme" is 0, the separator 1 and the first preset 2.
    // Entries are therefore told apart by their data, not by position.
    row.picker->insertSeparator(row.picker->count());
    for (const AppSettings::PaneColour& preset : AppSettings::paneColours())
        row.picker->addItem(PaneColourMenu::swatch(preset.color), preset.title(), preset.name);
    if (PaneColourChoice::showsCustom(stored)) {
        row.picker->insertSeparator(row.picker->count());
        //: The pane colour menu's entry for a colour that is no preset
        row.picker->addItem(tr("Custom"), PaneColourChoice::custom);
    }
    // findData gives -1 when no entry carries the selection, which leaves the picker with nothing
    // selected.
    row.picker->setCurrentIndex(row.picker->findData(PaneColourChoice::selection(stored)));
    row.well->setColour(stored.value_or(PaneColourMenu::themeDefault(m_settings, row.kind)));
}

void ColoursPane::showColours()
{
    for (const PaneRow& row : std::as_const(m_rows))
        showPaneRow(row);
    const std::optional<AppSettings::TerminalPreset> current = m_settings.currentTerminalPreset();
    // When the terminal's colours match no preset, `current` is empty and all swatches are
    // unmarked.
    for (const auto& [name, swatch] : std::as_const(m_swatches))
        swatch->setChosen(current && current->name == name);
    m_terminalBackground->setColour(m_settings.terminalColor(slot(true)));
    m_terminalText->setColour(m_settings.terminalColor(slot(false)));
    m_restore->setEnabled(m_settings.terminalColoursChanged() || m_settings.paneColoursChanged());
}

// Maps a role to the slot of the appearance in force: with a dark one, true gives darkBackground
// and false darkText.
AppSettings::TerminalColor ColoursPane::slot(bool background) const
{
    using Slot = AppSettings::TerminalColor;
    if (m_settings.currentAppearanceIsDark())
        return background ? Slot::darkBackground : Slot::darkText;
    return background ? Slot::lightBackground : Slot::lightText;
}

// The kind must be one that paneRow was called for, such as filesLeft or sqlNavigator; reaching
// the end of the loop is undefined behaviour.
QComboBox& ColoursPane::picker(Kind kind) const
{
    for (const PaneRow& row : m_rows)
        if (row.kind == kind)
            return *row.picker;
    Q_UNREACHABLE();
}

ColourWell& ColoursPane::well(Kind kind) const
{
    for (const PaneRow& row : m_rows)
        if (row.kind == kind)
            return *row.well;
    Q_UNREACHABLE();
}

// Looks up by the preset's name, not the title shown on the swatch, and the name must be among the
// terminal presets.
TerminalSwatch& ColoursPane::swatch(const QString& preset) const
{
    for (const auto& [name, swatch] : m_swatches)
        if (name == preset)
            return *swatch;
    Q_UNREACHABLE();
}

} // namespace quon
