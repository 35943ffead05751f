#pragma once

#include "model/keys/KeyEvents.h"
#include "model/keys/Keymap.h"
#include "model/settings/UserDefaults.h"
#include "support/TempDir.h"

#include <QKeyEvent>
#include <gtest/gtest.h>
#include <memory>

namespace quon::test {

// What a key-down of `key` gives in a files tab, where Ctrl is ⌘. `text` is what
// the key types; by default its character, lower-cased unless Shift is held.
inline KeyPress pressOf(int key, Qt::KeyboardModifiers modifiers = {}, QString text = {})
{
    if (text.isNull() && key > 0x20 && key < 0x7F) {
        const QChar typed(key);
        text = modifiers & Qt::ShiftModifier ? QString(typed) : QString(typed.toLower());
    }
    const QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    const QList<KeyPress> presses = KeyEvents::presses(event, AppMode::files);
    EXPECT_FALSE(presses.isEmpty());
    return presses.isEmpty() ? KeyPress {} : presses.first();
}

// A keymap over a private settings file, which may start with `json`.
class KeymapOnFile {
public:
    explicit KeymapOnFile(const QByteArray& json = {})
        : m_defaults(json.isEmpty() ? m_dir.file(QStringLiteral("Quondeck.json"))
                                    : m_dir.write(QStringLiteral("Quondeck.json"), json)),
          m_keymap(m_defaults)
    {
    }

    UserDefaults& defaults() { return m_defaults; }
    Keymap& keymap() { return m_keymap; }

private:
    TempDir m_dir;
    UserDefaults m_defaults;
    Keymap m_keymap;
};

} // namespace quon::test
