#pragma once

#include <QMap>
#include <QMutex>
#include <QString>

namespace quon {

// The preview's choice of how a file shows: here, the grammar table that the
// settings store publishes and the preview reads off the main thread.
class PreviewChoice {
public:
    // The grammar per extension when the user has chosen none.
    static QMap<QString, QString> defaultGrammars();

    // A user-typed extension made canonical: trimmed, lower-cased, one leading "*"
    // and then every leading "." dropped (may be empty).
    static QString normalizedExtension(const QString& text);

    // The one shared grammar table: extension to grammar name, behind its lock.
    class Grammars {
    public:
        static Grammars& current();
        void replace(const QMap<QString, QString>& table);
        QMap<QString, QString> table() const;

    private:
        mutable QMutex m_lock;
        QMap<QString, QString> m_table;
    };
};

} // namespace quon
