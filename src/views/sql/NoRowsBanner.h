#pragma once

#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace quon {

// The card over an empty first page: "The table is empty", or, when a filter
// found nothing, that filter with a button that clears it. It keeps itself in
// the centre of its parent, at most 420 points wide.
class NoRowsBanner final : public QWidget {
    Q_OBJECT

public:
    explicit NoRowsBanner(QWidget* parent);

    std::function<void()> clearFilter;

    // The filter the empty page was read with; empty for none.
    void setFilter(const QString& filter);
    QString headline() const;
    QPushButton* clearButton() const { return m_clear; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void restyle();
    void place();

    QString m_filter;
    QLabel* m_symbol;
    QLabel* m_headline;
    QLabel* m_where;
    QPushButton* m_clear;
};

} // namespace quon
