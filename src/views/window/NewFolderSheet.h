#pragma once

#include "core/fs/VirtualPath.h"

#include <QDialog>
#include <QSet>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quon {

// Asks for the name of a new folder and checks it while it is typed: Create
// is enabled only for a name that can be used here. It hands the trimmed name
// on and closes; making the folder is the tab's job.
class NewFolderSheet final : public QDialog {
    Q_OBJECT

public:
    // `taken`: the names already present, for places that are not local.
    NewFolderSheet(VirtualPath parent, QSet<QString> taken, std::function<void(const QString&)> onCreate,
        QWidget* window = nullptr);

    // The name without spaces and tabs at its ends (line breaks stay).
    static QString trimmed(const QString& name);
    // Why the typed name cannot be used, or none (also for an empty name).
    static std::optional<QString> problem(const QString& name, const VirtualPath& parent, const QSet<QString>& taken);

    QLineEdit* nameField() const { return m_name; }
    QPushButton* createButton() const { return m_create; }
    QString message() const;

private:
    bool canCreate() const;
    void create();
    void check();

    VirtualPath m_parent;
    QSet<QString> m_taken;
    std::function<void(const QString&)> m_onCreate;
    QLineEdit* m_name;
    QLabel* m_message;
    QPushButton* m_create;
};

} // namespace quon
