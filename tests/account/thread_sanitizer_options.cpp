// The stand-in servers here are cpp-httplib, a prebuilt system library that ThreadSanitizer does
// not instrument: it cannot see the library's own hand-overs between its worker threads and
// reports its buffers as raced. Nothing of ours is in those reports; our code stays checked.
extern "C" const char* __tsan_default_suppressions() { return "race:libcpp-httplib.so\n"; }
