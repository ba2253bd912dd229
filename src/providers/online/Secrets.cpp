/*
 * Wraps libsodium so that callers deal only in printable strings. Every public function calls
 * Prepare first.
 */
#include "providers/online/Secrets.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace liftora::secrets {

namespace {

void Prepare()
{
    // Calling this again is harmless: it returns 1 when the library is ready, and only a failure
    // is negative.
    if (sodium_init() < 0)
        throw std::runtime_error("there is no source of randomness");
}

std::string Hex(const std::vector<unsigned char>& bytes)
{
    std::string hex(2 * bytes.size(), '\0');
    // The function also writes a closing zero, which lands on the string's own terminator: 16
    // bytes give 32 digits and that zero.
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

} // namespace

std::string RandomHex(std::size_t bytes)
{
    Prepare();
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), bytes);
    return Hex(random);
}

std::string Digest(std::string_view secret)
{
    Prepare();
    std::vector<unsigned char> digest(crypto_generichash_BYTES);
    // There is no key, so equal secrets give equal digests.
    crypto_generichash(
        digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), nullptr, 0);
    return Hex(digest);
}

std::string HashPassword(std::string_view password, Cost cost)
{
    Prepare();
    const bool full = cost == Cost::Full;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(),
            full ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN,
            full ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN)
        != 0)
        throw std::runtime_error("there is no memory to hash a password with");
    // The text holds its salt and cost, so PasswordMatches needs nothing else and accepts hashes
    // of either cost.
    return hash;
}

bool PasswordMatches(const std::string& hash, std::string_view password)
{
    Prepare();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace liftora::secrets
