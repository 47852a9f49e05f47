# Accounts are tested against the real server on loopback.
target_link_libraries(tests_account PRIVATE tarvix_server)
