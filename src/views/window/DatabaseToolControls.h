#pragma once

#include "views/window/PreviewToolGroup.h"

namespace quon {

// A SQLite file's controls: the switch that lets its cells be edited, and the hex switch.
class DatabaseToolControls final : public PreviewToolGroup {
    Q_OBJECT

public:
    explicit DatabaseToolControls(PanelModel& model, QWidget* parent = nullptr);

    void refresh(const PreviewKeyHints& hints) override;

    SymbolButton& cellsButton() const { return *m_cells; }
    PreviewTextButton& hexButton() const { return *m_hex; }

private:
    SymbolButton* m_cells;
    PreviewTextButton* m_hex;
};

} // namespace quon
