# Third-party libraries, found once and exposed as imported targets.
find_package(GTest REQUIRED)
find_package(Threads REQUIRED)

find_package(wxWidgets 3.2 REQUIRED COMPONENTS core base)
add_library(wx INTERFACE)
# System include so that the toolkit's own headers do not trip our warnings.
target_include_directories(wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(wx INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(wx INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(wx INTERFACE ${wxWidgets_LIBRARIES})

find_package(EXPAT REQUIRED)

if(CURVIX_BENCH)
  find_package(benchmark REQUIRED)
endif()
