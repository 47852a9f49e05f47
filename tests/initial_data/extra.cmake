# The start-up request is tested against the real server on loopback.
target_link_libraries(tests_initial_data PRIVATE tarvix_server)
