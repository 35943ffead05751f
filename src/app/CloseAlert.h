#pragma once

#include "core/base/NamespaceTr.h"

#include <QString>
#include <functional>

// The alerts of closing: a refused quit and the question before closing
// running work; a sheet on the main window while it is shown, else a window of its own.
namespace quon::CloseAlert {

QUON_DECLARE_TR_FUNCTIONS(CloseAlert)

// A warning with the reasons and one "OK" button.
void refuse(const QString& title, const QString& reasons);
// A warning question with "Close" (the default) and "Cancel"; `confirmed` runs on "Close".
void confirm(const QString& title, const QString& message, const std::function<void()>& confirmed);

} // namespace quon::CloseAlert
