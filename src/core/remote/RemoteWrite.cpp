/*
 * Saves a whole remote file by staging the content beside the old one and swapping it in. The save
 * first looks up the real path and attributes; without an old file it simply creates one.
 * Otherwise staged either prepares a complete replacement or declines, and a decline leads to the
 * write in place. Errors after the staging file exists remove it and are passed on.
 */
#include "core/remote/RemoteWrite.h"

#include "core/ops/FileOperator.h"
#include "core/remote/RemoteCopy.h"
#include "core/sftp/SFTPSession.h"

namespace quon::RemoteWrite {

namespace {

using WriteMode = SFTPSession::WriteMode;

// The file a save replaces, links resolved; nothing when there is none yet.
std::optional<std::pair<QString, SFTPAttributes>> current(const QString& path, SFTPSession& session)
{
    try {
        const QString real = session.realPath(path);
        return std::pair {real, session.stat(real)};
    } catch (const SFTPError& error) {
        if (error.isNoSuchFile())
            return std::nullopt;
        throw;
    }
}

void removeQuietly(const QString& staging, SFTPSession& session)
{
    try {
        session.removeFile(staging);
    } catch (const SFTPError&) {
    }
}

// Whether the new content is complete at `staging`, under the old file's owner and mode.
bool staged(const QByteArray& data, const QString& staging, const SFTPAttributes& old, SFTPSession& session)
{
    // The mask drops the file type bits: 0100644 becomes 0644.
    const uint32_t mode = old.permissions.value_or(0644) & 07777;
    try {
        // Created empty, so owner and mode are settled before any content is in it.
        session.writeFile({}, staging, WriteMode::createNew, mode);
    } catch (const SFTPError& error) {
        // Only the host's own refusal leads to the write in place; other errors, such as a lost
        // connection, end the save.
        if (error.kind() != SFTPError::Kind::status)
            throw;
        return false; // the folder takes no new file
    }
    try {
        const SFTPAttributes made = session.stat(staging);
        if (made.uid != old.uid || made.gid != old.gid) {
            session.removeFile(staging);
            return false;
        }
        if ((made.permissions.value_or(0) & 07777) != mode)
            session.setAttributes(staging, SFTPAttributes {.permissions = mode});
        session.writeFile(data, staging, WriteMode::replace);
        return true;
    } catch (...) {
        removeQuietly(staging, session);
        throw;
    }
}

} // namespace

void save(const QByteArray& data, const QString& path, SFTPSession& session)
{
    const auto old = current(path, session);
    if (!old) {
        session.writeFile(data, path, WriteMode::createNew, 0666);
        return;
    }
    const auto& [real, attributes] = *old;
    // Named after the resolved path, so saving through a link replaces its target and the link
    // stays.
    const QString staging = FileOperator::stagingName(real);
    if (!staged(data, staging, attributes, session)) {
        session.writeFile(data, real, WriteMode::inPlace);
        return;
    }
    try {
        RemoteCopy::replace(real, staging, session);
    } catch (...) {
        removeQuietly(staging, session);
        throw;
    }
}

} // namespace quon::RemoteWrite
