#include "views/settingswindow/GeneralPane.h"

#include "model/program/NumericNameSort.h"
#include "model/settings/AppSettings.h"
#include "views/settingswindow/LanguagePicker.h"
#include "views/settingswindow/SettingsForm.h"
#include "widgets/SegmentSwitch.h"
#if QUON_UPDATE_CHECK
#include "views/settingswindow/UpdatesSection.h"
#endif

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quon {

GeneralPane::GeneralPane(AppSettings& settings, Tabs tabs, QWidget* parent) : QWidget(parent), m_settings(settings)
{
    auto* form = new SettingsForm(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(form);

    QList<SegmentSwitch::Segment> themes;
    for (AppSettings::Theme theme : AppSettings::allThemes())
        themes.append({AppSettings::rawValue(theme), AppSettings::title(theme), std::nullopt, {}});
    m_theme = new SegmentSwitch(themes);
    //: Section of the General settings pane
    const QString appearance = tr("Appearance");
    QFormLayout* appearanceRows = form->section(appearance);
    //: Label of the theme switch in the General settings pane
    appearanceRows->addRow(tr("Theme:"), m_theme);
    // The label stands level with the switch, which is taller than a line of text.
    appearanceRows->labelForField(m_theme)->setFixedHeight(m_theme->sizeHint().height());
    connect(m_theme, &SegmentSwitch::chosen, this, [this](const QVariant& value) {
        for (AppSettings::Theme theme : AppSettings::allThemes())
            if (AppSettings::rawValue(theme) == value.toString())
                m_settings.setTheme(theme);
    });

    //: Check box in the General settings pane
    m_numericSort = new QCheckBox(tr("Sort numbers in names as numbers"));
    auto* sorting = new QVBoxLayout;
    sorting->setSpacing(6);
    sorting->addWidget(m_numericSort);
    //: Note under the numeric sort check box
    sorting->addWidget(SettingsForm::note(tr("On, as most file managers do: foto2 before foto10, but 0a before 01. "
                                             "Off, letter by letter as ls: 01 before 0a, but foto10 before foto2.")));
    //: Section of the General settings pane
    form->section(tr("Sorting"))->addRow(sorting);
    connect(m_numericSort, &QCheckBox::toggled, this, [this, tabs = std::move(tabs)](bool on) {
        setNumericNameSort(m_settings, on, tabs ? tabs() : QList<AppModel*>());
    });

    //: Check box in the General settings pane
    m_confirm = new QCheckBox(tr("Ask before copying, moving or deleting"));
    //: Section of the General settings pane
    form->section(tr("File operations"))->addRow(m_confirm);
    connect(m_confirm, &QCheckBox::toggled, &m_settings, &AppSettings::setConfirmOperations);

    //: Section of the General settings pane
    form->section(tr("Language"))->addRow(new LanguagePicker(m_settings.defaults()));

#if QUON_UPDATE_CHECK
    //: Section of the General settings pane
    form->section(tr("Updates"))->addRow(new UpdatesSection(m_settings));
#endif

    for (auto changed :
        {&AppSettings::themeChanged, &AppSettings::numericNameSortChanged, &AppSettings::confirmOperationsChanged})
        connect(&m_settings, changed, this, &GeneralPane::showSettings);
    showSettings();
}

void GeneralPane::showSettings()
{
    m_theme->setSelection(AppSettings::rawValue(m_settings.theme()));
    const QSignalBlocker quietSort(m_numericSort);
    m_numericSort->setChecked(m_settings.numericNameSort());
    const QSignalBlocker quietConfirm(m_confirm);
    m_confirm->setChecked(m_settings.confirmOperations());
}

} // namespace quon
