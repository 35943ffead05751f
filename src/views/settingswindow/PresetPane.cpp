/*
 * Shows the presets of a PresetList in a sidebar and, beside it, an editor that the makeEditor
 * callback builds for the selected one. Buttons and drops change the PresetList; the list widget
 * is a mere copy that showList rebuilds from its rows. The selection is kept as an id, not a row
 * number, so it holds through a rebuild or a move. showList and followList both end by colouring
 * the rows, setting the buttons and showing the editor. m_showing keeps a rebuild from being taken
 * for a choice by the user, and m_dropping holds back a rebuild during a drop.
 */
#include "views/settingswindow/PresetPane.h"

#include "model/settingswindow/PresetValues.h"
#include "views/settingswindow/SidebarBar.h"
#include "views/settingswindow/ToolLocation.h"
#include "widgets/ElidedLabel.h"
#include "widgets/Icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace quon {

namespace {

// Holds the preset's id on its list item, so followList can get from a selected row to the preset
// without counting rows.
constexpr int presetIdRole = Qt::UserRole;

// A list row: the preset's name on one line over its summary.
QWidget* presetRow(const PresetList::Row& row)
{
    auto* label = new QWidget;
    auto* lines = new QVBoxLayout(label);
    lines->setContentsMargins(6, 3, 6, 3);
    lines->setSpacing(1);
    auto* name = new ElidedLabel(Qt::ElideRight);
    // colourRows finds the two labels by their object names, so a name changed here has to change
    // there as well.
    name->setObjectName(QStringLiteral("name"));
    name->setText(PresetValues::shownName(row.name));
    auto* summary = new ElidedLabel(Qt::ElideRight);
    summary->setObjectName(QStringLiteral("summary"));
    summary->setText(row.summary);
    summary->setForegroundRole(QPalette::PlaceholderText);
    QFont small = summary->font();
    small.setPointSizeF(small.pointSizeF() * 12.0 / 13.0);
    summary->setFont(small);
    lines->addWidget(name);
    lines->addWidget(summary);
    return label;
}

} // namespace

PresetPane::PresetPane(std::unique_ptr<PresetList> presets, ToolLocation* tool, MakeEditor makeEditor, QWidget* parent)
    : QWidget(parent), m_presets(std::move(presets)), m_tool(tool), m_makeEditor(std::move(makeEditor)),
      m_list(new QListWidget),
      //: Tooltip of the button that adds a preset
      m_add(SidebarBar::button(Icons::add(), tr("Add a preset"))),
      //: Tooltip of the button that removes the selected preset
      m_remove(SidebarBar::button(Icons::remove(), tr("Remove the selected preset"))),
      //: Tooltip of the button that moves the selected preset up in the context menu
      m_earlier(SidebarBar::button(Icons::moveUp(), tr("Earlier in the menu"))),
      //: Tooltip of the button that moves the selected preset down in the context menu
      m_later(SidebarBar::button(Icons::moveDown(), tr("Later in the menu"))), m_restore(new QToolButton),
      m_area(new QVBoxLayout), m_empty(new QLabel)
{
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setForegroundRole(QPalette::PlaceholderText);
    m_area->setContentsMargins(0, 0, 0, 0);
    m_area->addWidget(m_empty);
    auto* halves = new QHBoxLayout;
    halves->setSpacing(16);
    halves->addWidget(sidebar());
    halves->addLayout(m_area, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(14);
    // The layout makes the pane the parent of the tool widget, which is then deleted with it.
    column->addWidget(m_tool);
    column->addLayout(halves, 1);

    connect(m_list, &QListWidget::itemSelectionChanged, this, &PresetPane::followList);
    // A drop within the list widget moves rows in its model, and this signal is where the pane
    // learns of it.
    connect(m_list->model(), &QAbstractItemModel::rowsMoved, this,
        [this](const QModelIndex&, int start, int end, const QModelIndex&, int destination) {
            takeDrop(start, end, destination);
        });
    connect(m_add, &QToolButton::clicked, this, [this] { select(m_presets->add()); });
    connect(m_remove, &QToolButton::clicked, this, [this] {
        // The selection may name a preset that is no longer listed; then nothing is removed.
        // Otherwise the id that remove returns becomes the new selection, as with add and
        // restoreDefaults.
        if (m_selection && m_presets->indexOf(*m_selection))
            select(m_presets->remove(*m_selection));
    });
    // The offset is copied into `step` because a structured binding can't be captured by name
    // before C++20. The handler doesn't redraw the rows: they follow when showList is called after
    // the change, and the selection still names the moved preset.
    for (const auto& [button, offset] : {std::pair {m_earlier, -1}, std::pair {m_later, +1}})
        connect(button, &QToolButton::clicked, this, [this, step = offset] {
            if (m_selection)
                m_presets->move(*m_selection, step);
        });
    connect(m_restore, &QToolButton::clicked, this, [this] { select(m_presets->restoreDefaults()); });
    showList();
}

PresetPane::~PresetPane() = default;

QWidget* PresetPane::sidebar()
{
    //: Heading of a converter's list of presets
    auto* heading = new QLabel(tr("Presets — in menu order"));
    QFont bold = heading->font();
    bold.setWeight(QFont::DemiBold);
    bold.setPointSizeF(bold.pointSizeF() * 0.9);
    heading->setFont(bold);
    heading->setForegroundRole(QPalette::PlaceholderText);
    heading->setContentsMargins(8, 6, 8, 2);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    m_list->setDefaultDropAction(Qt::MoveAction);
    m_list->setFrameShape(QFrame::NoFrame);
    // Long names need no sideways scrolling, as the row labels cut them with an ellipsis.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    //: Button under a converter's presets that puts the built-in presets back in place of all
    m_restore->setText(tr("Restore Defaults"));
    m_restore->setAutoRaise(true);
    QFont small = m_restore->font();
    small.setPointSizeF(small.pointSizeF() * 12.0 / 13.0);
    m_restore->setFont(small);

    auto* bar = new QWidget;
    bar->setBackgroundRole(QPalette::Base);
    bar->setAutoFillBackground(true);
    auto* buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(4, 3, 4, 3);
    buttons->setSpacing(0);
    buttons->addWidget(m_add);
    buttons->addWidget(SidebarBar::divider());
    buttons->addWidget(m_remove);
    buttons->addWidget(SidebarBar::divider());
    buttons->addWidget(m_earlier);
    buttons->addWidget(m_later);
    buttons->addStretch(1);
    buttons->addWidget(m_restore);

    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFixedWidth(220);
    frame->setBackgroundRole(QPalette::Base);
    frame->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    column->addWidget(heading);
    column->addWidget(m_list, 1);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    column->addWidget(line);
    column->addWidget(bar);
    return frame;
}

void PresetPane::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The constructor shows the list with no selection and so builds no editor; the first one is
    // made here. A selection made earlier is kept, and with an empty list the hint text stays.
    if (!m_selection) {
        const QList<PresetList::Row> rows = m_presets->rows();
        if (!rows.isEmpty())
            select(rows.first().id);
    }
}

void PresetPane::select(const std::optional<QUuid>& id)
{
    // An id that isn't listed is kept all the same, but it marks no row and shows no editor.
    m_selection = id;
    showList();
}

void PresetPane::showList()
{
    // Clearing the list now would delete items the view is still moving. The call isn't lost,
    // since takeDrop schedules another for after the drop.
    if (m_dropping)
        return;
    // Selecting an item below emits itemSelectionChanged. Without the flag followList would run in
    // the middle of the loop and set up the buttons and editor while rows are still missing.
    m_showing = true;
    m_list->clear();
    bool marked = false;
    for (const PresetList::Row& row : m_presets->rows()) {
        auto* item = new QListWidgetItem(m_list);
        item->setData(presetIdRole, row.id);
        // ItemIsDropEnabled is left out, so a dragged row can land between two rows but not on
        // one.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
        QWidget* label = presetRow(row);
        // The view takes a row's height from the item, not from the widget laid over it; without
        // the hint the two lines wouldn't get their room.
        item->setSizeHint(label->sizeHint());
        m_list->setItemWidget(item, label);
        // Of two presets with one id, the first is the one every edit reaches.
        if (!marked && m_selection == row.id) {
            item->setSelected(true);
            m_list->setCurrentItem(item);
            marked = true;
        }
    }
    m_showing = false;
    colourRows();
    showButtons();
    showEditor();
}

void PresetPane::colourRows()
{
    // On the selection's colour the texts take its text colour, the summary as well as the name.
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        const bool selected = item->isSelected();
        QWidget* label = m_list->itemWidget(item);
        label->findChild<ElidedLabel*>(QStringLiteral("name"))
            ->setForegroundRole(selected ? QPalette::HighlightedText : QPalette::WindowText);
        label->findChild<ElidedLabel*>(QStringLiteral("summary"))
            ->setForegroundRole(selected ? QPalette::HighlightedText : QPalette::PlaceholderText);
        label->update();
    }
}

void PresetPane::followList()
{
    if (m_showing)
        return;
    const QList<QListWidgetItem*> chosen = m_list->selectedItems();
    // With nothing selected the selection becomes empty, and showEditor puts the hint text in
    // place of the editor.
    m_selection = chosen.isEmpty() ? std::nullopt : std::optional(chosen.first()->data(presetIdRole).toUuid());
    colourRows();
    showButtons();
    showEditor();
}

// The numbers are those of Qt's rowsMoved, counted before the move, with `destination` the row
// that the moved ones go in front of. Dragging the first of three rows to the end gives start 0,
// end 0 and destination 3.
void PresetPane::takeDrop(int start, int end, int destination)
{
    if (m_showing)
        return;
    QList<int> sources;
    for (int row = start; row <= end; ++row)
        sources << row;
    // The list view is still inside its drop: the rows are shown anew once it is over.
    m_dropping = true;
    m_presets->drop(sources, destination);
    m_dropping = false;
    // With `this` as the context, the timer does nothing if the pane is destroyed before it fires.
    QTimer::singleShot(0, this, &PresetPane::showList);
}

void PresetPane::showButtons()
{
    const std::optional<qsizetype> index = m_selection ? m_presets->indexOf(*m_selection) : std::nullopt;
    const qsizetype count = m_presets->rows().size();
    // Without a listed selection all three buttons are off. With three presets, index 0 turns off
    // only earlier and index 2 only later, as 2 is not below 3 - 1; a single preset can be removed
    // but not moved.
    m_remove->setEnabled(index.has_value());
    m_earlier->setEnabled(index && *index > 0);
    m_later->setEnabled(index && *index < count - 1);
}

void PresetPane::showEditor()
{
    const bool listed = m_selection && m_presets->indexOf(*m_selection);
    // The same preset keeps its editor, so the focus and half-typed text in its fields survive a
    // showList that comes while someone is typing.
    if (listed && m_editor && m_editorId == *m_selection)
        return;
    delete m_editor;
    // m_editor is a plain pointer that deleting doesn't clear; when no preset is listed, editor()
    // has to give null.
    m_editor = nullptr;
    if (listed) {
        m_editorId = *m_selection;
        m_editor = m_makeEditor(m_editorId);
        // Adding the editor to the layout makes it a child of the pane, which owns it until the
        // delete above.
        m_area->addWidget(m_editor);
    }
    // The hint shares m_area with the editor and is hidden rather than removed, so it can come
    // back when the selection goes.
    m_empty->setVisible(!listed);
    m_empty->setText(m_presets->rows().isEmpty()
            ? /*: What a converter's pane shows beside an empty preset list */ tr("Add a preset with +.")
            : /*: What a converter's pane shows while no preset is selected */ tr("Pick a preset on the left."));
}

} // namespace quon
