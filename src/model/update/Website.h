#pragma once

#include <QString>
#include <QUrl>

namespace quon {

// The addresses of the product website's pages, in an interface language.
namespace Website {

enum class Page { home, doc, faq, support, privacy };

// The site's base address, ending in "/"; set when the program is built.
QUrl base();
// The page below the base, with the single query item "lang" set to `language`.
QUrl url(Page page, const QString& language);

} // namespace Website

} // namespace quon
