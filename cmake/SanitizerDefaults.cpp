// Linked into every program of a sanitizer build, so that the options hold however the program
// is started (ctest's test discovery runs the test programs without the tests' environment).
//
// A class's type name that both a program and the game library emit (a test that names the
// class with typeid) is the same string registered twice; with level 2 the address sanitizer
// reports that as a violation of the one-definition rule even though the two are identical.
// Level 1 still reports two globals of one name whose sizes differ.
extern "C" const char* __asan_default_options() {
    return "detect_odr_violation=1";
}
