#pragma once

#include "core/sql/SQLError.h"

#include <ostream>

namespace quon {

// Lets test failures show an SQLError's kind and text instead of its bytes.
inline void PrintTo(const SQLError& error, std::ostream* out)
{
    *out << "SQLError(" << int(error.kind()) << ", " << error.description().toStdString()
         << (error.unverified() ? ", unverified)" : ")");
}

} // namespace quon
