#pragma once

#include <QAbstractButton>
#include <QWidget>

namespace quon {

class PlainButton;
class SymbolButton;

// One key of a command in the keyboard settings: its text, which a click turns
// into a recording of the key that replaces it, and a small cross that removes it.
class KeyCap final : public QWidget {
    Q_OBJECT

public:
    explicit KeyCap(const QString& text, QWidget* parent = nullptr);

    QAbstractButton& key() const;
    QAbstractButton& remove() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PlainButton* m_key;
    SymbolButton* m_remove;
};

// Stands where a key is being recorded; a click ends the recording.
class WaitingPill final : public QAbstractButton {
    Q_OBJECT

public:
    explicit WaitingPill(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quon
