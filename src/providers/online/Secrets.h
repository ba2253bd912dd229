#pragma once

#include <string>
#include <string_view>

/// Randomness that cannot be guessed, and the hashes under which secrets are stored.
namespace liftora::secrets {

/// How much work a password's hash takes. Only tests may make it cheap.
enum class Cost { Full, Cheap };

std::string RandomHex(std::size_t bytes);
/// For secrets that are long and random, which need no salt.
std::string Digest(std::string_view secret);
std::string HashPassword(std::string_view password, Cost cost);
bool PasswordMatches(const std::string& hash, std::string_view password);

} // namespace liftora::secrets
