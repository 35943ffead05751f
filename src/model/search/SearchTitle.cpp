#include "model/search/SearchTitle.h"

#include <QCoreApplication>

namespace quon {

QString searchTitle(const SearchResults& results, qsizetype found)
{
    const QString summary = results.query.summary();
    const QString root = results.root.display();
    if (results.running)
        //: Header of a running search: %1 what is searched for, %2 the folder, %3 the number found so far.
        return QCoreApplication::translate("SearchTitle", "%1 in %2 — %3 found, searching…")
            .arg(summary, root, QString::number(found));
    //: Header of a finished search: %1 what was searched for, %2 the folder, %3 the number found.
    return QCoreApplication::translate("SearchTitle", "%1 in %2 — %3 found").arg(summary, root, QString::number(found));
}

} // namespace quon
