/*
 * Checks when a login, or the password itself, may go over a connection that is not encrypted or
 * whose peer was not checked. Each table row sets up a ConnectRequest and a CountingTransport with
 * fixed answers; the request then lets the transport pass or closes it and throws.
 * refuseUnaskedPlaintext() guards the login as a whole, while refuseUnprotectedPassword() also
 * looks at whether the peer was verified. Both can be passed by the user's consent, which the
 * transport remembers, and both can exempt hosts on this computer, whose accepted spellings the
 * first test pins down.
 */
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
    explicit CountingTransport(bool encrypted, bool verified = false) : m_encrypted(encrypted), m_verified(verified) { }
    bool isEncrypted() const override { return m_encrypted; }
    bool isVerified() const override { return m_verified; }
    // Closing only counts, so the tests can still read the counters and reliedOnConsent() after a
    // refusal.
    void close() override { ++closes; }
    void send() { ++sends; }

    int closes = 0;
    int sends = 0;

private:
    bool m_encrypted;
    bool m_verified;
};

// What every network driver does once its transport is up: the check, then the login.
std::optional<SQLError> logIn(const ConnectRequest& request, CountingTransport& transport)
{
    // The check has to come before send(): its exception skips the sending, so a refused login
    // leaves `sends` at 0. Nothing here closes the transport, so the one close the tests expect
    // after a refusal comes from the request's own check.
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
    // Only `prefer` can be refused here, and only when the transport is not encrypted, the user
    // has not agreed and the host is not exempt. `disable` passes because plaintext was chosen;
    // `require` and `verify` pass because this check does not deal with them, even when the
    // transport is plain.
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
        // The exemption alone lets nothing through: db.example has it set in the first row and is
        // refused, since the host must also be this computer.
        request.exemptsThisMac = c.exempts;
        CountingTransport transport(c.encrypted);
        const std::optional<SQLError> error = logIn(request, transport);
        EXPECT_EQ(error, c.refused ? std::optional(SQLError::notEncrypted(c.host)) : std::nullopt);
        EXPECT_EQ(transport.closes, c.refused ? 1 : 0);
        EXPECT_EQ(transport.sends, c.refused ? 0 : 1);
        // Consent is noted only where the login depended on it. In this table that is the "user
        // agreed" row alone.
        EXPECT_EQ(transport.reliedOnConsent(), c.agreed && !c.encrypted && c.tls == TLSMode::prefer);
    }
}

TEST(ConnectRequest, PasswordGoesOnlyToACheckedPeerUnlessTheUserAgreed)
{
    // The two `sent` outcomes differ in whether the user's consent was needed, the two refusals in
    // the error they give.
    enum Outcome { sent, sentOnConsent, refusedPlain, refusedUnverified };
    // Encryption alone is not enough here: with `require` in force but the peer unchecked, the
    // password is held back unless the user agreed or the host is exempt. With `disable`, or on
    // this computer, it goes out without needing consent, so an agreement given as well still
    // counts as `sent`. The last row repeats "this computer" with the exemption off, which turns
    // `sent` into refusedUnverified.
    const struct {
        const char* what;
        TLSMode tls;
        bool encrypted;
        bool verified;
        QString host;
        bool exempts;
        bool agreed;
        Outcome outcome;
    } cases[] = {
        {"verified", TLSMode::verify, true, true, u"db.example"_s, true, false, sent},
        {"required, unchecked", TLSMode::require, true, false, u"db.example"_s, true, false, refusedUnverified},
        {"required, unchecked, agreed", TLSMode::require, true, false, u"db.example"_s, true, true, sentOnConsent},
        {"offered, unchecked", TLSMode::prefer, true, false, u"db.example"_s, true, false, refusedUnverified},
        {"offered, none", TLSMode::prefer, false, false, u"db.example"_s, true, false, refusedPlain},
        {"offered, none, agreed", TLSMode::prefer, false, false, u"db.example"_s, true, true, sentOnConsent},
        {"off by choice", TLSMode::disable, false, false, u"db.example"_s, true, false, sent},
        {"off by choice, agreed too", TLSMode::disable, false, false, u"db.example"_s, true, true, sent},
        {"this computer", TLSMode::require, true, false, u"127.0.0.1"_s, true, false, sent},
        {"this computer, agreed too", TLSMode::require, true, false, u"localhost"_s, true, true, sent},
        {"this computer played remote", TLSMode::require, true, false, u"127.0.0.1"_s, false, false, refusedUnverified},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConnectRequest request(c.host, 5432, u"ann"_s, u"secret"_s, std::nullopt, c.tls, 15);
        request.allowsUnencrypted = c.agreed;
        request.exemptsThisMac = c.exempts;
        CountingTransport transport(c.encrypted, c.verified);
        // Stays false when the call throws, since the assignment is then skipped; the comparison
        // with sentOnConsent thus holds for refusals too.
        bool onConsent = false;
        std::optional<SQLError> error;
        try {
            onConsent = request.refuseUnprotectedPassword(transport);
        } catch (const SQLError& thrown) {
            error = thrown;
        }
        const bool refused = c.outcome == refusedPlain || c.outcome == refusedUnverified;
        // The second argument separates an unchecked peer from a plain connection, so a refusal
        // for the wrong reason fails the test.
        EXPECT_EQ(error,
            refused ? std::optional(SQLError::notEncrypted(c.host, c.outcome == refusedUnverified)) : std::nullopt);
        EXPECT_EQ(onConsent, c.outcome == sentOnConsent);
        EXPECT_EQ(transport.reliedOnConsent(), c.outcome == sentOnConsent) << "the connection remembers it";
        EXPECT_EQ(transport.closes, refused ? 1 : 0);
    }
    // Only the start of the message is compared, which leaves the rest of its wording free to
    // change.
    EXPECT_TRUE(SQLError::notEncrypted(u"db.example"_s, true)
                    .description()
                    .startsWith(u"db.example asks for the password itself, but its certificate was not checked"_s));
}
