/*
 * Shrinks the texts of a one-line bar until their summed font widths and the gaps between them
 * fit. fitted starts from each part's longest form and works from the last part back to the first,
 * measuring the whole line again after each change. Only when a part's forms run out does
 * elidedAtWord cut it.
 */
#include "model/window/StatusLineFit.h"

namespace quon::StatusLineFit {

namespace {

const QString ellipsis = QStringLiteral("…");

// The width the shown parts take together, with the spacing between them.
int totalWidth(const QStringList& texts, const QFontMetrics& metrics, int spacing)
{
    int total = 0;
    int shown = 0;
    for (const QString& text : texts) {
        if (text.isEmpty())
            continue;
        total += metrics.horizontalAdvance(text);
        ++shown;
    }
    return total + spacing * std::max(shown - 1, 0);
}

} // namespace

QString elidedAtWord(const QString& text, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const qsizetype firstBreak = text.indexOf(u' ');
    for (qsizetype cut = text.lastIndexOf(u' '); cut > firstBreak; cut = text.lastIndexOf(u' ', cut - 1)) {
        QString start = text.left(cut);
        // No separator or opening parenthesis just before the ellipsis.
        while (!start.isEmpty() && QStringView(u" ,(·").contains(start.back()))
            start.chop(1);
        const QString candidate = start + ellipsis;
        // Chopping can leave one word: "main · 3 files" cut after the dot becomes "main", which is
        // refused here.
        if (start.contains(u' ') && metrics.horizontalAdvance(candidate) <= width)
            return candidate;
    }
    return {};
}

QStringList fitted(const QList<QStringList>& parts, const QFontMetrics& metrics, int width, int spacing)
{
    QStringList texts;
    for (const QStringList& forms : parts)
        texts << forms.value(0);
    for (qsizetype i = texts.size() - 1; i >= 0; --i) {
        const QStringList& forms = parts.at(i);
        for (qsizetype form = 1; form < forms.size() && totalWidth(texts, metrics, spacing) > width; ++form)
            texts[i] = forms.at(form);
        const int excess = totalWidth(texts, metrics, spacing) - width;
        if (excess <= 0)
            break;
        // The part may keep its own width less the excess. A negative result empties it, which
        // also frees one spacing, and the loop goes on to the next more important part.
        if (!texts.at(i).isEmpty())
            texts[i] = elidedAtWord(texts.at(i), metrics, metrics.horizontalAdvance(texts.at(i)) - excess);
    }
    return texts;
}

} // namespace quon::StatusLineFit
