# Compiler and linker settings shared by every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
# A build without a type is optimised as well.
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "The kind of build" FORCE)
endif()

# No fused multiply-add: arm64 must compute the same numbers as x86-64. The presets make warnings errors, so that
# another compiler's new warnings do not stop a plain build.
add_compile_options(-Wall -Wextra -Wshadow -Wno-missing-field-initializers -ffp-contract=off)
add_compile_definitions(_GLIBCXX_ASSERTIONS)

set(TOLMIRA_SANITIZE "" CACHE STRING "Sanitizers to build with, comma-separated")
if(TOLMIRA_SANITIZE)
    add_compile_options(-fsanitize=${TOLMIRA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TOLMIRA_SANITIZE})
    # GCC's flow analysis misreads instrumented code.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    # Qt's headers use fences, which the thread sanitizer cannot follow.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-tsan>)
    # Clang 14 cannot compile a coroutine with this check.
    add_compile_options($<$<CXX_COMPILER_ID:Clang>:-fno-sanitize=function>)
endif()

option(TOLMIRA_FUZZ "Build only the fuzzers and the layers that they read (needs clang)" OFF)
if(TOLMIRA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" "${CCACHE}")
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# tolmira_library(NAME FOLDER LIBRARY...): the sources under FOLDER as the static library tolmira_NAME.
function(tolmira_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(tolmira_${name} STATIC ${sources})
    target_link_libraries(tolmira_${name} PUBLIC ${ARGN})
endfunction()
