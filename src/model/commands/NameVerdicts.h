#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace quon {

// Many files judged by their names and modes alone, as the row menu judges
// thousands of marked rows: what the extension alone decides is worked out
// once per distinct extension, the rest per name and only while it can still
// change the outcome.
class NameVerdicts {
public:
    explicit NameVerdicts(QSet<QString> textExtensions);

    void add(const QString& name, quint32 mode);

    // Every name added would show as text in the preview.
    bool allText() const { return m_allText; }
    // Some name added is a program's, judged as OpenWithRules judges an item it does not read.
    bool anyProgram() const { return m_anyProgram; }
    // The first name and one name per further extension: the rules offer for
    // these what they offer for all the names added.
    const QStringList& ruleNames() const { return m_ruleNames; }

private:
    struct ByExtension {
        bool forcedText = false;
        bool programExtension = false;
    };
    ByExtension judged(const QString& name) const;
    // The verdicts for names whose extension is `suffix`, judged on the first.
    ByExtension shared(QStringView suffix, const QString& name);

    QSet<QString> m_textExtensions;
    QHash<QString, ByExtension> m_byExtension;
    // Neighbouring rows mostly share their extension.
    bool m_hasLast = false;
    QString m_lastSuffix;
    ByExtension m_last;
    bool m_allText = true;
    bool m_anyProgram = false;
    QStringList m_ruleNames;
};

} // namespace quon
