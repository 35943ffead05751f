#pragma once

#include "model/tab/PendingOperation.h"

#include <QDialog>

class QPushButton;

namespace quon {

// Confirms a deletion that bypasses the Trash, in red: what goes, where from,
// and that it cannot be undone. Return confirms, Escape cancels.
class PermanentDeleteSheet final : public QDialog {
    Q_OBJECT
public:
    static constexpr int shownItems = 6;

    explicit PermanentDeleteSheet(const PendingOperation& operation, QWidget* parent = nullptr);

    QPushButton* confirmButton() const { return m_confirm; }
    QPushButton* cancelButton() const { return m_cancel; }
    // The lines of the item box, as given (before shortening).
    QStringList itemLines() const;

signals:
    void confirmed();
    void cancelled();

private:
    QPushButton* m_confirm;
    QPushButton* m_cancel;
    QStringList m_lines;
};

} // namespace quon
