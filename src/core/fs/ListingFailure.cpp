/*
 * Builds the error for a failed folder listing, through one factory for each kind, with a message
 * made from the errno text.
 */
#include "core/fs/ListingFailure.h"

#include <cstring>

namespace quon {

// The base class is initialised before the members, so `path` is still intact for the message when
// it is moved afterwards.
ListingFailure::ListingFailure(Kind kind, QString path, int errorNumber)
    : Error((kind == Kind::cannotOpen ? QStringLiteral("cannot open folder %1: %2").arg(path)
                                      : QStringLiteral("reading folder entries failed: %1"))
                .arg(QString::fromLocal8Bit(std::strerror(errorNumber)))),
      kind(kind), path(std::move(path)), errorNumber(errorNumber)
{
}

ListingFailure ListingFailure::cannotOpen(QString path, int errorNumber)
{
    return ListingFailure(Kind::cannotOpen, std::move(path), errorNumber);
}

ListingFailure ListingFailure::syscallFailed(int errorNumber)
{
    return ListingFailure(Kind::syscallFailed, {}, errorNumber);
}

} // namespace quon
