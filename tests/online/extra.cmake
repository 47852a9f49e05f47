# The online area is tested against the real server on loopback.
target_link_libraries(tests_online PRIVATE tarvix_server)
