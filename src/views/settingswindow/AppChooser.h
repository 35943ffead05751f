#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace quon {

// The one dialog that picks an application: the desktop's shown applications
// (or its terminal emulators) with icon and name, narrowed by a filter field.
// It opens window-modal over `parent` without an event loop of its own and
// hands the chosen entry's desktop file to `chosen`; cancelling hands nothing.
class AppChooser final : public QDialog {
    Q_OBJECT

public:
    static AppChooser* choose(QWidget* parent, bool terminals, std::function<void(const QString&)> chosen);

    QLineEdit& filter() const { return *m_filter; }
    QListWidget& list() const { return *m_list; }

private:
    AppChooser(QWidget* parent, bool terminals);
    void narrow(const QString& text);
    void pickCurrent();

    QLineEdit* m_filter;
    QListWidget* m_list;
    QPushButton* m_choose;
};

// An icon from its theme name or an image's path; empty for none.
QIcon appIcon(const QString& icon);

} // namespace quon
