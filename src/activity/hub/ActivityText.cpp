/*
 * Plain text helpers for table strings: splitting into views, turning the two characters slash and
 * n into a line break, and strict number parsing that throws.
 */
#include "activity/hub/ActivityText.h"

#include <stdexcept>

#include "config/TableHelper.h"

std::vector<std::string_view> SplitText(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find_first_of(separators, from);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(from));
            return parts;
        }
        parts.push_back(text.substr(from, at - from));
        // After a trailing separator this equals the text's size, which substr accepts: "5," gives
        // "5" and an empty piece.
        from = at + 1;
    }
}

std::string LineBreaks(std::string text) {
    for (std::size_t at = text.find("/n"); at != std::string::npos; at = text.find("/n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

std::int32_t ParseActivityInt(std::string_view text) {
    std::int32_t value = 0;
    if (!TableHelper::TryParseInt32(text, value))
        throw std::invalid_argument("not a number: \"" + std::string(text) + "\"");
    return value;
}
