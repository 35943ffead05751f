/*
 * Presents a list of commands to a Qt view, one row each, answering from the stored command except
 * for the key text, which is looked up in the keymap at every request.
 */
#include "model/commands/CommandListModel.h"

#include "model/keys/KeySequences.h"

namespace quon {

CommandListModel::CommandListModel(AppMode mode, Keymap& keymap, QObject* parent)
    : QAbstractListModel(parent), m_mode(mode), m_keymap(keymap)
{
}

void CommandListModel::setCommands(QList<AppCommand> commands)
{
    // The reset calls must enclose the assignment, so that views drop their indexes into the old
    // list.
    beginResetModel();
    m_commands = std::move(commands);
    endResetModel();
}

int CommandListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_commands.size());
}

QVariant CommandListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_commands.size())
        return {};
    const AppCommand& command = m_commands.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return command.title;
    case detailRole:
        return command.detail;
    case keyRole:
        return KeySequences::firstKeyText(m_keymap, command.id, m_mode);
    case enabledRole:
        return command.isEnabled;
    default:
        return {};
    }
}

Qt::ItemFlags CommandListModel::flags(const QModelIndex& index) const
{
    // Disabled rows can still be selected: Return on them simply does nothing.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace quon
