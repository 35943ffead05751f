#include "model/settingswindow/PresetValues.h"

#include "core/convert/ImagePreset.h"

#include <algorithm>

namespace quon {

namespace {

bool control(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

} // namespace

QString PresetValues::nameProblem(const QString& name)
{
    if (std::ranges::any_of(name, control))
        //: Error under a preset's name field
        return tr("A name is one line: no tabs or line breaks.");
    if (name.size() > longestName)
        //: Error under a preset's name field; %1 is the limit
        return tr("A name has at most %1 characters.").arg(longestName);
    return {};
}

QString PresetValues::suffixProblem(const QString& suffix)
{
    if (suffix.contains(u'/'))
        //: Error under a preset's name suffix field
        return tr("A suffix is part of a file name: no “/”.");
    if (std::ranges::any_of(suffix, control))
        //: Error under a preset's name suffix field
        return tr("A suffix holds no tabs, line breaks or other control characters.");
    if (suffix.size() > longestSuffix)
        //: Error under a preset's name suffix field; %1 is the limit
        return tr("A suffix has at most %1 characters.").arg(longestSuffix);
    return {};
}

PresetValues::Entry<qint64> PresetValues::dpi(const QString& text, const QLocale& locale)
{
    QLocale reading = locale;
    reading.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const qint64 value = reading.toLongLong(text, &ok);
    if (!ok)
        //: Error under a preset's resolution field
        return {0, tr("Type a whole number of dots per inch.")};
    if (value < 1 || value > highestDpi)
        //: Error under a preset's resolution field; %1 is the highest resolution
        return {0, tr("The resolution is 1 to %1 dpi.").arg(highestDpi)};
    return {value, {}};
}

PresetValues::Entry<std::optional<qint64>> PresetValues::side(const QString& text)
{
    QString digits;
    for (QChar c : text)
        if (c.isNumber())
            digits.append(c);
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    const bool ascii = std::ranges::all_of(digits, [](QChar c) { return c >= u'0' && c <= u'9'; });
    // Numerals of another script give no number; ours too large for 64 bits are simply too large.
    if ((!ok && ascii && !digits.isEmpty()) || (ok && value > largestSide))
        //: Error under a preset's size fields; %1 is the largest side
        return {std::nullopt, tr("A side has at most %1 pixels.").arg(largestSide)};
    if (!ok || value < 1)
        return {std::nullopt, {}};
    return {value, {}};
}

QStringList PresetValues::formatChoices(const QString& current)
{
    QStringList choices = ImagePreset::formats();
    if (!choices.contains(current))
        choices.prepend(current);
    return choices;
}

QString PresetValues::formatProblem(const QString& format)
{
    const QString lower = format.toLower();
    if (ImagePreset::formats().contains(lower) || lower == u"jpeg" || lower == u"tiff")
        return {};
    //: Error under a preset's format picker; %1 is the stored format
    return tr("ImageMagick doesn't write “%1” here: pick a format from the list.").arg(format);
}

QString PresetValues::shownName(const QString& name)
{
    if (name.isEmpty())
        //: Title of a preset whose name is empty
        return tr("Untitled");
    QString line = name;
    for (QChar& c : line)
        if (control(c))
            c = u' ';
    return line;
}

} // namespace quon
