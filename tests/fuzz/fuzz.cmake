# Bounded fuzz runs of the key decoder and the CSV reader: libFuzzer targets,
# built with clang whatever compiler builds the rest, from the platform
# layer's sources, and each run for a few seconds as a test. The seed corpus
# of each lies beside this file; what a run adds is kept in the build folder.
find_program(FUZZ_CXX NAMES clang++ clang++-19 clang++-18 clang++-17 clang++-16 clang++-15 clang++-14)
if(NOT FUZZ_CXX)
  message(FATAL_ERROR "The fuzz targets need clang: sudo apt-get install clang libclang-rt-dev")
endif()

set(FUZZ_DIR ${CMAKE_BINARY_DIR}/fuzz)
file(MAKE_DIRECTORY ${FUZZ_DIR}/obj)
set(FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined)
# The warnings of the rest of the build (clang counts sign changes as conversions; they are not warned of).
set(FUZZ_FLAGS -std=c++20 -g -O1 -fno-omit-frame-pointer ${FUZZ_SANITIZERS} -Wall -Wextra -Wshadow -Wconversion
               -Wno-sign-conversion -I${CMAKE_SOURCE_DIR}/src)
if(BRANTOR_WERROR)
  list(APPEND FUZZ_FLAGS -Werror)
endif()

# The fuzzer's own runtime must be there before anything is built with it.
file(WRITE ${FUZZ_DIR}/probe.cpp
     "#include <cstddef>\n#include <cstdint>\nextern \"C\" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n")
execute_process(COMMAND ${FUZZ_CXX} -fsanitize=fuzzer,address ${FUZZ_DIR}/probe.cpp -o ${FUZZ_DIR}/probe
                RESULT_VARIABLE probe OUTPUT_QUIET ERROR_QUIET)
if(NOT probe EQUAL 0)
  message(FATAL_ERROR "${FUZZ_CXX} cannot build a libFuzzer target: sudo apt-get install clang libclang-rt-dev")
endif()

# An object of `source` in the fuzz folder, rebuilt when it or a header it
# includes changes; its path in `var`.
function(fuzz_object source var)
  get_filename_component(name ${source} NAME_WE)
  set(object ${FUZZ_DIR}/obj/${name}.o)
  add_custom_command(
    OUTPUT ${object}
    COMMAND ${FUZZ_CXX} ${FUZZ_FLAGS} -fsanitize=fuzzer-no-link -MD -MF ${object}.d -c ${source} -o ${object}
    DEPENDS ${source}
    DEPFILE ${object}.d
    COMMENT "Building ${name}.cpp for the fuzz targets"
    VERBATIM)
  set(${var} ${object} PARENT_SCOPE)
endfunction()

# The platform layer once, for both targets.
file(GLOB FUZZ_PLATFORM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/*.cpp)
set(FUZZ_OBJECTS "")
foreach(source ${FUZZ_PLATFORM_SOURCES})
  fuzz_object(${source} object)
  list(APPEND FUZZ_OBJECTS ${object})
endforeach()

set(FUZZ_BINARIES "")
foreach(target key_decoder csv)
  fuzz_object(${CMAKE_SOURCE_DIR}/tests/fuzz/${target}_fuzz.cpp main)
  set(binary ${FUZZ_DIR}/${target}_fuzz)
  add_custom_command(
    OUTPUT ${binary}
    COMMAND ${FUZZ_CXX} ${FUZZ_SANITIZERS} -fsanitize=fuzzer ${main} ${FUZZ_OBJECTS} -o ${binary}
    DEPENDS ${main} ${FUZZ_OBJECTS}
    COMMENT "Linking the fuzz target ${target}_fuzz"
    VERBATIM)
  list(APPEND FUZZ_BINARIES ${binary})
  # The first folder takes what the run finds; the second, the seed corpus, is only read.
  file(MAKE_DIRECTORY ${FUZZ_DIR}/${target}_corpus)
  add_test(NAME fuzz.${target}
           COMMAND ${binary} -max_total_time=5 -timeout=10 -rss_limit_mb=2048 -artifact_prefix=${FUZZ_DIR}/${target}_
                   ${FUZZ_DIR}/${target}_corpus ${CMAKE_SOURCE_DIR}/tests/fuzz/${target})
  set_tests_properties(fuzz.${target} PROPERTIES TIMEOUT 120)
endforeach()
add_custom_target(fuzz_targets ALL DEPENDS ${FUZZ_BINARIES})
