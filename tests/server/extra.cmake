# The server suite starts the real server in-process on loopback.
target_link_libraries(tests_server PRIVATE tarvix_server)
# The durability test runs the real program and kills it.
add_dependencies(tests_server tarvix-server)
target_compile_definitions(tests_server PRIVATE TARVIX_SERVER_BINARY="$<TARGET_FILE:tarvix-server>")
