# Helpers that give every target of the project the same warnings, sanitizers and layout.

set(VANTOR_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Wnull-dereference -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # libstdc++ 12's stable_sort trips clang's warning of deprecated declarations.
  list(APPEND VANTOR_WARNINGS -Wno-deprecated-declarations)
endif()

# GCC's cost model for the loops it vectorises, for the sources whose loops it would otherwise
# leave scalar; clang has no such switch.
set(VANTOR_VECTORISE $<$<CXX_COMPILER_ID:GNU>:-fvect-cost-model=dynamic>)

function(vantor_apply_options target)
  target_compile_options(${target} PRIVATE ${VANTOR_WARNINGS})
  if(VANTOR_SANITIZE STREQUAL "address")
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  elseif(VANTOR_SANITIZE STREQUAL "thread")
    # Boost.Asio orders its handlers with std::atomic_thread_fence, which the sanitiser does not
    # model; g++ warns of each such fence in the headers. Our own code uses none.
    target_compile_options(${target} PRIVATE -fsanitize=thread -fno-omit-frame-pointer -Wno-tsan)
    target_link_options(${target} PRIVATE -fsanitize=thread)
  elseif(VANTOR_SANITIZE STREQUAL "fuzzer")
    # libFuzzer's coverage on everything a fuzz target reaches; only the targets link its main
    # (tests/fuzz).
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# vantor_library(NAME <target> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# A library whose public headers live in include/ beside its CMakeLists.txt.
function(vantor_library)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${ARG_NAME} STATIC ${ARG_SOURCES})
  target_include_directories(${ARG_NAME} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  set_target_properties(${ARG_NAME} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  vantor_apply_options(${ARG_NAME})
endfunction()

# vantor_test(NAME <target> SOURCES ... DEPS ... [PROPERTIES <ctest property> <value> ...])
# One GoogleTest executable, registered with CTest test by test; each test carries the executable's
# name as its label, so that a run can pick executables (`ctest -L '^base_tests$'`).
function(vantor_test)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS;PROPERTIES" ${ARGN})
  if(NOT VANTOR_TESTS)
    return()
  endif()
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  vantor_apply_options(${ARG_NAME})
  set_target_properties(${ARG_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # A test that runs longer than this has hung. The sanitised builds run several times slower
  # (the address one without optimisation), and the longest sweeps take 100 s there on a busy machine.
  set(limit 120)
  if(VANTOR_SANITIZE)
    set(limit 360)
  endif()
  gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${limit} LABELS ${ARG_NAME} ${ARG_PROPERTIES})
endfunction()
