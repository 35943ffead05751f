/*
 * Runs a child process and holds an SFTP conversation with it over its input and output. An
 * operation runs inside locked(), fills a Packet under an id from takeID(), sends it and takes the
 * answer through response(), which insists on the same id. Incoming bytes go from fill() through
 * receive() into a Reader that views m_inbox, so an answer must be decoded or copied before the
 * next receive. The constructor does the version exchange, and no request may precede it. Refusals
 * of the host become status errors, while a stream out of step ends the session.
 */
#include "core/sftp/SFTPSession.h"

#include "core/base/Error.h"
#include "core/ops/OperationControl.h"
#include "core/sftp/ChildWatcher.h"
#include "core/sftp/SFTPError.h"
#include "core/tools/SpawnError.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

namespace quon {

using namespace sftp;

namespace {

// A child that breaks off before VERSION has usually said why on its error
// output: wait this long for it to end and that output to arrive.
constexpr std::chrono::seconds startFailureWait {5};
// Room kept beyond the frame asked for, so that one read can gather many small replies.
constexpr qsizetype inboxChunk = 256 * 1024;
constexpr int bufferCapacity = 1 << 20;

SFTPError statusError(Reader& reader, const QString& path)
{
    Status status = reader.status();
    return SFTPError::status(status.code, status.message, path);
}

// An empty name, a slash or a NUL would make a joined path point elsewhere or end early. "." and
// ".." pass this test, so listDirectory() drops them first.
bool isNameOfOneEntry(const QString& name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(QChar(0));
}

// What one listed entry costs here: its record, and its two texts with their headers.
qsizetype memoryOf(const SFTPName& entry)
{
    constexpr qsizetype textHeader = 32;
    // QString holds two bytes per character: a name of 16 and a long name of 70 characters cost
    // the record, 64 bytes of headers and 172 of text.
    return qsizetype(sizeof(SFTPName)) + 2 * textHeader + (entry.name.size() + entry.longName.size()) * 2;
}

} // namespace

SFTPSession::SFTPSession(
    const QString& executable, const QStringList& arguments, const std::optional<Environment>& environment)
{
    Subprocess::Options options;
    options.program = executable;
    options.arguments = arguments;
    options.environment = environment;
    options.input = Subprocess::Input::Socket;
    options.output = Subprocess::Output::Pipe;
    options.errors = Subprocess::Errors::Pipe;
    try {
        m_process = std::make_unique<Subprocess>(options);
        // Built from the process and m_errors, and declared after both in the class, so it is
        // destroyed before them.
        m_watcher = std::make_unique<ChildWatcher>(*m_process, m_errors);
    } catch (const SpawnError&) {
        //: %1 is the path of the program that should have carried the connection.
        throw SFTPError::connectionFailed(
            QCoreApplication::translate("SFTPSession", "Could not start %1.").arg(executable));
    }
    // Room for several blocks each way, so neither side waits on the other's
    // next read. An upload keeps the way out full: on a socket its writes
    // wake once per quarter of this room, where a pipe would wake them after
    // every 32 KiB that ssh takes. Where the system allows less, less it is.
    ::setsockopt(m_process->input(), SOL_SOCKET, SO_SNDBUF, &bufferCapacity, sizeof bufferCapacity);
    ::fcntl(m_process->output(), F_SETPIPE_SZ, bufferCapacity);
    try {
        Packet init = Packet::init();
        send(init);
        // VERSION carries no request id, so it is taken with receive(); response() would read the
        // version number as an id.
        const auto [type, payload] = receive();
        if (type != uint8_t(PacketType::version))
            throw SFTPError::unexpectedReply("VERSION", int(type));
        askLimits(payload);
    } catch (const SFTPError& error) {
        // The destructor does not run when a constructor throws, so the child is stopped here. For
        // a lost connection the wait then gives its error output time to arrive before
        // stderrTail() becomes the message.
        close();
        if (error.kind() != SFTPError::Kind::connectionLost)
            throw;
        m_watcher->waitUntilFinished(startFailureWait);
        throw SFTPError::connectionFailed(stderrTail());
    }
}

SFTPSession::~SFTPSession()
{
    close();
}

bool SFTPSession::isAlive() const
{
    return !isDead() && m_watcher->isRunning();
}

bool SFTPSession::isDead() const
{
    // A lock apart from m_lock, which an operation holds while it blocks on the host: isAlive()
    // and close() can therefore act from another thread meanwhile.
    std::lock_guard guard(m_stateLock);
    return m_dead;
}

void SFTPSession::markDead()
{
    std::lock_guard guard(m_stateLock);
    m_dead = true;
}

void SFTPSession::close()
{
    {
        std::lock_guard guard(m_stateLock);
        // The exchange under the lock lets at most one caller go on to terminate(), which itself
        // runs after the lock is released.
        if (std::exchange(m_dead, true))
            return;
    }
    m_watcher->terminate();
}

QString SFTPSession::stderrTail() const
{
    return m_errors.lastLines();
}

void SFTPSession::send(Packet& packet, QByteArrayView trailing)
{
    // The frame must know the size of the trailing bytes, as they belong to the same packet but
    // are written from their own buffer.
    const QByteArray& frame = packet.frame(trailing.size());
    // iovec has no const form; writev only reads through these pointers.
    iovec parts[2] = {{const_cast<char*>(frame.constData()), size_t(frame.size())},
        {const_cast<char*>(trailing.data()), size_t(trailing.size())}};
    iovec* next = parts;
    int count = trailing.isEmpty() ? 1 : 2;
    while (count > 0) {
        const ssize_t written = ::writev(m_process->input(), next, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw SFTPError::connectionLost(stderrTail());
        size_t done = size_t(written);
        // Skips the parts written whole, then moves into the one cut short. With a frame of 30
        // bytes, a block of 100 and 50 written, the frame is dropped, 20 remain in done, and the
        // next call sends the block's last 80. A part that ends exactly is dropped too, so the
        // loop ends at zero parts.
        while (count > 0 && done >= next->iov_len) {
            done -= next->iov_len;
            ++next;
            --count;
        }
        if (count > 0) {
            next->iov_base = static_cast<char*>(next->iov_base) + done;
            next->iov_len -= done;
        }
    }
}

void SFTPSession::askLimits(QByteArrayView version)
{
    static constexpr QByteArrayView limits("limits@openssh.com");
    // Replies, at these sizes, still fit a frame of the host's quarter MiB.
    static constexpr uint64_t largest = 256 * 1024 - 1024;
    Reader reader(version);
    reader.uint32();
    bool offered = false;
    // After the version number come pairs of name and value. The value is read even when the name
    // matches, which keeps the cursor on a pair boundary. All of this must be over before
    // response() below, because version views the inbox.
    while (!offered && reader.position() < version.size()) {
        offered = reader.data() == limits;
        reader.data();
    }
    if (!offered)
        return;
    const uint32_t id = takeID();
    Packet request(PacketType::extended, id);
    request.data(limits);
    send(request);
    Reply reply = response(id);
    // A host that names its limits and then refuses them keeps the small sizes.
    if (reply.type != PacketType::extendedReply)
        return;
    reply.reader.uint64(); // the longest packet, which the READ and WRITE sizes already respect
    const auto length = [](uint64_t allowed, uint32_t fallback) {
        // Zero keeps the present size. 1000 gives 1000, so a host can also lower it, and 1 MiB
        // gives 261120. The cap comes before the cast, so no value is cut to 32 bits.
        return allowed == 0 ? fallback : uint32_t(std::min(allowed, largest));
    };
    // Two statements, because the read length precedes the write length on the wire.
    m_readLength = length(reply.reader.uint64(), m_readLength);
    m_writeLength = length(reply.reader.uint64(), m_writeLength);
}

// Makes at least `count` unread bytes lie together in the inbox.
void SFTPSession::fill(qsizetype count)
{
    if (m_inboxEnd - m_inboxStart >= count)
        return;
    // Moves the unread bytes to the front only when the room from their start falls below count
    // plus 64 KiB, so most calls copy nothing. The first call, fill(4) on an empty inbox, grows it
    // to 262148 bytes.
    if (m_inbox.size() - m_inboxStart < count + inboxChunk / 4) {
        const qsizetype unread = m_inboxEnd - m_inboxStart;
        if (m_inbox.size() < count + inboxChunk)
            m_inbox.resize(count + inboxChunk);
        // The ranges may overlap, hence memmove. From here on, views handed out by earlier
        // receives no longer show their frame.
        std::memmove(m_inbox.data(), m_inbox.constData() + m_inboxStart, size_t(unread));
        m_inboxStart = 0;
        m_inboxEnd = unread;
    }
    while (m_inboxEnd - m_inboxStart < count) {
        // Takes whatever fits, not just count: bytes of later frames stay unread for the next
        // call. The step above made room for count, so the size passed is above zero and a result
        // of 0 means the child closed its output.
        const ssize_t got
            = ::read(m_process->output(), m_inbox.data() + m_inboxEnd, size_t(m_inbox.size() - m_inboxEnd));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            throw SFTPError::connectionLost(stderrTail());
        m_inboxEnd += got;
    }
}

std::pair<uint8_t, QByteArrayView> SFTPSession::receive()
{
    fill(4);
    const uint32_t length = frameLength(m_inbox.constData() + m_inboxStart);
    m_inboxStart += 4;
    fill(qsizetype(length));
    // Made only after fill(), which may move or reallocate the inbox. The four length bytes are
    // already consumed, so the frame starts at its type byte.
    const QByteArrayView frame(m_inbox.constData() + m_inboxStart, qsizetype(length));
    m_inboxStart += length;
    return {uint8_t(frame[0]), frame.sliced(1)};
}

SFTPSession::Reply SFTPSession::receiveAny()
{
    const auto [type, payload] = receive();
    Reply reply {0, PacketType(type), Reader(payload)};
    // Replies other than VERSION begin with the request id; reading it here leaves the reader at
    // the body.
    reply.id = reply.reader.uint32();
    return reply;
}

SFTPSession::Reply SFTPSession::response(uint32_t id)
{
    Reply reply = receiveAny();
    // Callers have just one request in flight, so another id means requests and replies are out of
    // step. As a protocol error it makes locked() close the session.
    if (reply.id != id)
        throw SFTPError::protocolError(QStringLiteral("Reply %1 for request %2.").arg(reply.id).arg(id));
    return reply;
}

void SFTPSession::expectOK(uint32_t id, const QString& path)
{
    Reply reply = response(id);
    if (reply.type != PacketType::status)
        throw SFTPError::unexpectedReply("STATUS", int(reply.type));
    Status status = reply.reader.status();
    // The host's refusal is thrown as a status error, for which locked() neither closes the
    // session nor marks it dead.
    if (status.code != StatusCode::ok)
        throw SFTPError::status(status.code, status.message, path);
}

QList<SFTPName> SFTPSession::expectNames(uint32_t id, const QString& path)
{
    Reply reply = response(id);
    if (reply.type == PacketType::name)
        return reply.reader.names();
    if (reply.type == PacketType::status)
        throw statusError(reply.reader, path);
    throw SFTPError::unexpectedReply("NAME", int(reply.type));
}

// Must run with m_lock held. download() calls it from inside its own locked() step, where stat()
// would lock the same non-recursive mutex twice.
SFTPAttributes SFTPSession::attributes(const QString& path, PacketType type)
{
    const uint32_t id = takeID();
    Packet packet(type, id);
    packet.string(path);
    send(packet);
    Reply reply = response(id);
    if (reply.type == PacketType::attrs)
        return reply.reader.attributes();
    if (reply.type == PacketType::status)
        throw statusError(reply.reader, path);
    throw SFTPError::unexpectedReply("ATTRS", int(reply.type));
}

QByteArray SFTPSession::openHandle(PacketType type, const QString& path, const std::function<void(Packet&)>& fields)
{
    const uint32_t id = takeID();
    Packet packet(type, id);
    packet.string(path);
    // The open flags and attributes come after the path on the wire, so the caller adds them
    // through this hook; OPENDIR has none.
    if (fields)
        fields(packet);
    send(packet);
    Reply reply = response(id);
    if (reply.type == PacketType::handle)
        return reply.reader.data().toByteArray();
    if (reply.type == PacketType::status)
        throw statusError(reply.reader, path);
    throw SFTPError::unexpectedReply("HANDLE", int(reply.type));
}

uint32_t SFTPSession::sendClose(const QByteArray& handle)
{
    const uint32_t id = takeID();
    Packet packet(PacketType::close, id);
    packet.data(handle);
    send(packet);
    return id;
}

void SFTPSession::closeHandle(const QByteArray& handle, const QString& path)
{
    expectOK(sendClose(handle), path);
}

// Call it only when no request is unanswered: the next reply is taken for the answer to this
// CLOSE, and one with another id would be a protocol error.
void SFTPSession::closeQuietly(const QByteArray& handle, const QString& path)
{
    const uint32_t id = takeID();
    Packet packet(PacketType::close, id);
    packet.data(handle);
    sendIgnoringRefusal(packet, id, path);
}

void SFTPSession::sendIgnoringRefusal(Packet& packet, uint32_t id, const QString& path)
{
    send(packet);
    try {
        expectOK(id, path);
    } catch (const SFTPError& error) {
        // Swallows only the host's refusal. A lost pipe or a broken reply still has to reach
        // locked(), which decides the state of the session.
        if (error.kind() != SFTPError::Kind::status)
            throw;
    }
}

SFTPAttributes SFTPSession::stat(const QString& path)
{
    return locked([&] { return attributes(path, PacketType::stat); });
}

SFTPAttributes SFTPSession::lstat(const QString& path)
{
    return locked([&] { return attributes(path, PacketType::lstat); });
}

QString SFTPSession::firstName(PacketType type, const QString& path, const char* emptyText)
{
    // REALPATH and READLINK are both answered by a NAME list, of which the first entry counts. An
    // empty list is a protocol error with the caller's text.
    return locked([&] {
        const uint32_t id = takeID();
        Packet packet(type, id);
        packet.string(path);
        send(packet);
        const QList<SFTPName> names = expectNames(id, path);
        if (names.isEmpty())
            throw SFTPError::protocolError(QLatin1String(emptyText));
        return names.first().name;
    });
}

QString SFTPSession::realPath(const QString& path)
{
    return firstName(PacketType::realpath, path, "Empty REALPATH.");
}

QString SFTPSession::readLink(const QString& path)
{
    return firstName(PacketType::readlink, path, "Empty READLINK.");
}

QList<SFTPName> SFTPSession::listDirectory(const QString& path)
{
    return locked([&] {
        const std::shared_ptr<OperationControl> control = OperationControl::current();
        const QByteArray handle = openHandle(PacketType::opendir, path);
        QList<SFTPName> entries;
        qsizetype bytes = 0;
        int emptyRounds = 0;
        // Each READDIR brings one batch, and the host marks the end with a STATUS of endOfFile
        // instead of an empty batch.
        for (;;) {
            const uint32_t id = takeID();
            Packet packet(PacketType::readdir, id);
            packet.data(handle);
            send(packet);
            Reply reply = response(id);
            if (reply.type == PacketType::status) {
                // Copied out before closeQuietly(), whose own reply reuses the inbox that this
                // reader views.
                const Status status = reply.reader.status();
                closeQuietly(handle, path);
                if (status.code == StatusCode::endOfFile)
                    return entries;
                throw SFTPError::status(status.code, status.message, path);
            }
            if (reply.type != PacketType::name)
                throw SFTPError::unexpectedReply("NAME", int(reply.type));
            const qsizetype before = entries.size();
            for (SFTPName& entry : reply.reader.names()) {
                if (entry.name == u"." || entry.name == u"..")
                    continue;
                // The protocol errors in this loop send no CLOSE for the handle: locked() closes
                // the whole session on them.
                if (!isNameOfOneEntry(entry.name))
                    throw SFTPError::protocolError(
                        QStringLiteral("The host listed \"%1\" in %2, which is not the name of one entry.")
                            .arg(entry.name, path));
                // Counted before the entry is appended, so the list stays within the cap by this
                // estimate.
                bytes += memoryOf(entry);
                if (bytes > maxListingBytes)
                    throw SFTPError::protocolError(QStringLiteral("The host listed more than %1 MiB of entries in %2.")
                                                       .arg(maxListingBytes >> 20)
                                                       .arg(path));
                entries.append(std::move(entry));
            }
            // The counter is not reset by a batch that adds entries: it covers the whole listing,
            // and the 65th empty answer throws.
            if (entries.size() == before && ++emptyRounds > maxEmptyListingRounds)
                throw SFTPError::protocolError(
                    QStringLiteral("The host answered %1 READDIR requests for %2 without an entry.")
                        .arg(emptyRounds)
                        .arg(path));
            if (control && control->isCancelled()) {
                // The answer to the last READDIR has been read, so the CLOSE is in step and the
                // session can serve the next operation.
                closeQuietly(handle, path);
                throw Cancelled();
            }
        }
    });
}

void SFTPSession::simple(PacketType type, const QString& path, const QString& second)
{
    locked([&] {
        const uint32_t id = takeID();
        Packet packet(type, id);
        packet.string(path);
        // Only these two requests carry a second path; for others `second` is ignored, and an
        // extra field would not belong to the packet.
        if (type == PacketType::rename || type == PacketType::symlink)
            packet.string(second);
        send(packet);
        expectOK(id, type == PacketType::symlink ? second : path);
    });
}

void SFTPSession::makeDirectory(const QString& path, uint32_t permissions)
{
    locked([&] {
        const uint32_t id = takeID();
        Packet packet(PacketType::mkdir, id);
        // Only the permissions are set, so the other attributes are left out of the request.
        packet.string(path).attributes(SFTPAttributes {.permissions = permissions});
        send(packet);
        expectOK(id, path);
    });
}

void SFTPSession::removeFile(const QString& path)
{
    simple(PacketType::remove, path);
}

void SFTPSession::removeDirectory(const QString& path)
{
    simple(PacketType::rmdir, path);
}

void SFTPSession::rename(const QString& path, const QString& to)
{
    simple(PacketType::rename, path, to);
}

void SFTPSession::makeSymlink(const QString& path, const QString& target)
{
    // The target goes first on the wire; a failure names the link.
    simple(PacketType::symlink, target, path);
}

void SFTPSession::setAttributes(const QString& path, const SFTPAttributes& attributes)
{
    locked([&] {
        const uint32_t id = takeID();
        Packet packet(PacketType::setstat, id);
        // Sends just the fields the caller filled in; the optional ones left empty are not asked
        // to change.
        packet.string(path).attributes(attributes);
        send(packet);
        expectOK(id, path);
    });
}

} // namespace quon
