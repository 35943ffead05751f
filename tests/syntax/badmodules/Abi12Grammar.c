/* A grammar module whose language says ABI 12, older than the runtime accepts.
   The registry reads only the first field, the ABI version, before refusing it. */
#include <stdint.h>

struct OldLanguage {
    uint32_t abi_version;
};

static const struct OldLanguage language = {12};

const void* tree_sitter_regex(void)
{
    return &language;
}
