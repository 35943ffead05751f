#pragma once

#include <QString>

// The alert of a refused quit: a sheet on the main window while it is shown,
// else a window of its own.
namespace quon::CloseAlert {

// A warning with the reasons and one "OK" button.
void refuse(const QString& title, const QString& reasons);

} // namespace quon::CloseAlert
