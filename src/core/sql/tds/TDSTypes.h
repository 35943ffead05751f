#pragma once

#include "core/sql/SQLValue.h"
#include "core/sql/tds/TDSCodePages.h"
#include "core/sql/tds/TDSPacket.h"

#include <QString>
#include <optional>

namespace quon {

// The data types of MS-TDS, by their type byte.
enum class TDSType : quint8 {
    null = 0x1F,
    int1 = 0x30,
    bit = 0x32,
    int2 = 0x34,
    int4 = 0x38,
    datetime4 = 0x3A,
    float4 = 0x3B,
    money = 0x3C,
    datetime = 0x3D,
    float8 = 0x3E,
    money4 = 0x7A,
    int8 = 0x7F,
    guid = 0x24,
    intN = 0x26,
    bitN = 0x68,
    decimalN = 0x6A,
    numericN = 0x6C,
    floatN = 0x6D,
    moneyN = 0x6E,
    datetimeN = 0x6F,
    dateN = 0x28,
    timeN = 0x29,
    datetime2N = 0x2A,
    datetimeOffsetN = 0x2B,
    legacyChar = 0x2F,
    legacyVarchar = 0x27,
    legacyBinary = 0x2D,
    legacyVarbinary = 0x25,
    bigVarbinary = 0xA5,
    bigVarchar = 0xA7,
    bigBinary = 0xAD,
    bigChar = 0xAF,
    nvarchar = 0xE7,
    nchar = 0xEF,
    xml = 0xF1,
    udt = 0xF0,
    text = 0x23,
    image = 0x22,
    ntext = 0x63,
    variant = 0x62,
};

// The 5-byte collation of a character column.
struct TDSCollation {
    quint32 lcid = 1033;
    quint8 flags = 0; // 0x40: UTF-8
    quint8 sortID = 0;

    TDSCollation() = default;
    explicit TDSCollation(QByteArrayView bytes);
    int codePage() const;
    QString decode(QByteArrayView bytes, TDSCodePages* pages) const;

    friend bool operator==(const TDSCollation&, const TDSCollation&) = default;
};

// One column's TYPE_INFO.
struct TDSTypeInfo {
    TDSType type = TDSType::null;
    qint64 maxLength = 0;
    quint8 precision = 0;
    quint8 scale = 0;
    std::optional<TDSCollation> collation;
    std::optional<QString> udtName;
    quint32 userType = 0;

    static TDSTypeInfo read(TDSReader& reader, quint32 userType, bool inColumnMetadata);
    // Frames one value; without `decode` it is passed over and reads as NULL.
    SQLValue readValue(TDSReader& reader, bool decode, TDSCodePages* pages = nullptr) const;
    // A partially length-prefixed value: none for its NULL; empty when not kept.
    static std::optional<QByteArray> readPLP(TDSReader& reader, bool keep);
    // The value of the bytes of one non-NULL value.
    SQLValue value(QByteArrayView bytes, TDSCodePages* pages = nullptr) const;
    QString typeName() const;

    friend bool operator==(const TDSTypeInfo&, const TDSTypeInfo&) = default;
};

// The texts of the types that have no number of their own, in fixed forms
// without locale or time zone. None: the bytes do not fit the type.
namespace TDSDecode {

quint64 unsigned_(QByteArrayView bytes);
std::optional<QString> money(QByteArrayView bytes);
std::optional<QString> decimal(QByteArrayView bytes, int scale);
std::optional<QString> datetime(QByteArrayView bytes);
std::optional<QString> time(QByteArrayView bytes, int scale);
std::optional<QString> datetime2(QByteArrayView bytes, int scale);
std::optional<QString> datetimeOffset(QByteArrayView bytes, int scale);
QString guid(QByteArrayView bytes);
QString date(qint64 days);
SQLValue variant(QByteArrayView bytes, TDSCodePages* pages);

} // namespace TDSDecode

} // namespace quon
