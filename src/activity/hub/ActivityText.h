#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The pieces between any of the characters of `separators`, empty ones kept (an empty text is
// one empty piece). Views into `text`.
std::vector<std::string_view> SplitText(std::string_view text, std::string_view separators);
// Every "/n" of a table text as a line break.
std::string LineBreaks(std::string text);
// A whole int32 number; throws std::invalid_argument otherwise (a faulty row fails its activity).
std::int32_t ParseActivityInt(std::string_view text);
