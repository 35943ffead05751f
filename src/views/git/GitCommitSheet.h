#pragma once

#include "model/git/GitCommitRequest.h"

#include <QDialog>
#include <QSet>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace quon {

// The dialog behind the commit action: the request's changes, each with a
// check box, a message, and Commit or Commit & Push. It runs nothing itself:
// it hands back the ticked changes in the status's order, the trimmed message
// and whether to push. Changes in conflict start unticked, so that staging
// everything cannot mark a conflict resolved by accident.
class GitCommitSheet final : public QDialog {
    Q_OBJECT

public:
    explicit GitCommitSheet(const GitCommitRequest& request, QWidget* parent = nullptr);

    // The paths ticked at first: every change not in conflict.
    static QSet<QString> initiallyChosen(const GitStatus& status);
    // The list's height for `changes` rows.
    static int listHeight(int changes);

    QList<GitChange> picked() const;
    QString message() const;
    bool ready() const;
    void setChosen(const QSet<QString>& paths);

signals:
    void committed(const QList<GitChange>& changes, const QString& message, bool push);

private:
    void addTitle(class QVBoxLayout* column);
    void addChanges(QVBoxLayout* column);
    void addMessage(QVBoxLayout* column);
    void addButtons(QVBoxLayout* column);
    void refresh();
    void answer(bool push);

    const GitCommitRequest m_request;
    QSet<QString> m_chosen;
    QLabel* m_count = nullptr;
    QListWidget* m_list = nullptr;
    QPlainTextEdit* m_message = nullptr;
    QPushButton* m_commit = nullptr;
    QPushButton* m_commitAndPush = nullptr;
};

} // namespace quon
