#pragma once

#include <vector>

// 1001 values over (-1, 1): 0.002 rising to 0.99998951 [0x3F7FFF50], then -0.002 falling to
// -0.99998951, then 0.0. Not sorted, and no value reaches +-1.
std::vector<float> fullSquareAxis();
