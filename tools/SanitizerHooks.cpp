// Linked into every program of the sanitizer build, so that the leak checker reports our leaks and not the system's.

// NOLINTBEGIN(bugprone-reserved-identifier): the runtimes call these names.
extern "C" {

// Both keep a little for the life of the process.
const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }

// The runtime guesses the extent of a loaded library's thread-local storage from its address. Now and then it guesses
// wrong for the GL driver's, and the leak checker crashes at exit.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// Were the GL driver unloaded with the window, what it keeps would look leaked, by a module that has no name any more.
int dlclose(void*) { return 0; }
}
// NOLINTEND(bugprone-reserved-identifier)
