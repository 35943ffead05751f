#pragma once

#include <QWidget>
#include <optional>

class QLabel;

namespace quon {

// What stands in for a viewer the program does not have: the file's type icon,
// name, type and size, centred in the pane.
class FileInfoPane final : public QWidget {
public:
    explicit FileInfoPane(QWidget* parent = nullptr);

    // `name`: the item's own name (a fetched copy keeps its item's name); `path`: the local file.
    void show(const std::optional<QString>& path, const QString& name);

private:
    QLabel* m_icon;
    QLabel* m_name;
    QLabel* m_details;
};

} // namespace quon
