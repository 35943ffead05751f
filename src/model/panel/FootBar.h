#pragma once

#include <QString>

namespace quon {

// The bar under a panel: the quick filter, or select by mask.
struct FootBar {
    struct Mode {
        enum class Kind { filter, select };
        Kind kind = Kind::filter;
        bool adding = false; // select only: the mask adds marks, else removes them

        static Mode filter() { return {Kind::filter, false}; }
        static Mode select(bool adding) { return {Kind::select, adding}; }
        bool isFilter() const { return kind == Kind::filter; }
        bool operator==(const Mode& other) const
        {
            return kind == other.kind && (kind == Kind::filter || adding == other.adding);
        }
    };

    Mode mode;
    QString text;
    bool caseSensitive = false;
    bool wholeWord = false; // offered in filter mode
    bool regex = false;
    bool includeFolders = false; // offered in select mode
    int focusToken = 0; // bumped to ask the bar's text field for the focus

    bool operator==(const FootBar&) const = default;
};

} // namespace quon
