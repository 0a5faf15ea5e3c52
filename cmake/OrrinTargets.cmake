# Sources are found by folder so that a feature adds files without touching build scripts.
function(orrin_glob_sources out)
  set(_files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    list(APPEND _files ${_found})
  endforeach()
  set(${out} ${_files} PARENT_SCOPE)
endfunction()

# A library whose folders hold no source yet still exists, so that its users link.
function(orrin_ensure_source var name)
  set(_cpp)
  foreach(f IN LISTS ${var})
    if(f MATCHES "\\.cpp$")
      list(APPEND _cpp ${f})
    endif()
  endforeach()
  if(NOT _cpp)
    set(_stub ${CMAKE_BINARY_DIR}/generated/${name}_empty.cpp)
    file(WRITE ${_stub} "// ${name} holds no code yet.\n")
    list(APPEND ${var} ${_stub})
    set(${var} ${${var}} PARENT_SCOPE)
  endif()
endfunction()

# One GoogleTest binary per top-level folder of tests/.
function(orrin_add_test_folder folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
  if(NOT _tests)
    return()
  endif()
  set(_target tests_${folder})
  add_executable(${_target} ${_tests})
  orrin_warnings(${_target})
  orrin_unity(${_target})
  # In the sanitizer tree the tests' own code is not optimised: optimising it took two thirds of a
  # test unit's compile time, and what the tests call (the libraries) stays optimised. The road and
  # layout tests are the exception: they judge every page's widgets in the test's own code (the
  # walks parse each page's dump, the layout rules compare each widget with the others), which
  # unoptimised took a third of a walk's time and most of a layout test's.
  if(CMAKE_BUILD_TYPE STREQUAL "Debug" AND NOT folder MATCHES "^(integration|layouts)$")
    target_compile_options(${_target} PRIVATE -O0)
  endif()
  target_include_directories(${_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${_target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${_target} PRIVATE
    ORRIN_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    ORRIN_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # A road test runs the client and the local server side by side, but both spend most of a run
  # waiting for the next frame (a tenth of a core between them, even with the sanitizers): one slot
  # is enough (scripts/test gives ctest two slots a core). The layout tests, which lay every
  # shipped layout out at each screen and compare its widgets, keep a core busy for minutes: they
  # take two. Their cost puts the road and layout tests, the longest of the suite, at the head of a
  # run that knows no test's time (tests/test-times.txt names most), so that the last of them does
  # not start near the end.
  set(_props PROCESSORS 1)
  if(folder STREQUAL "layouts")
    set(_props PROCESSORS 2)
  endif()
  if(folder STREQUAL "integration" OR folder STREQUAL "layouts")
    list(APPEND _props COST 30)
  endif()
  # What a test holds under the sanitizers, in tenths of a gigabyte: a road test its client's, its
  # server's and its own (a walk's three came to 1.2 GB at their peak), a unit test its own.
  # scripts/test starts no more at once than the free memory holds.
  if(folder STREQUAL "integration")
    list(APPEND _props RESOURCE_GROUPS mem:12)
  else()
    list(APPEND _props RESOURCE_GROUPS mem:1)
  endif()
  # A parameterised test is named by its parameter's own name only: the value's comment that
  # GoogleTest prints after it holds blanks (and, for some, addresses), and ctest cannot read a
  # name with blanks back from the times it keeps, so such a test would never start first.
  gtest_discover_tests(${_target} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    PROPERTIES ${_props}
               ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()
