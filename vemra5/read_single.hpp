#pragma once

#include <optional>
#include <string_view>

// The single-precision value of a typed line (its characters as Unicode code points): white space,
// any number of enclosing parentheses, an optional '-', then a decimal, hexadecimal ("0x1F") or
// octal ("0o17") number, "NaN" or "Infinity". The exact value is rounded once to nearest, ties to
// even; sizes beyond the single range give +-inf or +-0. std::nullopt when the line is not a
// number.
std::optional<float> readSingle(std::u32string_view text);
