#pragma once

#include <string>
#include <typeindex>

namespace engine {

/// A type's name as it is written in the source, with its namespaces.
const std::string& TypeName(std::type_index type);

} // namespace engine
