#pragma once

#include "model/settingswindow/EditorEditing.h"

#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace quon {

class AppSettings;
class BoxedList;
class DetailColumn;
class MenuPreview;

// The editor of the external text editors: each one's name and application
// or command in menu order, adding, moving, removing and restoring them, and
// a picture of a text file's submenu. Rows are made again only when editors
// come, go or move, so a field keeps its focus while its text is stored.
class TextEditorsDetail final : public QWidget {
    Q_OBJECT

public:
    explicit TextEditorsDetail(AppSettings& settings, QWidget* parent = nullptr);

    BoxedList& editors() const { return *m_editors; }
    QPushButton& addAppButton() const { return *m_addApp; }
    QPushButton& addCommandButton() const { return *m_addCommand; }
    QPushButton& restoreButton() const { return *m_restore; }
    MenuPreview& preview() const { return *m_preview; }
    // The rows of the editors, in order.
    QList<QWidget*> rows() const;

private:
    void showEditors();
    QWidget* row(const ExternalEditor& editor, bool first, bool last);

    AppSettings& m_settings;
    EditorEditing m_editing;
    DetailColumn* m_column;
    BoxedList* m_editors;
    QVBoxLayout* m_rows;
    QList<std::pair<QUuid, ExternalEditor::Kind>> m_shown;
    QPushButton* m_addApp;
    QPushButton* m_addCommand;
    QPushButton* m_restore;
    MenuPreview* m_preview;
};

} // namespace quon
