#pragma once

#include "views/window/PreviewToolGroup.h"

namespace quon {

// The end of a text or hex preview's controls: the edit button and, while an
// edit is open, the hex typing mode, save, and the warning that the file
// changed on disk.
class EditToolControls final : public PreviewToolGroup {
    Q_OBJECT

public:
    explicit EditToolControls(PanelModel& model, QWidget* parent = nullptr);

    void refresh(const PreviewKeyHints& hints) override;

    SymbolButton& editButton() const { return *m_edit; }
    PreviewTextButton& typingButton() const { return *m_typing; }
    SymbolButton& saveButton() const { return *m_save; }
    SymbolButton& warningButton() const { return *m_warning; }

private:
    SymbolButton* m_edit;
    PreviewTextButton* m_typing;
    SymbolButton* m_save;
    SymbolButton* m_warning;
};

} // namespace quon
