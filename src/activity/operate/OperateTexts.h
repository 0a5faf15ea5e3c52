#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "helpers/DateTime.h"

// Small text and number rules shared by the open-server and merge-server pages.
namespace OperateTexts {

// A date-time in a pattern of yyyy, MM, M, dd, d, HH, H, mm, ss; other characters stay.
std::string FormatDateTime(const DateTime& t, std::string_view pattern);
// Splits at one separator, keeping empty parts.
std::vector<std::string> Split(std::string_view text, char separator);
// An integer part, or 0 when missing or unreadable.
std::int32_t IntAt(const std::vector<std::string>& parts, std::size_t at);

struct StageStar {
    std::int32_t stage = 0;
    std::int32_t star = 0;
};
// A treasure level as stage and star, s stars a stage; the last star of a stage reads s.
StageStar ToStageStar(std::int32_t n, std::int32_t s);

}  // namespace OperateTexts
