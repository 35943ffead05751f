/*
 * Reads translation catalogues into plain records, writes them back as XML and compiles them with
 * Qt's lrelease. Parsing walks the elements once, from the root through contexts to messages, and
 * each helper must leave the reader behind the element it was given. A failure anywhere makes the
 * loops end early, so the reader's error state is checked once at the end and a partial result is
 * thrown away.
 */
#include "CatalogueFile.h"

#include <QLibraryInfo>
#include <QProcess>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace quon::test {

namespace {

// Expects the reader on the start tag of a message and leaves it on the matching end tag, where
// the caller's loop goes on.
CatalogueMessage readMessage(QXmlStreamReader& xml, const QString& context)
{
    CatalogueMessage message;
    message.context = context;
    message.plural = xml.attributes().value(QLatin1String("numerus")) == u"yes";
    while (xml.readNextStartElement()) {
        if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"comment") {
            message.disambiguation = xml.readElementText();
        } else if (xml.name() == u"extracomment") {
            message.comment = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // The attributes must be taken before readElementText() moves the reader past the
            // start tag.
            message.unfinished = xml.attributes().value(QLatin1String("type")) == u"unfinished";
            if (!message.plural) {
                message.forms = {xml.readElementText()};
                // The end tag of the translation is already consumed. Going on into the loop below
                // would take the message's next elements for plural forms.
                continue;
            }
            // Empty forms are kept too, so the length of the list is the number of forms in the
            // file.
            while (xml.readNextStartElement())
                message.forms << xml.readElementText();
        } else {
            // Skips the element with all it contains; otherwise its children would be read as
            // parts of the message.
            xml.skipCurrentElement();
        }
    }
    return message;
}

} // namespace

std::optional<CatalogueFile> CatalogueFile::parse(const QByteArray& bytes, QString* error)
{
    QXmlStreamReader xml(bytes);
    CatalogueFile file;
    if (xml.readNextStartElement() && xml.name() == u"TS") {
        file.language = xml.attributes().value(QLatin1String("language")).toString();
        while (xml.readNextStartElement()) {
            if (xml.name() != u"context") {
                xml.skipCurrentElement();
                continue;
            }
            // Each message gets the name read so far, so the name has to come before the messages
            // of its context.
            QString context;
            while (xml.readNextStartElement()) {
                if (xml.name() == u"name")
                    context = xml.readElementText();
                else if (xml.name() == u"message")
                    file.messages << readMessage(xml, context);
                else
                    xml.skipCurrentElement();
            }
        }
    } else if (!xml.hasError()) {
        // Raised only when the XML itself reads well but has another root, so that a real syntax
        // error keeps its own text.
        xml.raiseError(QStringLiteral("not a catalogue"));
    }
    // On an error readNextStartElement() returns false, which ends the loops above just like a
    // proper end tag.
    if (xml.hasError()) {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return std::nullopt;
    }
    return file;
}

// Writes what compiling needs. The translator comment is left out, so reading the result back does
// not restore it.
QByteArray CatalogueFile::toXml() const
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), language);
    xml.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("en"));
    for (const CatalogueMessage& message : messages) {
        // A context per message: lrelease merges them.
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), message.context);
        xml.writeStartElement(QStringLiteral("message"));
        if (message.plural)
            xml.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
        xml.writeTextElement(QStringLiteral("source"), message.source);
        if (!message.disambiguation.isEmpty())
            xml.writeTextElement(QStringLiteral("comment"), message.disambiguation);
        xml.writeStartElement(QStringLiteral("translation"));
        if (message.unfinished)
            xml.writeAttribute(QStringLiteral("type"), QStringLiteral("unfinished"));
        if (message.plural) {
            for (const QString& form : message.forms)
                xml.writeTextElement(QStringLiteral("numerusform"), form);
        } else {
            // value(0) gives an empty string when there is no form at all.
            xml.writeCharacters(message.forms.value(0));
        }
        // Closes the translation, the message and the context, in that order.
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return bytes;
}

bool compileCatalogue(const QString& ts, const QString& qm)
{
    QProcess lrelease;
    lrelease.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    lrelease.start(QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease"),
        {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm});
    // False as well when the tool cannot start or takes over a minute. The exit code means
    // something only after a normal exit, hence the order.
    return lrelease.waitForFinished(60000) && lrelease.exitStatus() == QProcess::NormalExit && lrelease.exitCode() == 0;
}

} // namespace quon::test
