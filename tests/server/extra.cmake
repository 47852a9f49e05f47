# The server suite starts the real server in-process on loopback.
target_link_libraries(tests_server PRIVATE tarvix_server)
