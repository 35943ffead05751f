#pragma once

#include <QList>
#include <QString>

namespace quon {

// The acknowledgements text built into the program, and its reading as paragraphs:
// a title line, an introduction, then per component an "=" rule, the name, lines of
// details, a second rule and the component's text, in which a "-" rule starts a
// preformatted licence text running to the next component. A rule is a line of at
// least 20 of the same character and nothing else.
namespace Notices {

enum class Kind { title, introduction, heading, details, preformatted, indented, plain };

struct Paragraph {
    Kind kind;
    QString text;
    bool operator==(const Paragraph&) const = default;
};

// The text, one line feed between lines; reads in one pass, front to back.
QList<Paragraph> paragraphs(const QString& text);

// The built-in notices; the fallback text when they are missing or not UTF-8.
QString contents();
// The same for the file at `path` (the tests' files).
QString contents(const QString& path);
QString fallback();

} // namespace Notices

} // namespace quon
