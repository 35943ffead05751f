/*
 * Answers which command a key press runs and which keys a command has, and applies the user's
 * edits to both. Only differences from the defaults are held in `m_changes`; lookups by press go
 * through an index per mode, built from those changes and the defaults when first needed. Edits go
 * through `replaceChanges`, which drops the index and notifies, and then `save`. `setChanges`
 * skips the saving. Settings code asks `refusal` or `clash` about a press separately, since
 * `assign` makes neither check.
 */
#include "model/keys/Keymap.h"

#include "model/keys/CommandKey.h"
#include "model/keys/KeyCode.h"
#include "model/keys/ReservedKeys.h"
#include "model/settings/UserDefaults.h"

#include <QCoreApplication>
#include <QVariant>

namespace quon {

namespace {

const QString storageKey = QStringLiteral("keymap");

// Keeps the first of equal strokes and the order of the rest; the order matters because
// `menuStroke` takes the first that fits.
QList<KeyStroke> withoutRepeats(const QList<KeyStroke>& strokes)
{
    QList<KeyStroke> out;
    for (const KeyStroke& stroke : strokes)
        if (!out.contains(stroke))
            out.append(stroke);
    return out;
}

// The stored value, only when it is as a whole a dictionary from texts to
// arrays of texts.
std::optional<QHash<QString, QStringList>> readStored(const QVariant& value)
{
    if (value.typeId() != QMetaType::QVariantMap && value.typeId() != QMetaType::QVariantHash)
        return std::nullopt;
    QHash<QString, QStringList> out;
    const QVariantMap map = value.toMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QVariant& entry = it.value();
        // The type is tested before converting because `toList()` gives an empty list for a value
        // it cannot convert, and an empty list here means a command with no keys. One bad entry
        // rejects the whole value, so all commands then keep their defaults.
        if (entry.typeId() != QMetaType::QVariantList && entry.typeId() != QMetaType::QStringList)
            return std::nullopt;
        QStringList texts;
        for (const QVariant& text : entry.toList()) {
            if (text.typeId() != QMetaType::QString)
                return std::nullopt;
            texts.append(text.toString());
        }
        out.insert(it.key(), texts);
    }
    return out;
}

bool isNavigationKey(quint16 code)
{
    using namespace KeyCode;
    for (quint16 key : {up, down, left, right, home, end, pageUp, pageDown})
        if (code == key)
            return true;
    return false;
}

} // namespace

Keymap::Keymap(UserDefaults& defaults, QObject* parent) : QObject(parent), m_defaults(defaults)
{
    load();
}

// The application object becomes the parent and deletes the keymap with itself, so the first call
// belongs after the application is created and the reference must not be used once it is gone.
Keymap& Keymap::shared()
{
    static Keymap* keymap = new Keymap(UserDefaults::standard(), QCoreApplication::instance());
    return *keymap;
}

// Ids that name no known action are skipped, and so are texts that do not parse as strokes. A
// command whose texts all fail still gets an entry, with an empty list, and so has no keys instead
// of its defaults. Nothing is emitted, as this runs in the constructor.
void Keymap::load()
{
    const auto stored = readStored(m_defaults.object(storageKey));
    if (!stored)
        return;
    for (auto it = stored->cbegin(); it != stored->cend(); ++it) {
        if (!KeyAction::byID().contains(it.key()))
            continue;
        QList<KeyStroke> strokes;
        for (const QString& text : it.value())
            if (auto stroke = KeyStroke::fromText(text))
                strokes.append(*stroke);
        m_changes.insert(it.key(), strokes);
    }
}

void Keymap::save()
{
    // With nothing changed the key is removed, not stored as an empty dictionary.
    if (m_changes.isEmpty()) {
        m_defaults.remove(storageKey);
        return;
    }
    QVariantMap value;
    for (auto it = m_changes.cbegin(); it != m_changes.cend(); ++it) {
        QVariantList texts;
        for (const KeyStroke& stroke : it.value())
            texts.append(stroke.text());
        value.insert(it.key(), texts);
    }
    m_defaults.set(storageKey, value);
}

void Keymap::setChanges(const Changes& changes)
{
    replaceChanges(changes);
}

// The index goes before the signal is emitted, so a slot that looks up a key already sees the new
// bindings. Equal changes emit nothing. References obtained from `index()` are invalid after this
// call.
void Keymap::replaceChanges(Changes changes)
{
    m_index.reset();
    if (changes == m_changes)
        return;
    m_changes = std::move(changes);
    emit changesChanged();
}

QList<KeyStroke> Keymap::currentStrokes(const KeyAction& action) const
{
    return m_changes.value(action.id, action.defaults);
}

// Builds, for each mode, a map from stroke to command id, and keeps it until the changes are
// replaced. The first claim on a stroke stands: if a changed command takes ⌘D and an unchanged one
// has ⌘D by default, the changed one gets it in the modes they share. Within each group the order
// of `KeyAction::all()` decides.
const Keymap::Index& Keymap::index() const
{
    if (m_index)
        return *m_index;
    Index built;
    auto claim = [&](const KeyAction& action) {
        for (const KeyStroke& stroke : currentStrokes(action))
            for (AppMode mode : allAppModes)
                if (action.modes.contains(mode) && !built[size_t(mode)].contains(stroke))
                    built[size_t(mode)].insert(stroke, action.id);
    };
    // Changed actions claim their strokes first, so they win over stale defaults.
    for (const KeyAction& action : KeyAction::all())
        if (m_changes.contains(action.id))
            claim(action);
    for (const KeyAction& action : KeyAction::all())
        if (!m_changes.contains(action.id))
            claim(action);
    m_index = std::move(built);
    return *m_index;
}

// One press can match several strokes; the first candidate that is bound in this mode wins, so the
// order given by `candidateStrokes()` is the priority.
std::optional<QString> Keymap::action(const KeyPress& press, AppMode mode) const
{
    const QHash<KeyStroke, QString>& strokes = index()[size_t(mode)];
    for (const KeyStroke& stroke : press.candidateStrokes()) {
        auto it = strokes.constFind(stroke);
        if (it != strokes.cend())
            return *it;
    }
    return std::nullopt;
}

QList<KeyStroke> Keymap::strokes(const QString& id) const
{
    const KeyAction* action = KeyAction::named(id);
    return action ? currentStrokes(*action) : QList<KeyStroke> {};
}

// The first of the command's strokes that a menu can show, which need not be its first stroke.
// Commands of list scope get none.
std::optional<KeyStroke> Keymap::menuStroke(const QString& id) const
{
    const KeyAction* action = KeyAction::named(id);
    if (!action || action->scope == KeyAction::Scope::list)
        return std::nullopt;
    for (const KeyStroke& stroke : currentStrokes(*action))
        if (stroke.menuEquivalent())
            return stroke;
    return std::nullopt;
}

// Finds another command that the press would run in one of the modes. Modes are tried in the order
// of `allAppModes`, not that of the set, so the answer is stable. A mode where `besides` itself
// answers is passed over and the search goes on.
const KeyAction* Keymap::owner(const KeyPress& press, const QSet<AppMode>& modes, const QString& besides) const
{
    for (AppMode mode : allAppModes) {
        if (!modes.contains(mode))
            continue;
        const std::optional<QString> id = action(press, mode);
        if (id && *id != besides)
            return KeyAction::byID().value(*id);
    }
    return nullptr;
}

// Gives the press to the command and takes it from others in the command's modes. An unknown id or
// a press that records no stroke changes nothing. With `replacing` the new stroke takes the old
// one's place in the list; if that is absent, it is appended.
void Keymap::assign(const KeyPress& press, const QString& id, const std::optional<KeyStroke>& replacing)
{
    const KeyAction* action = KeyAction::byID().value(id);
    if (!action)
        return;
    const std::optional<KeyStroke> stroke = press.recordedStroke();
    if (!stroke)
        return;
    const QList<KeyStroke> candidates = press.candidateStrokes();
    // Each pass strips one other command of every stroke the press could match, not just the
    // recorded one. `set` drops the index, so the next `owner` call sees the result and the loop
    // ends when no other command answers the press.
    while (const KeyAction* other = owner(press, action->modes, id)) {
        QList<KeyStroke> kept = currentStrokes(*other);
        kept.removeIf([&](const KeyStroke& s) { return candidates.contains(s); });
        set(kept, other->id);
    }
    QList<KeyStroke> strokes = currentStrokes(*action);
    const qsizetype at = replacing ? strokes.indexOf(*replacing) : -1;
    if (at >= 0)
        strokes[at] = *stroke;
    else
        strokes.append(*stroke);
    set(strokes, id);
}

void Keymap::remove(const KeyStroke& stroke, const QString& id)
{
    QList<KeyStroke> strokes = this->strokes(id);
    strokes.removeAll(stroke);
    set(strokes, id);
}

// Forgets the change, which brings the defaults back; removing a command's last stroke instead
// leaves it with no keys.
void Keymap::reset(const QString& id)
{
    Changes changes = m_changes;
    changes.remove(id);
    replaceChanges(std::move(changes));
    save();
}

void Keymap::resetAll()
{
    replaceChanges({});
    save();
}

// Stores the whole list for a command. A list equal to the defaults, order included, removes the
// entry, so the command counts as unchanged again in `index()`. An empty list is kept as a change
// when the command has defaults, and means that it has no keys.
void Keymap::set(const QList<KeyStroke>& strokes, const QString& id)
{
    const KeyAction* action = KeyAction::byID().value(id);
    if (!action)
        return;
    const QList<KeyStroke> unique = withoutRepeats(strokes);
    Changes changes = m_changes;
    if (unique == action->defaults)
        changes.remove(id);
    else
        changes.insert(id, unique);
    replaceChanges(std::move(changes));
    save();
}

// Checks the press by itself, without looking at other bindings. The first rule that applies gives
// the reason, so the order decides which message is shown. Keys known to `KeyCode::named` are
// judged by code, the rest by the character they type.
std::optional<Keymap::Refusal> Keymap::refusal(const KeyPress& press, const KeyAction& action)
{
    using Modifier = KeyStroke::Modifier;
    std::optional<KeyStroke> stroke;
    if (KeyCode::named(press.keyCode)) {
        const KeyStroke::Modifiers modifiers = press.modifiers;
        if (press.keyCode == KeyCode::escape)
            return Refusal::navigationKey;
        // Refused bare or with shift alone, so ⇧← is refused here while ⌘← goes on to the later
        // checks. Escape above is refused with any modifiers.
        if (isNavigationKey(press.keyCode) && (modifiers & ~KeyStroke::Modifiers(Modifier::shift)) == 0)
            return Refusal::navigationKey;
        if (press.keyCode == KeyCode::tab && modifiers.testFlag(Modifier::control))
            return Refusal::navigationKey;
        stroke = KeyStroke::code(press.keyCode, modifiers);
    } else {
        if (press.base.isEmpty())
            return Refusal::noCharacter;
        stroke = press.recordedStroke();
    }
    if (ReservedKeys::reserves(*stroke, action.modes))
        return Refusal::systemKey;
    // Applies only to actions whose sole mode is the terminal; one that also works elsewhere may
    // go without command.
    if (action.modes == QSet<AppMode> {AppMode::terminal} && !stroke->modifiers.testFlag(Modifier::command))
        return Refusal::terminalWithoutCommand;
    return std::nullopt;
}

std::optional<Keymap::Refusal> Keymap::clash(const KeyPress& press, const KeyAction& action) const
{
    using Modifier = KeyStroke::Modifier;
    if (auto refused = refusal(press, action))
        return refused;
    const std::optional<KeyStroke> stroke = press.recordedStroke();
    // Only command with exactly one of shift and option has a twin; equal flags mean both or
    // neither is held.
    if (!stroke || !action.modes.contains(AppMode::terminal) || !stroke->modifiers.testFlag(Modifier::command)
        || stroke->modifiers.testFlag(Modifier::shift) == stroke->modifiers.testFlag(Modifier::option))
        return std::nullopt;
    KeyStroke twin = *stroke;
    // Flipping both flags swaps the one held for the other: ⇧⌘R gives ⌥⌘R, and the reverse.
    twin.modifiers ^= KeyStroke::Modifiers(Modifier::shift) | Modifier::option;
    const QString owner = index()[size_t(AppMode::terminal)].value(twin);
    // The lookup gives an empty id when the twin is free, and a twin held by this same action is
    // no clash.
    return owner.isEmpty() || owner == action.id ? std::nullopt : std::optional(Refusal::sharedChord);
}

QString Keymap::message(Refusal refusal)
{
    switch (refusal) {
    case Refusal::navigationKey:
        //: Shown in the keyboard settings when the user tries to bind a key that moves the cursor or closes.
        return tr("That key moves the cursor or closes what is open, and stays as it is.");
    case Refusal::systemKey:
        //: Shown in the keyboard settings when the user tries to bind a key of the desktop or the Edit menu.
        return tr("That key belongs to the desktop or to the Edit menu.");
    case Refusal::terminalWithoutCommand:
        //: Shown in the keyboard settings; %1 names the keys that must be held, such as "Ctrl+Shift".
        return tr("In a terminal tab only what is pressed with %1 reaches the app: the rest is the program's.")
            .arg(CommandKey::commandKeyName(AppMode::terminal));
    case Refusal::sharedChord:
        //: Shown in the keyboard settings; %1 names the keys, such as "Ctrl+Alt+Shift".
        return tr("In a terminal tab that key is pressed as %1, which another command already has.")
            .arg(QStringLiteral("Ctrl+Alt+Shift"));
    case Refusal::noCharacter:
        return {};
    }
    return {};
}

} // namespace quon
