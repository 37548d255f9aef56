set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_AUTOMOC ON)

# A build that names no type is the optimised one, as the package's is, rather than one that no one would ship.
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Release, Checked, Debug, RelWithDebInfo or MinSizeRel" FORCE)
endif()

# Designated initialisers that leave members at their defaults are the house style.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffunction-sections -fdata-sections)
add_link_options(LINKER:--gc-sections LINKER:--as-needed)
include_directories(${PROJECT_SOURCE_DIR})

# A compiler newer than ours may warn where ours does not, and that must not keep anyone from building Velmora. So
# warnings are errors only in CI and in the developers' presets, which set CMAKE_COMPILE_WARNING_AS_ERROR themselves.
if(NOT DEFINED CMAKE_COMPILE_WARNING_AS_ERROR AND "$ENV{CI}")
    set(CMAKE_COMPILE_WARNING_AS_ERROR ON)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

if(VELMORA_SANITIZERS)
    add_compile_options(-fsanitize=${VELMORA_SANITIZERS} -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${VELMORA_SANITIZERS})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # Instrumented code makes GCC see uninitialised optionals that are not there.
        add_compile_options(-Wno-maybe-uninitialized)
    endif()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Hardening.cmake)

# Put before a program of ours that the build runs. Under ThreadSanitizer it needs the suppressions that the tests have.
set(VELMORA_RUN "")
if(VELMORA_SANITIZERS MATCHES "thread")
    set(VELMORA_RUN ${CMAKE_COMMAND} -E env "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/tsan-suppressions")
endif()
