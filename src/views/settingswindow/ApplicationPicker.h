#pragma once

#include <QWidget>

class QPushButton;

namespace quon {

class ElidedLabel;

// A row that names an application (a desktop file, or a program the setting
// names itself) with "Choose…" and, while one is set, "Default", which empties it.
class ApplicationPicker final : public QWidget {
    Q_OBJECT

public:
    // `emptyLabel` shows, dimmed, while no application is set; `terminals`
    // offers the terminal emulators only.
    ApplicationPicker(const QString& emptyLabel, bool terminals, QWidget* parent = nullptr);

    void setPath(const QString& path);
    QString path() const { return m_path; }

    ElidedLabel& label() const { return *m_label; }
    QPushButton& chooseButton() const { return *m_choose; }
    QPushButton& defaultButton() const { return *m_default; }

signals:
    // The user chose an application, or emptied the choice.
    void pathChosen(const QString& path);

private:
    QString m_emptyLabel;
    QString m_path;
    ElidedLabel* m_label;
    QPushButton* m_choose;
    QPushButton* m_default;
};

} // namespace quon
