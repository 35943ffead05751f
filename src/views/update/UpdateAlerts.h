#pragma once

#include "core/base/NamespaceTr.h"
#include "model/update/Alert.h"

#include <qcoro/qcorotask.h>

class QMessageBox;
class QWidget;

namespace quon::UpdateAlerts {

QUON_DECLARE_TR_FUNCTIONS(UpdateAlerts)

// Puts the update check's alerts on screen over `window`.
void install(QWidget* window);

// The alert as a message box owned by `window`, not yet open; every text plain.
QMessageBox* make(const UpdateCheck::Alert& alert, QWidget* window);

// Opens the alert, modal to `window` while it shows, else to the application,
// and ends when it is dismissed, with whether its first button was chosen.
QCoro::Task<bool> show(const UpdateCheck::Alert& alert, QWidget* window);

} // namespace quon::UpdateAlerts
