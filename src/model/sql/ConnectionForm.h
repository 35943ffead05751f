#pragma once

#include "core/sql/ConnectionProfile.h"
#include "model/sql/ConnectionEditRequest.h"
#include "model/sql/SQLModel.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>

namespace quon {

// What the connection sheet edits, checks, tests and saves, without a
// display: the form's fields, the first problem that blocks Test and Save,
// the profile and the password decision that Save hands on, and the test's
// state. The stored password never enters the form. Lives on the main thread.
class ConnectionForm final : public QObject {
    Q_OBJECT

public:
    // Runs the sheet's test; SQLModel::test over the tab's reach by default.
    using Tester
        = std::function<QFuture<SQLModel::TestOutcome>(const ConnectionProfile&, DatabaseSession::PasswordSource)>;

    // `model` stores the result and reads the stored password for a test;
    // `configHosts` are the host names of the user's ssh configuration.
    ConnectionForm(SQLModel& model, ConnectionEditRequest request, QStringList configHosts, QObject* parent = nullptr);

    const ConnectionEditRequest& request() const { return m_request; }
    const ConnectionProfile& profile() const { return m_profile; }
    const QString& portText() const { return m_portText; }
    const QString& password() const { return m_password; }
    bool passwordTouched() const { return m_passwordTouched; }
    bool usesTunnel() const { return m_usesTunnel; }
    const QString& tunnelText() const { return m_tunnelText; }
    const QStringList& configHosts() const { return m_configHosts; }
    bool testing() const { return m_testing; }
    const std::optional<SQLModel::TestOutcome>& testResult() const { return m_testResult; }
    bool saving() const { return m_saving; }
    // Why the last Save stored nothing; cleared by the next edit.
    const std::optional<QString>& saveFailure() const { return m_saveFailure; }

    void setName(const QString& name);
    // A new driver clears a shown test result.
    void setDriver(DatabaseDriver driver);
    void setHost(const QString& host);
    void setPortText(const QString& text);
    void setDatabase(const QString& database);
    void setUser(const QString& user);
    // Every edit counts as touching the field, even one back to empty.
    void setPassword(const QString& password);
    void setTls(TLSMode mode);
    void setUsesTunnel(bool on);
    void setTunnelText(const QString& text);
    // A file picked for SQLite; an unnamed connection takes its base name.
    void chooseFile(const QString& path);

    // The first thing that blocks Test and Save, as the user reads it.
    std::optional<QString> problem() const;
    // The profile that Test uses and Save stores.
    ConnectionProfile edited() const;
    // None keeps the stored password, the empty text removes it; none too
    // when there is nothing to remove, so that a computer without a keyring
    // still saves connections without a password.
    std::optional<QString> passwordToSave() const;
    // "Placeholder" of the password field: says one is kept until the field is touched.
    std::optional<QString> passwordPlaceholder() const;

    static std::optional<QString> problem(
        const ConnectionProfile& profile, const QString& port, const std::optional<QString>& tunnel);
    static ConnectionProfile edited(const ConnectionProfile& profile, const QString& port,
        const std::optional<QString>& tunnel, const ConnectionProfile& stored);
    // The port text as a number: an optional sign, then decimal digits only.
    static std::optional<qint64> portNumber(const QString& text);

    // Tries the edited profile with the password Save would keep; ignored
    // while a test runs or a problem blocks it.
    void test();
    // Stores the edited profile; `saved` follows once it is stored, or
    // `saveFailure` is set when the keyring refused the password.
    void save();

    Tester tester;

signals:
    void changed();
    void saved();

private:
    template<typename T> void assign(T& field, const T& value);

    QPointer<SQLModel> m_model;
    const ConnectionEditRequest m_request;
    ConnectionProfile m_profile;
    QString m_portText;
    QString m_password;
    bool m_passwordTouched = false;
    bool m_usesTunnel = false;
    QString m_tunnelText;
    const QStringList m_configHosts;
    bool m_testing = false;
    std::optional<SQLModel::TestOutcome> m_testResult;
    bool m_saving = false;
    std::optional<QString> m_saveFailure;
};

} // namespace quon
