/*
 * Turns a standing rule and one clash into overwrite or skip, with skip as the outcome whenever
 * the rule gives no ground to replace.
 */
#include "core/ops/OverwriteRule.h"

namespace quon {

OverwriteDecision decision(OverwriteRule rule, const Conflict& conflict)
{
    if (!conflict.canOverwrite())
        return OverwriteDecision::skip;
    switch (rule) {
    case OverwriteRule::overwriteAll:
        return OverwriteDecision::overwrite;
    case OverwriteRule::skipAll:
        return OverwriteDecision::skip;
    case OverwriteRule::overwriteOlder:
        // Strictly older: a target at 10:00 gives way to a source at 10:01, but equal times skip.
        return conflict.target.modified < conflict.source.modified ? OverwriteDecision::overwrite
                                                                   : OverwriteDecision::skip;
    case OverwriteRule::overwriteIfSizeDiffers:
        return conflict.target.size != conflict.source.size ? OverwriteDecision::overwrite : OverwriteDecision::skip;
    }
    return OverwriteDecision::skip;
}

} // namespace quon
