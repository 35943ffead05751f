#include "syntax/Catalog.h"
#include "syntax/GrammarRegistry.h"
#include "syntax/Queries.h"

#include "support/CoreApplication.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

namespace quon {
namespace {

QString patternCount(const std::shared_ptr<const Query>& query)
{
    return query ? QString::number(ts_query_pattern_count(query->query())) : QStringLiteral("none");
}

// Capture names that paint nothing after the aliases, without the ones meant so.
QStringList unstyled(const std::shared_ptr<const Query>& query)
{
    QStringList names;
    if (!query)
        return names;
    for (qsizetype id = 0; id < query->captureNames().size(); ++id) {
        const QString& name = query->captureNames()[id];
        if (!query->styles()[id] && !name.startsWith(u'_') && !names.contains(name))
            names.append(name);
    }
    return names;
}

// The query report in the build folder: per catalogue row, the patterns kept, the
// errors met (each dropping one pattern), whether injections are active, and the
// capture names that stay unstyled. Every package query compiles but one pattern.
TEST(QueryReport, EveryRowIsListedAndThePackageQueriesCompile)
{
    const QString path = QDir::cleanPath(test::coreApplication().applicationDirPath() + u"/../query-report.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    QTextStream report(&file);
    report << "Highlight and injection queries per catalogue language\n\n";
    QStringList allErrors;
    int coloured = 0;
    for (const QString& language : Catalog::allLanguages()) {
        report << language.leftJustified(20);
        const TSLanguage* grammar = quon_grammar(language.toStdString());
        if (!grammar) {
            report << "no grammar\n";
            continue;
        }
        const Queries queries = Queries::compile(language, grammar);
        coloured += queries.highlights ? 1 : 0;
        report << "highlights " << patternCount(queries.highlights) << " patterns, injections "
               << patternCount(queries.injections) << " patterns ("
               << (queries.injections && queries.injections->captureId(QStringLiteral("injection.content"))
                          ? "active"
                          : "inactive")
               << ")\n";
        for (const Query::CompileError& error : queries.errors) {
            report << "    dropped: " << error.text() << '\n';
            allErrors.append(error.text());
        }
        // A layer's walk runs both queries as one.
        if (queries.highlights && queries.injections) {
            EXPECT_TRUE(queries.combined
                && queries.combined->patternCount()
                    == queries.highlights->patternCount() + queries.injections->patternCount())
                << language.toStdString();
        }
        const QStringList names = unstyled(queries.highlights);
        if (!names.isEmpty())
            report << "    unstyled: " << names.join(u' ') << '\n';
    }
    report << '\n' << coloured << " languages have compiled highlights.\n";
    EXPECT_GT(coloured, 40);
    for (const QString& error : allErrors)
        EXPECT_TRUE(error.startsWith(u"ocaml-interface highlights")) << error.toStdString();
}

} // namespace
} // namespace quon
