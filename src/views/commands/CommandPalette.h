#pragma once

#include "model/base/AppMode.h"
#include "model/commands/AppCommand.h"

#include <QDialog>
#include <optional>

class QLineEdit;
class QListView;

namespace quon {

class CommandListModel;
class Keymap;
class UserDefaults;

// The sheet that lists a tab's commands under a filter field: typing narrows
// the list to the commands whose title, else whose identifier, holds the text;
// Up and Down move the selection without leaving the field; Return or a click
// runs the selected command when it is enabled. The command runs on a later
// turn of the event loop, after the sheet has closed, so a command that raises
// a sheet of its own shows it. The sheet opens at the size the user last gave it.
class CommandPalette final : public QDialog {
    Q_OBJECT

public:
    static constexpr int minimumWidth = 420, minimumHeight = 260;
    static constexpr int defaultWidth = 620, defaultHeight = 480;

    CommandPalette(
        QList<AppCommand> commands, AppMode mode, Keymap& keymap, UserDefaults& defaults, QWidget* window = nullptr);

    // The commands that pass `filter`, in their order.
    static QList<AppCommand> matches(const QList<AppCommand>& commands, const QString& filter);
    // The size to open at: the stored one when it is a real size, kept within
    // `available`, never below the minimum; the default otherwise.
    static QSize openingSize(UserDefaults& defaults, const QSize& available);

    QLineEdit& filterField() const { return *m_filter; }
    QListView& list() const { return *m_list; }
    // The identifier of the selected command.
    std::optional<QString> selection() const;
    void move(int step);
    void runSelected();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refilter();
    void select(int row);
    void run(const AppCommand& command);

    QList<AppCommand> m_commands;
    UserDefaults& m_defaults;
    QLineEdit* m_filter;
    QListView* m_list;
    CommandListModel* m_model;
    bool m_shown = false;
    bool m_ran = false;
};

} // namespace quon
