/*
 * Compiles a language's highlight and injection queries, joins them when both compiled, and keeps
 * the result for the life of the process in a map behind one mutex.
 */
#include "syntax/Queries.h"

#include "syntax/GrammarRegistry.h"

#include <QHash>
#include <mutex>

namespace quon {

Queries Queries::compile(const QString& language, const TSLanguage* grammar)
{
    Queries queries;
    // Both calls append to one error list, so the budget of 16 spans the two: after 10 errors in
    // the highlights, the sixth in the injections ends that query.
    queries.highlights = Query::compile(language, grammar, QStringLiteral("highlights"), queries.errors);
    queries.injections = Query::compile(language, grammar, QStringLiteral("injections"), queries.errors);
    if (queries.highlights && queries.injections)
        queries.combined = Query::combine(grammar, *queries.highlights, *queries.injections);
    return queries;
}

std::shared_ptr<const Queries> Queries::forLanguage(const QString& language)
{
    static std::mutex lock;
    static QHash<QString, std::shared_ptr<const Queries>> cache;
    const std::scoped_lock locked(lock);
    const auto found = cache.constFind(language);
    if (found != cache.cend())
        return *found;
    std::shared_ptr<const Queries> queries;
    if (const TSLanguage* grammar = quon_grammar(language.toStdString()))
        queries = std::make_shared<const Queries>(compile(language, grammar));
    // A null result is stored too, so a name without a grammar costs one registry lookup.
    cache.insert(language, queries);
    return queries;
}

} // namespace quon
