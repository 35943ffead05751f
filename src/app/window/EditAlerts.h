#pragma once

namespace quon::EditAlerts {

// Puts the questions and warnings of editing in the preview on screen: window-modal
// alerts over the active window, Esc answering Cancel.
void install();

} // namespace quon::EditAlerts
