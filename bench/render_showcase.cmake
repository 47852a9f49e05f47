target_link_libraries(bench_${name} PRIVATE tarvix_app tarvix_engine_sdl)
