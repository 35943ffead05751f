#pragma once

#include "model/rar/RarDestination.h"
#include "model/rar/RarRequest.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quon {

class PathField;

// Asks where a new RAR archive goes, what it is called and how it is
// compressed, and shows what goes in. Unusable answers are refused as they
// are typed; Compress hands the archive's path and the options on and closes.
class RarSheet final : public QDialog {
    Q_OBJECT

public:
    using Confirm = std::function<void(const QString& archive, const RarArchiver::Options& options)>;

    RarSheet(RarRequest request, Confirm onConfirm, QWidget* parent = nullptr);

    // The answers' outcome now: the archive's path or the problem.
    std::variant<QString, RarDestination::Problem> checked() const;
    // Compress, Return: nothing while there is a problem.
    void confirm();

    PathField* nameField() const { return m_name; }
    QLineEdit* folderField() const { return m_folder; }
    QComboBox* levelMenu() const { return m_level; }
    QCheckBox* solidBox() const { return m_solid; }
    QCheckBox* recoveryBox() const { return m_recovery; }
    QPushButton* compressButton() const { return m_compress; }
    QString problemText() const;

private:
    void update();
    void browse();

    RarRequest m_request;
    Confirm m_onConfirm;
    QString m_nameText;
    PathField* m_name;
    QLineEdit* m_folder;
    QPushButton* m_browse;
    QComboBox* m_level;
    QCheckBox* m_solid;
    QCheckBox* m_recovery;
    QLabel* m_problem;
    QPushButton* m_compress;
};

} // namespace quon
