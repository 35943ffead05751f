#pragma once

#include "core/base/Error.h"

#include <QString>
#include <cstdint>

namespace quon {

// The error of every SFTP operation. ErrorText words it.
class SFTPError : public Error {
public:
    enum class Kind { connectionFailed, connectionLost, status, protocolError };

    // The status code a host gives for a path that does not exist.
    static constexpr uint32_t noSuchFile = 2;
    static constexpr uint32_t permissionDenied = 3;

    // `text`: the tail of ssh's error output, may be empty.
    static SFTPError connectionFailed(const QString& text);
    static SFTPError connectionLost(const QString& text);
    // A failure answer of the host to a request naming `path`.
    static SFTPError status(uint32_t code, const QString& message, const QString& path);
    static SFTPError protocolError(const QString& text);
    // A reply of packet type `type` where one of type `expected` was due.
    static SFTPError unexpectedReply(const char* expected, int type);

    Kind kind() const { return m_kind; }
    // The payload text: ssh's output, the loss, the server's message or the unexpected reply.
    const QString& text() const { return m_text; }
    uint32_t code() const { return m_code; }
    const QString& path() const { return m_path; }
    bool isNoSuchFile() const { return m_kind == Kind::status && m_code == noSuchFile; }

private:
    SFTPError(Kind kind, QString text, uint32_t code = 0, QString path = {});

    Kind m_kind;
    QString m_text;
    uint32_t m_code;
    QString m_path;
};

} // namespace quon
