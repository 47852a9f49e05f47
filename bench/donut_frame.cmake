target_link_libraries(bench_${name} PRIVATE tarvix_engine_sdl)
