/*
 * Holds the connection sheet's working copy and turns it into what Test and Save use. Setters
 * write the raw text through assign(), which signals each real change; port and tunnel stay as
 * typed text beside the profile. problem() judges that raw state, and edited() builds a cleaned
 * copy without touching the fields. test() and save() both refuse to start while problem() reports
 * something, then hand the copy on and take the outcome in a callback that ends in changed().
 */
#include "model/sql/ConnectionForm.h"

#include "core/base/Blanks.h"
#include "core/base/Deliver.h"
#include "core/fs/RemoteHost.h"
#include "core/sql/ConnectionStore.h"

#include <QFileInfo>

namespace quon {

namespace {

QString trimmed(const QString& text)
{
    return trimmingSpacesAndTabs(text).toString();
}

} // namespace

// Members are initialised in the order of their declaration, so m_request must stay declared
// before m_profile, and m_profile before the port and tunnel members that read it.
ConnectionForm::ConnectionForm(SQLModel& model, ConnectionEditRequest request, QStringList configHosts, QObject* parent)
    : QObject(parent), m_model(&model), m_request(std::move(request)), m_profile(m_request.profile),
      m_portText(m_profile.port ? QString::number(*m_profile.port) : QString()),
      m_usesTunnel(m_profile.tunnelText().has_value()), m_tunnelText(m_profile.tunnelText().value_or(QString())),
      m_configHosts(std::move(configHosts))
{
    // Captures the reach by value, not the model, so the tester itself holds no reference to the
    // model.
    tester = [reach = model.reach()](const ConnectionProfile& profile, DatabaseSession::PasswordSource password) {
        return SQLModel::test(profile, std::move(password), reach);
    };
}

template<typename T> void ConnectionForm::assign(T& field, const T& value)
{
    // An equal value returns without a signal, so a view that writes a field back while handling
    // changed() does not loop.
    if (field == value)
        return;
    field = value;
    m_saveFailure.reset();
    emit changed();
}

void ConnectionForm::setName(const QString& name)
{
    assign(m_profile.name, name);
}

void ConnectionForm::setDriver(DatabaseDriver driver)
{
    // Checked here as well as in assign(), since otherwise choosing the same driver again would
    // drop the test result without any signal.
    if (m_profile.driver == driver)
        return;
    m_testResult.reset();
    assign(m_profile.driver, driver);
}

void ConnectionForm::setHost(const QString& host)
{
    assign(m_profile.host, host);
}

void ConnectionForm::setPortText(const QString& text)
{
    assign(m_portText, text);
}

void ConnectionForm::setDatabase(const QString& database)
{
    assign(m_profile.database, database);
}

void ConnectionForm::setUser(const QString& user)
{
    assign(m_profile.user, user);
}

void ConnectionForm::setPassword(const QString& password)
{
    // Read before the flag is set; the flag is set before assign() so that listeners to changed()
    // already see the field as touched.
    const bool first = !m_passwordTouched;
    m_passwordTouched = true;
    assign(m_password, password);
    if (first)
        emit changed(); // the placeholder goes even when the text stayed
}

void ConnectionForm::setTls(TLSMode mode)
{
    assign(m_profile.tls, mode);
}

void ConnectionForm::setUsesTunnel(bool on)
{
    assign(m_usesTunnel, on);
}

void ConnectionForm::setTunnelText(const QString& text)
{
    assign(m_tunnelText, text);
}

void ConnectionForm::chooseFile(const QString& path)
{
    // "shop.backup.sqlite" gives the name "shop.backup": only the last suffix goes. A name already
    // typed is kept.
    if (m_profile.name.isEmpty())
        setName(QFileInfo(path).completeBaseName());
    setDatabase(path);
}

// "+5432" gives 5432, "-1" gives -1, and "" or "54 32" gives none. The port range is not checked
// here but in problem().
std::optional<qint64> ConnectionForm::portNumber(const QString& text)
{
    QStringView digits(text);
    const bool negative = digits.startsWith(u'-');
    if (negative || digits.startsWith(u'+'))
        digits = digits.sliced(1);
    // Digits only: no spaces, no second sign, no grouping; ten of them already pass any port.
    if (digits.isEmpty() || digits.size() > 10
        || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    // Cannot overflow: at most ten digits are left, and 9999999999 fits in 64 bits.
    const qint64 value = digits.toLongLong();
    return negative ? -value : value;
}

std::optional<QString> ConnectionForm::problem(
    const ConnectionProfile& profile, const QString& port, const std::optional<QString>& tunnel)
{
    if (trimmingSpacesAndTabs(profile.name).isEmpty())
        //: Connection sheet: the name field is empty
        return tr("Give it a name.");
    // SQLite returns before the host, port and tunnel checks, so text left in those fields from
    // another driver does not block it.
    if (profile.driver == DatabaseDriver::sqlite) {
        if (profile.database.isEmpty())
            //: Connection sheet: no SQLite file chosen yet
            return tr("Choose the database file.");
        return std::nullopt;
    }
    if (trimmingSpacesAndTabs(profile.host).isEmpty())
        //: Connection sheet: the host field is empty
        return tr("Which host?");
    // An empty port is allowed and leaves the profile's port unset. The text is not trimmed, so "
    // 5432" is refused.
    if (!port.isEmpty()) {
        const std::optional<qint64> number = portNumber(port);
        if (!number || *number < 1 || *number > 65535)
            //: Connection sheet: the port typed is not a number from 1 to 65535
            return tr("Not a port.");
    }
    if (tunnel && !RemoteHost::parse(trimmingSpacesAndTabs(*tunnel)))
        //: Connection sheet: the SSH tunnel is on and its host is empty or not a host
        return tr("Which SSH server?");
    return std::nullopt;
}

ConnectionProfile ConnectionForm::edited(const ConnectionProfile& profile, const QString& port,
    const std::optional<QString>& tunnel, const ConnectionProfile& stored)
{
    ConnectionProfile result = profile;
    result.name = trimmed(profile.name);
    result.host = trimmed(profile.host);
    // Fields that SQLite does not use are dropped from the copy only; the form keeps them, so
    // switching the driver back shows them again.
    if (result.driver == DatabaseDriver::sqlite) {
        result.port.reset();
        result.host.clear();
        result.user.clear();
        result.sshTunnel.reset();
    } else {
        const std::optional<qint64> number = portNumber(port);
        // The bounds guard the narrowing to int: 9999999999 becomes none, while 70000 passes here
        // and is refused only by problem().
        result.port = number && *number >= INT_MIN && *number <= INT_MAX ? std::optional(int(*number)) : std::nullopt;
        const QString through = tunnel ? trimmed(*tunnel) : QString();
        result.sshTunnel = through.isEmpty() ? std::nullopt : std::optional(through);
    }
    // Compared last, on the trimmed and cleared fields; acceptsUnencrypted is kept only while the
    // result still counts as the stored profile's server.
    if (!result.sameServer(stored))
        result.acceptsUnencrypted.reset();
    return result;
}

std::optional<QString> ConnectionForm::problem() const
{
    return problem(m_profile, m_portText, m_usesTunnel ? std::optional(m_tunnelText) : std::nullopt);
}

ConnectionProfile ConnectionForm::edited() const
{
    return edited(m_profile, m_portText, m_usesTunnel ? std::optional(m_tunnelText) : std::nullopt, m_request.profile);
}

std::optional<QString> ConnectionForm::passwordToSave() const
{
    // SQLite is left out of this early return on purpose: a stored server connection switched to
    // SQLite goes on with an empty password, which removes the one in the keyring.
    if (!m_request.isNew && !m_passwordTouched && m_profile.driver != DatabaseDriver::sqlite)
        return std::nullopt;
    const QString password = m_profile.driver == DatabaseDriver::sqlite ? QString() : m_password;
    // Removing what is not there would ask the keyring, and fail where there is none.
    if (password.isEmpty() && !m_request.hasPassword)
        return std::nullopt;
    return password;
}

std::optional<QString> ConnectionForm::passwordPlaceholder() const
{
    if (m_request.hasPassword && !m_passwordTouched)
        //: Connection sheet: placeholder of the password field while a saved password is kept
        return tr("saved in the keyring");
    return std::nullopt;
}

void ConnectionForm::test()
{
    if (m_testing || problem() || !m_model)
        return;
    // A snapshot: edits made while the test runs do not reach it.
    const ConnectionProfile profile = edited();
    std::function<QString()> password;
    // The same condition under which passwordPlaceholder() shows a kept password, apart from the
    // driver. Once the field is touched, the typed text is used, even when empty.
    if (m_profile.driver != DatabaseDriver::sqlite && m_request.hasPassword && !m_passwordTouched)
        // Read by the test's session off this thread: the keyring may wait for an unlock.
        password = [store = &m_model->store(), id = profile.id] { return store->password(id).value_or(QString()); };
    else
        // What is typed; the keyring is not asked for what it does not hold.
        password = [typed = m_profile.driver == DatabaseDriver::sqlite ? QString() : m_password] { return typed; };
    // Set before changed() so that listeners see the test running; it also makes a second test()
    // return at once until the outcome arrives.
    m_testing = true;
    m_testResult.reset();
    emit changed();
    deliver(tester(profile, DatabaseSession::PasswordSource(password)), this,
        [this](const QFuture<SQLModel::TestOutcome>& outcome) {
            m_testing = false;
            m_testResult = outcome.result();
            emit changed();
        });
}

void ConnectionForm::save()
{
    if (m_saving || problem() || !m_model)
        return;
    m_saving = true;
    m_saveFailure.reset();
    emit changed();
    // The form may be gone when the model answers, so the callback holds a guarded pointer and
    // then does nothing.
    m_model->save(edited(), passwordToSave(), [self = QPointer(this)](std::optional<QString> failure) {
        if (!self)
            return;
        self->m_saving = false;
        self->m_saveFailure = std::move(failure);
        emit self->changed();
        // Emitted after changed(), when m_saving is already false; a failure emits changed() alone
        // and leaves its text in m_saveFailure.
        if (!self->m_saveFailure)
            emit self->saved();
    });
}

} // namespace quon
