/*
 * Decodes text in Windows code pages to UTF-16. `decode` sends 1252 to its own table and gets an
 * iconv converter for any other page from `converter`, which caches it by page number; Latin-1
 * stands in when iconv cannot help.
 */
#include "core/sql/tds/TDSCodePages.h"

#include "core/sql/Windows1252.h"

#include <QByteArray>
#include <iconv.h>

namespace quon {

namespace {

const auto noConverter = reinterpret_cast<void*>(iconv_t(-1));

} // namespace

TDSCodePages::~TDSCodePages()
{
    for (const auto& [page, handle] : m_converters) {
        if (handle != noConverter)
            iconv_close(iconv_t(handle));
    }
}

void* TDSCodePages::converter(int codePage)
{
    const auto found = m_converters.find(codePage);
    if (found != m_converters.end())
        return found->second;
    const QByteArray name = "CP" + QByteArray::number(codePage);
    void* handle = reinterpret_cast<void*>(iconv_open("UTF-16LE", name.constData()));
    // A failed open is remembered too, so an unknown page is not tried again for each value.
    m_converters.emplace(codePage, handle);
    return handle;
}

QString TDSCodePages::decode(int codePage, QByteArrayView bytes)
{
    if (codePage == 1252)
        return Windows1252::decode(bytes);
    void* handle = converter(codePage);
    if (handle == noConverter || bytes.isEmpty())
        return QString::fromLatin1(bytes);
    // A byte makes at most one UTF-16 unit in these code pages; leave room for a surrogate pair.
    QString out(bytes.size() + 2, Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = size_t(bytes.size());
    char* to = reinterpret_cast<char*>(out.data());
    size_t toLeft = size_t(out.size()) * 2;
    // Resets the converter, which is shared between calls and may hold state from an earlier
    // failed one.
    iconv(iconv_t(handle), nullptr, nullptr, nullptr, nullptr);
    const size_t result = iconv(iconv_t(handle), &in, &inLeft, &to, &toLeft);
    if (result == size_t(-1) || inLeft != 0)
        return QString::fromLatin1(bytes);
    // `toLeft` counts bytes: for 3 single-byte characters, 5 units are reserved, 4 bytes remain,
    // and 3 units are kept.
    out.resize(out.size() - qsizetype(toLeft / 2));
    return out;
}

} // namespace quon
