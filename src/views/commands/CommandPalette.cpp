/*
 * Shows a filterable list of commands and runs the chosen one after the dialog has closed. Focus
 * stays in the filter field, whose key presses are intercepted: arrows move the selection, Return
 * runs it, other keys edit the text. Each edit rebuilds the shown rows from the full list and
 * selects the first. Keyboard and mouse meet in `run`, which lets one command through per palette.
 */
#include "views/commands/CommandPalette.h"

#include "core/base/Blanks.h"
#include "model/commands/CommandListModel.h"
#include "model/settings/UserDefaults.h"
#include "views/commands/CommandRowDelegate.h"
#include "widgets/ViewStyle.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace quon {

namespace {

const QString widthKey = QStringLiteral("palette.width");
const QString heightKey = QStringLiteral("palette.height");

// A stored length that is a finite positive number, else `fallback`; kept
// within `minimum` and `largest`.
int storedLength(const UserDefaults& defaults, const QString& key, int fallback, int minimum, int largest)
{
    const QVariant stored = defaults.object(key);
    bool number = false;
    // Text is refused although a string such as "800" would convert: `number` stays false and the
    // fallback is used.
    const double value = stored.typeId() == QMetaType::QString ? 0 : stored.toDouble(&number);
    const double length = number && std::isfinite(value) && value > 0 ? value : fallback;
    // The limit is applied before the conversion to `int`, so a huge stored value cannot overflow
    // it. The minimum beats the screen: with a minimum of 400, a largest of 300 and 900 stored,
    // the result is 400.
    return std::max(minimum, int(std::min<double>(length, std::max(largest, minimum))));
}

} // namespace

CommandPalette::CommandPalette(
    QList<AppCommand> commands, AppMode mode, Keymap& keymap, UserDefaults& defaults, QWidget* window)
    : QDialog(window), m_commands(std::move(commands)), m_defaults(defaults), m_filter(new QLineEdit),
      m_list(new QListView), m_model(new CommandListModel(mode, keymap, this))
{
    setWindowModality(Qt::WindowModal);
    //: Title of the command palette's window.
    setWindowTitle(tr("Commands"));
    setFont(ViewStyle::font(14));
    setMinimumSize(minimumWidth, minimumHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    //: Placeholder of the command palette's filter field.
    m_filter->setPlaceholderText(tr("Type to filter…"));
    m_filter->installEventFilter(this);
    column->addWidget(m_filter);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new CommandRowDelegate(m_list));
    // A click on a row must not take the focus from the filter field, where the keys are handled.
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(m_list, 1);
    connect(m_filter, &QLineEdit::textChanged, this, &CommandPalette::refilter);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& index) {
        const QList<AppCommand>& shown = m_model->commands();
        // A click on a disabled command does nothing and leaves the palette open, as Return does.
        if (index.row() < shown.size() && shown.at(index.row()).isEnabled)
            run(shown.at(index.row()));
    });
    // No text has changed yet, so the first fill and selection are done by hand.
    refilter();
    if (window && window->screen())
        resize(openingSize(defaults, window->screen()->availableSize()));
    else
        resize(openingSize(defaults, QSize(INT_MAX, INT_MAX)));
}

QList<AppCommand> CommandPalette::matches(const QList<AppCommand>& commands, const QString& filter)
{
    const QString query = trimmingSpacesAndTabs(filter).toString().toLower();
    // A filter that is empty after trimming keeps the whole list. Otherwise a command matches when
    // its title or identifier contains the query, regardless of case, and the order is kept.
    if (query.isEmpty())
        return commands;
    QList<AppCommand> found;
    for (const AppCommand& command : commands)
        if (command.title.toLower().contains(query) || command.id.toLower().contains(query))
            found.append(command);
    return found;
}

QSize CommandPalette::openingSize(UserDefaults& defaults, const QSize& available)
{
    return {storedLength(defaults, widthKey, defaultWidth, minimumWidth, available.width()),
        storedLength(defaults, heightKey, defaultHeight, minimumHeight, available.height())};
}

std::optional<QString> CommandPalette::selection() const
{
    const QModelIndexList selected = m_list->selectionModel()->selectedIndexes();
    if (selected.isEmpty() || selected.first().row() >= m_model->commands().size())
        return std::nullopt;
    return m_model->commands().at(selected.first().row()).id;
}

void CommandPalette::select(int row)
{
    // `refilter` asks for row 0 even when nothing matches; the selection is then empty and Return
    // has nothing to run.
    if (row < 0 || row >= m_model->rowCount()) {
        m_list->selectionModel()->clear();
        return;
    }
    const QModelIndex index = m_model->index(row);
    m_list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_list->scrollTo(index);
}

void CommandPalette::move(int step)
{
    const QList<AppCommand>& shown = m_model->commands();
    if (shown.isEmpty())
        return;
    const std::optional<QString> selected = selection();
    const auto at = std::find_if(
        shown.begin(), shown.end(), [&selected](const AppCommand& command) { return command.id == selected; });
    const int from = at == shown.end() ? 0 : int(at - shown.begin());
    // The selection stops at both ends instead of wrapping: with five rows, Down on row 4 stays on
    // row 4.
    select(std::clamp(from + step, 0, int(shown.size()) - 1));
}

void CommandPalette::runSelected()
{
    const std::optional<QString> selected = selection();
    if (!selected)
        return;
    for (const AppCommand& command : m_model->commands()) {
        if (command.id != *selected)
            continue;
        if (command.isEnabled)
            run(command);
        return;
    }
}

void CommandPalette::run(const AppCommand& command)
{
    if (m_ran)
        return;
    // Set before closing, so a second click or Return cannot queue another command.
    m_ran = true;
    // The timer below is tied to the application object and copies the function, so the command
    // still runs if the palette is destroyed first.
    accept();
    // After the sheet has gone, so a sheet the command raises can show.
    if (command.run)
        QTimer::singleShot(0, QCoreApplication::instance(), command.run);
}

void CommandPalette::refilter()
{
    m_model->setCommands(matches(m_commands, m_filter->text()));
    select(0);
}

bool CommandPalette::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_filter && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
            move(-1);
            // Returning true consumes the key, so neither the text field nor the dialog acts on it
            // as well.
            return true;
        case Qt::Key_Down:
            move(1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            runSelected();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CommandPalette::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Set only now, so the resize to the opening size, delivered before the show event, is not
    // stored as the user's choice.
    m_shown = true;
    m_filter->setFocus();
}

void CommandPalette::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Only a size the user gave is remembered, not the one the sheet opened at.
    if (!m_shown || event->size() == event->oldSize())
        return;
    m_defaults.set(widthKey, double(event->size().width()));
    m_defaults.set(heightKey, double(event->size().height()));
}

} // namespace quon
