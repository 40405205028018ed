// Sanitizer settings built into every program of the sanitizer build (the game, the command-line
// tool, the tests), so that a run started any way at all (by ctest, by a test as a child process,
// by hand) stops at the first finding and ignores leaks that belong to system libraries only.
// The environment (ASAN_OPTIONS, UBSAN_OPTIONS, LSAN_OPTIONS) still overrides each setting.

#ifndef VX_LSAN_SUPPRESSIONS
#error "VX_LSAN_SUPPRESSIONS names the leak suppressions file"
#endif

extern "C" {

const char* __asan_default_options() {
    return "halt_on_error=1:detect_leaks=1";
}

const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

const char* __lsan_default_options() {
    return "suppressions=" VX_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

} // extern "C"

// Nothing is unloaded in the sanitizer build: the leak check runs at exit, after the libraries
// the window and the sound opened at run time have been closed, and a block left by a library
// that is gone could not be named (nor told apart from the game's own).
extern "C" int dlclose(void*) { return 0; }
