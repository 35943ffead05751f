#pragma once

#include "core/base/Error.h"

#include <QString>

namespace quon {

// Why a local folder could not be listed. Carries no user text; whoever shows
// it words it from the kind and the error number.
class ListingFailure : public Error {
public:
    enum class Kind {
        cannotOpen, // the folder cannot be opened for reading as a directory
        syscallFailed, // reading a batch of entries failed
    };

    static ListingFailure cannotOpen(QString path, int errorNumber);
    static ListingFailure syscallFailed(int errorNumber);

    Kind kind;
    QString path; // the folder, for cannotOpen
    int errorNumber; // errno

private:
    ListingFailure(Kind kind, QString path, int errorNumber);
};

} // namespace quon
