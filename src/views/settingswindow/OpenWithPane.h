#pragma once

#include "model/settingswindow/RuleEditing.h"
#include "model/settingswindow/SettingsNavigation.h"

#include <QWidget>
#include <optional>

class QListWidget;
class QToolButton;
class QVBoxLayout;

namespace quon {

class AppSettings;

// The Open With pane: a sidebar of the text editors' entry and the rules in
// stored order, with buttons to add and remove rules, beside the editor of
// the selected entry. It starts on the text editors and takes the requests
// the navigation's Open With slot carries, emptying the slot.
class OpenWithPane final : public QWidget {
    Q_OBJECT

public:
    explicit OpenWithPane(AppSettings& settings, QWidget* parent = nullptr);

    std::optional<OpenWithChoice> selection() const { return m_selection; }
    QListWidget& sidebar() const { return *m_list; }
    QToolButton& addButton() const { return *m_add; }
    QToolButton& removeButton() const { return *m_remove; }
    // The editor shown: a RuleDetail or a TextEditorsDetail.
    QWidget* detail() const { return m_detail; }

private:
    void select(const std::optional<OpenWithChoice>& choice);
    void takeRequest();
    void showRules();
    void showDetail();
    void followList();

    AppSettings& m_settings;
    RuleEditing m_editing;
    std::optional<OpenWithChoice> m_selection = OpenWithChoice::text();
    QListWidget* m_list;
    QToolButton* m_add;
    QToolButton* m_remove;
    QVBoxLayout* m_detailArea;
    QWidget* m_detail = nullptr;
    bool m_showing = false;
};

} // namespace quon
