#pragma once
// How many C++ allocations the benchmark program has made so far (every operator new).
#include <cstdint>

int64_t AllocationCount();
