#pragma once

#include "model/ops/OverwriteQuestion.h"

#include <QDialog>
#include <QHash>

class QPushButton;

namespace quon {

// Asks what to do about one name clash: overwrite or skip this one, a rule for
// the rest of the operation, or abort. Escape aborts, so a dismissed question
// never comes back.
class OverwriteSheet final : public QDialog {
    Q_OBJECT
public:
    explicit OverwriteSheet(OverwriteQuestion question, QWidget* parent = nullptr);

    const OverwriteQuestion& question() const { return m_question; }
    // The facts of `side` compared with `other`: "1,234 bytes, larger · 3/4/25 10:00, newer".
    static QString describe(const Conflict::Side& side, const Conflict::Side& other);
    static QString heading(const Conflict& conflict);

    // The button that gives `answer`, if the sheet offers it.
    QPushButton* button(OverwriteAnswer answer) const;

signals:
    // Given once, by a button, its letter key, Return or Escape.
    void answered(OverwriteAnswer answer);

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* addButton(const QString& text, OverwriteAnswer answer, QChar key = {});
    void give(OverwriteAnswer answer);

    OverwriteQuestion m_question;
    QList<std::pair<OverwriteAnswer, QPushButton*>> m_buttons;
    QHash<QChar, QPushButton*> m_keys;
    bool m_given = false;
};

} // namespace quon
