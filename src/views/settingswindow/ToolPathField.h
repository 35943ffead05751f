#pragma once

#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quon {

// The path of a command-line tool as typed or chosen, with a status that says
// whether a program is there: a regular executable file, or for an empty field
// what the automatic look-up found when the field has one. Every keystroke goes
// out as it is: nothing is trimmed or refused.
class ToolPathField final : public QWidget {
    Q_OBJECT

public:
    explicit ToolPathField(const QString& placeholder, QWidget* parent = nullptr);

    void setPath(const QString& path);
    void setPlaceholder(const QString& placeholder);
    // Whether the tool is found without a path; none when the field has no look-up.
    void setFoundAlone(std::optional<bool> found);
    bool usable() const;

    QLineEdit& field() const { return *m_field; }
    QLabel& status() const { return *m_status; }
    QPushButton& chooseButton() const { return *m_choose; }

signals:
    void pathEdited(const QString& path);

private:
    void showStatus();
    void choose();

    QLineEdit* m_field;
    QLabel* m_status;
    QPushButton* m_choose;
    std::optional<bool> m_foundAlone;
};

} // namespace quon
