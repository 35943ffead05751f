/*
 * Fills the left pane of SQL mode from the model and keeps it current. A change of the model or of
 * the font and layout settings leads to refresh, which builds a new FileTable, hands it to the
 * bridge and then updates the path, the banner, the empty state and the text lines. A palette
 * change takes the shorter way through refreshLines, because only the label colours have to be
 * worked out again. Both return early once the model has gone.
 */
#include "views/sql/SQLNavigatorView.h"

#include "model/settings/AppSettings.h"
#include "model/settings/Theme.h"
#include "model/sql/NavigatorMenu.h"
#include "model/sql/NavigatorTable.h"
#include "model/sql/SQLModel.h"
#include "views/commands/ContextMenus.h"
#include "views/filelist/FileListTableView.h"
#include "views/filelist/FileTableBridge.h"
#include "widgets/ActivityBanner.h"
#include "widgets/ElidedLabel.h"
#include "widgets/ThemedLine.h"
#include "widgets/ViewStyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace quon {

namespace {

// The list inside its one-point border.
class Bordered final : public QWidget {
public:
    explicit Bordered(QWidget* content)
    {
        auto* box = new QVBoxLayout(this);
        // Leaves one pixel free on each side, so the content doesn't cover the line drawn in
        // paintEvent.
        box->setContentsMargins(1, 1, 1, 1);
        box->addWidget(content);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(Theme::listBorder().resolve(palette()));
        // With a one-pixel pen, drawRect reaches one pixel past the rectangle's width and height.
        // A widget of 100 by 50 therefore draws 99 by 49, which puts the right and bottom lines on
        // its last pixels, 99 and 49.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

// Members are initialised in the order the header declares them, and m_banner needs
// m_table->view(). Moving m_banner before m_table in the class would read an unset pointer.
SQLNavigatorView::SQLNavigatorView(SQLModel& model, AppSettings& settings, Hooks hooks, QWidget* parent)
    : QWidget(parent), m_model(&model), m_settings(settings), m_hooks(std::move(hooks)),
      m_path(new ElidedLabel(Qt::ElideLeft)), m_table(new FileTableBridge(NavigatorTable::of(model, settings))),
      m_banner(new ActivityBanner(m_table->view(), Qt::AlignBottom)), m_empty(new QWidget),
      m_status(new ElidedLabel(Qt::ElideRight)), m_driver(new QLabel)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* path = new ThemedLine(Theme::pathActive(), nullptr);
    m_path->setFont(ViewStyle::font(13));
    path->row()->addWidget(m_path, 1);
    column->addWidget(path);

    column->addWidget(new Bordered(m_table->view()), 1);

    auto* empty = new QVBoxLayout(m_empty);
    empty->setContentsMargins(30, 30, 30, 30);
    empty->setSpacing(10);
    //: The SQL navigator with no saved connections
    auto* headline = ViewStyle::label(tr("No connections yet"), ViewStyle::font(17, QFont::DemiBold));
    headline->setAlignment(Qt::AlignCenter);
    empty->addStretch();
    empty->addWidget(headline);
    empty->addStretch();
    // The headline covers the whole viewport, so without this it would take the clicks meant for
    // the list beneath it.
    m_empty->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_empty->hide();
    // Over the rows, across the whole list.
    auto* over = new QVBoxLayout(m_table->view()->viewport());
    over->setContentsMargins(0, 0, 0, 0);
    over->addWidget(m_empty);

    auto* status = new ThemedLine(Theme::statusBackground(), &Theme::statusBorder());
    m_status->setFont(ViewStyle::font(13));
    m_driver->setFont(ViewStyle::font(13));
    status->row()->addWidget(m_status, 1);
    status->row()->addWidget(m_driver);
    column->addWidget(status);

    connect(&model, &SQLModel::changed, this, &SQLNavigatorView::refresh);
    for (auto change : {&AppSettings::fontNameChanged, &AppSettings::fontSizeChanged, &AppSettings::layoutsChanged})
        connect(&settings, change, this, &SQLNavigatorView::refresh);
    refresh();
}

FileListTableView* SQLNavigatorView::list() const
{
    return m_table->view();
}

QString SQLNavigatorView::pathText() const
{
    return m_path->text();
}

QString SQLNavigatorView::statusShown() const
{
    return m_status->text();
}

QString SQLNavigatorView::driverShown() const
{
    return m_driver->text();
}

bool SQLNavigatorView::showsEmptyState() const
{
    // isHidden tells only whether the label itself was hidden. isVisible would also be false while
    // the pane or its window isn't on show.
    return !m_empty->isHidden();
}

void SQLNavigatorView::refresh()
{
    if (!m_model)
        return;
    SQLModel& model = *m_model;
    FileTable table = NavigatorTable::of(model, m_settings);
    const QPointer<SQLModel> held(&model);
    // The table is made anew on each refresh, so its actions have to be set again each time before
    // it goes to the bridge. The menu's entries are worked out when it opens, from the model as it
    // is then.
    table.actions.contextMenu = [held](QMenu& menu, int row, const std::function<void()>&) {
        if (held)
            ContextMenus::fill(menu, NavigatorMenu::entries(*held, row), AppMode::sql);
    };
    table.actions.showPalette = m_hooks.showPalette;
    table.actions.runCommand = m_hooks.runCommand;
    table.actions.changeFontSize = m_hooks.changeFontSize;
    m_table->update(table);
    m_path->setText(model.path());
    m_banner->setActivity(model.activity());
    // Only an empty list of connections counts. A deeper level without rows doesn't show the
    // headline.
    const bool empty = model.level().kind == SQLModel::Level::Kind::connections && model.profiles().isEmpty();
    m_empty->setVisible(empty);
    refreshLines();
}

void SQLNavigatorView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        refreshLines();
}

void SQLNavigatorView::refreshLines()
{
    if (!m_model)
        return;
    const std::optional<QString>& error = m_model->errorMessage();
    m_status->setText(error.value_or(m_model->statusText()));
    m_status->setToolTip(error.value_or(QString()));
    // Colours are resolved against the palette in force and then set on the labels as fixed
    // values, which is why a PaletteChange has to come back here.
    const QColor text = Theme::statusText().resolve(palette());
    ViewStyle::setTextColour(m_status, error ? QColor(Qt::red) : text);
    ViewStyle::setTextColour(m_driver, text);
    ViewStyle::setTextColour(m_path, Theme::pathActiveText().resolve(palette()));
    const std::optional<ConnectionProfile> profile = m_model->currentProfile();
    // Without a current profile the driver label is emptied, so no earlier driver's name stays
    // behind.
    m_driver->setText(profile ? DatabaseDrivers::title(profile->driver) : QString());
}

} // namespace quon
