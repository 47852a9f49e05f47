# The opponent's reachability probes reach a real server started in-process.
target_link_libraries(bench_${name} PRIVATE tarvix_server)
