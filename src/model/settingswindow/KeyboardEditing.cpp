/*
 * Drives the recording of a key from the first press to the change in the keymap. A press is
 * ignored, cancels, is refused with a note, is bound at once, or raises a question when another
 * command has the key. The question keeps all that is needed to finish the binding later, after
 * the recording has ended. Listeners learn of new state through signals sent once it is in place.
 */
#include "model/settingswindow/KeyboardEditing.h"

#include "model/keys/KeyCode.h"
#include "model/keys/Keymap.h"
#include "model/settingswindow/KeyboardSections.h"

namespace quon {

namespace {

using Modifier = KeyStroke::Modifier;

// What a newly bound key does beyond its menu item, when the user should know.
QString bindingNote(const Keymap& keymap, const KeyAction& action, const KeyStroke& stroke)
{
    // The quick filter case is tested first: a character without Control or Command, such as "K",
    // is one that typing would produce.
    const QString key = KeyboardSections::capText(stroke);
    if (stroke.keyCharacter() && !(stroke.modifiers & (KeyStroke::Modifiers(Modifier::control) | Modifier::command)))
        //: Note under a command in the keyboard settings; %1 is the key, such as "K".
        return KeyboardEditing::tr(
            "%1 no longer types in the lists' quick filter, and works while a list has the keys.")
            .arg(key);
    if (action.scope == KeyAction::Scope::list || keymap.menuStroke(action.id) == stroke)
        return {};
    //: Note under a command in the keyboard settings; %1 is the key, such as "Ctrl+K".
    return KeyboardEditing::tr("%1 works while a list has the keys.").arg(key);
}

} // namespace

QString KeyboardEditing::Conflict::title() const
{
    //: Question of the keyboard settings; %1 is a key, %2 the command that has it.
    return KeyboardEditing::tr("%1 is the key of “%2”.").arg(KeyboardSections::capText(stroke), owner->title());
}

QString KeyboardEditing::Conflict::message() const
{
    //: Question of the keyboard settings; %1 is the command being given the key.
    return KeyboardEditing::tr("Give it to “%1” instead?").arg(action->title());
}

KeyboardEditing::KeyboardEditing(Keymap& keymap, std::function<QWindow*()> window, QObject* parent)
    : QObject(parent), m_keymap(keymap), m_window(std::move(window))
{
    // Routing a lost focus through here also clears the recording state and tells listeners. The
    // recorder has already stopped by then, so its second stop does nothing.
    m_recorder.cancelled = [this] { stopRecording(); };
}

void KeyboardEditing::startRecording(const QString& id, const std::optional<KeyStroke>& replacing)
{
    m_notes.remove(id);
    m_recording = Recording {id, replacing};
    // Starting while another recording runs is fine: the recorder drops the old handler without
    // calling the cancel callback, so the state set just above survives.
    m_recorder.start(m_window ? m_window() : nullptr, [this](const KeyPress& press) { pressed(press); });
    emit changed();
}

void KeyboardEditing::stopRecording()
{
    m_recorder.stop();
    if (!m_recording)
        return;
    m_recording.reset();
    emit changed();
}

void KeyboardEditing::pressed(const KeyPress& press)
{
    if (!m_recording) {
        stopRecording();
        return;
    }
    // The recording holds only an id, so the command is looked up at each press; an unknown id
    // ends the recording.
    const KeyAction* action = KeyAction::byID().value(m_recording->action);
    if (!action) {
        stopRecording();
        return;
    }
    // Only a bare Escape cancels; with a modifier it goes on to the checks below like other keys.
    if (press.keyCode == KeyCode::escape && !press.modifiers) {
        stopRecording();
        return;
    }
    // A press without a character keeps the recording open, while other refusals end it and leave
    // their reason as a note.
    if (const std::optional<Keymap::Refusal> refused = m_keymap.clash(press, *action)) {
        if (*refused == Keymap::Refusal::noCharacter)
            return; // not a key: still waiting
        setNote(action->id, Keymap::message(*refused));
        stopRecording();
        return;
    }
    // Copied before stopping, which resets the recording it is read from.
    const std::optional<KeyStroke> replacing = m_recording->replacing;
    stopRecording();
    const std::optional<KeyStroke> stroke = press.recordedStroke();
    if (!stroke)
        return;
    const KeyAction* owner = m_keymap.owner(press, action->modes, action->id);
    if (!owner) {
        assign(press, *action, replacing);
        return;
    }
    // The question is stored before either signal goes out, so listeners to both can read it.
    m_conflict = Conflict {QUuid::createUuid(), press, *stroke, action, owner, replacing};
    emit changed();
    emit conflictRaised();
}

void KeyboardEditing::reassign()
{
    if (!m_conflict)
        return;
    // The question is taken out before assigning, because assigning can emit a change and
    // listeners would otherwise still see it open.
    const Conflict conflict = *std::exchange(m_conflict, std::nullopt);
    assign(conflict.press, *conflict.action, conflict.replacing);
    emit changed();
}

void KeyboardEditing::dismissConflict()
{
    if (m_conflict) {
        m_conflict.reset();
        emit changed();
    }
}

void KeyboardEditing::assign(const KeyPress& press, const KeyAction& action, const std::optional<KeyStroke>& replacing)
{
    // The keymap changes first, since the note depends on which stroke the command's menu item now
    // shows.
    m_keymap.assign(press, action.id, replacing);
    if (const std::optional<KeyStroke> stroke = press.recordedStroke())
        setNote(action.id, bindingNote(m_keymap, action, *stroke));
}

void KeyboardEditing::setNote(const QString& id, const QString& note)
{
    // An empty note is removed rather than stored, so the table holds only notes with text.
    if (note.isEmpty())
        m_notes.remove(id);
    else
        m_notes.insert(id, note);
    emit changed();
}

void KeyboardEditing::removeKey(const KeyStroke& stroke, const QString& id)
{
    // The running recording may be set to replace this very stroke, so it ends before the key
    // goes.
    stopRecording();
    setNote(id, {});
    m_keymap.remove(stroke, id);
}

void KeyboardEditing::reset(const QString& id)
{
    stopRecording();
    setNote(id, {});
    m_keymap.reset(id);
}

void KeyboardEditing::restoreDefaults()
{
    stopRecording();
    // Clears the notes of all commands with a single signal instead of one for each.
    m_notes.clear();
    emit changed();
    m_keymap.resetAll();
}

} // namespace quon
