#pragma once

#include "syntax/Query.h"

#include <memory>

namespace quon {

// A language's compiled queries, made once per process and shared by every thread.
struct Queries {
    std::shared_ptr<const Query> highlights; // null without a text that compiles
    std::shared_ptr<const Query> injections;
    QList<Query::CompileError> errors;
    // Both as one query, the highlight patterns first, when there are both: the tree
    // walk dominates a query's cost, and this way a layer is walked once.
    std::shared_ptr<const Query> combined;

    // The queries of a catalogue language, compiled on its first request; null when
    // the registry has no grammar for it. A first request holds every other one back
    // until its language has compiled, so each compiles once.
    static std::shared_ptr<const Queries> forLanguage(const QString& language);
    // Compiles without the cache, for the query report.
    static Queries compile(const QString& language, const TSLanguage* grammar);
};

} // namespace quon
