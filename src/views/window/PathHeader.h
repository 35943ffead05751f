#pragma once

#include "model/commands/ContextMenuEntry.h"

#include <QTimer>
#include <QWidget>
#include <optional>

class QLabel;
class QMenu;

namespace quon {

class ElidedLabel;

// The path bar above a panel's list: the place's text (its start gives way
// first), a red ROOT badge for the local disk as root, and the active side's
// colours. A double click copies the path and says so for a moment; its
// context menu opens the folder in the desktop's file manager and offers the
// Quick Access places.
class PathHeader final : public QWidget {
    Q_OBJECT

public:
    static constexpr int copiedMs = 1200;

    explicit PathHeader(QWidget* parent = nullptr);

    void setPath(const QString& path);
    // Search results show this title after a magnifying glass, in place of
    // the path; a double click still copies the path.
    void setSearchTitle(const std::optional<QString>& title);
    QString title() const;
    void setRoot(bool root);
    void setActive(bool active);
    // A remote place, or the local disk as root: the file manager cannot show it.
    void setRemote(bool remote);
    // The Quick Access part of the context menu, made when the menu opens.
    void setQuickAccess(std::function<QList<ContextMenuEntry>()> entries);
    QString path() const;
    bool showsCopied() const;
    QList<ContextMenuEntry> menuEntries();
    // The context menu's items.
    void fillMenu(QMenu& menu);

signals:
    void openInFileManager();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void colour();

    bool m_active = false;
    bool m_remote = false;
    std::function<QList<ContextMenuEntry>()> m_quickAccess;
    QString m_path;
    QLabel* m_root;
    QLabel* m_searchIcon;
    ElidedLabel* m_title;
    QLabel* m_copied;
    QTimer m_copiedTimer;
};

} // namespace quon
