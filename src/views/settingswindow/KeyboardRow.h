#pragma once

#include <QList>
#include <QWidget>

class QAbstractButton;
class QHBoxLayout;
class QLabel;

namespace quon {

class KeyCap;
class KeyboardEditing;
class WaitingPill;
struct KeyAction;

// One command of the keyboard settings: its title and note, a key cap per key
// (or the waiting pill where a key is being recorded), the add button and the
// restore button, which is invisible but keeps its place while the command has
// its default keys, so the key caps of all rows end at one edge.
class KeyboardRow final : public QWidget {
    Q_OBJECT

public:
    KeyboardRow(KeyboardEditing& editing, const KeyAction& action, QWidget* parent = nullptr);

    const KeyAction& action() const { return m_action; }
    // Shows the keymap, the recording and the note as they are now.
    void refresh();

    QList<KeyCap*> caps() const { return m_caps; }
    // None while no key of this command is being recorded.
    WaitingPill* pill() const { return m_pill; }
    QAbstractButton& add() const;
    QAbstractButton& restore() const;
    QLabel& note() const { return *m_note; }

private:
    KeyboardEditing& m_editing;
    const KeyAction& m_action;
    QLabel* m_note;
    QHBoxLayout* m_keys;
    QList<KeyCap*> m_caps;
    WaitingPill* m_pill = nullptr;
    QAbstractButton* m_add;
    QAbstractButton* m_restore;
};

} // namespace quon
