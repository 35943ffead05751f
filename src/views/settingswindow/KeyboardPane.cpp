/*
 * Lists the commands by section and rebuilds that list only when the search or the keymap changes
 * which sections are found; otherwise the existing rows just refresh. Key edits run through the
 * KeyboardEditing object that the rows share, and its signals come back here to refresh the rows
 * or to ask about a conflict. The question does not block: its answer arrives later and either
 * reassigns the key or dismisses the conflict.
 */
#include "views/settingswindow/KeyboardPane.h"

#include "model/keys/CommandKey.h"
#include "model/keys/Keymap.h"
#include "model/settingswindow/KeyboardEditing.h"
#include "views/settingswindow/KeyboardRow.h"
#include "views/settingswindow/SettingsForm.h"
#include "views/settingswindow/SettingsWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quon {

// The editing object gets a function rather than a window, because the pane may not yet be in its
// final window here, and windowHandle() is null until a native window exists.
KeyboardPane::KeyboardPane(Keymap& keymap, QWidget* parent)
    : QWidget(parent), m_editing(new KeyboardEditing(
                           keymap, [this] { return window()->windowHandle(); }, this)),
      m_search(new QLineEdit),
      //: Button that gives every command its default keys again
      m_restoreDefaults(new QPushButton(tr("Restore Defaults"))), m_list(new QScrollArea)
{
    //: Placeholder of the keyboard settings' search field
    m_search->setPlaceholderText(tr("Search by name or by key"));
    m_search->setClearButtonEnabled(true);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(m_restoreDefaults);

    // Lets the list's content take the width of the viewport, which it needs as there is no
    // horizontal scroll bar to reach a cut-off part.
    m_list->setWidgetResizable(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SettingsWindow::scrollsAsList(*m_list);

    const QString command = CommandKey::commandKeyName(AppMode::files);
    //: Help under the keyboard settings' list; %1 is the key that stands for the command key, "Ctrl".
    QLabel* help = SettingsForm::note(
        tr("Click a key and press the new one, or + to add another; Esc leaves it as it was. A command's first key "
           "with %1, or its first F-key, works wherever the keys are; its other keys, and the lists' own, while a "
           "list has them.")
            .arg(command));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(10);
    column->addLayout(searchRow);
    column->addWidget(m_list, 1);
    column->addWidget(help);

    connect(m_search, &QLineEdit::textChanged, this, &KeyboardPane::showSections);
    connect(m_restoreDefaults, &QPushButton::clicked, m_editing, &KeyboardEditing::restoreDefaults);
    connect(&keymap, &Keymap::changesChanged, this, &KeyboardPane::showSections);
    connect(m_editing, &KeyboardEditing::changed, this, &KeyboardPane::refreshRows);
    connect(m_editing, &KeyboardEditing::conflictRaised, this, &KeyboardPane::askToReassign);
    showSections();
}

KeyboardRow* KeyboardPane::row(const QString& id) const
{
    for (KeyboardRow* each : m_rows)
        if (each->action().id == id)
            return each;
    return nullptr;
}

void KeyboardPane::showSections()
{
    QList<KeyboardSections::Section> sections = KeyboardSections::matching(m_editing->keymap(), m_search->text());
    // Keeping the rows keeps the scroll position and leaves alone the row whose button is being
    // handled. The widget check matters on the first call: a search that finds nothing equals the
    // still empty m_sections, yet the list has to be built.
    if (sections == m_sections && m_list->widget()) {
        refreshRows();
        return;
    }
    m_sections = std::move(sections);
    // The rows belong to the old content and go with it, so these bare pointers must not outlast
    // it.
    m_rows.clear();
    // A click in the old list may be what brought us here: it goes once that has returned.
    if (QWidget* old = m_list->takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    auto* content = new QWidget;
    auto* rows = new QVBoxLayout(content);
    rows->setContentsMargins(12, 8, 12, 8);
    rows->setSpacing(2);
    for (const KeyboardSections::Section& section : std::as_const(m_sections)) {
        auto* header = new QLabel(KeyboardSections::title(section.group));
        QFont bold = header->font();
        bold.setBold(true);
        header->setFont(bold);
        // The gap separates sections, so the first header gets none.
        if (rows->count() > 0)
            rows->addSpacing(10);
        rows->addWidget(header);
        for (const KeyAction* action : section.actions) {
            auto* row = new KeyboardRow(*m_editing, *action);
            rows->addWidget(row);
            m_rows.append(row);
        }
    }
    // The earlier label was a child of the old content; the pointer is cleared even when the new
    // list has matches.
    m_noMatch = nullptr;
    if (m_sections.isEmpty()) {
        //: Shown over the keyboard settings' list when the search finds nothing
        m_noMatch = new QLabel(tr("No command matches."));
        m_noMatch->setForegroundRole(QPalette::PlaceholderText);
        m_noMatch->setAlignment(Qt::AlignCenter);
        rows->addWidget(m_noMatch, 1);
    } else {
        // The content is stretched to the viewport's height, so a short list needs this to keep
        // its rows together at the top.
        rows->addStretch(1);
    }
    m_list->setWidget(content);
    refreshRows();
}

void KeyboardPane::refreshRows()
{
    // With no changes to the default keys there is nothing to restore.
    m_restoreDefaults->setEnabled(!m_editing->keymap().changes().isEmpty());
    for (KeyboardRow* row : std::as_const(m_rows))
        row->refresh();
}

void KeyboardPane::askToReassign()
{
    const std::optional<KeyboardEditing::Conflict>& conflict = m_editing->conflict();
    // The signal alone does not promise a conflict, and the box takes its texts from one.
    if (!conflict)
        return;
    auto* box
        = new QMessageBox(QMessageBox::Question, window()->windowTitle(), conflict->title(), QMessageBox::Cancel, this);
    box->setInformativeText(conflict->message());
    //: Button of the question whether a key goes to another command
    QPushButton* reassign = box->addButton(tr("Reassign"), QMessageBox::AcceptRole);
    box->setDefaultButton(reassign);
    // The box deletes itself once closed, and m_question, a QPointer, turns null with it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Every way out but Reassign, Esc included, dismisses the conflict. With m_editing as the
    // context, the handler is not called once that object is gone.
    connect(box, &QMessageBox::finished, m_editing, [this, box, reassign] {
        if (box->clickedButton() == reassign)
            m_editing->reassign();
        else
            m_editing->dismissConflict();
    });
    // Set before the box opens, so that question() already returns it while it is on screen.
    m_question = box;
    // open returns at once and makes the box modal to its window only, so nothing after this line
    // could rely on an answer.
    box->open();
}

void KeyboardPane::hideEvent(QHideEvent* event)
{
    // A recording must not go on taking keys for a row that is no longer visible.
    m_editing->stopRecording();
    QWidget::hideEvent(event);
}

} // namespace quon
