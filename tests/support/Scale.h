#pragma once

#include <cstdlib>

namespace liftora {

/// How hard a test of the whole game works: a short run, unless the environment variable asks for more.
inline int ScaleFromEnvironment(const char* variable, int usual)
{
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : usual;
}

} // namespace liftora
