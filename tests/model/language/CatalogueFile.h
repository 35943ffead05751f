#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace quon::test {

// One text of a catalogue (.ts), as the checks need it.
struct CatalogueMessage {
    QString context;
    QString source;
    QString disambiguation; // the second argument of tr()
    QString comment; // the translator comment (//: in the code)
    bool plural = false;
    bool unfinished = false;
    QStringList forms; // the translation: one, or one per plural form
};

// A catalogue as lupdate writes it.
struct CatalogueFile {
    QString language; // as in the file name: "pt_BR"
    QList<CatalogueMessage> messages;

    // Reads a catalogue; none, with the reader's complaint in `error`, when it does not parse.
    static std::optional<CatalogueFile> parse(const QByteArray& xml, QString* error = nullptr);
    QByteArray toXml() const;
};

// Compiles a catalogue as the build does (lrelease), into `qm`; true when it did.
bool compileCatalogue(const QString& ts, const QString& qm);

} // namespace quon::test
