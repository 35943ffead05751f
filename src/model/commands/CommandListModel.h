#pragma once

#include "model/base/AppMode.h"
#include "model/commands/AppCommand.h"

#include <QAbstractListModel>

namespace quon {

class Keymap;

// The rows of the command palette: one command each, with its title, detail,
// first key in the words of the tab's mode, and enabled state.
class CommandListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { detailRole = Qt::UserRole + 1, keyRole, enabledRole };

    CommandListModel(AppMode mode, Keymap& keymap, QObject* parent = nullptr);

    void setCommands(QList<AppCommand> commands);
    const QList<AppCommand>& commands() const { return m_commands; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    AppMode m_mode;
    Keymap& m_keymap;
    QList<AppCommand> m_commands;
};

} // namespace quon
