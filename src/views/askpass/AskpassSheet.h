#pragma once

#include "core/askpass/AskpassQuestion.h"

#include <QDialog>
#include <optional>

class QLineEdit;
class QPushButton;

namespace quon {

// Shows one question of ssh, sudo or git: a password or user name to type,
// a host key to trust, or a notice to dismiss. The answer comes once, by the
// default button or Return (the typed text exactly, the empty text too; "yes"
// for a host key) or by Cancel or Escape (none). The typed text is cleared
// from the field once it was handed on.
class AskpassSheet final : public QDialog {
    Q_OBJECT
public:
    explicit AskpassSheet(AskpassQuestion question, QWidget* parent = nullptr);

    const AskpassQuestion& question() const { return m_question; }
    static QString title(const AskpassPrompt& prompt);
    static QString body(const AskpassPrompt& prompt);

    // The answer field; none for a host key or a notice.
    QLineEdit* field() const { return m_field; }
    QPushButton* defaultButton() const { return m_default; }

signals:
    void answered(std::optional<QString> answer);

public slots:
    void reject() override;

private:
    void give(std::optional<QString> answer);

    AskpassQuestion m_question;
    QLineEdit* m_field = nullptr;
    QPushButton* m_default = nullptr;
    bool m_given = false;
};

} // namespace quon
