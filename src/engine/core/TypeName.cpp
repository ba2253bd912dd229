#include "engine/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <unordered_map>

namespace engine {

const std::string& TypeName(std::type_index type)
{
    // Keyed by the address of the mangled name, which is far quicker to hash than its text.
    thread_local std::unordered_map<const char*, std::string> names;

    std::string& name = names[type.name()];
    if (name.empty()) {
        const std::unique_ptr<char, void (*)(void*)> readable(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
        name = readable ? readable.get() : type.name();
    }
    return name;
}

} // namespace engine
