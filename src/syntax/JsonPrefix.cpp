#include "syntax/JsonPrefix.h"

#include <string>

namespace quon {
namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool endsScalar(char c)
{
    return isSpace(c) || c == '{' || c == '}' || c == '[' || c == ']' || c == ',' || c == ':' || c == '"' || c == '/';
}

// Past the string that opens at `at`, or the text's end when it never closes.
qsizetype pastString(QByteArrayView text, qsizetype at)
{
    for (++at; at < text.size(); ++at) {
        if (text[at] == '\\')
            ++at;
        else if (text[at] == '"')
            return at + 1;
    }
    return text.size();
}

// Past the comment that opens at `at`, or at `at` when none does.
qsizetype pastComment(QByteArrayView text, qsizetype at)
{
    if (at + 1 >= text.size())
        return at;
    if (text[at + 1] == '/') {
        const qsizetype end = text.indexOf('\n', at);
        return end < 0 ? text.size() : end + 1;
    }
    if (text[at + 1] == '*') {
        const qsizetype end = text.sliced(at + 2).indexOf("*/");
        return end < 0 ? text.size() : at + 2 + end + 2;
    }
    return at;
}

} // namespace

std::optional<QByteArray> jsonPrefix(QByteArrayView text, qsizetype values)
{
    std::string open; // the brackets that close the containers the cut leaves open, innermost last
    qsizetype seen = 0;
    qsizetype kept = 0; // past the last token of the values kept
    bool member = false; // the next value is a member's, counted with its key
    for (qsizetype at = 0; at < text.size();) {
        const char c = text[at];
        if (isSpace(c) || c == ',' || c == ':') {
            member = member && c != ','; // a member without a value
            ++at;
            continue;
        }
        if (c == '/') {
            const qsizetype past = pastComment(text, at);
            if (past > at) {
                at = past;
                continue;
            }
        }
        if (c == '}' || c == ']') {
            if (!open.empty())
                open.pop_back();
            member = false;
            kept = ++at;
            continue;
        }
        qsizetype past = at + 1;
        bool key = false;
        if (c == '"') {
            past = pastString(text, at);
            qsizetype next = past;
            while (next < text.size() && isSpace(text[next]))
                ++next;
            key = next < text.size() && text[next] == ':';
        } else if (c != '{' && c != '[') {
            while (past < text.size() && !endsScalar(text[past]))
                ++past;
        }
        if (!member) {
            if (seen == values) {
                QByteArray prefix = text.first(kept).toByteArray();
                const std::string closing(open.rbegin(), open.rend());
                prefix.append(closing.data(), qsizetype(closing.size()));
                return prefix;
            }
            ++seen;
        }
        member = key;
        if (c == '{' || c == '[')
            open.push_back(c == '{' ? '}' : ']');
        kept = at = past;
    }
    return std::nullopt;
}

} // namespace quon
