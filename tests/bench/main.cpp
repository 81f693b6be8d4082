// Benchmarks. Measure with the release build.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
