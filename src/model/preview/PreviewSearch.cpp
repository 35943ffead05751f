#include "model/preview/PreviewSearch.h"

#include <QLocale>

namespace quon {

template<typename T> void PreviewSearch::assign(T& field, const T& value, void (PreviewSearch::*signal)())
{
    if (field == value)
        return;
    field = value;
    emit(this->*signal)();
}

void PreviewSearch::setVisible(bool visible)
{
    assign(m_visible, visible, &PreviewSearch::requestChanged);
}

void PreviewSearch::setQuery(const QString& query)
{
    assign(m_query, query, &PreviewSearch::requestChanged);
}

void PreviewSearch::setCaseSensitive(bool on)
{
    assign(m_caseSensitive, on, &PreviewSearch::requestChanged);
}

void PreviewSearch::setWholeWord(bool on)
{
    assign(m_wholeWord, on, &PreviewSearch::requestChanged);
}

void PreviewSearch::setRegex(bool on)
{
    assign(m_regex, on, &PreviewSearch::requestChanged);
}

void PreviewSearch::next()
{
    assign(m_step, Step {m_step.count + 1, true}, &PreviewSearch::requestChanged);
}

void PreviewSearch::previous()
{
    assign(m_step, Step {m_step.count + 1, false}, &PreviewSearch::requestChanged);
}

void PreviewSearch::open()
{
    setVisible(true);
    ++m_focusRequest;
    emit focusRequested();
}

std::optional<TextSearch> PreviewSearch::options() const
{
    if (!m_visible || m_query.isEmpty())
        return std::nullopt;
    return TextSearch {m_query, m_caseSensitive, m_wholeWord, m_regex};
}

void PreviewSearch::report(int count, std::optional<int> current, bool capped, const std::optional<QString>& error)
{
    assign(m_count, count, &PreviewSearch::resultChanged);
    assign(m_current, current, &PreviewSearch::resultChanged);
    assign(m_capped, capped, &PreviewSearch::resultChanged);
    assign(m_error, error, &PreviewSearch::resultChanged);
}

QString PreviewSearch::status() const
{
    if (m_error)
        return *m_error;
    if (!options())
        return {};
    if (m_count < 1)
        //: Find bar of the preview
        return tr("No results");
    const QLocale locale;
    const QString total = locale.toString(m_count) + (m_capped ? QStringLiteral("+") : QString());
    if (!m_current)
        //: Find bar: number of matches. %1 is the number, with "+" after it when there are more.
        return m_count == 1 ? tr("%1 match").arg(total) : /*: Find bar: number of matches, more than one; %1 is the
                                                             number, with "+" after it when there are more. */
            tr("%1 matches").arg(total);
    //: Find bar: the match shown of all of them. %1 is its place, %2 the number of matches.
    return tr("%1 of %2").arg(locale.toString(*m_current), total);
}

} // namespace quon
