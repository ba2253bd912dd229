# How everything is compiled: language level, warnings, sanitizers, and the tools that make builds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

# Single-precision rules must give the same results everywhere, so nothing may be fused.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports these inside correct uses of the standard library.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

if(LIFTORA_SANITIZERS)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1")
    add_compile_options(-fsanitize=${LIFTORA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        add_compile_options(-fno-sanitize=function) # Clang 14 cannot compile coroutines with it.
    endif()
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    if(LIFTORA_SANITIZERS MATCHES thread AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # GCC warns of every fence that the sanitizer cannot follow, and the server's library has them in its headers.
        add_compile_options(-Wno-tsan)
    endif()
    add_link_options(-fsanitize=${LIFTORA_SANITIZERS})
endif()

# Every compile goes through cmake/compile, which makes warnings errors when the environment asks for it, so that
# ./check and ./play share one build.
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/compile)
find_program(CCACHE ccache)
if(CCACHE)
    list(APPEND CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-fpch-preprocess)
    elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        # Clang stamps a precompiled header with the time it was made, which would make every object new to the cache.
        add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    endif()
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
