#include "views/chrome/RootToggle.h"

#include "model/keys/KeySequences.h"
#include "model/keys/Keymap.h"

namespace quon {

RootToggle::RootToggle(Keymap& keymap, QWidget* parent)
    : SymbolButton(Symbol::lock, QSize(22, 22), 16, parent), m_keymap(keymap)
{
    connect(&keymap, &Keymap::changesChanged, this, &RootToggle::refresh);
    refresh();
}

void RootToggle::setRootMode(bool rootMode)
{
    if (rootMode == m_rootMode)
        return;
    m_rootMode = rootMode;
    refresh();
}

void RootToggle::refresh()
{
    setSymbol(m_rootMode ? Symbol::lockOpen : Symbol::lock);
    if (m_rootMode)
        setBadge(QColor(0xd7, 0x26, 0x1e), QColor(Qt::white));
    else
        setBadge(std::nullopt, std::nullopt);
    const QString key = KeySequences::firstKeyText(m_keymap, QStringLiteral("ui.root"), AppMode::files);
    setToolTip(m_rootMode ?
                          //: Tooltip of the root button; %1 is its key, possibly empty
            tr("Leave root mode (%1)").arg(key)
                          :
                          //: Tooltip of the root button; %1 is its key, possibly empty
            tr("Root mode: work as root in the active panel (%1)").arg(key));
}

} // namespace quon
