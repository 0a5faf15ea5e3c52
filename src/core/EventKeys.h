#pragma once

#include <cstddef>
#include <string>

// An event hub writes its keys once, as a list macro that applies its argument to every key in
// value order (`#define MY_KEYS(KEY) KEY(First) KEY(Second)`), and expands that one list into both
// the enumerators and the names its log lines show, so a name cannot go missing or drift.
#define ORRIN_EVENT_KEY_ENUMERATOR(name) name,
#define ORRIN_EVENT_KEY_NAME(name) #name,

namespace OrrinCommon {

// The name of a key valued by its place in `names`; any other value reads as its number.
template <std::size_t N>
std::string EventKeyName(const char* const (&names)[N], int value) {
    return value >= 0 && static_cast<std::size_t>(value) < N ? names[value] : std::to_string(value);
}

}  // namespace OrrinCommon
