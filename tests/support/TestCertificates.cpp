/*
 * Makes a test CA, server certificates signed by it and a self-signed one, by running the openssl
 * program. shared() does this once in a process, on first use, and hands out the same paths
 * afterwards; the folder is static too, so the files last until the process ends. The steps depend
 * on their order, as the CA's key and certificate must exist before a leaf is signed.
 */
#include "support/TestCertificates.h"

#include "support/Shell.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace quon::test {

namespace {

// Aborts the whole test program on a failure, so later steps can count on the files of earlier
// ones.
void run(const QString& command)
{
    const ShellResult result = shell(command);
    if (result.status != 0) {
        std::fprintf(
            stderr, "making the test certificates failed: %s\n%s\n", qPrintable(command), qPrintable(result.output));
        std::abort();
    }
}

// Read by openssl ca, which makes the expired certificate alone. The leaf section gives that one
// the right names, so that its dates are what a client has to object to.
const char* caConfiguration = R"([ca]
default_ca = test
[test]
database = index.txt
new_certs_dir = .
serial = serial
default_md = sha256
policy = anything
x509_extensions = leaf
[anything]
commonName = supplied
[leaf]
subjectAltName = DNS:localhost,IP:127.0.0.1
)";

} // namespace

const TestCertificates& TestCertificates::shared()
{
    static const TestCertificates made = [] {
        static QTemporaryDir folder;
        const QString dir = shellQuote(folder.path());
        const QString key = QStringLiteral("-newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes");
        // Each run starts a new shell, so each command has to enter the folder again.
        const QString at = u"cd " + dir + u" && ";
        QFile config(folder.filePath(QStringLiteral("ca.cnf")));
        config.open(QIODevice::WriteOnly);
        config.write(caConfiguration);
        config.close();
        run(at + u"openssl req -x509 " + key
            + u" -keyout ca.key -out ca.pem -days 3650 -subj '/CN=Quondeck Test CA'"
              u" -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign");
        // The alternative names go in through -extfile, since the request is made without them.
        // name serves as both file stem and common name.
        const auto signedLeaf = [&](const QString& name, const QString& alternatives) {
            run(at + u"openssl req " + key + u" -keyout " + name + u".key -out " + name + u".csr -subj /CN=" + name
                + u" && printf 'subjectAltName=" + alternatives + u"' > " + name + u".ext"
                + u" && openssl x509 -req -in " + name + u".csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 365"
                + u" -extfile " + name + u".ext -out " + name + u".pem");
        };
        signedLeaf(QStringLiteral("localhost"), QStringLiteral("DNS:localhost,IP:127.0.0.1"));
        signedLeaf(QStringLiteral("db.example"), QStringLiteral("DNS:db.example"));
        // openssl ca needs its index and serial files in place first. The certificate is valid for
        // a single day, long past.
        run(at + u"openssl req " + key + u" -keyout expired.key -out expired.csr -subj /CN=localhost"
            + u" && touch index.txt && echo 01 > serial"
            + u" && openssl ca -batch -notext -config ca.cnf -cert ca.pem -keyfile ca.key -in expired.csr"
              u" -startdate 20200101000000Z -enddate 20200102000000Z -out expired.pem");
        run(at + u"openssl req -x509 " + key + u" -keyout self.key -out self.pem -days 365 -subj /CN=localhost"
            + u" -addext subjectAltName=DNS:localhost,IP:127.0.0.1");
        const auto tls = [&](const QString& name) {
            PeerTLS out;
            out.certificate = folder.filePath(name + u".pem");
            out.key = folder.filePath(name + u".key");
            return out;
        };
        TestCertificates out;
        out.caFile = folder.filePath(QStringLiteral("ca.pem"));
        out.localhost = tls(QStringLiteral("localhost"));
        out.dbExample = tls(QStringLiteral("db.example"));
        out.expired = tls(QStringLiteral("expired"));
        out.selfSigned = tls(QStringLiteral("self"));
        return out;
    }();
    return made;
}

QString TestCertificates::fingerprint(const QString& certificateFile)
{
    const ShellResult result = shell(u"openssl x509 -noout -fingerprint -sha256 -in " + shellQuote(certificateFile));
    // openssl prints a label, an equals sign and the digest; the part after the sign is kept.
    // Output without one gives an empty string.
    return result.output.section(u'=', 1).trimmed();
}

} // namespace quon::test
