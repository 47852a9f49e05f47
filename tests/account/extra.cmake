# Accounts are tested against the real server on loopback.
target_link_libraries(tests_account PRIVATE tarvix_server)
# The stand-in servers that answer garbage or too late are cpp-httplib.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
target_link_libraries(tests_account PRIVATE PkgConfig::HTTPLIB)
