#include "model/about/Notices.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>

namespace quon::Notices {

namespace {

constexpr qsizetype shortestRule = 20;

// Only one character repeated: a combining mark after it would make another
// user-perceived character, and is no such repetition either.
bool isRule(const QString& line, QChar repeated)
{
    if (line.size() < shortestRule)
        return false;
    return std::all_of(line.begin(), line.end(), [repeated](QChar c) { return c == repeated; });
}

bool isEqualsRule(const QString& line)
{
    return isRule(line, u'=');
}

QString trimmedOfBlanks(const QString& line)
{
    qsizetype start = 0;
    qsizetype end = line.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(line.at(start)))
        ++start;
    while (end > start && blank(line.at(end - 1)))
        --end;
    return line.mid(start, end - start);
}

// The reading state, one line at a time.
class Reader {
public:
    explicit Reader(const QString& text) : m_lines(text.split(u'\n')) { }

    QList<Paragraph> read()
    {
        m_out.append({Kind::title, m_lines.first()});
        qsizetype at = 1;
        while (at < m_lines.size() && !isEqualsRule(m_lines.at(at)))
            m_out.append({Kind::introduction, m_lines.at(at++)});
        while (at < m_lines.size())
            at = component(at);
        return std::move(m_out);
    }

private:
    // From the equals rule at `rule` to the next component's rule or the end.
    qsizetype component(qsizetype rule)
    {
        qsizetype at = rule + 1;
        if (at >= m_lines.size())
            return at;
        m_out.append({Kind::heading, m_lines.at(at++)});
        QStringList details;
        while (at < m_lines.size() && !isEqualsRule(m_lines.at(at)))
            details.append(trimmedOfBlanks(m_lines.at(at++)));
        m_out.append({Kind::details, details.join(u' ')});
        ++at; // the closing rule
        while (at < m_lines.size()) {
            const QString& line = m_lines.at(at);
            if (isEqualsRule(line))
                return at;
            if (isRule(line, u'-')) {
                at = preformatted(at + 1);
                continue;
            }
            if (line.startsWith(u"    "))
                m_out.append({Kind::indented, trimmedOfBlanks(line)});
            else if (!line.isEmpty())
                m_out.append({Kind::plain, line});
            ++at;
        }
        return at;
    }

    // The block from `first` up to the next equals rule; returns where it ended.
    qsizetype preformatted(qsizetype first)
    {
        qsizetype end = first;
        while (end < m_lines.size() && !isEqualsRule(m_lines.at(end)))
            ++end;
        qsizetype from = first;
        qsizetype to = end;
        while (from < to && m_lines.at(from).isEmpty())
            ++from;
        while (to > from && m_lines.at(to - 1).isEmpty())
            --to;
        m_out.append({Kind::preformatted, m_lines.mid(from, to - from).join(u'\n')});
        return end;
    }

    QStringList m_lines;
    QList<Paragraph> m_out;
};

} // namespace

QList<Paragraph> paragraphs(const QString& text)
{
    return Reader(text).read();
}

QString fallback()
{
    //: Shown in the Acknowledgements window when the program holds no acknowledgements.
    return QCoreApplication::translate(
        "Notices", "The acknowledgements are written into the program when it is built.");
}

QString contents()
{
    return contents(QStringLiteral(":/notices/Acknowledgements.txt"));
}

QString contents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fallback();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(file.readAll());
    return utf8.hasError() ? fallback() : text;
}

} // namespace quon::Notices
