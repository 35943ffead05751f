#pragma once

#include "core/sftp/ErrorOutputTail.h"
#include "core/sftp/SFTPAttributes.h"
#include "core/sftp/SFTPError.h"
#include "core/sftp/SFTPPacket.h"
#include "core/sftp/SFTPReader.h"
#include "core/tools/Subprocess.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_set>
#include <vector>

namespace quon {

class ChildWatcher;

// One SFTP version 3 conversation over the pipes of a child process (ssh, or
// sudo running the local server). Operations run one at a time, a whole
// transfer counting as one; each blocks its thread until the host answered
// and throws SFTPError. A protocol error closes the session; a lost pipe
// leaves it dead; a failure answer of the host leaves it usable.
class SFTPSession final {
public:
    // Starts `executable` and exchanges versions; returns only a ready session.
    SFTPSession(const QString& executable, const QStringList& arguments,
        const std::optional<Environment>& environment = std::nullopt);
    ~SFTPSession();
    SFTPSession(const SFTPSession&) = delete;
    SFTPSession& operator=(const SFTPSession&) = delete;

    // False once closed or dead, or when the child has exited. Never waits for an operation.
    bool isAlive() const;
    // Marks the session dead and stops the child; an operation blocked on it
    // then fails with connectionLost. From any thread; idempotent.
    void close();
    // The last three non-empty lines of the child's error output.
    QString stderrTail() const;

    SFTPAttributes stat(const QString& path);
    SFTPAttributes lstat(const QString& path);
    QString realPath(const QString& path);
    QString readLink(const QString& path);
    // The entries in the host's order, without "." and "..". A stop of the
    // running operation ends it after the current READDIR with quon::Cancelled.
    QList<SFTPName> listDirectory(const QString& path);
    void makeDirectory(const QString& path, uint32_t permissions);
    void removeFile(const QString& path);
    void removeDirectory(const QString& path);
    void rename(const QString& path, const QString& to);
    void makeSymlink(const QString& path, const QString& target);
    void setAttributes(const QString& path, const SFTPAttributes& attributes);

    // Copies a remote file into a new local file; an existing local file is never touched.
    // `known`: the file's attributes, already asked for, which spares a STAT.
    void download(const QString& remote, const QString& local, const std::optional<SFTPAttributes>& known = {});
    // Copies a local file into a new remote file, then sets its mode and times.
    void upload(const QString& local, const QString& remote);
    // How `writeFile` treats what is at the path.
    enum class WriteMode {
        replace, // create or truncate, then write
        createNew, // only a new file, made with the given permissions
        inPlace // write over the old bytes without truncating first, then cut the size
    };
    // Writes a remote file's whole content.
    void writeFile(const QByteArray& data, const QString& remote, WriteMode mode = WriteMode::replace,
        uint32_t permissions = 0644);

    // Beyond this estimate of the entries' memory a listing is taken for a host
    // that never ends it. Some 780,000 entries of usual names (16 characters, a
    // long name of 70) fit, in about as many bytes of memory as the cap, which a
    // desktop carries; as every entry costs at least its record, this also caps
    // the count (1.6 million).
    static constexpr qsizetype maxListingBytes = qsizetype(256) << 20;
    // READDIR answers that add no entry ("." and ".." alone, or nothing): a real
    // host sends one at most, a broken one sends them for ever.
    static constexpr int maxEmptyListingRounds = 64;

private:
    struct Reply {
        uint32_t id = 0;
        sftp::PacketType type {};
        sftp::Reader reader; // views the receive buffer: valid until the next receive
    };

    uint32_t takeID() { return m_nextID++; }
    // Sends the packet, then `trailing`, its last field's bytes, without copying them into it.
    void send(sftp::Packet& packet, QByteArrayView trailing = {});
    // Takes the host's READ and WRITE sizes when its VERSION offers its limits.
    void askLimits(QByteArrayView version);
    // The next frame's type byte and payload after it, viewed in place.
    std::pair<uint8_t, QByteArrayView> receive();
    void fill(qsizetype count);
    Reply receiveAny();
    Reply response(uint32_t id);
    void expectOK(uint32_t id, const QString& path);
    QList<SFTPName> expectNames(uint32_t id, const QString& path);
    SFTPAttributes attributes(const QString& path, sftp::PacketType type);
    QByteArray openHandle(
        sftp::PacketType type, const QString& path, const std::function<void(sftp::Packet&)>& fields = {});
    // Sends CLOSE without waiting for its answer; its request id.
    uint32_t sendClose(const QByteArray& handle);
    void closeHandle(const QByteArray& handle, const QString& path);
    // CLOSE after a failure that left the pipe in step; the answer does not matter.
    void closeQuietly(const QByteArray& handle, const QString& path);
    // Sends a request answered by STATUS alone; a refusal of the host does not matter here.
    void sendIgnoringRefusal(sftp::Packet& packet, uint32_t id, const QString& path);
    // One WRITE of `block` at `offset`; its request id.
    uint32_t sendWrite(const QByteArray& handle, uint64_t offset, QByteArrayView block);
    // The id of and answer to one of the `outstanding` WRITEs or of the `trailing` requests
    // sent after them, which it leaves.
    std::pair<uint32_t, sftp::Status> writeAnswer(
        std::unordered_set<uint32_t>& outstanding, const std::vector<uint32_t>& trailing);
    // WRITEs the blocks `next` gives, one after another, with at most a window of them unanswered, and
    // waits for every answer. `next` points `block` at the data for `offset` and answers its length: 0 at
    // the end, -1 to stop. `answered` sees each answer, by request id, with the bytes sent so far; once it
    // answers false, nothing more is sent and the rest of the answers are only collected. `allSent`, once
    // `next` reached the end, sends requests that follow the blocks without waiting for their answers and
    // gives their ids; their STATUS answers come to `answered` too.
    void writeBlocks(const QByteArray& handle,
        const std::function<qsizetype(uint64_t offset, QByteArrayView& block)>& next,
        const std::function<bool(uint32_t id, const sftp::Status& answer, uint64_t sent)>& answered,
        const std::function<std::vector<uint32_t>()>& allSent = {});
    QString firstName(sftp::PacketType type, const QString& path, const char* emptyText);
    void simple(sftp::PacketType type, const QString& path, const QString& second = {});
    // Every operation runs inside: one at a time, none on a dead session; a
    // lost pipe leaves the session dead, a protocol error closes it.
    template<typename Step> auto locked(Step step)
    {
        std::lock_guard guard(m_lock);
        if (isDead())
            throw SFTPError::connectionLost(stderrTail());
        try {
            return step();
        } catch (const SFTPError& error) {
            if (error.kind() == SFTPError::Kind::connectionLost)
                markDead();
            else if (error.kind() == SFTPError::Kind::protocolError)
                close();
            throw;
        }
    }
    bool isDead() const;
    void markDead();

    std::unique_ptr<Subprocess> m_process;
    ErrorOutputTail m_errors;
    std::unique_ptr<ChildWatcher> m_watcher;
    std::mutex m_lock; // held for a whole operation
    mutable std::mutex m_stateLock; // guards m_dead
    bool m_dead = false;
    uint32_t m_nextID = 1;
    // Bytes asked for by one READ and sent by one WRITE: what the host's limits allow, up to
    // a quarter MiB; 32 KiB for a host that names none.
    uint32_t m_readLength = 32768;
    uint32_t m_writeLength = 32768;
    // Replies are read in large chunks; one frame is always whole and contiguous here.
    QByteArray m_inbox;
    qsizetype m_inboxStart = 0;
    qsizetype m_inboxEnd = 0;
};

} // namespace quon
