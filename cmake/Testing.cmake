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

# curvix_unit_test(NAME SOURCES ... LIBS ... [TIMEOUT seconds]): a headless
# GoogleTest program; TIMEOUT limits each of its tests.
function(curvix_unit_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${CURVIX_TEST_EXCLUDE} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  if(T_TIMEOUT)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${T_TIMEOUT})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# curvix_gui_test(NAME [CLIPBOARD] [OWN_DISPLAY] [SCREEN WxH] SOURCES ...
# LIBS ...): a GoogleTest program that runs real windows; it needs a display
# (the test script provides Xvfb). CLIPBOARD: it puts pictures on the
# clipboard. OWN_DISPLAY: it sends real key presses and clicks, which go to
# the window with the input focus or on top; it runs on an Xvfb of its own,
# where no other program's window can take them. SCREEN: the size of that
# Xvfb's screen, 1600x1200 unless given.
find_program(CURVIX_XVFB_RUN xvfb-run)
function(curvix_gui_test name)
  cmake_parse_arguments(T "CLIPBOARD;OWN_DISPLAY" "SCREEN" "SOURCES;LIBS" ${ARGN})
  if(NOT T_SCREEN)
    set(T_SCREEN 1600x1200)
  endif()
  add_executable(${name} ${CURVIX_TEST_EXCLUDE} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} wxtest_main)
  # One process per program: the toolkit is started once per process.
  if(T_OWN_DISPLAY AND CURVIX_XVFB_RUN)
    add_test(NAME ${name} COMMAND ${CURVIX_XVFB_RUN} -a -s "-screen 0 ${T_SCREEN}x24" $<TARGET_FILE:${name}>)
    # xvfb-run -a takes the first free display number it sees: two started
    # at once could both take the same one.
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK own_display)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  set_tests_properties(${name} PROPERTIES LABELS gui TIMEOUT 300)
  # The test programs share one display and so one clipboard. A program that
  # loses the clipboard to another while it owns data there loses the data
  # too (the toolkit never frees it), which the leak checker reports: the
  # clipboard's users take turns.
  if(T_CLIPBOARD)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK display_clipboard)
  endif()
endfunction()
