#pragma once

#include <string>

namespace engine {

/// 128 random bits in hexadecimal, made on first use and kept in the data folder. It is a secret: never log it.
const std::string& DeviceIdentifier();

} // namespace engine
