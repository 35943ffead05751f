/*
 * Builds what a tab shows in SQL mode, a navigator and a workspace in a horizontal split, and
 * registers the dialogs that mode can raise. Both panes work on the tab's SQLModel. Palette,
 * command and font size requests go back to the tab through hooks, the workspace's keyboard focus
 * is passed on to the model, and pane colours are pushed from the settings. The SQLModel has to
 * exist before the view is constructed, because its pointer is dereferenced unchecked.
 */
#include "views/sql/SQLModeView.h"

#include "core/remote/SSHConfigHosts.h"
#include "model/settings/AppSettings.h"
#include "model/sql/ConnectionForm.h"
#include "model/sql/SQLModel.h"
#include "model/tab/AppModel.h"
#include "views/chrome/TabModals.h"
#include "views/filelist/FocusProbe.h"
#include "views/sql/ConnectionSheet.h"
#include "views/sql/SQLAlerts.h"
#include "views/sql/SQLNavigatorView.h"
#include "views/sql/SQLWorkspaceView.h"
#include "widgets/PaneEnvironment.h"
#include "widgets/PaneSplit.h"

#include <QPointer>
#include <QVBoxLayout>

namespace quon {

SQLModeView::SQLModeView(AppModel& tab, AppSettings& settings, QWidget* parent) : QWidget(parent)
{
    SQLModel& sql = *tab.sqlIfMade();
    // The navigator stores these hooks, so they hold the tab through a QPointer and do nothing, or
    // return false for a command, once the tab is gone.
    const QPointer<AppModel> held(&tab);
    m_navigator = new SQLNavigatorView(sql, settings,
        {[held] {
             if (held)
                 held->setPaletteVisible(true);
         },
            [held](const QString& id) { return held && held->runCommand(id); },
            [held](int steps) {
                if (held)
                    held->changeFontSize(steps);
            }});
    m_workspace = new SQLWorkspaceView(sql.workspace());
    PaneEnvironment::setPaneKind(m_workspace, AppSettings::PaneKind::sqlResults);
    m_split = new PaneSplit(
        Qt::Horizontal, 0.38, 220, QStringLiteral("split.sql"), m_navigator, m_workspace, settings.defaults());
    // Tells the navigator when the keyboard is in the workspace; grabs nothing.
    auto* probe = new FocusProbe(m_workspace);
    const QPointer<SQLModel> model(&sql);
    connect(probe, &FocusProbe::focusedChanged, this, [model](bool focused) {
        if (model)
            model->setWorkspaceFocused(focused);
    });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_split);

    PaneEnvironment::setPaneKind(m_navigator, AppSettings::PaneKind::sqlNavigator);
    // Pushes both colours at once. It runs by hand below for the first showing and then on either
    // signal, since a change between light and dark may select other colours.
    const auto paneColours = [this, &settings] {
        PaneEnvironment::setPaneBackground(m_navigator, settings.paneBackground(AppSettings::PaneKind::sqlNavigator));
        PaneEnvironment::setPaneBackground(m_workspace, settings.paneBackground(AppSettings::PaneKind::sqlResults));
        m_navigator->update();
        m_workspace->update();
    };
    connect(&settings, &AppSettings::paneBackgroundsChanged, this, paneColours);
    connect(&settings, &AppSettings::appearanceIsDarkChanged, this, paneColours);
    paneColours();
}

void SQLModeView::installDialogs(TabModals& modals, AppModel& tab)
{
    modals.add({
        [&tab]() -> std::optional<QString> {
            const SQLModel* sql = tab.sqlModel();
            if (!sql || !sql->editing())
                return std::nullopt;
            // The id tells one edited profile from another; nullopt stands for no editing in
            // progress.
            return sql->editing()->id.toString();
        },
        [&tab](QWidget* parent) -> QDialog* {
            const QPointer<SQLModel> sql(tab.sqlIfMade());
            auto* form = new ConnectionForm(*sql, *sql->editing(), SSHConfigHosts::parse(SSHConfigHosts::userConfig()));
            auto* sheet = new ConnectionSheet(form, parent);
            // finished is emitted whether the sheet was accepted or rejected, so both ways out end
            // the editing in the model.
            QObject::connect(sheet, &QDialog::finished, &tab, [sql] {
                if (sql)
                    sql->closeEditing();
            });
            return sheet;
        },
        false,
        // A tunnel's test asks for ssh's password over the sheet.
        true,
    });
    SQLAlerts::install(modals, tab);
    QObject::connect(&tab, &AppModel::sqlChanged, &modals, &TabModals::reconsider);
}

} // namespace quon
