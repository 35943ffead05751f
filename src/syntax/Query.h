#pragma once

#include "core/match/BoundedRegex.h"
#include "syntax/IsCancelled.h"
#include "syntax/Style.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <tree_sitter/api.h>
#include <vector>

namespace quon {

// A language's highlight or injection query, compiled against its grammar; only read
// once made, so one query serves every thread.
class Query {
public:
    struct CompileError {
        QString language;
        QString kind; // "highlights" or "injections"
        uint32_t offset = 0; // byte offset into the query text as it stood
        int type = 0; // TSQueryError

        QString text() const;
        bool operator==(const CompileError&) const = default;
    };

    // A capture's id or a literal text.
    struct Operand {
        std::optional<uint32_t> capture;
        QString text;
    };

    struct Predicate {
        enum class Kind { equal, match, anyOf, never };
        Kind kind = Kind::never;
        uint32_t capture = 0;
        bool negated = false;
        Operand operand; // equal
        std::shared_ptr<const BoundedRegex> expression; // match
        std::vector<QString> texts; // anyOf, sorted
    };

    using Properties = QHash<QString, QString>;

    // How much of a content node an injection covers.
    enum class Children { none, unnamed, all };

    struct Injection {
        QString language; // a catalogue language
        std::vector<TSRange> ranges; // bytes of the UTF-16 document
    };

    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    ~Query();

    // Compiles the registry's text of `kind` for `language`, dropping each top-level
    // pattern that fails; every error met is appended to `errors`. Null without a text,
    // at the 16th error of the language, or at an error outside any pattern.
    static std::shared_ptr<const Query> compile(
        const QString& language, const TSLanguage* grammar, const QString& kind, QList<CompileError>& errors);
    // The same for a given query text.
    static std::shared_ptr<const Query> compile(const QString& language, const TSLanguage* grammar, const QString& kind,
        QByteArray text, QList<CompileError>& errors);

    // `first`'s patterns followed by `second`'s in one query, so that one pass over a
    // tree runs both; null when the pair does not compile as one.
    static std::shared_ptr<const Query> combine(const TSLanguage* grammar, const Query& first, const Query& second);

    // The byte range [first, second) of the top-level pattern around `offset`, with the
    // captures, predicates and comments that follow it.
    static std::optional<std::pair<qsizetype, qsizetype>> patternAround(qsizetype offset, QByteArrayView text);

    // Whether the predicates of the match's pattern hold over the document.
    bool holds(const TSQueryMatch& match, QStringView units) const;

    // The embedded languages this injection query finds below `root`; empty when stopped.
    std::vector<Injection> injections(TSNode root, QStringView units, const IsCancelled& isCancelled) const;
    // The parts of `node` an injection covers.
    static std::vector<TSRange> ranges(TSNode node, Children children);

    const QString& language() const { return m_language; }
    const TSQuery* query() const { return m_query; }
    uint32_t patternCount() const { return uint32_t(m_predicates.size()); }
    const QStringList& captureNames() const { return m_captureNames; }
    const std::vector<std::optional<Style>>& styles() const { return m_styles; }
    const std::vector<std::vector<Predicate>>& predicates() const { return m_predicates; }
    const std::vector<Properties>& settings() const { return m_settings; }

    // The capture id of `name`, if the query has it.
    std::optional<uint32_t> captureId(const QString& name) const;
    // The ids of the captures "injection.content" and "injection.language", looked up once.
    std::optional<uint32_t> contentCapture() const { return m_contentCapture; }
    std::optional<uint32_t> languageCapture() const { return m_languageCapture; }

private:
    Query(QString language, TSQuery* query, QByteArray text);
    void readPattern(uint32_t pattern);

    QString m_language;
    TSQuery* m_query;
    QByteArray m_text; // what compiled, without the patterns dropped
    QStringList m_captureNames;
    std::vector<std::optional<Style>> m_styles;
    std::vector<std::vector<Predicate>> m_predicates;
    std::vector<Properties> m_settings;
    std::optional<uint32_t> m_contentCapture;
    std::optional<uint32_t> m_languageCapture;
};

// Collects the injections of an injection query's matches, one match at a time.
class InjectionFinder {
public:
    InjectionFinder(const Query& query, QStringView units);

    // False for a query without content captures, which injects nothing.
    bool findsAny() const { return m_query.contentCapture().has_value(); }

    // Takes in a match of one of the query's injection patterns whose predicates hold.
    void add(const TSQueryMatch& match);
    // Takes in what `later` found after the matches added here, as if they had been added here.
    void append(InjectionFinder&& later);
    // The injections found: the single ones in the order met, then one per combined
    // group, in the order each group was first met.
    std::vector<Query::Injection> take();

private:
    const Query& m_query;
    QStringView m_units;
    std::vector<Query::Injection> m_single;
    std::vector<Query::Injection> m_groups;
    std::map<std::pair<uint32_t, QString>, size_t> m_groupIndex;
};

// Bytes [from, to) of a document.
struct ByteRange {
    uint32_t from = 0;
    uint32_t to = UINT32_MAX;
};

// Runs a query cursor whose progress callback asks `isCancelled`.
class QueryRun {
public:
    // The run finds the matches whose root node meets `bytes`.
    QueryRun(const Query& query, TSNode node, const IsCancelled& isCancelled, ByteRange bytes = {});
    ~QueryRun();
    QueryRun(const QueryRun&) = delete;
    QueryRun& operator=(const QueryRun&) = delete;

    // The next match, false at the end or when stopped.
    bool next(TSQueryMatch& match);
    bool stopped() const;

private:
    static bool progress(TSQueryCursorState* state);

    TSQueryCursor* m_cursor;
    const IsCancelled& m_isCancelled;
    TSQueryCursorOptions m_options; // the cursor keeps a pointer to it
    bool m_stopped = false;
};

} // namespace quon
