/*
 * Supplies the benchmarks' entry point and registers the game's types on request.
 */
#include <benchmark/benchmark.h>

#include "app/wiring.h"

void RegisterTestedTypes(platform::TypeRegistry& registry) { app::RegisterAllTypes(registry); }

BENCHMARK_MAIN();
