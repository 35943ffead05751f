#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QMenu;

namespace quon {

class ActivityBanner;
class AppSettings;
class ElidedLabel;
class FileTableBridge;
class FileListTableView;
class SQLModel;

// The left pane of a SQL tab: the path, the navigator's rows in the shared
// file table with its busy banner and empty state, and the status line. It
// keeps nothing of its own; every change of the model rebuilds what shows.
class SQLNavigatorView final : public QWidget {
    Q_OBJECT

public:
    struct Hooks {
        std::function<void()> showPalette = [] {};
        std::function<bool(const QString& id)> runCommand = [](const QString&) { return false; };
        std::function<void(int steps)> changeFontSize = [](int) {};
    };

    SQLNavigatorView(SQLModel& model, AppSettings& settings, Hooks hooks, QWidget* parent = nullptr);

    FileListTableView* list() const;
    QString pathText() const;
    // The status line's left part: the error when there is one, else the counts.
    QString statusShown() const;
    QString driverShown() const;
    bool showsEmptyState() const;
    ActivityBanner* banner() const { return m_banner; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void refreshLines();

    QPointer<SQLModel> m_model;
    AppSettings& m_settings;
    Hooks m_hooks;
    ElidedLabel* m_path;
    FileTableBridge* m_table;
    ActivityBanner* m_banner;
    QWidget* m_empty;
    ElidedLabel* m_status;
    QLabel* m_driver;
};

} // namespace quon
