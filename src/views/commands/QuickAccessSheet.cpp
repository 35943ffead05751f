/*
 * Edits a working copy of the places and hands it to the save callback only on Save. m_places is
 * the truth and the list widget merely shows it: typing writes straight into m_places, while
 * moving, removing, adding and choosing change it and then rebuild every row. Rows, fields and the
 * selection refer to a place by its id, never by position, so they stay right when the order
 * changes. A drag goes the other way, from the list's rows back into m_places. m_rebuilding keeps
 * the list's own signals from being taken for the user's actions meanwhile.
 */
#include "views/commands/QuickAccessSheet.h"

#include "core/base/Blanks.h"
#include "core/fs/VirtualPath.h"
#include "views/commands/PlaceChooser.h"
#include "widgets/Icons.h"
#include "widgets/ViewStyle.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace quon {

namespace {

constexpr int sheetWidth = 620, sheetHeight = 400;
constexpr int nameWidth = 150;
constexpr int listMinimumHeight = 220;
// The dynamic property that carries a place's id on each field of its row, so that eventFilter can
// tell which row a field belongs to.
const char* const placeProperty = "quickAccessPlace";

QString trimmed(const QString& text)
{
    return trimmingBlanks(text).toString();
}

// The button is made without a parent; the sheet's layout adopts it when it is added there.
QToolButton* iconButton(const QIcon& icon, const QString& tip)
{
    auto* button = new QToolButton;
    button->setIcon(icon);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

} // namespace

QuickAccessSheet::Chooser QuickAccessSheet::chooser = &PlaceChooser::choose;

QuickAccessSheet::QuickAccessSheet(
    const QuickAccessRequest& request, const QList<QuickAccess>& stored, Save onSave, QWidget* window)
    : QDialog(window), m_places(stored), m_onSave(std::move(onSave)), m_list(new QListWidget),
      //: Tooltip of the Quick Access sheet's button that moves the selected place up.
      m_up(iconButton(Icons::moveUp(), tr("Move up"))),
      //: Tooltip of the Quick Access sheet's button that moves the selected place down.
      m_down(iconButton(Icons::moveDown(), tr("Move down"))),
      //: Tooltip of the Quick Access sheet's button that removes the selected place.
      m_remove(iconButton(Icons::remove(), tr("Remove"))),
      //: Tooltip of the Quick Access sheet's button that adds an empty place.
      m_add(iconButton(Icons::add(), tr("Add a place"))),
      //: Shown while a place's path is not one the program can go to.
      m_message(ViewStyle::label(tr("A path can't be read."), ViewStyle::font(13))),
      //: The Quick Access sheet's button that stores the list.
      m_save(new QPushButton(tr("Save")))
{
    const QuickAccess added {QUuid::createUuid(), QuickAccess::defaultName(request.path), request.path};
    m_places.append(added);
    // Kept apart from m_selection, which changes as the user works, so that showEvent can still
    // find the new place.
    m_added = added.id;
    m_selection = added.id;

    setWindowModality(Qt::WindowModal);
    //: Title of the sheet that edits the favourite places.
    setWindowTitle(tr("Quick Access"));
    setFont(ViewStyle::font(14));
    setFixedSize(sheetWidth, sheetHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    column->addWidget(ViewStyle::label(tr("Quick Access"), ViewStyle::font(15, QFont::DemiBold)));
    column->addWidget(ViewStyle::label(
        //: The explanation at the top of the Quick Access sheet.
        tr("Folders and files to go to from the path bar's right click and from the list's empty space; a file "
           "opens its folder with the cursor on it. A path is local (~ allowed) or an sftp:// URL."),
        ViewStyle::font(13), true, true));
    m_list->setMinimumHeight(listMinimumHeight);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    m_list->setDefaultDropAction(Qt::MoveAction);
    column->addWidget(m_list, 1);
    // Clearing and refilling the list changes its current item too; without the guard those
    // changes would overwrite m_selection in the middle of a rebuild.
    connect(m_list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (!m_rebuilding)
            select(item ? std::optional(QUuid(item->data(Qt::UserRole).toString())) : std::nullopt);
    });
    // Both signals are watched, since a drop can reach the model as a move or as an insertion. The
    // rows that rebuild inserts raise the second one as well, and followDrag ignores them.
    connect(m_list->model(), &QAbstractItemModel::rowsMoved, this, &QuickAccessSheet::followDrag);
    connect(m_list->model(), &QAbstractItemModel::rowsInserted, this, &QuickAccessSheet::followDrag);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    for (QToolButton* button : {m_up, m_down, m_remove, m_add})
        buttons->addWidget(button);
    buttons->addStretch(1);
    QPalette red = m_message->palette();
    red.setColor(QPalette::WindowText, ViewStyle::red(palette()));
    m_message->setPalette(red);
    buttons->addWidget(m_message);
    //: The Quick Access sheet's button that closes it without storing anything.
    auto* cancel = new QPushButton(tr("Cancel"));
    // Push buttons in a dialog are auto-default and would take Return from Save while they have
    // the focus; the same goes for each row's Choose button.
    cancel->setAutoDefault(false);
    buttons->addWidget(cancel);
    m_save->setDefault(true);
    buttons->addWidget(m_save);
    column->addLayout(buttons);
    connect(m_up, &QToolButton::clicked, this, [this] { move(-1); });
    connect(m_down, &QToolButton::clicked, this, [this] { move(1); });
    connect(m_remove, &QToolButton::clicked, this, &QuickAccessSheet::remove);
    connect(m_add, &QToolButton::clicked, this, &QuickAccessSheet::addEmpty);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_save, &QPushButton::clicked, this, [this] {
        if (invalid())
            return;
        m_onSave(cleaned(m_places));
        accept();
    });
    rebuild();
}

QList<QuickAccess> QuickAccessSheet::cleaned(const QList<QuickAccess>& places)
{
    // A place with the path "  " is dropped even if it has a name, and " /tmp " is kept as "/tmp".
    // Ids and order are preserved.
    QList<QuickAccess> kept;
    for (const QuickAccess& place : places) {
        const QString path = trimmed(place.path);
        if (path.isEmpty())
            continue;
        const QString name = trimmed(place.name);
        kept.append({place.id, name.isEmpty() ? QuickAccess::defaultName(path) : name, path});
    }
    return kept;
}

bool QuickAccessSheet::invalid() const
{
    // Checks the cleaned list, so a row whose path is still empty doesn't block Save; it is simply
    // left out.
    const QList<QuickAccess> places = cleaned(m_places);
    return std::any_of(places.begin(), places.end(),
        [](const QuickAccess& place) { return !VirtualPath::parse(place.path, std::nullopt); });
}

std::optional<int> QuickAccessSheet::selectedIndex() const
{
    // Empty both when nothing is selected and when the selected id is no longer among the places.
    if (!m_selection)
        return std::nullopt;
    const int index = indexOf(*m_selection);
    return index < 0 ? std::nullopt : std::optional(index);
}

int QuickAccessSheet::indexOf(const QUuid& id) const
{
    for (qsizetype i = 0; i < m_places.size(); ++i)
        if (m_places[i].id == id)
            return int(i);
    return -1;
}

bool QuickAccessSheet::canMove(int delta) const
{
    const std::optional<int> index = selectedIndex();
    // With three places and the last selected, index 2 + 1 = 3 is not below 3, so moving down is
    // refused; moving up gives 1 and is allowed.
    return index && *index + delta >= 0 && *index + delta < m_places.size();
}

void QuickAccessSheet::move(int delta)
{
    if (!canMove(delta))
        return;
    const int index = *selectedIndex();
    // The selection holds the id, so it follows the place to its new row and repeated moves carry
    // the same place further.
    m_places.swapItemsAt(index, index + delta);
    rebuild();
}

void QuickAccessSheet::remove()
{
    const std::optional<int> index = selectedIndex();
    if (!index)
        return;
    m_places.removeAt(*index);
    // The place that slides into the gap is selected, or the new last one: removing index 2 of
    // three gives min(2, 1) = 1, removing index 0 selects the former second place. An emptied list
    // leaves no selection.
    m_selection = m_places.isEmpty() ? std::nullopt
                                     : std::optional(m_places.at(std::min<qsizetype>(*index, m_places.size() - 1)).id);
    rebuild();
}

void QuickAccessSheet::addEmpty()
{
    const QuickAccess place {QUuid::createUuid(), QString(), QString()};
    m_places.append(place);
    m_selection = place.id;
    rebuild(place.id);
}

void QuickAccessSheet::choose(const QUuid& id)
{
    const int index = indexOf(id);
    if (index < 0)
        return;
    // The dialog starts at the place's present path only when that parses as a local one; a remote
    // or unreadable path starts it with an empty string.
    const std::optional<VirtualPath> current = VirtualPath::parse(m_places[index].path, std::nullopt);
    const std::optional<QString> chosen = chooser(current && current->isLocal() ? current->real : QString(), this);
    if (!chosen || chosen->isEmpty())
        return;
    QuickAccess& place = m_places[indexOf(id)];
    place.path = *chosen;
    // Only a blank name is filled in from the chosen path; one the user has typed stays.
    if (trimmed(place.name).isEmpty())
        place.name = QuickAccess::defaultName(*chosen);
    rebuild();
}

void QuickAccessSheet::select(const std::optional<QUuid>& id)
{
    // An id that is not among the places counts as no selection.
    m_selection = id && indexOf(*id) >= 0 ? id : std::nullopt;
    // The flag is raised while the list's current row is set, so that currentItemChanged doesn't
    // call back in here. When a focus change during rebuild leads here, the flag is already up:
    // only m_selection is set, and the list catches up at the end of the rebuild.
    if (!m_rebuilding) {
        m_rebuilding = true;
        const std::optional<int> index = selectedIndex();
        if (index)
            m_list->setCurrentRow(*index);
        else
            m_list->setCurrentItem(nullptr);
        m_rebuilding = false;
    }
    updateState();
}

void QuickAccessSheet::rebuild(const std::optional<QUuid>& focus)
{
    m_rebuilding = true;
    m_list->clear();
    for (const QuickAccess& place : std::as_const(m_places)) {
        auto* item = new QListWidgetItem(m_list);
        item->setData(Qt::UserRole, place.id.toString());
        QWidget* widget = row(place);
        item->setSizeHint(widget->sizeHint());
        m_list->setItemWidget(item, widget);
        // findChild gives the first line edit of the row, which is the name field because row adds
        // it before the path.
        if (focus == place.id)
            widget->findChild<QLineEdit*>()->setFocus();
    }
    m_rebuilding = false;
    // Run after the flag is lowered, so that the fresh list gets its current row back and the
    // buttons are brought up to date.
    select(m_selection);
}

QWidget* QuickAccessSheet::row(const QuickAccess& place)
{
    auto* widget = new QWidget;
    auto* line = new QHBoxLayout(widget);
    line->setContentsMargins(4, 2, 4, 2);
    line->setSpacing(6);
    auto* name = new QLineEdit(place.name);
    //: Placeholder of a Quick Access place's name field.
    name->setPlaceholderText(tr("Name"));
    name->setFixedWidth(nameWidth);
    auto* path = new QLineEdit(place.path);
    //: Placeholder of a Quick Access place's path field.
    path->setPlaceholderText(tr("Path"));
    path->setFont(ViewStyle::monospace(14));
    //: The button of a Quick Access place that picks its file or folder.
    auto* pick = new QPushButton(tr("Choose…"));
    pick->setAutoDefault(false);
    pick->setFont(ViewStyle::font(12));
    line->addWidget(name);
    line->addWidget(path, 1);
    line->addWidget(pick);
    // The handlers capture the id and look the place up on each use, since an index or a reference
    // would go stale once places are moved or removed.
    const QUuid id = place.id;
    for (QWidget* field : {static_cast<QWidget*>(name), static_cast<QWidget*>(path), static_cast<QWidget*>(pick)}) {
        field->setProperty(placeProperty, id.toString());
        field->installEventFilter(this);
    }
    // textEdited reports only the user's typing. A name has no bearing on whether the list can be
    // saved, so only the path's handler calls updateState.
    connect(name, &QLineEdit::textEdited, this, [this, id](const QString& text) {
        if (const int index = indexOf(id); index >= 0)
            m_places[index].name = text;
    });
    connect(path, &QLineEdit::textEdited, this, [this, id](const QString& text) {
        if (const int index = indexOf(id); index >= 0)
            m_places[index].path = text;
        updateState();
    });
    connect(pick, &QPushButton::clicked, this, [this, id] { choose(id); });
    return widget;
}

bool QuickAccessSheet::eventFilter(QObject* watched, QEvent* event)
{
    // Working in a row's fields selects that row.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
        const QVariant place = watched->property(placeProperty);
        // Objects without the property give an invalid variant and are passed over. The event
        // always goes on to the base class, so the field still gets its click or focus.
        if (place.isValid())
            select(QUuid(place.toString()));
    }
    return QDialog::eventFilter(watched, event);
}

void QuickAccessSheet::followDrag()
{
    // One drop can raise several signals; the flag folds them into a single pass.
    if (m_rebuilding || m_dragFollowScheduled)
        return;
    // After the view has finished moving its rows.
    m_dragFollowScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_dragFollowScheduled = false;
        QList<QuickAccess> ordered;
        for (int row = 0; row < m_list->count(); ++row) {
            const int index = indexOf(QUuid(m_list->item(row)->data(Qt::UserRole).toString()));
            // An id met twice is taken once, at its first row. Rows C, A, B turn the places A, B,
            // C into C, A, B.
            if (index >= 0 && !ordered.contains(m_places[index]))
                ordered.append(m_places[index]);
        }
        // If a place is missing from the rows the old order stands, and the rebuild below puts the
        // rows back to match it, so a drag can't lose a place.
        if (ordered.size() == m_places.size())
            m_places = ordered;
        rebuild();
    });
}

void QuickAccessSheet::updateState()
{
    m_up->setEnabled(canMove(-1));
    m_down->setEnabled(canMove(1));
    m_remove->setEnabled(selectedIndex().has_value());
    const bool bad = invalid();
    m_message->setVisible(bad);
    m_save->setEnabled(!bad);
}

void QuickAccessSheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Positions in m_places and rows in the list agree after a rebuild, so the index serves for
    // both. If the new place has been removed before the sheet is shown again, the focus is left
    // alone.
    const int index = indexOf(m_added);
    if (index < 0)
        return;
    if (QWidget* widget = m_list->itemWidget(m_list->item(index)))
        widget->findChild<QLineEdit*>()->setFocus();
}

} // namespace quon
