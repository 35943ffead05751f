#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;

namespace quon {

// A preset editor's text field over the reason its text was not stored. The
// field hands its text to `store`, which returns that reason, empty when it
// stored the text; a refused text stays in the field until it is mended.
class CheckedField final : public QWidget {
    Q_OBJECT

public:
    enum class TakeOver { eachKey, whenDone };

    CheckedField(TakeOver takeOver, std::function<QString(const QString&)> store, QWidget* parent = nullptr);

    // The stored value's text, shown unless the field holds a refused text.
    void show(const QString& text);
    // Hands nothing over from now on: an editor that is going away calls it, as
    // its fields lose the focus, and end their editing, after it is gone.
    void detach();

    QLineEdit& field() const { return *m_field; }
    QLabel& problem() const { return *m_problem; }
    // The reason's line, out of the field's column, for a row to place it under more than the field.
    QLabel* takeProblem();

signals:
    // The text was handed over, stored or not.
    void edited();

private:
    void takeOver();

    QLineEdit* m_field;
    QLabel* m_problem;
    std::function<QString(const QString&)> m_store;
};

} // namespace quon
