/*
 * Keeps the switches and the busy banner of a panel's preview, and finds the entry under the
 * panel's cursor. The flag setters store through assign, which tells whether the value differed,
 * and do nothing more when it did not. A change of visible, docked, raw or hex also reaches the
 * panel's stateChanged, because its saved state holds them; focus does not. Raw and hex then go
 * through editedViewChanged, handing it a way back to the former value.
 */
#include "model/panel/PanelPreview.h"

#include "model/panel/PanelModel.h"
#include "model/preview/PDFPager.h"
#include "model/preview/PreviewEditor.h"
#include "model/preview/PreviewSearch.h"

#include <QPointer>

namespace quon {

PanelPreview::PanelPreview(PanelModel& panel, AppSettings& settings, PreviewMemory& memory)
    : m_panel(panel), m_settings(settings), m_memory(memory), m_pdfPager(new PDFPager(this)),
      m_search(new PreviewSearch(this))
{
}

PanelPreview::~PanelPreview() = default;

const FileEntry* PanelPreview::cursorEntry() const
{
    const int row = m_panel.selectedIndex();
    const QList<FileEntry>& rows = m_panel.entries();
    return row >= 0 && row < rows.size() ? &rows.at(row) : nullptr;
}

QUuid PanelPreview::begin(const QString& text, std::function<void()> stop)
{
    const QUuid banner = QUuid::createUuid();
    setActivity(Activity {banner, text, QDateTime::currentDateTime(), std::move(stop)});
    return banner;
}

void PanelPreview::finish(const QUuid& id)
{
    if (m_activity && m_activity->id == id)
        setActivity(std::nullopt);
}

void PanelPreview::setFocused(bool focused)
{
    assign(m_focused, focused, viewChanged);
}

void PanelPreview::requestFocus()
{
    // A counter rather than a flag, so a repeated request still shows as a new number.
    ++m_focusRequest;
    publish(viewChanged);
}

// ---- The flags and their observers

bool PanelPreview::setSavedFlag(bool& flag, bool value)
{
    if (!assign(flag, value, viewChanged))
        return false;
    m_panel.stateChanged();
    return true;
}

void PanelPreview::setVisible(bool visible)
{
    if (!assign(m_visible, visible, viewChanged))
        return;
    // Without this, a preview hidden while docked would come back docked when shown again.
    if (!visible && m_docked)
        setDocked(false);
    schedule();
    m_panel.stateChanged();
}

void PanelPreview::setDocked(bool docked)
{
    if (!assign(m_docked, docked, viewChanged))
        return;
    schedule();
    m_panel.stateChanged();
}

// Raw and hex share one rule: an editor that no longer fits the view is finished,
// and keeping the edit undoes the switch.
void PanelPreview::viewFlagChanged(bool& flag, bool value)
{
    const bool former = flag;
    if (!setSavedFlag(flag, value))
        return;
    const QPointer<PanelPreview> self(this);
    // Points into this object, so the callback may use it only after checking self. It goes back
    // through setSavedFlag, not viewFlagChanged, so undoing the switch does not raise the question
    // about the edit again.
    bool* field = &flag;
    editedViewChanged([self, field, former] {
        if (self)
            self->setSavedFlag(*field, former);
    });
}

void PanelPreview::setRaw(bool raw)
{
    viewFlagChanged(m_raw, raw);
}

void PanelPreview::setHex(bool hex)
{
    viewFlagChanged(m_hex, hex);
}

} // namespace quon
