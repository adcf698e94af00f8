enable_testing()
include(GoogleTest)

# Without CURVIX_TESTS the test programs are still defined but built only when
# asked for by name: a build that proves the libraries and programs compile
# (the test command's clang build) skips them.
if(CURVIX_TESTS)
  set(CURVIX_TEST_EXCLUDE "")
else()
  set(CURVIX_TEST_EXCLUDE EXCLUDE_FROM_ALL)
endif()

# curvix_unit_test(NAME SOURCES ... LIBS ...): a headless GoogleTest program.
function(curvix_unit_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${CURVIX_TEST_EXCLUDE} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# curvix_gui_test(NAME SOURCES ... LIBS ...): a GoogleTest program that runs
# real windows; it needs a display (the test script provides Xvfb).
function(curvix_gui_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${CURVIX_TEST_EXCLUDE} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} wxtest_main)
  # One process per program: the toolkit is started once per process.
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS gui TIMEOUT 300)
endfunction()
