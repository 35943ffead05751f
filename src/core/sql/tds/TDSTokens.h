#pragma once

#include "core/sql/SQLValue.h"
#include "core/sql/tds/TDSTypes.h"

#include <QList>
#include <QString>
#include <optional>

namespace quon {

struct TDSColumn {
    QString name;
    TDSTypeInfo info;

    friend bool operator==(const TDSColumn&, const TDSColumn&) = default;
};

// DONE, DONEPROC or DONEINPROC, the status as on the wire.
struct TDSDone {
    enum class Kind { done, proc, inProc };
    static constexpr quint16 countValid = 0x0010;
    static constexpr quint16 attentionAcknowledged = 0x0020;

    Kind kind = Kind::done;
    quint16 status = 0;
    quint16 command = 0;
    quint64 rowCount = 0;

    friend bool operator==(const TDSDone&, const TDSDone&) = default;
};

// An ERROR or INFO token.
struct TDSMessage {
    qint32 number = 0;
    quint8 state = 0;
    quint8 severity = 0;
    QString text;
    QString server;
    QString procedure;
    qint32 line = 0;

    // "Msg 208, Level 16, State 1, Line 1"
    QString code() const;

    friend bool operator==(const TDSMessage&, const TDSMessage&) = default;
};

struct TDSEnvChange {
    enum class Kind { database, language, packetSize, collation, beginTransaction, other, endTransaction };

    Kind kind = Kind::other;
    QString name; // database, language
    int packetSize = 0;
    std::optional<TDSCollation> collation;
    quint64 descriptor = 0; // beginTransaction
    quint8 type = 0; // the change type byte

    friend bool operator==(const TDSEnvChange&, const TDSEnvChange&) = default;
};

struct TDSToken {
    enum class Kind { columnMetadata, row, done, error, info, envChange, loginAck, returnStatus, ignored };

    Kind kind = Kind::ignored;
    QList<TDSColumn> columns;
    std::optional<QList<SQLValue>> row; // none when the row was passed over
    TDSDone done;
    TDSMessage message; // error, info
    TDSEnvChange envChange;
    quint32 tdsVersion = 0;
    QString program;
    qint32 returnStatus = 0;
    quint8 tokenType = 0; // ignored

    friend bool operator==(const TDSToken&, const TDSToken&) = default;
};

// Reads one token at a time from a reader; keeps only the columns of the
// last COLMETADATA between tokens. A throw, TDSNeedMore or SQLError, leaves
// the parser as it was, so the same token can be read again from its start.
class TDSTokenParser {
public:
    explicit TDSTokenParser(TDSCodePages* pages = nullptr) : m_pages(pages) { }

    TDSToken parse(TDSReader& reader, bool decodeRows);
    const QList<TDSColumn>& columns() const { return m_columns; }

private:
    static QList<TDSColumn> columnMetadata(TDSReader& reader);
    static TDSMessage message(TDSReader& body);
    static TDSEnvChange envChange(TDSReader& body);
    std::optional<QList<SQLValue>> row(TDSReader& reader, bool nullBitmap, bool decode) const;
    static TDSToken skipUnknown(quint8 type, TDSReader& reader);

    QList<TDSColumn> m_columns;
    TDSCodePages* m_pages;
};

} // namespace quon
