#pragma once

#include "app/keys/KeyStroke.h"
#include "app/preview/PreviewZoom.h"

#include <QString>
#include <optional>

namespace quon {

// The preview's zoom keys: ⌃+ or ⌃= larger, ⌃- smaller, ⌃0 back to 1 (also on
// the keypad). Any press without ⌃, or with ⌘, is no zoom.
class PreviewZoomGesture {
public:
    static std::optional<PreviewZoom> action(
        const QString& characters, quint16 keyCode, KeyStroke::Modifiers modifiers);
};

} // namespace quon
