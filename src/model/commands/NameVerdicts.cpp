/*
 * Folds names one at a time into two running answers, whether all are text and whether some name
 * is a program's, and collects sample names for the rules. add takes each verdict from shared,
 * which caches it by suffix, or straight from judged when the suffix cannot stand for the name.
 */
#include "model/commands/NameVerdicts.h"

#include "core/fs/PathText.h"
#include "model/commands/OpenWithRules.h"
#include "model/settings/FileTypeApps.h"
#include "model/settings/PreviewChoice.h"

namespace quon {

NameVerdicts::NameVerdicts(QSet<QString> textExtensions) : m_textExtensions(std::move(textExtensions)) { }

void NameVerdicts::add(const QString& name, quint32 mode)
{
    // The text extensions read the suffix, the rules and program extensions
    // the extension: where the two differ (a name starting with its only dot)
    // the name shares nothing.
    const QStringView suffix = PathText::suffix(name);
    const QStringView extension = FileTypeApps::extensionIn(name);
    // Comparing start and length asks whether both views cover the same stretch of the name, not
    // merely equal text.
    const bool sharesExtension = suffix.data() == extension.data() && suffix.size() == extension.size();
    ByExtension verdict;
    if (sharesExtension) {
        verdict = shared(suffix, name);
    } else {
        verdict = judged(name);
        m_ruleNames.append(name);
    }
    // Once false this stays false, so later names skip the by-name check; m_anyProgram latches at
    // true the same way.
    if (m_allText && !verdict.forcedText && !PreviewChoice::isTextByName(name))
        m_allText = false;
    if (!m_anyProgram && (verdict.programExtension || OpenWithRules::isExecutableByMode(name, mode)))
        m_anyProgram = true;
}

NameVerdicts::ByExtension NameVerdicts::judged(const QString& name) const
{
    return {PreviewChoice::isForcedText(name, m_textExtensions),
        OpenWithRules::binaryExtensions().contains(FileTypeApps::extension(name))};
}

NameVerdicts::ByExtension NameVerdicts::shared(QStringView suffix, const QString& name)
{
    // The flag tells an empty suffix from an m_lastSuffix not set yet; without it such a first
    // name would get the default verdict unjudged.
    if (m_hasLast && suffix == m_lastSuffix)
        return m_last;
    m_hasLast = true;
    m_lastSuffix = suffix.toString();
    const auto known = m_byExtension.constFind(m_lastSuffix);
    if (known != m_byExtension.cend()) {
        m_last = *known;
    } else {
        m_last = judged(name);
        m_byExtension.insert(m_lastSuffix, m_last);
        m_ruleNames.append(name);
    }
    return m_last;
}

} // namespace quon
