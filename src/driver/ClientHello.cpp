/*
 * Starts a client handshake against memory buffers instead of a socket and returns what the client
 * wrote before it had to wait.
 */
#include "driver/ClientHello.h"

#include <openssl/ssl.h>

#include <stdexcept>

namespace liftora {

std::string ClientHello::Bytes()
{
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    const std::unique_ptr<SSL, decltype(&SSL_free)> client(context ? SSL_new(context.get()) : nullptr, SSL_free);
    if (!client)
        throw std::runtime_error("cannot start a TLS client");
    // The handshake writes into memory, where it waits for an answer that never comes.
    BIO* const in = BIO_new(BIO_s_mem());
    BIO* const out = BIO_new(BIO_s_mem());
    // The client owns both buffers from here and frees them, so `out` must not outlive it.
    SSL_set_bio(client.get(), in, out);
    SSL_set_connect_state(client.get());
    // Its failure is expected, since no answer can arrive; what counts is what landed in `out`.
    SSL_do_handshake(client.get());
    std::string bytes(std::size_t(BIO_ctrl_pending(out)), '\0');
    if (bytes.empty() || BIO_read(out, bytes.data(), int(bytes.size())) != int(bytes.size()))
        throw std::runtime_error("the TLS client wrote no greeting");
    return bytes;
}

} // namespace liftora
