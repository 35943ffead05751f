#pragma once

#include "core/fs/RemoteHost.h"

#include <QDialog>
#include <QStringList>
#include <optional>
#include <utility>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace quon {

// Where the user names an SSH host, and maybe a folder on it, for the active
// panel: a free address, the hosts connected before (marked "recent") and the
// hosts of ~/.ssh/config. Connect hands the host and path on and closes.
class ConnectSheet final : public QDialog {
    Q_OBJECT

public:
    using Address = std::pair<RemoteHost, std::optional<QString>>;

    ConnectSheet(const QStringList& recent, const QStringList& configHosts, QWidget* parent = nullptr);

    // "[sftp://][user@]host[:port][/path]"; nothing for text that names no host.
    static std::optional<Address> parse(const QString& text);

    QLineEdit* field() const { return m_field; }
    QListWidget* hosts() const { return m_hosts; }
    QPushButton* connectButton() const { return m_connect; }

signals:
    void connectTo(const RemoteHost& host, const std::optional<QString>& path);

private:
    void connectIfValid();

    QLineEdit* m_field = nullptr;
    QListWidget* m_hosts = nullptr;
    QPushButton* m_connect = nullptr;
};

} // namespace quon
