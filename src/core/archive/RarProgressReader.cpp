/*
 * Cuts rar's console text into pieces at line ends, carriage returns and backspaces, and sums up
 * the percentages and added names of one feed in an Update.
 */
#include "core/archive/RarArchiver.h"

namespace quon {

namespace {

// "45%": a whole number from 0 to 100 before the sign.
std::optional<int> percentage(const QString& piece)
{
    if (!piece.endsWith(u'%') || piece.size() < 2)
        return std::nullopt;
    bool number = false;
    const int value = piece.chopped(1).toInt(&number);
    if (!number || value < 0 || value > 100)
        return std::nullopt;
    return value;
}

} // namespace

RarArchiver::ProgressReader::Update RarArchiver::ProgressReader::feed(const QString& text)
{
    static const QLatin1String adding("Adding ");
    static const QLatin1String ok(" OK");
    m_pending += text;
    Update update;
    qsizetype start = 0;
    for (qsizetype i = 0; i < m_pending.size(); ++i) {
        const QChar c = m_pending.at(i);
        // A percentage counts only once the character after it arrives: "45%" waits until the
        // backspace that starts its redraw.
        if (c != u'\n' && c != u'\b' && c != u'\r')
            continue;
        const QString piece = m_pending.mid(start, i - start).trimmed();
        start = i + 1;
        if (const std::optional<int> percent = percentage(piece)) {
            update.percent = percent;
            continue;
        }
        if (!piece.startsWith(adding))
            continue;
        QString name = piece.mid(adding.size()).trimmed();
        if (name.endsWith(ok))
            name = name.chopped(ok.size()).trimmed();
        if (!name.isEmpty()) {
            update.item = name;
            ++update.items;
        }
    }
    // The unfinished tail is kept for the next call: "Adding a.t" followed by "xt OK" and a line
    // end gives one item, a.txt.
    m_pending.remove(0, start);
    return update;
}

} // namespace quon
