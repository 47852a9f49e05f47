target_link_libraries(tests_${suite} PRIVATE tarvix_engine_sdl tarvix_app)
