// This suite opens real GL renderers: Mesa and D-Bus keep allocations until the process ends and
// are unloaded by then, so leak reports would name no frame a suppression could match. Leak
// checking is left out here only; the address and undefined-behaviour checks stay on.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
