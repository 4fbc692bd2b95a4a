#pragma once

#include <string>

#include "tests/e2e/picture.hpp"

// Writes the picture as an 8-bit RGB PNG; throws std::runtime_error when the file cannot be
// written.
void writePng(const std::string& path, const Picture& picture);
