#pragma once

#include <chrono>
#include <cstdint>

// Elapsed real time in whole milliseconds since a fixed origin; only differences are meaningful.
inline std::int64_t LeRelogioMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
