#pragma once

#include <QString>
#include <QUrl>

namespace quon {

// The addresses of the product website's pages, in an interface language.
namespace Website {

enum class Page { home, doc, faq, support, privacy };

// The site's base address, https and ending in "/"; set when the program is built.
QUrl base();
// The page below the base, with the single query item "lang" set to `language`.
QUrl url(Page page, const QString& language);

// Tests point the site at a local server; the program never calls it. An empty
// address goes back to the built-in one.
void useBase(const QUrl& base);

} // namespace Website

} // namespace quon
