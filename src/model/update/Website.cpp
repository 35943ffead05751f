/*
 * Builds the addresses of the website's pages from one base, which is the built-in address unless
 * useBase() has set another.
 */
#include "model/update/Website.h"

#include <QUrlQuery>

#ifndef QUON_WEBSITE
#error "QUON_WEBSITE names the product website; the build defines it"
#endif

namespace quon::Website {

namespace {

QString folder(Page page)
{
    switch (page) {
    case Page::home:
        return {};
    case Page::doc:
        return QStringLiteral("doc/");
    case Page::faq:
        return QStringLiteral("faq/");
    case Page::support:
        return QStringLiteral("support/");
    case Page::privacy:
        return QStringLiteral("privacy/");
    }
    return {};
}

// Empty until useBase() is called, which base() takes as "use the built-in address".
QUrl& testBase()
{
    static QUrl address;
    return address;
}

} // namespace

QUrl base()
{
    if (!testBase().isEmpty())
        return testBase();
    return QUrl(QStringLiteral(QUON_WEBSITE));
}

void useBase(const QUrl& base)
{
    testBase() = base;
}

QUrl url(Page page, const QString& language)
{
    // The folder is appended as plain text, so the base path must end in "/": "/" and "doc/" give
    // "/doc/". setQuery() replaces any query the base has.
    QUrl address = base();
    address.setPath(address.path() + folder(page));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("lang"), language);
    address.setQuery(query);
    return address;
}

} // namespace quon::Website
