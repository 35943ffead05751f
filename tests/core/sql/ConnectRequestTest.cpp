#include "core/sql/ConnectRequest.h"
#include "core/sql/LoginTransport.h"
#include "core/sql/SQLError.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

using namespace quon;
using namespace Qt::Literals::StringLiterals;

namespace {

// A connected transport that counts what a driver does with it.
class CountingTransport final : public LoginTransport {
public:
    explicit CountingTransport(bool encrypted) : m_encrypted(encrypted) { }
    bool isEncrypted() const override { return m_encrypted; }
    void close() override { ++closes; }
    void send() { ++sends; }

    int closes = 0;
    int sends = 0;

private:
    bool m_encrypted;
};

// What every network driver does once its transport is up: the check, then the login.
std::optional<SQLError> logIn(const ConnectRequest& request, CountingTransport& transport)
{
    try {
        request.refuseUnaskedPlaintext(transport);
    } catch (const SQLError& error) {
        return error;
    }
    transport.send();
    return std::nullopt;
}

} // namespace

TEST(ConnectRequest, ThisComputerIsOnlyWhatNeedsNoResolver)
{
    const struct {
        QString host;
        bool local;
    } cases[] = {
        {u"localhost"_s, true},
        {u"LocalHost"_s, true},
        {u" \tlocalhost\t "_s, true},
        {u"127.0.0.1"_s, true},
        {u"127.10.20.30"_s, true},
        {u"127.255.255.255"_s, true},
        {u"::1"_s, true},
        {u"[::1]"_s, true},
        {u" [::1]\t"_s, true},
        // Forms the resolver would have to read, which could answer with any server.
        {u"127..0.0.1"_s, false},
        {u"127.1"_s, false},
        {u"127.0.0.1.5"_s, false},
        {u"127.0.0.x"_s, false},
        {u"127.0.0.256"_s, false},
        {u"127.0.0.01"_s, false},
        {u"127.0.0.1."_s, false},
        {u"127.\u0660.\u0660.\u0661"_s, false}, // Arabic-Indic digits
        {u"127.\uFF10.0.1"_s, false}, // a fullwidth zero
        {u"127.0.0.\u00B9"_s, false}, // a superscript one
        {u"127.0.0.1"_s + QChar(0) + u".evil.example", false},
        {u"127.0.0.1\n"_s, false},
        {u"0:0:0:0:0:0:0:1"_s, false},
        {u"localhost.localdomain"_s, false},
        {u"localhost."_s, false},
        {u"128.0.0.1"_s, false},
        {u"0.0.0.0"_s, false},
        {u"db.example"_s, false},
        {QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host.toStdString());
        EXPECT_EQ(ConnectRequest::isThisComputer(c.host), c.local);
    }
}

TEST(ConnectRequest, PlaintextLoginIsStoppedOnlyWhenNobodyAskedForIt)
{
    const struct {
        const char* what;
        QString host;
        TLSMode tls;
        bool encrypted;
        bool agreed;
        bool exempts;
        bool refused;
    } cases[] = {
        {"offered but not there", u"db.example"_s, TLSMode::prefer, false, false, true, true},
        {"offered and in force", u"db.example"_s, TLSMode::prefer, true, false, true, false},
        {"user agreed", u"db.example"_s, TLSMode::prefer, false, true, true, false},
        {"this computer", u"localhost"_s, TLSMode::prefer, false, false, true, false},
        {"this computer, not exempt", u"127.0.0.1"_s, TLSMode::prefer, false, false, false, true},
        {"looks local, needs a resolver", u"127..0.0.1"_s, TLSMode::prefer, false, false, true, true},
        {"off", u"db.example"_s, TLSMode::disable, false, false, true, false},
        {"required", u"db.example"_s, TLSMode::require, false, false, true, false},
        {"verified", u"db.example"_s, TLSMode::verify, false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConnectRequest request(c.host, 3306, u"ann"_s, u"secret"_s, std::nullopt, c.tls, 15);
        request.allowsUnencrypted = c.agreed;
        request.exemptsThisMac = c.exempts;
        CountingTransport transport(c.encrypted);
        const std::optional<SQLError> error = logIn(request, transport);
        EXPECT_EQ(error, c.refused ? std::optional(SQLError::notEncrypted(c.host)) : std::nullopt);
        EXPECT_EQ(transport.closes, c.refused ? 1 : 0);
        EXPECT_EQ(transport.sends, c.refused ? 0 : 1);
    }
}
