#pragma once

#include "model/base/AppMode.h"
#include "model/keys/KeyAction.h"
#include "model/keys/KeyPress.h"
#include "model/keys/KeyStroke.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <optional>

namespace quon {

class UserDefaults;

// The user's key bindings: every command's current keys (its defaults unless
// changed), the lookups made on each key press and menu rebuild, and the edits
// of the keyboard settings pane. Only changed commands are stored, under "keymap".
// Main thread only.
class Keymap : public QObject {
    Q_OBJECT

public:
    using Changes = QHash<QString, QList<KeyStroke>>;

    // Why a key may not be bound to an action.
    enum class Refusal {
        navigationKey, // moves the cursor or closes
        systemKey, // the desktop's or the Edit menu's
        terminalWithoutCommand, // a terminal-only action needs the command key
        sharedChord, // in a terminal tab the key is also another command's ⇧⌘ or ⌥⌘ twin
        noCharacter, // types nothing usable: ignored, no message
    };

    explicit Keymap(UserDefaults& defaults, QObject* parent = nullptr);

    // Over the program's user defaults, made on first use.
    static Keymap& shared();

    const Changes& changes() const { return m_changes; }
    // Takes the value as it comes; does not save.
    void setChanges(const Changes& changes);

    std::optional<QString> action(const KeyPress& press, AppMode mode) const;
    QList<KeyStroke> strokes(const QString& id) const;
    std::optional<KeyStroke> menuStroke(const QString& id) const;
    const KeyAction* owner(const KeyPress& press, const QSet<AppMode>& modes, const QString& besides) const;

    void assign(const KeyPress& press, const QString& id, const std::optional<KeyStroke>& replacing = std::nullopt);
    void remove(const KeyStroke& stroke, const QString& id);
    void reset(const QString& id);
    void resetAll();
    void set(const QList<KeyStroke>& strokes, const QString& id);

    static std::optional<Refusal> refusal(const KeyPress& press, const KeyAction& action);
    // `refusal`, and also a key that a terminal tab cannot tell from another command's:
    // ⇧⌘ and ⌥⌘ share Ctrl+Alt+Shift there.
    std::optional<Refusal> clash(const KeyPress& press, const KeyAction& action) const;
    // What the keyboard pane shows for a refusal; empty for `noCharacter`.
    static QString message(Refusal refusal);

signals:
    void changesChanged();

private:
    using Index = std::array<QHash<KeyStroke, QString>, allAppModes.size()>;

    void load();
    void save();
    const Index& index() const;
    QList<KeyStroke> currentStrokes(const KeyAction& action) const;
    // Replaces the changes, dropping the index; notifies when they differ.
    void replaceChanges(Changes changes);

    UserDefaults& m_defaults;
    Changes m_changes;
    mutable std::optional<Index> m_index;
};

} // namespace quon
