# Makes the library `liftora_<name>` from src/<name>. A layer's headers are offered through a folder that holds
# nothing but a link to it, so a source can only include the layers that its target links.
function(liftora_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(liftora_${name} STATIC ${sources})

    set(headers ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${headers})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${headers}/${name} SYMBOLIC)
    target_include_directories(liftora_${name} PUBLIC ${headers})
    target_precompile_headers(liftora_${name} PRIVATE ${LIFTORA_COMMON_HEADERS})
endfunction()

set(LIFTORA_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <string> <unordered_map> <variant>
    <vector> <fmt/core.h> <glm/gtc/quaternion.hpp> <glm/mat4x4.hpp>)
