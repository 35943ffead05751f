#pragma once

#include "model/settingswindow/PresetList.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QListWidget;
class QToolButton;
class QVBoxLayout;

namespace quon {

class ToolLocation;

// A converter's settings pane: where its tool is, over the list of its presets
// in menu order beside the editor of the selected one. Every change goes to the
// store at once; the pane keeps only the selection, which starts on the first
// preset when it comes on screen.
class PresetPane final : public QWidget {
    Q_OBJECT

public:
    using MakeEditor = std::function<QWidget*(const QUuid& id)>;

    PresetPane(
        std::unique_ptr<PresetList> presets, ToolLocation* tool, MakeEditor makeEditor, QWidget* parent = nullptr);
    ~PresetPane() override;

    std::optional<QUuid> selection() const { return m_selection; }
    void select(const std::optional<QUuid>& id);
    // Shows the stored list again, after a change from anywhere.
    void showList();

    ToolLocation& tool() const { return *m_tool; }
    QListWidget& list() const { return *m_list; }
    QToolButton& addButton() const { return *m_add; }
    QToolButton& removeButton() const { return *m_remove; }
    QToolButton& earlierButton() const { return *m_earlier; }
    QToolButton& laterButton() const { return *m_later; }
    QToolButton& restoreButton() const { return *m_restore; }
    // The selected preset's editor; none while the area shows why there is none.
    QWidget* editor() const { return m_editor; }
    QLabel& emptyText() const { return *m_empty; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* sidebar();
    void followList();
    void colourRows();
    void takeDrop(int start, int end, int destination);
    void showButtons();
    void showEditor();

    std::unique_ptr<PresetList> m_presets;
    ToolLocation* m_tool;
    MakeEditor m_makeEditor;
    std::optional<QUuid> m_selection;
    QListWidget* m_list;
    QToolButton* m_add;
    QToolButton* m_remove;
    QToolButton* m_earlier;
    QToolButton* m_later;
    QToolButton* m_restore;
    QVBoxLayout* m_area;
    QLabel* m_empty;
    QWidget* m_editor = nullptr;
    QUuid m_editorId;
    bool m_showing = false;
    bool m_dropping = false;
};

} // namespace quon
