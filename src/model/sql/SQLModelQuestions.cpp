#include "core/sql/ConnectionStore.h"
#include "core/sql/SQLConnection.h"
#include "model/sql/SQLModel.h"

namespace quon {

void SQLModel::dismissUnencryptedQuestion()
{
    m_unencryptedQuestion.reset();
    publish(questionChanged);
}

void SQLModel::connectUnencrypted(UnencryptedQuestion question)
{
    dismissUnencryptedQuestion();
    storeAnswer(
        question.profile, [](ConnectionProfile& profile) { profile.acceptsUnencrypted = true; }, question.again);
}

void SQLModel::dismissCertificateQuestion()
{
    m_certificateQuestion.reset();
    publish(questionChanged);
}

void SQLModel::trustCertificate(CertificateQuestion question)
{
    dismissCertificateQuestion();
    storeAnswer(
        question.profile,
        [fingerprint = question.certificate.fingerprint](
            ConnectionProfile& profile) { profile.trustedCertificate = fingerprint; },
        question.again);
}

void SQLModel::storeAnswer(
    const ConnectionProfile& asked, const std::function<void(ConnectionProfile&)>& answer, const Again& again)
{
    std::optional<ConnectionProfile> stored = profileWithId(asked.id);
    // Host, port, driver or tunnel changed since the question: the answer was for another server.
    if (!stored || !asked.sameServer(*stored))
        return;
    answer(*stored);
    m_store.save(*stored, std::nullopt);
    disconnect(*stored);
    assign(m_profiles, m_store.profiles(), profilesChanged);
    if (m_level.kind == Level::Kind::connections)
        showConnections(stored->id);
    if (again)
        again(profileWithId(stored->id).value_or(*stored));
}

void SQLModel::dropNeedlessConsent(const ConnectionProfile& profile, const SQLConnection& connection)
{
    // An encrypted login that did without the consent: the server has TLS
    // now, so a later downgrade must ask again rather than pass on an old yes.
    if (!profile.acceptsUnencrypted.value_or(false) || !connection.isEncrypted() || connection.reliedOnConsent())
        return;
    std::optional<ConnectionProfile> stored = profileWithId(profile.id);
    if (!stored || !stored->sameServer(profile) || !stored->acceptsUnencrypted)
        return;
    stored->acceptsUnencrypted.reset();
    m_store.save(*stored, std::nullopt);
    assign(m_profiles, m_store.profiles(), profilesChanged);
}

} // namespace quon
