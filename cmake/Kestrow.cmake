# Compiler settings, and the functions that every folder's CMakeLists.txt is written in.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# Designated initialisers leave fields out on purpose, and g++ 12 sees overlaps in std::string that are not there.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
# Warnings stop the build of g++ only. Clang, which only the fuzzing build uses, warns of other things.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Werror -Wno-restrict -Wno-maybe-uninitialized)
endif()
include_directories("${PROJECT_SOURCE_DIR}")

find_program(CCACHE ccache)
if(CCACHE)
    # With paths relative to the checkout, all clones share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 "${CCACHE}")
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
include(GoogleTest)
enable_testing()

# kestrow_library(NAME [PUBLIC libs...] [PRIVATE libs...] [EXCLUDE regex])
# Makes a library of every source below this folder, except tests and main.cpp.
function(kestrow_library name)
    cmake_parse_arguments(arg "" "EXCLUDE" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" *.cpp)
    list(FILTER sources EXCLUDE REGEX "(^|/)(tests/|main\\.cpp$)")
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# kestrow_tests(NAME [FOLDER tests] [LABEL NAME] [WINDOW] [SERIAL] LINK libs...)
# Makes the program NAME-tests, which `ctest -L LABEL` runs. WINDOW gives each test a display of its own; SERIAL runs
# each test with no other beside it.
function(kestrow_tests name)
    cmake_parse_arguments(arg "WINDOW;SERIAL" "FOLDER;LABEL" "LINK" ${ARGN})
    if(NOT arg_FOLDER)
        set(arg_FOLDER tests)
    endif()
    if(NOT arg_LABEL)
        set(arg_LABEL ${name})
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${arg_FOLDER}/*.cpp")
    add_executable(${name}-tests ${sources})
    target_link_libraries(${name}-tests PRIVATE ${arg_LINK} GTest::gmock_main)
    # Test bodies are long and run once, so optimising them only slows the build.
    target_compile_options(${name}-tests PRIVATE -O0)
    set(processors 1)
    if(arg_WINDOW)
        set_target_properties(${name}-tests PROPERTIES CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/scripts/on-display")
        set(processors 4)
    endif()
    set(serial FALSE)
    if(arg_SERIAL)
        set(serial TRUE)
    endif()
    gtest_discover_tests(${name}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS ${arg_LABEL} TIMEOUT 900 PROCESSORS ${processors} RUN_SERIAL ${serial})
endfunction()
