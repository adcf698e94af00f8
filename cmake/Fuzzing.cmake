# curvix_fuzzing(REPLAY_TEST name FUZZER name CHECKS library HEADER path
#                FUNCTION name SUITE name)
# A check over raw bytes, `std::string FUNCTION(const std::uint8_t*, std::size_t)`
# returning an empty text when all is well, becomes two programs: the ordinary
# test REPLAY_TEST, which runs every file of the folder's fuzz/corpus through it
# in every build, and, with CURVIX_FUZZ, the libFuzzer program FUZZER.
function(curvix_fuzzing)
  cmake_parse_arguments(F "" "REPLAY_TEST;FUZZER;CHECKS;HEADER;FUNCTION;SUITE" "" ${ARGN})
  set(CHECK_HEADER ${F_HEADER})
  set(CHECK_FUNCTION ${F_FUNCTION})
  set(REPLAY_SUITE ${F_SUITE})
  set(CORPUS_DIR ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus)

  configure_file(${PROJECT_SOURCE_DIR}/testing/fuzzing/corpusReplayTest.cpp.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${F_REPLAY_TEST}.cpp @ONLY)
  curvix_unit_test(${F_REPLAY_TEST}
    SOURCES ${CMAKE_CURRENT_BINARY_DIR}/${F_REPLAY_TEST}.cpp
    LIBS ${F_CHECKS})

  if(CURVIX_FUZZ)
    configure_file(${PROJECT_SOURCE_DIR}/testing/fuzzing/fuzzTarget.cpp.in
                   ${CMAKE_CURRENT_BINARY_DIR}/${F_FUZZER}.cpp @ONLY)
    add_executable(${F_FUZZER} ${CMAKE_CURRENT_BINARY_DIR}/${F_FUZZER}.cpp)
    target_link_libraries(${F_FUZZER} PRIVATE ${F_CHECKS})
    target_link_options(${F_FUZZER} PRIVATE -fsanitize=fuzzer)
    target_compile_options(${F_FUZZER} PRIVATE -fsanitize=fuzzer)
  endif()
endfunction()
