#pragma once

#include <QString>
#include <functional>

namespace quon {

// One command as the palette and the menus offer it.
struct AppCommand {
    QString id;
    QString title;
    QString detail; // one line
    bool isEnabled = true;
    std::function<void()> run;
};

} // namespace quon
