#pragma once

#include "core/sql/DatabaseDriver.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace quon {

// Cuts the SQL editor's text into the statements that are sent one by one.
// It reads only the lexical level of each server: its quotes, comments and
// escapes, PostgreSQL dollar quotes, the MySQL client's "DELIMITER" lines, SQL
// Server's "GO" lines and SQLite trigger bodies. Any text gives a list, maybe
// empty, in one pass of linear time; it runs on any thread.
struct SQLScript {
    struct Range {
        qsizetype location = 0;
        qsizetype length = 0;
        bool operator==(const Range&) const = default;
    };

    struct Statement {
        // As written, from its first to its last non-blank character before its
        // terminator, comments in front of it included; never the terminator.
        QString text;
        // Of the first character, from 1; only line feeds start a line.
        int line = 1;
        // Of `text`, in UTF-16 units from the start of the text split.
        Range range;
        bool operator==(const Statement&) const = default;
    };

    // With the string mode the server starts in: backslash escapes in MariaDB's
    // '…' and "…", and in PostgreSQL's E'…' only.
    static QList<Statement> split(QStringView text, DatabaseDriver dialect);
    // With the connection's own string mode (`SQLConnection::backslashEscapes`):
    // when true, every PostgreSQL '…' reads backslash escapes; when false,
    // MariaDB's quotes read none. SQL Server and SQLite never read them.
    static QList<Statement> split(QStringView text, DatabaseDriver dialect, bool backslashEscapes);
};

} // namespace quon

// A statement moves as its bytes do, so a long list of them grows without copying each one.
Q_DECLARE_TYPEINFO(quon::SQLScript::Statement, Q_RELOCATABLE_TYPE);
