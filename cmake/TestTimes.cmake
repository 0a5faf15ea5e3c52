# Run by ctest after the tests are listed: each test that ORRIN_TEST_TIMES (tests/test-times.txt,
# "SECONDS<tab>NAME" lines) names takes its time there as its COST, so that a run starts the
# longest first even in a tree that has never run them (a clean clone). ctest's own timings count
# only for a test with no COST, and the road and layout tests have one. A name no test has is
# passed over.
if(EXISTS "${ORRIN_TEST_TIMES}")
  file(STRINGS "${ORRIN_TEST_TIMES}" _orrin_times REGEX "^[0-9]")
  foreach(_line IN LISTS _orrin_times)
    if(_line MATCHES "^([0-9.]+)\t(.+)$")
      set_tests_properties("${CMAKE_MATCH_2}" PROPERTIES COST ${CMAKE_MATCH_1})
    endif()
  endforeach()
endif()
