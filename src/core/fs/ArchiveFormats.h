#pragma once

#include <QString>
#include <QStringList>

// The file-name endings by which a file counts as an archive a panel can enter.
namespace quon::ArchiveFormats {

// Tested in this order: longer compound endings before the ones they end with.
const QStringList& suffixes();

// True when the lower-cased name ends with one of the suffixes (".zip" itself counts).
bool isArchive(const QString& name);

} // namespace quon::ArchiveFormats
