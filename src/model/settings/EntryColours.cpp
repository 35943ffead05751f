/*
 * Picks the theme colour for a list row or its git badge. A git mark, when there is one, takes
 * precedence over the kind of entry, and its code letter selects the colour.
 */
#include "model/settings/EntryColours.h"

#include "model/settings/Theme.h"

namespace quon {

namespace {

const ThemeColor& change(QChar code)
{
    switch (code.unicode()) {
    case '?':
    case 'A':
    case 'C':
        return Theme::gitAdded();
    case 'D':
    case 'U':
        return Theme::gitDeleted();
    case 'R':
        return Theme::gitRenamed();
    // Any code not listed counts as modified.
    default:
        return Theme::gitModified();
    }
}

} // namespace

// The order decides: a hidden directory gets the directory colour, a hidden symlink the symlink
// colour.
const ThemeColor& EntryColours::of(const FileEntry& entry)
{
    if (entry.isDirectory())
        return Theme::directory();
    if (entry.isSymlink)
        return Theme::symlink();
    if (entry.isHidden)
        return Theme::hidden();
    return Theme::listText();
}

const ThemeColor& EntryColours::of(const FileEntry& entry, const std::optional<GitMark>& mark)
{
    if (!mark)
        return of(entry);
    // A directory with changes inside keeps its own colour; its badge shows modified.
    if (mark->kind == GitMark::Kind::containsChanges)
        return entry.isDirectory() ? Theme::directory() : Theme::gitModified();
    return change(mark->code);
}

const ThemeColor& EntryColours::of(const GitMark& mark)
{
    return mark.kind == GitMark::Kind::containsChanges ? Theme::gitModified() : change(mark.code);
}

} // namespace quon
