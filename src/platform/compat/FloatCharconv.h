#pragma once

// Floating-point std::to_chars and std::from_chars for a libc++ older than 14 (the browser build's),
// which has them for integers only. The build force-includes this header there; with a complete
// library it declares nothing.
#include <charconv>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
namespace std {
// The shortest text that reads back as the same value, as the standard's to_chars gives.
to_chars_result to_chars(char* first, char* last, float value);
to_chars_result to_chars(char* first, char* last, double value);
// Reads a number in the general format, without leading spaces or a plus sign, as the standard's does.
from_chars_result from_chars(const char* first, const char* last, float& value);
from_chars_result from_chars(const char* first, const char* last, double& value);
}  // namespace std
#endif
