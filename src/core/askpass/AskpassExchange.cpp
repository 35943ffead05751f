/*
 * Turns a request's bytes into a checked struct and an optional answer into the reply's bytes,
 * each as one JSON object.
 */
#include "core/askpass/AskpassExchange.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace quon {

std::optional<AskpassRequest> AskpassRequest::decode(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue token = object.value(u"token");
    const QJsonValue host = object.value(u"host");
    const QJsonValue prompt = object.value(u"prompt");
    const QJsonValue hint = object.value(u"hint");
    if (!token.isString() || !host.isString() || !prompt.isString())
        return std::nullopt;
    // An absent key reads as undefined, so a missing hint passes, while a number or an object
    // refuses the whole request.
    if (!hint.isString() && !hint.isNull() && !hint.isUndefined())
        return std::nullopt;
    AskpassRequest request {token.toString().toUtf8(), host.toString(), prompt.toString(), std::nullopt};
    if (hint.isString())
        request.hint = hint.toString();
    return request;
}

QByteArray encodeReply(const std::optional<QString>& answer)
{
    QJsonObject object;
    // An empty text still inserts the key: "" becomes {"answer":""}, which the asking program can
    // tell from {}, no answer.
    if (answer)
        object.insert(u"answer", *answer);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace quon
