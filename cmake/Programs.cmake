# The installed layout, mirrored in the build tree:
#   bin/            the programs a person starts: launcher, curvix, trevalo
#   bin/theorems/   Trevalo's figure library
#   demodata/       the demonstration files; the launcher names
#                   ../demodata/231.xml from bin/
# Test programs, benchmarks and fuzzers stay in their own build folders.

# curvix_program(target): `target` is a program a person starts. It is built
# into build/bin and installed into bin/.
function(curvix_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  install(TARGETS ${target} RUNTIME DESTINATION bin)
  set_property(GLOBAL APPEND PROPERTY CURVIX_PROGRAMS ${target})
endfunction()

# curvix_data_folder(SOURCE folder DESTINATION folder): every file under the
# source folder, which need not exist yet, is copied to build/DESTINATION by
# the build, again whenever it changes, and installed into DESTINATION. A file
# added to the source folder is picked up by the next build.
function(curvix_data_folder)
  cmake_parse_arguments(D "" "SOURCE;DESTINATION" "" ${ARGN})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${D_SOURCE} ${D_SOURCE}/*)
  set(copies)
  foreach(file IN LISTS files)
    set(copy ${PROJECT_BINARY_DIR}/${D_DESTINATION}/${file})
    add_custom_command(OUTPUT ${copy}
      COMMAND ${CMAKE_COMMAND} -E copy ${D_SOURCE}/${file} ${copy}
      DEPENDS ${D_SOURCE}/${file}
      COMMENT "Copying ${D_DESTINATION}/${file}")
    list(APPEND copies ${copy})
    cmake_path(GET file PARENT_PATH subfolder)
    install(FILES ${D_SOURCE}/${file} DESTINATION ${D_DESTINATION}/${subfolder})
  endforeach()
  string(MAKE_C_IDENTIFIER "data_${D_DESTINATION}" target)
  add_custom_target(${target} ALL DEPENDS ${copies})
  set_property(GLOBAL APPEND PROPERTY CURVIX_DATA_FOLDERS "${D_SOURCE}=${D_DESTINATION}")
endfunction()

# Declared once every program and data folder is known: an install into a
# fresh prefix, and the build tree, hold that layout.
function(curvix_add_layout_test)
  get_property(programs GLOBAL PROPERTY CURVIX_PROGRAMS)
  get_property(dataFolders GLOBAL PROPERTY CURVIX_DATA_FOLDERS)
  list(TRANSFORM programs REPLACE "(.+)" "$<TARGET_FILE_NAME:\\1>")
  list(JOIN programs "," programFiles)
  list(JOIN dataFolders "," dataList)
  add_test(NAME installed_layout COMMAND ${CMAKE_COMMAND}
    -DBUILD_FOLDER=${PROJECT_BINARY_DIR}
    -DPREFIX=${PROJECT_BINARY_DIR}/layout-test-prefix
    "-DPROGRAMS=${programFiles}"
    "-DDATA_FOLDERS=${dataList}"
    -P ${PROJECT_SOURCE_DIR}/cmake/checkLayout.cmake)
endfunction()
cmake_language(DEFER CALL curvix_add_layout_test)
