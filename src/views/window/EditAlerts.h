#pragma once

#include "core/base/NamespaceTr.h"

class QWidget;

namespace quon::EditAlerts {

QUON_DECLARE_TR_FUNCTIONS(EditAlerts)

// Puts the questions and warnings of editing in the preview on screen: alerts
// modal to `window`, Esc answering Cancel.
void install(QWidget* window);

} // namespace quon::EditAlerts
