#pragma once

#include "model/keys/KeyStroke.h"
#include "model/keys/Keymap.h"
#include "model/settings/UserDefaults.h"
#include "support/TempDir.h"
#include "support/Utf8.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

namespace quon::test {

// The modifier sets the cases name most.
inline const KeyStroke::Modifiers command = KeyStroke::Modifier::command;
inline const KeyStroke::Modifiers shift = KeyStroke::Modifier::shift;

// A stroke from its stored form.
inline KeyStroke stroke(const char* text)
{
    return *KeyStroke::fromText(q(text));
}

inline QList<KeyStroke> strokes(std::initializer_list<const char*> texts)
{
    QList<KeyStroke> out;
    for (const char* text : texts)
        out.append(stroke(text));
    return out;
}

// A keymap over a private settings file; `restart` reads the file anew, as the
// next run of the program would.
class KeymapFixture : public ::testing::Test {
protected:
    KeymapFixture() { restart(); }

    void restart()
    {
        keymap.reset();
        defaults = std::make_unique<UserDefaults>(dir.file(QStringLiteral("Quondeck.json")));
        keymap = std::make_unique<Keymap>(*defaults);
    }

    TempDir dir;
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<Keymap> keymap;
};

} // namespace quon::test
