/*
 * Builds a P-256 certificate in memory, valid for a day from now, signs it with its own key and
 * writes both out as PEM files. Neither file is touched until the signing has succeeded.
 */
#include "driver/SelfSignedCertificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace liftora {

void SelfSignedCertificate::Write(const std::string& certificateFile, const std::string& keyFile)
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509* const self = certificate.get();
    if (!key || !self)
        throw std::runtime_error("cannot make a key");
    // Versions count from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(self, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(self), 1);
    // Starting a minute back tolerates a client whose clock is slightly behind.
    X509_gmtime_adj(X509_getm_notBefore(self), -60);
    X509_gmtime_adj(X509_getm_notAfter(self), 24 * 3600);
    X509_set_pubkey(self, key.get());
    X509_NAME* name = X509_get_subject_name(self);
    X509_NAME_add_entry_by_txt(
        name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, as in any self-signed certificate.
    X509_set_issuer_name(self, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, self, self, nullptr, nullptr, 0);
    for (const auto& [kind, value] :
        {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, kind, value);
        X509_add_ext(self, extension, -1);
        // X509_add_ext stores a copy, so this one is still ours to free.
        X509_EXTENSION_free(extension);
    }
    // Comes last, because the signature covers the fields and extensions set above.
    if (X509_sign(self, key.get(), EVP_sha256()) <= 0)
        throw std::runtime_error("cannot sign the certificate");

    const auto write = [](const std::string& file, const auto& put) {
        const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new_file(file.c_str(), "w"), BIO_free);
        if (!out || put(out.get()) != 1)
            throw std::runtime_error("cannot write " + file);
    };
    write(certificateFile, [&](BIO* out) { return PEM_write_bio_X509(out, self); });
    write(keyFile,
        [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

} // namespace liftora
