#pragma once

class QWidget;

namespace quon::EditAlerts {

// Puts the questions and warnings of editing in the preview on screen: alerts
// modal to `window`, Esc answering Cancel.
void install(QWidget* window);

} // namespace quon::EditAlerts
