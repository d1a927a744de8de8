// What the sanitizers would otherwise report from inside other people's libraries.

#include <dlfcn.h>

/// These keep some of their memory until the process ends; ICU's are the collators of the embedded engine.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libicuuc.so\nleak:libdbus-1.so\nleak:libfontconfig.so\nleak:libudev.so\nleak:libQt6WebEngineCore.so\n";
}

/// Qt WebEngine deletes one of its own objects with the wrong size. And the runtime misreads the C library's table of
/// the thread-local blocks of loaded libraries, which it follows through `__tls_get_addr`: the leak check then takes a
/// block at a made-up address and crashes in its own tracer, after tests that passed. It still scans the threads'
/// static thread-local storage.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0:intercept_tls_get_addr=0";
}

/// Keeps every library loaded until the process ends. Qt unloads its plugins at exit, and with the X11 one goes Mesa's
/// software driver, which keeps a table of the CPU's caches in one of its globals for good: once a library is gone,
/// what it held that way counts as lost, with frames that have no name a suppression could match. Stands in for the C
/// library's own for every caller in the process.
extern "C" __attribute__((visibility("default"))) int dlclose(void*)
{
    return 0;
}
