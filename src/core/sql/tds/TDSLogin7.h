#pragma once

#include <QByteArray>
#include <QString>

namespace quon {

// The LOGIN7 record: who logs in, with SQL Server authentication, asking for TDS 7.4.
struct TDSLogin7 {
    // MS-TDS's limit for each name and the password, in UTF-16 units.
    static constexpr int fieldLimit = 128;

    QString hostName;
    QString userName;
    QString password;
    QString appName;
    QString serverName;
    QString language;
    QString database;
    quint32 packetSize = 4096;
    quint32 clientPID = 0;
    quint32 clientLCID = 0x0409;
    qint32 timeZoneMinutes = 0;

    // The record; a name or password over the limit throws `unsupported`
    // before anything is sent, as a longer field would move every later one.
    QByteArray encode() const;
    // The password as LOGIN7 carries it: an encoding, not a protection.
    static QByteArray obfuscate(QStringView password);
    // This computer's name up to its first dot.
    static QString localHostName();
    // This moment's offset of the local time zone from GMT, in minutes.
    static qint32 localTimeZoneMinutes();
};

} // namespace quon
