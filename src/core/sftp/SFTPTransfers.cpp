// The streamed transfers of SFTPSession: up to `window` READs or WRITEs of the
// host's sizes in flight on the one pipe, answers matched by request id.
#include "core/sftp/SFTPSession.h"

#include "core/base/Error.h"
#include "core/base/FileName.h"
#include "core/base/UniqueFd.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/OperationControl.h"

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>

namespace quon {

using namespace sftp;

namespace {

// At 32 KiB a block this keeps 1 MiB in flight, and at the largest block size just under 8 MiB, so
// throughput does not hang on one round trip per block.
constexpr size_t window = 32;
// READs answered with no bytes in a row: a host may send one for each READ in
// flight at the end of a file, a broken one sends them for ever.
constexpr int maxEmptyAnswers = 2 * int(window);

// A local file this download created: removed unless the download completes.
class PartialFile {
public:
    explicit PartialFile(QByteArray path) : m_path(std::move(path)) { }
    ~PartialFile()
    {
        // Runs on each exit by exception too, so a failed or cancelled download leaves no partial
        // file behind.
        if (!m_kept)
            ::unlink(m_path.constData());
    }
    void keep() { m_kept = true; }

private:
    QByteArray m_path;
    bool m_kept = false;
};

// The first failure of a transfer; later ones only drain.
class FirstError {
public:
    // make_exception_ptr copies by the static type E, so pass the concrete error: a reference to a
    // base class would lose the derived part.
    template<typename E> void record(const E& error)
    {
        if (!m_error)
            m_error = std::make_exception_ptr(error);
    }
    explicit operator bool() const { return bool(m_error); }
    // Only after the bool test: rethrowing an empty exception_ptr is undefined.
    [[noreturn]] void rethrow() const { std::rethrow_exception(m_error); }

private:
    std::exception_ptr m_error;
};

// The pause-and-stop step of the running operation: false once it was cancelled.
bool mayGoOn(OperationControl* control)
{
    // Without a control there is nothing to pause or stop. Cancellation becomes a return value
    // because an exception here would leave the loop with replies still on their way, and the next
    // operation would read them as its own.
    if (!control)
        return true;
    try {
        control->checkpoint();
        return true;
    } catch (const Cancelled&) {
        return false;
    }
}

uint32_t clampedSeconds(time_t seconds)
{
    // The protocol's times are unsigned 32-bit seconds: -5 becomes 0 and 5000000000 becomes
    // 4294967295 instead of wrapping.
    return uint32_t(std::clamp<int64_t>(seconds, 0, UINT32_MAX));
}

// Writes all of `bytes` at `offset`; the error number, or 0.
int writeAt(int fd, QByteArrayView bytes, uint64_t offset)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = ::pwrite(fd, bytes.data(), size_t(bytes.size()), off_t(offset));
        if (written < 0 && errno == EINTR)
            continue;
        // A result of 0 sets no errno, and trying again could loop for ever, so it is reported as
        // EIO.
        if (written < 1)
            return written == 0 ? EIO : errno;
        // After a short write the rest follows: of 100 bytes at offset 1000 with 60 written, 40 go
        // to 1060.
        bytes = bytes.sliced(written);
        offset += uint64_t(written);
    }
    return 0;
}

} // namespace

uint32_t SFTPSession::sendWrite(const QByteArray& handle, uint64_t offset, QByteArrayView block)
{
    const uint32_t id = takeID();
    // The 16 matches the fixed fields: the handle's length prefix (4), the offset (8) and the
    // block's length (4).
    Packet packet(PacketType::write, id, handle.size() + 16);
    // The block's length is written by hand, because its bytes are not in the packet but follow as
    // the trailing part of send().
    packet.data(handle).uint64(offset).uint32(uint32_t(block.size()));
    send(packet, block);
    return id;
}

std::pair<uint32_t, Status> SFTPSession::writeAnswer(
    std::unordered_set<uint32_t>& outstanding, const std::vector<uint32_t>& trailing)
{
    Reply reply = receiveAny();
    // A trailing request answered by another type gets an error that names STATUS as the expected
    // one. Any other wrong type, or an id not outstanding, is a protocol error. The erase both
    // tests the id and retires it, so a second answer to one request fails as well.
    if (reply.type != PacketType::status && std::ranges::find(trailing, reply.id) != trailing.end())
        throw SFTPError::unexpectedReply("STATUS", int(reply.type));
    if (reply.type != PacketType::status || outstanding.erase(reply.id) == 0)
        throw SFTPError::protocolError(QStringLiteral("Unexpected reply to WRITE."));
    return {reply.id, reply.reader.status()};
}

void SFTPSession::download(const QString& remote, const QString& local, const std::optional<SFTPAttributes>& known)
{
    locked([&] {
        const SFTPAttributes remoteAttributes = known ? *known : attributes(remote, PacketType::stat);
        // Keeps the permission bits alone, so 0100755 gives 0755; without permissions from the
        // host it is 0644. The umask may trim this at open(), which is why fchmod sets it again at
        // the end.
        const mode_t mode = remoteAttributes.permissions ? (*remoteAttributes.permissions & 0777) : 0644;
        const QByteArray localPath = FileName::encode(local);
        // With O_CREAT, O_EXCL fails when anything is at the path, even a dangling link.
        UniqueFd file(::open(localPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (!file.valid())
            throw FileOperationError::failed(local, errno);
        // Built only after open() succeeded, so its destructor can unlink just the file created
        // here and not one that was there before.
        PartialFile partial(localPath);
        const QByteArray handle = openHandle(PacketType::open, remote,
            [](Packet& packet) { packet.uint32(OpenFlags::read).attributes(SFTPAttributes {}); });

        struct Block {
            uint64_t offset;
            uint32_t length;
        };
        // Keyed by request id, since answers may come in any order and a DATA reply does not say
        // which offset it belongs to.
        std::unordered_map<uint32_t, Block> outstanding;
        uint64_t nextOffset = 0;
        bool finishedIssuing = false;
        bool stopped = false;
        FirstError firstError;
        int64_t received = 0;
        int emptyAnswers = 0; // since the last answer that brought bytes
        uint64_t written = 0; // blocks never overlap, so this equals `end` when no hole is left
        // Example of a hole: two blocks of 32768, the first yields 20000 bytes and its rest meets
        // the end of file, the second arrives whole. Then written is 52768 and end is 65536.
        uint64_t end = 0;
        const std::shared_ptr<OperationControl> control = OperationControl::current();
        auto request = [&](uint64_t offset, uint32_t length) {
            const uint32_t id = takeID();
            Packet packet(PacketType::read, id);
            packet.data(handle).uint64(offset).uint32(length);
            send(packet);
            outstanding.emplace(id, Block {offset, length});
        };
        // Does not leave the loop: it stops new requests, and the loop goes on until the answers
        // in flight are collected. Without that they would stay in the pipe for the next
        // operation.
        auto stop = [&](const auto& error) {
            firstError.record(error);
            stopped = true;
            finishedIssuing = true;
        };

        for (;;) {
            while (!finishedIssuing && outstanding.size() < window) {
                // The size is tested after the request, so even a file of size 0 gets one READ.
                // For 100000 bytes in blocks of 32768, four go out, the last at 98304. With no
                // size known, requests continue until the host reports the end.
                request(nextOffset, m_readLength);
                nextOffset += m_readLength;
                if (remoteAttributes.size && nextOffset >= *remoteAttributes.size)
                    finishedIssuing = true;
            }
            if (outstanding.empty())
                break;
            Reply reply = receiveAny();
            const auto found = outstanding.find(reply.id);
            if (found == outstanding.end())
                throw SFTPError::protocolError(QStringLiteral("Unexpected reply %1.").arg(reply.id));
            const Block block = found->second;
            outstanding.erase(found);
            if (reply.type == PacketType::status) {
                const Status status = reply.reader.status();
                // Ends the issuing of new blocks only. READs already sent may still bring data
                // from lower offsets.
                if (status.code == StatusCode::endOfFile)
                    finishedIssuing = true;
                else
                    stop(SFTPError::status(status.code, status.message, remote));
                continue;
            }
            if (reply.type != PacketType::data)
                throw SFTPError::protocolError(QStringLiteral("Expected DATA, got %1.").arg(int(reply.type)));
            const QByteArrayView bytes = reply.reader.data();
            // A host must not write past the block it was asked for.
            if (bytes.size() > qsizetype(block.length))
                throw SFTPError::protocolError(QStringLiteral("DATA longer than requested."));
            // Any byte received resets the count, so only an unbroken run of empty answers reaches
            // the limit of 64.
            emptyAnswers = bytes.isEmpty() ? emptyAnswers + 1 : 0;
            if (emptyAnswers > maxEmptyAnswers)
                throw SFTPError::protocolError(
                    QStringLiteral("The host answered %1 READs of %2 with no data.").arg(emptyAnswers).arg(remote));
            // After a first error the remaining answers are counted but no longer written, as the
            // local file will be removed anyway.
            if (!firstError) {
                if (const int error = writeAt(file.get(), bytes, block.offset)) {
                    stop(FileOperationError::failed(local, error));
                } else {
                    written += uint64_t(bytes.size());
                    end = std::max(end, block.offset + uint64_t(bytes.size()));
                    // A short answer is not the end of the file: the rest of the block is asked
                    // for again. With 20000 of 32768 bytes at offset 0, the next request is 12768
                    // at 20000. It takes the slot this answer freed, so the window holds. An empty
                    // answer is not repeated; the checks after the loop find what it left out.
                    if (!stopped && !bytes.isEmpty() && bytes.size() < qsizetype(block.length))
                        request(block.offset + uint64_t(bytes.size()), block.length - uint32_t(bytes.size()));
                }
            }
            received += bytes.size();
            if (control)
                control->progress(received);
            // Sets the flags without recording an error, which is how the end of the function
            // tells a cancellation from a failure.
            if (!stopped && !mayGoOn(control.get())) {
                stopped = true;
                finishedIssuing = true;
            }
        }

        // A block that ended early below data already written leaves a hole:
        // the file shrank or changed under the reads.
        if (!stopped && written != end)
            stop(SFTPError::status(
                StatusCode::endOfFile, QStringLiteral("The file changed while it was read."), remote));
        // Less than the host's own size: a file cut short, never a complete copy.
        if (!stopped && remoteAttributes.size && end < *remoteAttributes.size)
            stop(SFTPError::status(StatusCode::endOfFile,
                //: A download ended early; %1 is the bytes read, %2 the file's size as the host gave it.
                QCoreApplication::translate("SFTPSession", "The file ended after %1 of its %2 bytes.")
                    .arg(end)
                    .arg(*remoteAttributes.size),
                remote));
        if (stopped) {
            // Outstanding is empty by now, which closeQuietly() needs in order to meet its own
            // answer.
            closeQuietly(handle, remote);
            if (firstError)
                firstError.rethrow();
            throw Cancelled();
        }
        ::fchmod(file.get(), mode);
        // Set after the last write, which would move the modification time again. A missing access
        // time takes the modification time's value.
        if (remoteAttributes.modifyTime) {
            const timespec times[2] = {{time_t(remoteAttributes.accessTime.value_or(*remoteAttributes.modifyTime)), 0},
                {time_t(*remoteAttributes.modifyTime), 0}};
            ::futimens(file.get(), times);
        }
        closeQuietly(handle, remote);
        // Some file systems report a failed write only at close, so the file is kept only once
        // this has succeeded.
        if (!file.close())
            throw FileOperationError::failed(local, errno);
        partial.keep();
    });
}

void SFTPSession::writeBlocks(const QByteArray& handle,
    const std::function<qsizetype(uint64_t offset, QByteArrayView& block)>& next,
    const std::function<bool(uint32_t id, const Status& answer, uint64_t sent)>& answered,
    const std::function<std::vector<uint32_t>()>& allSent)
{
    // Holds the WRITEs and the trailing requests alike, so the loop ends only when both are
    // answered.
    std::unordered_set<uint32_t> outstanding;
    std::vector<uint32_t> trailing; // the requests of `allSent`
    uint64_t offset = 0;
    bool sending = true;
    bool going = true;
    for (;;) {
        while (sending && going && outstanding.size() < window) {
            QByteArrayView block;
            // The result steers the end: 0 runs allSent, while -1 skips it. Both clear `sending`,
            // so allSent runs once at most, and not at all when an answer stopped the transfer
            // first.
            const qsizetype length = next(offset, block);
            if (length <= 0) {
                sending = false;
                if (length == 0 && allSent) {
                    trailing = allSent();
                    // The window does not hold these back: with 31 WRITEs open, two trailing
                    // requests make 33.
                    outstanding.insert(trailing.begin(), trailing.end());
                }
                break;
            }
            // send() returns only when the whole block is written to the socket, so `next` may
            // reuse its buffer for the following block.
            outstanding.insert(sendWrite(handle, offset, block));
            offset += uint64_t(length);
        }
        if (outstanding.empty())
            break;
        const auto [id, answer] = writeAnswer(outstanding, trailing);
        // Once `going` is false, answers are still taken from the pipe but no longer shown to the
        // caller, and no block is sent.
        if (going)
            going = answered(id, answer, offset);
    }
}

void SFTPSession::upload(const QString& local, const QString& remote)
{
    locked([&] {
        UniqueFd file(::open(FileName::encode(local).constData(), O_RDONLY | O_CLOEXEC));
        struct stat status { };
        // fstat runs only on a valid descriptor, so errno belongs to whichever of the two calls
        // failed.
        if (!file.valid() || ::fstat(file.get(), &status) != 0)
            throw FileOperationError::failed(local, errno);
        const uint32_t mode = status.st_mode & 0777;
        // If the host refuses the open, this throws before the removal below can be reached, so a
        // file that stood in the way is left alone.
        const QByteArray handle = openHandle(PacketType::open, remote, [&](Packet& packet) {
            packet.uint32(OpenFlags::createNew).attributes(SFTPAttributes {.permissions = mode});
        });

        int64_t acknowledged = 0;
        bool failed = false;
        FirstError firstError;
        // CLOSE and SETSTAT follow the last block at once: a small file costs two round trips.
        uint32_t closeID = 0;
        // Request ids start at 1, so 0 stands for not sent yet; the tests on both ids below rely
        // on that.
        uint32_t setstatID = 0;
        std::optional<Status> closed;
        const std::shared_ptr<OperationControl> control = OperationControl::current();
        // One buffer serves all blocks, as each is sent in full before the next read.
        QByteArray buffer(m_writeLength, Qt::Uninitialized);
        writeBlocks(
            handle,
            [&](uint64_t, QByteArrayView& block) -> qsizetype {
                for (;;) {
                    // Reads on from the file's own position, so the offset argument is not needed.
                    // A short read simply makes a smaller block, and 0 at the end of the file lets
                    // writeBlocks() send the trailing requests.
                    const ssize_t got = ::read(file.get(), buffer.data(), m_writeLength);
                    if (got < 0 && errno == EINTR)
                        continue;
                    if (got < 0) {
                        firstError.record(FileOperationError::failed(local, errno));
                        failed = true;
                        return -1;
                    }
                    block = QByteArrayView(buffer.constData(), got);
                    return got;
                }
            },
            [&](uint32_t id, const Status& answer, uint64_t sent) {
                if (id == setstatID) // a refusal leaves the host's own mode and times
                    return true;
                if (id == closeID) {
                    // Only stored here and judged after the loop, so that the SETSTAT answer is
                    // collected too.
                    closed = answer;
                    return true;
                }
                if (answer.code != StatusCode::ok) {
                    firstError.record(SFTPError::status(answer.code, answer.message, remote));
                    failed = true;
                    return false;
                }
                // An answer does not say how long its block was, so each counts as a full one,
                // capped by the bytes sent. For 40000 bytes in blocks of 32768 the progress is
                // 32768, then 40000.
                acknowledged = std::min<int64_t>(acknowledged + m_writeLength, int64_t(sent));
                if (control)
                    control->progress(acknowledged);
                // Cancelled: failed without a recorded error, which ends in Cancelled below, after
                // the cleanup.
                if (!failed && !mayGoOn(control.get()))
                    failed = true;
                return !failed;
            },
            [&] {
                closeID = sendClose(handle);
                // SETSTAT names the path, so it can follow the CLOSE of the handle. It must come
                // after the last WRITE, which would otherwise change the modification time again.
                setstatID = takeID();
                Packet setstat(PacketType::setstat, setstatID);
                setstat.string(remote).attributes(SFTPAttributes {.permissions = mode,
                    .accessTime = clampedSeconds(status.st_atim.tv_sec),
                    .modifyTime = clampedSeconds(status.st_mtim.tv_sec)});
                send(setstat);
                return std::vector {closeID, setstatID};
            });

        if (failed) {
            // An id of 0 means the transfer broke off before its end and the handle is still open.
            // Otherwise CLOSE has already gone out and been answered.
            if (closeID == 0)
                closeQuietly(handle, remote);
            // Removes the incomplete remote file. A refusal is ignored, so that the first error or
            // the cancellation is what the caller sees.
            const uint32_t id = takeID();
            Packet removal(PacketType::remove, id);
            removal.string(remote);
            sendIgnoringRefusal(removal, id, remote);
            if (firstError)
                firstError.rethrow();
            throw Cancelled();
        }
        // A host may report a failed write only on CLOSE, so a refusal here fails the upload even
        // though every WRITE was accepted.
        if (closed && closed->code != StatusCode::ok)
            throw SFTPError::status(closed->code, closed->message, remote);
    });
}

void SFTPSession::writeFile(const QByteArray& data, const QString& remote, WriteMode mode, uint32_t permissions)
{
    locked([&] {
        const QByteArray handle = openHandle(PacketType::open, remote, [&](Packet& packet) {
            switch (mode) {
            case WriteMode::replace:
                packet.uint32(OpenFlags::replace).attributes(SFTPAttributes {});
                break;
            case WriteMode::createNew:
                packet.uint32(OpenFlags::createNew).attributes(SFTPAttributes {.permissions = permissions});
                break;
            case WriteMode::inPlace:
                // Neither truncates nor insists on a new file, so the old bytes stay until they
                // are overwritten. Writing 10 bytes over 25 leaves the last 15 until the SETSTAT
                // below cuts the size to 10.
                packet.uint32(OpenFlags::write | OpenFlags::create).attributes(SFTPAttributes {});
                break;
            }
        });
        FirstError firstError;
        // CLOSE, and SETSTAT of the size written over, follow the last block at once.
        uint32_t closeID = 0;
        uint32_t setstatID = 0;
        std::optional<Status> closed;
        std::optional<Status> sized;
        writeBlocks(
            handle,
            [&](uint64_t offset, QByteArrayView& block) {
                const qsizetype from = qsizetype(offset);
                // For 70000 bytes in blocks of 32768 this gives 32768, 32768, 4464 and then an
                // empty view, whose size 0 signals the end. Empty data sends no WRITE at all, just
                // the open and the trailing requests.
                block = QByteArrayView(data).sliced(from, std::min<qsizetype>(m_writeLength, data.size() - from));
                return block.size();
            },
            [&](uint32_t id, const Status& answer, uint64_t) {
                if (id == closeID) {
                    closed = answer;
                    return true;
                }
                if (id == setstatID) {
                    sized = answer;
                    return true;
                }
                if (answer.code == StatusCode::ok)
                    return true;
                firstError.record(SFTPError::status(answer.code, answer.message, remote));
                // Stops the sending; writeBlocks() still collects the open answers, so a CLOSE
                // afterwards is in step.
                return false;
            },
            [&] {
                closeID = sendClose(handle);
                // Only an in-place write can leave old bytes behind the new ones, so the other
                // modes need no size set.
                if (mode != WriteMode::inPlace)
                    return std::vector {closeID};
                setstatID = takeID();
                Packet setstat(PacketType::setstat, setstatID);
                // Carries the size alone, leaving the file's mode and times out of the request.
                setstat.string(remote).attributes(SFTPAttributes {.size = uint64_t(data.size())});
                send(setstat);
                return std::vector {closeID, setstatID};
            });
        if (firstError) {
            // The handle is still open only if the failure came before the last block was sent.
            // Unlike upload(), nothing is removed: the path may have held a file before this call.
            if (closeID == 0)
                closeQuietly(handle, remote);
            firstError.rethrow();
        }
        // `sized` stays empty except for inPlace. Its refusal counts here, unlike in upload(),
        // because the old tail would remain behind the new content. When both were refused, the
        // answer to CLOSE is the one reported.
        for (const std::optional<Status>& answer : {closed, sized})
            if (answer && answer->code != StatusCode::ok)
                throw SFTPError::status(answer->code, answer->message, remote);
    });
}

} // namespace quon
