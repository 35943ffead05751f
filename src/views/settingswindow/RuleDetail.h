#pragma once

#include "model/settingswindow/RuleEditing.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class QVBoxLayout;

namespace quon {

class AppSettings;
class BoxedList;
class DetailColumn;
class MenuPreview;

// The editor of one Open With rule, found by id in the settings at every
// change: its extensions as typed, its applications in menu order, and a
// picture of the submenu. The field keeps the text as typed while the rule
// holds it normalised. Shows nothing once the rule has gone.
class RuleDetail final : public QWidget {
    Q_OBJECT

public:
    RuleDetail(AppSettings& settings, const QUuid& id, QWidget* parent = nullptr);

    QUuid id() const { return m_id; }
    QLineEdit& extensionsField() const { return *m_field; }
    QLabel& hint() const { return *m_hint; }
    BoxedList& apps() const { return *m_apps; }
    QToolButton& addButton() const { return *m_add; }
    MenuPreview& preview() const { return *m_preview; }
    // The rows of the applications, in order.
    QList<QWidget*> rows() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showRule();
    void showApps(const FileTypeApps& rule);
    void fillAddMenu();

    AppSettings& m_settings;
    RuleEditing m_editing;
    QUuid m_id;
    DetailColumn* m_column;
    QLineEdit* m_field;
    QLabel* m_hint;
    BoxedList* m_apps;
    QVBoxLayout* m_rows;
    QStringList m_shownApps;
    QToolButton* m_add;
    QMenu* m_addMenu;
    MenuPreview* m_preview;
    bool m_focused = false;
};

} // namespace quon
