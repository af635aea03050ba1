# Fuzz targets. Every reader of outside input has a libFuzzer entry point beside the tests of its
# subsystem, with a seed corpus in corpus/<name>/ there.
#
# orvan_add_fuzz_target(NAME SOURCES ... DEPS ... RUNS N [MAX_LEN BYTES])
#
# With ORVAN_FUZZ (a build with clang of the core libraries only, no widgets) it is the fuzzer
# fuzz_NAME, built with -fsanitize=fuzzer,address,undefined, and a CTest test that runs it N times
# from seed 1 over a copy of its corpus (new inputs go to the build tree, never into the
# repository), failing on any report. In the normal build with tests it is the GoogleTest fuzz_NAME_seeds, which runs the same
# entry point over the seed corpus.
function(orvan_add_fuzz_target name)
  cmake_parse_arguments(A "" "RUNS;MAX_LEN" "SOURCES;DEPS" ${ARGN})
  _orvan_check_args(orvan_add_fuzz_target ${A_UNPARSED_ARGUMENTS})
  if(NOT A_RUNS)
    message(FATAL_ERROR "orvan_add_fuzz_target(${name}): RUNS is required")
  endif()
  if(NOT A_MAX_LEN)
    set(A_MAX_LEN 4096)
  endif()
  set(corpus "${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name}")
  if(ORVAN_FUZZ)
    set(doel fuzz_${name})
    add_executable(${doel} ${A_SOURCES})
    target_link_libraries(${doel} PRIVATE ${A_DEPS} orvan_fuzzsupport)
    target_compile_definitions(${doel} PRIVATE ORVAN_BUILD_DATA_DIR="${ORVAN_BUILD_DATA_DIR}")
    target_link_options(${doel} PRIVATE -fsanitize=fuzzer)
    add_dependencies(${doel} orvan_data)
    add_test(NAME ${doel}
      COMMAND ${CMAKE_COMMAND} "-DFUZZER=$<TARGET_FILE:${doel}>" "-DCORPUS=${corpus}"
              "-DWERK=${CMAKE_CURRENT_BINARY_DIR}/${doel}.werk" "-DRUNS=${A_RUNS}"
              "-DMAX_LEN=${A_MAX_LEN}" -P "${CMAKE_SOURCE_DIR}/cmake/DraaiFuzzer.cmake")
    set_property(GLOBAL APPEND PROPERTY ORVAN_FUZZ_TARGETS "${doel}:${corpus}:${A_MAX_LEN}")
  elseif(ORVAN_BUILD_TESTS)
    set(doel fuzz_${name}_seeds)
    add_executable(${doel} ${A_SOURCES})
    target_link_libraries(${doel} PRIVATE ${A_DEPS} orvan_fuzzsupport orvan_fuzz_seedmain GTest::gtest)
    target_compile_definitions(${doel} PRIVATE ORVAN_BUILD_DATA_DIR="${ORVAN_BUILD_DATA_DIR}")
    add_dependencies(${doel} orvan_data)
    add_test(NAME ${doel} COMMAND ${doel} "${corpus}")
  endif()
endfunction()
