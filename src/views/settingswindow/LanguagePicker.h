#pragma once

#include <QWidget>

class QComboBox;
class QMessageBox;

namespace quon {

class UserDefaults;

// The interface language of the General pane: "Same as the system" or one of the
// program's languages, stored at once. A new choice takes effect at the next
// start, so the picker offers to restart now.
class LanguagePicker final : public QWidget {
    Q_OBJECT

public:
    explicit LanguagePicker(UserDefaults& defaults, QWidget* parent = nullptr);

    QComboBox& picker() const { return *m_picker; }
    // The restart question while it shows.
    QMessageBox* restartQuestion() const;

private:
    void pick(const QString& code);
    void askRestart();

    UserDefaults& m_defaults;
    QComboBox* m_picker;
    QString m_chosen;
};

} // namespace quon
