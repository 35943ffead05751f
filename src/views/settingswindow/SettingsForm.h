#pragma once

#include <QScrollArea>

class QFormLayout;
class QLabel;
class QVBoxLayout;

namespace quon {

// A pane's grouped form: titled sections of labelled rows in a scrolling column,
// as wide as the pane. The window grows when the column does not fit (SettingsWindow).
class SettingsForm final : public QScrollArea {
    Q_OBJECT

public:
    explicit SettingsForm(QWidget* parent = nullptr);

    // A new section at the end, headed `title`; its rows go into the layout returned.
    QFormLayout* section(const QString& title);
    // A row of its own below the sections.
    void addRow(QWidget* row);
    // Gives every section's labels the width of the widest, so the fields line up.
    void alignLabels();
    // A caption-sized note in the secondary text colour, wrapped over as many lines as it needs.
    static QLabel* note(const QString& text, QWidget* parent = nullptr);

private:
    QVBoxLayout* m_column;
    QList<QFormLayout*> m_sections;
};

} // namespace quon
