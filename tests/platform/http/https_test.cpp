#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>
#include <memory>
#include <thread>

#include "engine/io/temp_data_path.h"
#include "platform/http/http_test_support.h"
#include "platform/http/network_http_client.h"
#include "support/engine_fixture.h"

namespace fs = std::filesystem;
using Platform::HttpOutcome;

namespace {

// A self-signed certificate for 127.0.0.1, written as PEM files.
bool WriteSelfSignedCertificate(const fs::path& certPath, const fs::path& keyPath) {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
    if (!key || !cert) return false;
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    if (!X509_sign(cert.get(), key.get(), EVP_sha256())) return false;

    FILE* certFile = std::fopen(certPath.c_str(), "wb");
    FILE* keyFile = std::fopen(keyPath.c_str(), "wb");
    const bool ok = certFile && keyFile && PEM_write_X509(certFile, cert.get()) &&
                    PEM_write_PrivateKey(keyFile, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    if (certFile) std::fclose(certFile);
    if (keyFile) std::fclose(keyFile);
    return ok;
}

class HttpsTest : public EngineTest {};

TEST_F(HttpsTest, TheServerCertificateIsChecked) {
    Engine::ScopedTempDataPath temp;
    const fs::path cert = temp.Path() / "cert.pem";
    const fs::path key = temp.Path() / "key.pem";
    ASSERT_TRUE(WriteSelfSignedCertificate(cert, key));

    httplib::SSLServer server(cert.c_str(), key.c_str());
    ASSERT_TRUE(server.is_valid());
    server.Get("/connectivity", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::string url = "https://127.0.0.1:" + std::to_string(port) + "/connectivity";

    // Not signed by anyone the system trusts: refused before any reply is read.
    Platform::NetworkHttpClient strict;
    auto refused = strict.Get(url, 2);
    ASSERT_TRUE(PlatformTest::Await(refused));
    EXPECT_EQ(refused->Response().outcome, HttpOutcome::ConnectionError);
    EXPECT_EQ(refused->Response().status, 0);
    EXPECT_NE(refused->Response().error.find("certificate"), std::string::npos) << refused->Response().error;

    // Trusted through the configured file, and the name matches.
    Platform::NetworkHttpClient trusting({.defaultTimeoutSeconds = 2, .caCertificatesFile = cert.string()});
    auto accepted = trusting.Get(url, 2);
    ASSERT_TRUE(PlatformTest::Await(accepted));
    EXPECT_EQ(accepted->Response().outcome, HttpOutcome::Success) << accepted->Response().error;
    EXPECT_EQ(accepted->Response().body, "ok");

    server.stop();
    thread.join();
}

}  // namespace
