#pragma once

#include <string_view>

// Flushes standard output, then standard error (a failure of either is ignored), writes
// "<program name>: <message>\n" to standard error and ends the process with exit status 1.
[[noreturn]] void fatalError(std::string_view message);
