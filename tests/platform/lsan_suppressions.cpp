// Sanitizer builds: SDL starts a D-Bus client whose library keeps a buffer
// it never frees. The pattern names that library only; nothing of ours is
// hidden. Without -fsanitize this function is never called.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
