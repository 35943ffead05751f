// The navigator's questions before a login, through the real connector with
// the PostgreSQL fixture counted as a server elsewhere: a server without
// encryption under "When offered", and a certificate the check refuses under
// "Required, certificate verified".
#include "PostgresNavigator.h"
#include "core/sql/SQLConnector.h"
#include "support/PrintQString.h"
#include "support/ScriptedPeer.h"
#include "support/TrustStore.h"

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

class ServerQuestions : public PostgresNavigator {
protected:
    // The drivers, but a server on this computer is asked about as any other.
    static SQLModel::Reach farAway()
    {
        return {[](DatabaseDriver driver, const ConnectRequest& request) {
                    ConnectRequest far = request;
                    far.exemptsThisMac = false;
                    return SQLConnector::connect(driver, far);
                },
            {}};
    }
    ConnectionProfile savedAt(int port, TLSMode tls, std::optional<bool> consent = std::nullopt)
    {
        ConnectionProfile profile(
            QUuid::createUuid(), u"shop"_s, DatabaseDriver::postgres, u"127.0.0.1"_s, port, u"quon"_s, {}, tls);
        // Three states matter: nullopt means no answer is stored, true is a given consent, and a
        // dismissed question must leave nullopt and not turn it into false.
        profile.acceptsUnencrypted = consent;
        EXPECT_TRUE(store.save(profile, postgres().password()));
        return profile;
    }
    // Reads the store on every call, so it shows what was written and not the model's copy. It
    // takes the first profile, so a test that uses it should save just one.
    std::optional<ConnectionProfile> stored() { return store.profiles().value(0); }
};

TEST_F(ServerQuestions, APlainServerUnderWhenOfferedAsksAndConsentConnects)
{
    savedAt(postgres().plain().port, TLSMode::prefer);
    SQLModel model(store, farAway());
    walkInto(model, u"shop"_s);
    ASSERT_TRUE(model.unencryptedQuestion());
    // A copy, because the question is dismissed below while its id is still needed for comparison
    // with the next one.
    const UnencryptedQuestion asked = *model.unencryptedQuestion();
    EXPECT_FALSE(asked.unverified);
    EXPECT_EQ(asked.title(), u"127.0.0.1 does not offer encryption"_s);
    EXPECT_TRUE(asked.message().startsWith(u"The password for “shop” and everything you read or write there"_s));
    EXPECT_TRUE(asked.message().contains(u"this computer"_s)) << (asked.message()).toStdString();
    EXPECT_FALSE(model.errorMessage());

    model.dismissUnencryptedQuestion();
    EXPECT_EQ(stored()->acceptsUnencrypted, std::nullopt) << "Cancel stores nothing";
    walkInto(model, u"shop"_s);
    ASSERT_TRUE(model.unencryptedQuestion()) << "and the next attempt asks again";
    // Each attempt makes a question with an id of its own, so an answer can be told apart from one
    // to an earlier attempt.
    EXPECT_NE(model.unencryptedQuestion()->id, asked.id);

    // Answering both stores the consent and carries on with the login, so one call takes the model
    // from the question to the database list.
    model.connectUnencrypted(*model.unencryptedQuestion());
    settle(model);
    EXPECT_EQ(stored()->acceptsUnencrypted, true);
    EXPECT_EQ(store.password(stored()->id), postgres().password()) << "the password stays";
    ASSERT_FALSE(model.errorMessage()) << model.errorMessage()->toStdString();
    EXPECT_EQ(model.level().kind, SQLModel::Level::Kind::databases);
    model.disconnectAll();
}

// Before the answer, nothing but the SSLRequest has gone out.
TEST_F(ServerQuestions, BeforeTheAnswerAPeerGetsOnlyTheSSLRequest)
{
    ScriptedPeer peer;
    // 'N' is PostgreSQL's refusal of TLS. The peer then stays silent, so whatever the client sent
    // before the question is all that received() can hold.
    peer.answerRequest('N').stall();
    peer.listen();
    savedAt(peer.port(), TLSMode::prefer);
    SQLModel model(store, farAway());
    walkInto(model, u"shop"_s);
    ASSERT_TRUE(model.unencryptedQuestion());
    // These eight bytes are one whole SSLRequest, starting with its own length, 8. A startup
    // message with the user name would make the received data longer and fail the comparison.
    EXPECT_EQ(peer.received(), QByteArray::fromHex("0000000804d2162f"));
}

// TLS without a checked certificate, and a server that asks for the password
// itself: the question's other form, and nothing but the TLS set-up went out.
TEST_F(ServerQuestions, AClearTextPasswordToAnUncheckedServerAsksInItsOwnWords)
{
    // Built by hand because savedAt() always logs in as "quon". The login here needs "clearuser",
    // whom the server asks for the password in clear text inside TLS.
    ConnectionProfile profile(QUuid::createUuid(), u"shop"_s, DatabaseDriver::postgres, u"127.0.0.1"_s,
        postgres().tls().port, u"clearuser"_s, {}, TLSMode::prefer);
    ASSERT_TRUE(store.save(profile, postgres().password()));
    SQLModel model(store, farAway());
    walkInto(model, u"shop"_s);
    ASSERT_TRUE(model.unencryptedQuestion()) << model.errorMessage().value_or(QString()).toStdString();
    const UnencryptedQuestion asked = *model.unencryptedQuestion();
    EXPECT_TRUE(asked.unverified);
    EXPECT_EQ(asked.title(), u"The certificate of 127.0.0.1 was not checked"_s);
    EXPECT_TRUE(asked.message().startsWith(u"The password for “shop” would go to a server whose certificate was not "
                                           "checked: anyone on the network between this computer and the server"_s))
        << asked.message().toStdString();

    model.connectUnencrypted(asked);
    settle(model);
    ASSERT_FALSE(model.errorMessage()) << model.errorMessage()->toStdString();
    EXPECT_EQ(model.level().kind, SQLModel::Level::Kind::databases);
    EXPECT_EQ(stored()->acceptsUnencrypted, true) << "this login needed it, so it stays";
    model.disconnectAll();
}

TEST_F(ServerQuestions, AConsentGoesAfterAnEncryptedLoginThatDidWithoutIt)
{
    // Both cases start with a stored consent of true. Over TLS the login succeeds without using it
    // and it is erased; on the plain port the login depends on it and it stays.
    const struct Case {
        const char* what;
        int port;
        std::optional<bool> after;
    } cases[] = {
        // SCRAM over TLS needs no consent: a later downgrade must ask again.
        {"TLS", postgres().tls().port, std::nullopt},
        {"no TLS", postgres().plain().port, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ConnectionProfile profile = savedAt(c.port, TLSMode::prefer, true);
        SQLModel model(store, farAway());
        walkInto(model, u"shop"_s);
        ASSERT_FALSE(model.errorMessage()) << model.errorMessage()->toStdString();
        // The store and the model's own list are checked separately, since a consent erased in
        // only one of them would still be there for a later login.
        EXPECT_EQ(store.profiles().value(0).acceptsUnencrypted, c.after);
        EXPECT_EQ(model.profiles().value(0).acceptsUnencrypted, c.after);
        model.disconnectAll();
        // Both cases save a profile called "shop" and read the first one, so the first case's
        // profile must go before the second begins.
        store.remove(profile.id);
    }
}

TEST_F(ServerQuestions, AnUncheckedCertificateIsTrustedByItsFingerprint)
{
    const TrustStore system(false); // the test CA is unknown
    // The expected value is computed from the fixture's localhost certificate, so the test holds
    // no fixed fingerprint that would change with the certificate.
    const QString fingerprint = TestCertificates::fingerprint(TestCertificates::shared().localhost.certificate);
    savedAt(postgres().tls().port, TLSMode::verify);
    SQLModel model(store, farAway());
    walkInto(model, u"shop"_s);
    ASSERT_TRUE(model.certificateQuestion()) << (model.errorMessage().value_or(QString())).toStdString();
    const CertificateQuestion asked = *model.certificateQuestion();
    EXPECT_EQ(asked.certificate.fingerprint, fingerprint);
    EXPECT_EQ(asked.title(), u"The certificate of 127.0.0.1 could not be verified"_s);
    EXPECT_TRUE(asked.message().contains(fingerprint)) << (asked.message()).toStdString();
    EXPECT_TRUE(asked.message().contains(u"localhost"_s)) << (asked.message()).toStdString();
    // A refused certificate shows up as a question or as an error, not both.
    EXPECT_FALSE(model.errorMessage());

    model.dismissCertificateQuestion();
    EXPECT_EQ(stored()->trustedCertificate, std::nullopt) << "Cancel stores nothing";
    walkInto(model, u"shop"_s);
    ASSERT_TRUE(model.certificateQuestion());
    model.trustCertificate(*model.certificateQuestion());
    settle(model);
    EXPECT_EQ(stored()->trustedCertificate, fingerprint);
    // Trusting one certificate does not loosen the connection: the mode stays at verify, and the
    // stored fingerprint is the exception to it.
    EXPECT_EQ(stored()->tls, TLSMode::verify);
    ASSERT_FALSE(model.errorMessage()) << model.errorMessage()->toStdString();
    EXPECT_EQ(model.level().kind, SQLModel::Level::Kind::databases);

    // Another certificate than the one trusted: asked about again, before any password.
    model.goUp();
    // The stored fingerprint is swapped for that of another certificate, which makes the server's
    // own one the stranger. The profile is saved past the model, so disconnectAll() ends the old
    // session and reload() comes before the next walk.
    ConnectionProfile other = *stored();
    other.trustedCertificate = TestCertificates::fingerprint(TestCertificates::shared().selfSigned.certificate);
    store.save(other, std::nullopt);
    model.disconnectAll();
    model.reload();
    walkInto(model, u"shop"_s);
    ASSERT_TRUE(model.certificateQuestion());
    // The question shows the certificate the server presented, not the one that was stored as
    // trusted.
    EXPECT_EQ(model.certificateQuestion()->certificate.fingerprint, fingerprint);
    model.disconnectAll();
}

TEST_F(ServerQuestions, ExpiredAndMisnamedCertificatesAskWithTheirNames)
{
    // With the test CA known, the issuer is no reason to refuse, so each case fails on its date or
    // its name alone.
    const TrustStore testCA(true);
    const struct Case {
        const char* what;
        const PeerTLS* tls;
        QStringList names;
    } cases[] = {
        {"expired", &TestCertificates::shared().expired, {u"localhost"_s, u"127.0.0.1"_s}},
        {"misnamed", &TestCertificates::shared().dbExample, {u"db.example"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPeer peer;
        // The peer accepts TLS with 'S', shows the certificate of the case and then says nothing
        // more. The question therefore has to come from the handshake, before any login exchange.
        peer.answerRequest('S').startTLS(*c.tls).stall();
        peer.listen();
        const ConnectionProfile profile = savedAt(peer.port(), TLSMode::verify);
        SQLModel model(store, farAway());
        walkInto(model, u"shop"_s);
        ASSERT_TRUE(model.certificateQuestion()) << (model.errorMessage().value_or(QString())).toStdString();
        EXPECT_EQ(
            model.certificateQuestion()->certificate.fingerprint, TestCertificates::fingerprint(c.tls->certificate));
        EXPECT_EQ(model.certificateQuestion()->certificate.names, c.names);
        model.disconnectAll();
        store.remove(profile.id);
    }
}

TEST_F(ServerQuestions, APlainServerOnThisComputerUnderVerifyNamesWhenOffered)
{
    savedAt(postgres().plain().port, TLSMode::verify);
    // No farAway() here: the model uses its usual reach, so the server counts as being on this
    // computer. A server without TLS under verify then ends in an error that points to the other
    // setting, and there is no question to consent to.
    SQLModel model(store);
    walkInto(model, u"shop"_s);
    ASSERT_TRUE(model.errorMessage());
    EXPECT_TRUE(model.errorMessage()->contains(u"“When offered”"_s)) << model.errorMessage()->toStdString();
    EXPECT_FALSE(model.unencryptedQuestion());
}

} // namespace
