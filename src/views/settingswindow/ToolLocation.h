#pragma once

#include <QWidget>
#include <optional>

class QLabel;

namespace quon {

class ToolPathField;

// Where a converter's tool is: its path field, then a status line under the
// field naming the tool the look-up found, or how to install it.
class ToolLocation final : public QWidget {
    Q_OBJECT

public:
    ToolLocation(const QString& label, const QString& notFound, QWidget* parent = nullptr);

    // The stored path and what the look-up found for it.
    void show(const QString& path, const std::optional<QString>& found);

    ToolPathField& field() const { return *m_field; }
    QLabel& statusIcon() const { return *m_icon; }
    QLabel& status() const { return *m_status; }

signals:
    void pathEdited(const QString& path);

private:
    ToolPathField* m_field;
    QLabel* m_icon;
    QLabel* m_status;
    QString m_notFound;
};

} // namespace quon
