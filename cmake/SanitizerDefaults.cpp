// What the sanitizers would otherwise report from inside other people's libraries.

/// These keep some of their memory until the process ends; ICU's are the collators of the embedded engine.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libicuuc.so\nleak:libdbus-1.so\nleak:libfontconfig.so\nleak:libudev.so\nleak:libQt6WebEngineCore.so\n";
}

/// Qt WebEngine deletes one of its own objects with the wrong size.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
