#pragma once

#include "model/keys/KeyStroke.h"
#include "model/preview/PreviewZoom.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

namespace quon {

// The preview's zoom keys: ⌃+ or ⌃= larger, ⌃- smaller, ⌃0 back to 1 (also on
// the keypad). ⌃ is Super here, which Linux desktops keep for themselves, so ⌥⌘
// (Ctrl+Alt) zooms as well; ⌘ alone, ⌘+ and ⌘- size the lists' font instead.
class PreviewZoomGesture {
    Q_DECLARE_TR_FUNCTIONS(PreviewZoomGesture)

public:
    // How the tooltips name the zoom input: the wheel with its key, and the key back to 1.
    static QString wheelHint();
    static QString resetHint();
    static std::optional<PreviewZoom> action(
        const QString& characters, quint16 keyCode, KeyStroke::Modifiers modifiers);
};

} // namespace quon
