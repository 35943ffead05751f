#pragma once

#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/TestCertificates.h"

#include <QFile>

namespace quon::test {

// Keeps SSL_CERT_FILE on the test CA (or unset) and SSL_CERT_DIR on an empty folder.
struct TrustStore {
    explicit TrustStore(bool trustsTestCA)
        : file("SSL_CERT_FILE",
            trustsTestCA ? std::optional(QFile::encodeName(TestCertificates::shared().caFile)) : std::nullopt),
          dir("SSL_CERT_DIR", QFile::encodeName(empty.path()))
    {
    }
    TempDir empty;
    ScopedEnv file;
    ScopedEnv dir;
};

} // namespace quon::test
