#pragma once

#include "model/settingswindow/KeyboardSections.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace quon {

class KeyboardEditing;
class KeyboardRow;
class Keymap;

// The Keyboard pane: every bindable command by section with its keys, a search
// by name or by key, and the editing of keys (KeyboardEditing). It keeps no
// bindings of its own: each edit goes to the keymap, which every tab's menus and
// keys follow at once. The search, the recording and the notes start afresh
// with each pane; hiding the pane ends a recording.
class KeyboardPane final : public QWidget {
    Q_OBJECT

public:
    explicit KeyboardPane(Keymap& keymap, QWidget* parent = nullptr);

    KeyboardEditing& editing() const { return *m_editing; }
    QLineEdit& search() const { return *m_search; }
    QPushButton& restoreDefaults() const { return *m_restoreDefaults; }
    // The row of a command the list shows; none when the search leaves it out.
    KeyboardRow* row(const QString& id) const;
    const QList<KeyboardSections::Section>& sections() const { return m_sections; }
    // "No command matches.", shown only when no section is.
    QLabel* noMatch() const { return m_noMatch; }
    // The open "Reassign" question; none when no question is open.
    QMessageBox* question() const { return m_question; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    // Lists the commands the search finds again when they are others than shown.
    void showSections();
    void refreshRows();
    void askToReassign();

    KeyboardEditing* m_editing;
    QLineEdit* m_search;
    QPushButton* m_restoreDefaults;
    QScrollArea* m_list;
    QLabel* m_noMatch = nullptr;
    QList<KeyboardSections::Section> m_sections;
    QList<KeyboardRow*> m_rows;
    QPointer<QMessageBox> m_question;
};

} // namespace quon
