#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <optional>

namespace quon {

// Tells a program file from a document, so that Open With never offers to
// hand a program to a browser.
class OpenWithRules {
public:
    OpenWithRules() = delete;

    // Extensions that always mark a program or a library.
    static const QSet<QString>& binaryExtensions();
    // The first bytes of an ELF, Mach-O, universal or DOS/Windows program.
    static bool isExecutableMagic(const QByteArray& bytes);
    // A local item is judged by its first bytes; a remote or archived one by
    // its execute bits and what its name says.
    static bool isExecutableBinary(const QString& name, quint32 mode, const std::optional<QString>& localPath);
    // The part of that judgement an item that is not read gets beyond its
    // extension: its execute bits and what its name says.
    static bool isExecutableByMode(const QString& name, quint32 mode);
};

} // namespace quon
