#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quon {

class ConnectionForm;
class Spinner;

// The sheet in which a saved database connection is made or changed, tried
// out and saved. It shows its form model and hands every edit to it; Save
// closes it only once the profile is stored, and a keyring that refused the
// password keeps it open with the reason in its status line.
class ConnectionSheet final : public QDialog {
    Q_OBJECT

public:
    static constexpr int sheetWidth = 600;

    // Takes the form as its child.
    ConnectionSheet(ConnectionForm* form, QWidget* parent = nullptr);

    ConnectionForm& form() const { return *m_form; }

    // Picks the SQLite file; an open-file dialog by default, empty when cancelled.
    std::function<QString()> pickFile;
    // Pops up the ssh hosts' menu; at the mouse pointer by default.
    void showConfigHosts();

    QLineEdit* nameField() const { return m_name; }
    QPushButton* driverButton(int index) const;
    QLineEdit* fileField() const { return m_file; }
    QLineEdit* hostField() const { return m_host; }
    QLineEdit* portField() const { return m_port; }
    QLineEdit* databaseField() const { return m_database; }
    QLineEdit* userField() const { return m_user; }
    QLineEdit* passwordField() const { return m_password; }
    QComboBox* tlsMenu() const { return m_tls; }
    QLabel* tlsNote() const { return m_tlsNote; }
    QCheckBox* tunnelBox() const { return m_tunnel; }
    QLineEdit* tunnelField() const { return m_tunnelField; }
    bool offersConfigHosts() const;
    QPushButton* testButton() const { return m_test; }
    QPushButton* saveButton() const { return m_save; }
    QString statusShown() const;

protected:
    void changeEvent(QEvent* event) override;

public slots:
    // Save: the form stores, and the sheet closes once that is done.
    void accept() override;

private:
    // A label and its control in the next row of the grid, remembered in `group` when one is given.
    void addRow(const QString& label, QWidget* control, QList<QWidget*>* group);
    void addDivider(QList<QWidget*>* group);
    void refresh();
    void chooseFile();

    ConnectionForm* m_form;
    QGridLayout* m_grid;
    QList<QWidget*> m_serverRows; // hidden for SQLite
    QList<QWidget*> m_fileRows; // shown for SQLite only
    QList<QWidget*> m_tunnelRows; // shown while the tunnel is on
    QLineEdit* m_name = nullptr;
    QList<QPushButton*> m_drivers;
    QLineEdit* m_file;
    QLineEdit* m_host;
    QLineEdit* m_port;
    QLineEdit* m_database;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QComboBox* m_tls;
    QLabel* m_tlsNote;
    QCheckBox* m_tunnel;
    QLineEdit* m_tunnelField;
    QAction* m_hostsAction;
    Spinner* m_spinner;
    QLabel* m_status;
    QPushButton* m_test;
    QPushButton* m_save;
};

} // namespace quon
