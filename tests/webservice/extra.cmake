# The request layer is tested against the real server on loopback.
target_link_libraries(tests_webservice PRIVATE tarvix_server)
