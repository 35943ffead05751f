#pragma once

#include <QByteArrayView>
#include <QString>
#include <map>

namespace quon {

// Decodes the single-byte and double-byte Windows code pages of SQL Server's
// non-Unicode columns: 1252 by its own table, the others through iconv, each
// converter opened once. Belongs to one connection: iconv converters are not
// thread-safe, and one connection decodes on one thread at a time.
class TDSCodePages {
public:
    TDSCodePages() = default;
    ~TDSCodePages();
    TDSCodePages(const TDSCodePages&) = delete;
    TDSCodePages& operator=(const TDSCodePages&) = delete;

    // Text of `bytes` in `codePage`; ISO Latin-1 when the code page is
    // unknown or the bytes do not decode in it.
    QString decode(int codePage, QByteArrayView bytes);

private:
    void* converter(int codePage);

    std::map<int, void*> m_converters; // iconv_t, or none for a code page iconv lacks
};

} // namespace quon
