/*
 * Couples the kind of answer with a rule that matters only for `always`; an answer built by
 * default aborts.
 */
#pragma once

#include "core/ops/OverwriteRule.h"

namespace quon {

// The user's answer to one overwrite question.
struct OverwriteAnswer {
    enum class Kind { always, overwrite, skip, abort };

    Kind kind = Kind::abort;
    OverwriteRule rule = OverwriteRule::skipAll; // read only for `always`

    static OverwriteAnswer always(OverwriteRule rule) { return {Kind::always, rule}; }
    static OverwriteAnswer overwrite() { return {Kind::overwrite}; }
    static OverwriteAnswer skip() { return {Kind::skip}; }
    static OverwriteAnswer abort() { return {Kind::abort}; }

    // Two skip answers are equal whatever their rules hold, while always(skipAll) and
    // always(overwriteAll) differ.
    friend bool operator==(const OverwriteAnswer& a, const OverwriteAnswer& b)
    {
        return a.kind == b.kind && (a.kind != Kind::always || a.rule == b.rule);
    }
};

} // namespace quon
