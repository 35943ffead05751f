/*
 * Finds the grammar and query texts for a language name, loading each grammar from its shared
 * library on first use. quon_grammar maps the name to a row and the row to a module slot, which is
 * filled once, by load, from the folder grammarFolder names. Failures end as a logged warning and
 * a null grammar. quon_query reads the same rows but needs no module, so it can answer for a
 * language whose grammar is unavailable.
 */
#include "syntax/GrammarRegistry.h"

#include "syntax/GrammarTable.h"
#include "syntax/TreeSitterMemory.h"

#include <QStringBuilder>
#include <QtGlobal>
#include <algorithm>
#include <climits>
#include <dlfcn.h>
#include <mutex>
#include <tree_sitter/api.h>
#include <unistd.h>

namespace {

using quon::GrammarModule;
using quon::LanguageRow;

struct LoadedModule {
    std::once_flag once;
    const TSLanguage* language = nullptr;
};

// Modules are never unloaded: languages and trees made from them may live anywhere.
LoadedModule& loaded(int module)
{
    // The array is allocated and never freed, so no destructor runs at exit while other threads
    // may still use a slot. The index isn't checked here: callers rule out negative values first.
    static LoadedModule* const modules = new LoadedModule[quon::grammarModuleCount];
    return modules[module];
}

const LanguageRow* rowNamed(std::string_view name)
{
    for (const LanguageRow& row : quon::languages) {
        if (name == row.name)
            return &row;
    }
    return nullptr;
}

// The reason is an owned copy, so it stays valid through dlclose. The null result lets load return
// this call directly.
const TSLanguage* failed(const QByteArray& path, void* handle, const QByteArray& reason)
{
    qWarning("Grammar module %s not used, the language shows as plain text: %s", path.constData(), reason.constData());
    if (handle)
        dlclose(handle);
    return nullptr;
}

// `relative` from the folder of the running program, resolved through its links, so that
// an installed or moved program finds what lies beside it.
QByteArray besideProgram(QByteArray relative)
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    // readlink adds no terminating zero, so the length sets the end. For "/opt/app/bin/prog",
    // "../lib/x" gives "/opt/app/lib/x"; if the link can't be read, folders count from the root.
    QByteArray folder = length > 0 ? QByteArray(buffer, length) : QByteArray("/");
    folder.truncate(std::max<qsizetype>(folder.lastIndexOf('/'), 0));
    while (relative.startsWith("../")) {
        relative.remove(0, 3);
        folder.truncate(std::max<qsizetype>(folder.lastIndexOf('/'), 0));
    }
    return folder + '/' + relative;
}

const TSLanguage* load(const GrammarModule& module)
{
    const QByteArray path = quon::grammarFolder() + '/' + module.file;
    // RTLD_NOW makes an unresolved symbol fail here rather than during a parse, and RTLD_LOCAL
    // keeps one module's symbols from resolving another's.
    void* handle = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return failed(path, nullptr, dlerror());
    using Entry = const TSLanguage* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(handle, module.symbol));
    if (!entry)
        return failed(path, handle, "no function " + QByteArray(module.symbol));
    const TSLanguage* language = entry();
    // A null language counts as version 0, so the range check below rejects it too.
    const uint32_t abi = language ? ts_language_abi_version(language) : 0;
    if (abi < TREE_SITTER_MIN_COMPATIBLE_LANGUAGE_VERSION || abi > TREE_SITTER_LANGUAGE_VERSION)
        return failed(path, handle,
            "ABI version " + QByteArray::number(abi) + " is outside "
                + QByteArray::number(TREE_SITTER_MIN_COMPATIBLE_LANGUAGE_VERSION) + " to "
                + QByteArray::number(TREE_SITTER_LANGUAGE_VERSION));
    return language;
}

} // namespace

const TSLanguage* quon_grammar(std::string_view name)
{
    // Every parse starts from a grammar: counting is in place before the first one.
    quon::TreeSitterMemory::count();
    const LanguageRow* row = rowNamed(name);
    if (!row || row->module < 0)
        return nullptr;
    LoadedModule& slot = loaded(row->module);
    // Concurrent callers wait for the first load. A failed load also completes the flag, so null
    // stays the answer for the rest of the run and the warning isn't repeated.
    std::call_once(slot.once, [&] { slot.language = load(quon::grammarModules[row->module]); });
    return slot.language;
}

const char* quon_query(std::string_view name, std::string_view kind)
{
    const LanguageRow* row = rowNamed(name);
    if (!row)
        return nullptr;
    if (kind == "highlights")
        return row->highlights;
    if (kind == "injections")
        return row->injections;
    return nullptr;
}

namespace quon {

QByteArray grammarFolder()
{
    // A relative folder would make dlopen read from the working folder.
    const QByteArray chosen = qgetenv("QUON_GRAMMAR_DIR");
    // The variable is read on each call, but a change has no effect on modules already attempted.
    if (chosen.startsWith('/'))
        return chosen;
    static const QByteArray beside = besideProgram(QUON_GRAMMAR_RELATIVE_PATH);
    return beside;
}

} // namespace quon
