#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace quon {

// The text of an SQL script file and the encoding it was found in, and the
// bytes a text is saved as.
struct SQLScriptText {
    enum class Encoding { utf8, utf16, windows1252 };

    QString text;
    Encoding encoding = Encoding::utf8;
    bool operator==(const SQLScriptText&) const = default;

    // Guesses the encoding of a file without a declaration, first match wins:
    // a UTF-8 byte-order mark (dropped; what follows may hold replaced
    // sequences), a UTF-16 one in either order when the rest is strict UTF-16,
    // strict UTF-8, and Windows-1252, which reads any bytes. Never fails.
    static SQLScriptText decode(QByteArrayView bytes);

    struct Encoded {
        QByteArray bytes;
        Encoding encoding = Encoding::utf8; // the one the bytes are in
    };
    // `text` in `encoding` when it holds every character, with nothing
    // replaced; otherwise in UTF-8. UTF-16 is little-endian behind FF FE;
    // UTF-8 and Windows-1252 get no mark.
    static Encoded encode(QStringView text, Encoding encoding);
};

} // namespace quon
