#pragma once

#include "app/keys/KeyStroke.h"
#include "app/preview/PreviewZoom.h"

#include <QString>
#include <optional>

namespace quon {

// The preview's zoom keys: ⌃+ or ⌃= larger, ⌃- smaller, ⌃0 back to 1 (also on
// the keypad). ⌃ is Super here, which Linux desktops keep for themselves, so ⌥⌘
// (Ctrl+Alt) zooms as well; ⌘ alone, ⌘+ and ⌘- size the lists' font instead.
class PreviewZoomGesture {
public:
    static std::optional<PreviewZoom> action(
        const QString& characters, quint16 keyCode, KeyStroke::Modifiers modifiers);
};

} // namespace quon
