/*
 * Compares two results field by field and their rows cell by cell; std::equal with both ends also
 * treats rows or lists of different length as unequal.
 */
#include "core/sql/SQLResult.h"

#include <algorithm>

namespace quon {

namespace {

bool sameRow(const QList<SQLValue>& a, const QList<SQLValue>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

} // namespace

bool operator==(const SQLResult& a, const SQLResult& b)
{
    return a.columns == b.columns && a.affectedRows == b.affectedRows && a.truncated == b.truncated
        && a.messages == b.messages && std::equal(a.rows.begin(), a.rows.end(), b.rows.begin(), b.rows.end(), sameRow);
}

} // namespace quon
