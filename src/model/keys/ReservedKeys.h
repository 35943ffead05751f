#pragma once

#include "model/base/AppMode.h"
#include "model/keys/KeyStroke.h"

#include <QKeySequence>
#include <QList>
#include <QSet>

// Keys no command may take: the Linux desktop's own (window switching and
// closing, virtual terminals, session keys, common Super keys) and the Edit
// menu's with Ctrl+Q for quitting. Print and Super alone have no key code here,
// so they never become a stroke at all.
namespace quon::ReservedKeys {

// As pressed on the keyboard.
const QList<QKeySequence>& desktopKeys();
// As strokes, in every mode.
const QList<KeyStroke>& editMenuStrokes();

// Whether the stroke is reserved in any of the modes.
bool reserves(const KeyStroke& stroke, const QSet<AppMode>& modes);

} // namespace quon::ReservedKeys
