/*
 * Takes a connection from the sent start-up message to the point where the server accepts queries.
 * postgresLogIn() reads one message at a time and acts on its type; authentication requests go to
 * authenticate(), which writes the answer and returns to the loop. LoginState keeps the SCRAM
 * exchange between rounds, as its steps arrive in separate messages. Failures leave as exceptions,
 * with the transport left for the caller to close.
 */
#include "core/sql/postgres/PostgresLogin.h"

#include "core/sql/SQLError.h"
#include "core/sql/postgres/PostgresChannel.h"

namespace quon {

namespace {

// The exchange that the login loop carries from message to message.
struct LoginState {
    PostgresLogin login;
    std::optional<PostgresSCRAM> scram;
    // Set once finish() has accepted the server's proof.
    bool scramFinished = false;
};

void startSCRAM(PostgresChannel& channel, const ConnectRequest& request, PostgresReader& reader, LoginState& state)
{
    QStringList mechanisms;
    // An empty name ends the list: "SCRAM-SHA-256" followed by two zero bytes gives one mechanism.
    while (!reader.atEnd()) {
        const QByteArray name = reader.cString();
        if (name.isEmpty())
            break;
        mechanisms.append(QString::fromUtf8(name));
    }
    // The -PLUS variant needs channel binding, which this client does not do.
    if (!mechanisms.contains(u"SCRAM-SHA-256"))
        throw SQLError::unsupported(u"SASL authentication with " + mechanisms.join(u", "));
    state.scram = PostgresSCRAM::start(request.password);
    // A new exchange needs its own proof; one finished earlier does not count.
    state.scramFinished = false;
    channel.write(PostgresFrontend::saslInitialResponse("SCRAM-SHA-256", state.scram->clientFirst()));
}

void authenticate(PostgresChannel& channel, const ConnectRequest& request, PostgresReader& reader, LoginState& state,
    const PostgresCheckpoint& checkpoint)
{
    const qint32 code = reader.int32();
    switch (code) {
    case 0:
        // Only finish() shows that the server knows the password, so a success message that skips
        // it ends the login.
        if (state.scram && !state.scramFinished)
            throw SQLError::authentication(QStringLiteral("the server ended SCRAM without proving itself"));
        return;
    case 2:
        throw SQLError::unsupported(QStringLiteral("Kerberos V5 authentication"));
    case 3:
        // Throws if the password may not go out this way, so it must stay ahead of the write.
        request.refuseUnprotectedPassword(channel.transport());
        channel.write(PostgresFrontend::password(request.password.toUtf8()));
        return;
    case 5:
        // The salt is four bytes; a shorter body throws before anything is written.
        channel.write(
            PostgresFrontend::password(PostgresMD5::response(request.user, request.password, reader.bytes(4))));
        return;
    case 7:
    case 8:
        throw SQLError::unsupported(QStringLiteral("GSSAPI authentication"));
    case 9:
        throw SQLError::unsupported(QStringLiteral("SSPI authentication"));
    case 10:
        startSCRAM(channel, request, reader, state);
        return;
    case 11:
        if (!state.scram)
            throw SQLError::protocolViolation(QStringLiteral("SASL continue without a SASL start"));
        // The server chooses the number of rounds, so this can take long; the checkpoint lets a
        // stop or the deadline end it.
        channel.write(PostgresFrontend::saslResponse(state.scram->respond(reader.rest(), checkpoint)));
        return;
    case 12:
        if (!state.scram)
            throw SQLError::protocolViolation(QStringLiteral("SASL final without a SASL start"));
        state.scram->finish(reader.rest());
        state.scramFinished = true;
        return;
    default:
        throw SQLError::unsupported(u"authentication method " + QString::number(code));
    }
}

} // namespace

PostgresLogin postgresLogIn(
    PostgresChannel& channel, const ConnectRequest& request, const PostgresCheckpoint& checkpoint)
{
    LoginState state;
    for (;;) {
        const PostgresMessage message = channel.next();
        PostgresReader reader(message.body, message.type);
        switch (message.type) {
        case 'R':
            authenticate(channel, request, reader, state, checkpoint);
            break;
        case 'K':
            state.login.processID = reader.int32();
            // The key is whatever remains, of any length; the cancel request returns it byte for
            // byte.
            state.login.secretKey = reader.rest();
            break;
        case 'S': {
            const QByteArray name = reader.cString();
            // Read for every parameter, so that a body without a second string is refused whatever
            // its name.
            const QByteArray value = reader.cString();
            if (name == "server_version")
                state.login.serverVersion = QString::fromUtf8(value);
            break;
        }
        case 'N':
        case 'v':
            break;
        case 'E': {
            const PostgresNoticeFields fields(message.body, 'E');
            const std::optional<QString> code = fields['C'];
            // Wrong password and refused authorization: reported as authentication errors, apart
            // from other server errors.
            if (code == u"28P01" || code == u"28000")
                throw SQLError::authentication(fields.text());
            throw SQLError::server(fields.text(), code);
        }
        case 'Z':
            // Without a 'K' message before this, process ID and key stay empty and cancel() does
            // nothing.
            return state.login;
        default:
            throw SQLError::protocolViolation(
                u"unexpected message '" + postgresTypeLetter(message.type) + u"' during login");
        }
    }
}

} // namespace quon
