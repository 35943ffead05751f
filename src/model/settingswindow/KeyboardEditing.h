#pragma once

#include "model/keys/KeyAction.h"
#include "model/keys/KeyPress.h"
#include "model/keys/KeyStroke.h"
#include "model/settingswindow/KeyRecorder.h"

#include <QHash>
#include <QObject>
#include <QUuid>
#include <functional>
#include <optional>

class QWindow;

namespace quon {

class Keymap;

// What the keyboard settings pane does with the keymap: it records a new key for
// one command at a time, refuses keys that may not be bound with a note under
// the command, asks before taking a key from another command, and removes and
// restores keys. Every edit goes straight to the keymap; the recording, the notes
// and the open question live as long as the pane. Main thread only.
class KeyboardEditing final : public QObject {
    Q_OBJECT

public:
    struct Recording {
        QString action;
        std::optional<KeyStroke> replacing; // none: the key is added
        bool operator==(const Recording&) const = default;
    };

    // The key of another command was pressed: nothing is bound until `reassign`.
    struct Conflict {
        QUuid id;
        KeyPress press;
        KeyStroke stroke;
        const KeyAction* action;
        const KeyAction* owner;
        std::optional<KeyStroke> replacing;

        QString title() const;
        QString message() const;
    };

    // `window` is the one whose losing the focus ends a recording.
    KeyboardEditing(Keymap& keymap, std::function<QWindow*()> window, QObject* parent = nullptr);

    Keymap& keymap() const { return m_keymap; }
    const std::optional<Recording>& recording() const { return m_recording; }
    const std::optional<Conflict>& conflict() const { return m_conflict; }
    // The note under a command; empty when it has none.
    QString note(const QString& id) const { return m_notes.value(id); }
    bool isListening() const { return m_recorder.isRecording(); }

    void startRecording(const QString& id, const std::optional<KeyStroke>& replacing);
    void stopRecording();
    // A key-down while recording.
    void pressed(const KeyPress& press);
    // The answers to the conflict question.
    void reassign();
    void dismissConflict();

    void removeKey(const KeyStroke& stroke, const QString& id);
    void reset(const QString& id);
    void restoreDefaults();

signals:
    // The recording, a note or the question changed.
    void changed();
    // A new question to show.
    void conflictRaised();

private:
    void assign(const KeyPress& press, const KeyAction& action, const std::optional<KeyStroke>& replacing);
    void setNote(const QString& id, const QString& note);

    Keymap& m_keymap;
    std::function<QWindow*()> m_window;
    KeyRecorder m_recorder;
    std::optional<Recording> m_recording;
    std::optional<Conflict> m_conflict;
    QHash<QString, QString> m_notes;
};

} // namespace quon
