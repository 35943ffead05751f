#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace quon {

// Base of every component's error. Each component derives one class with a
// `Kind` and its payload fields; `ErrorText` words them for the user. The
// message kept here is a developer's description, not user text.
class Error : public std::exception {
public:
    explicit Error(QString description) : m_description(std::move(description)), m_utf8(m_description.toUtf8()) { }
    const char* what() const noexcept override { return m_utf8.constData(); }
    const QString& description() const { return m_description; }

private:
    QString m_description;
    QByteArray m_utf8;
};

// Thrown when the running operation was stopped. Deliberately not a quon::Error:
// code that catches component errors must not swallow a stop by accident.
class Cancelled : public std::exception {
public:
    const char* what() const noexcept override { return "cancelled"; }
};

} // namespace quon
