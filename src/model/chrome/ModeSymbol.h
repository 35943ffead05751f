#pragma once

#include "model/base/AppMode.h"
#include "model/base/Symbol.h"

namespace quon {

// The symbol of a kind of tab: a folder, a database, a terminal.
inline Symbol modeSymbol(AppMode mode)
{
    switch (mode) {
    case AppMode::files:
        return Symbol::folder;
    case AppMode::sql:
        return Symbol::database;
    case AppMode::terminal:
        return Symbol::terminal;
    }
    return Symbol::folder;
}

} // namespace quon
