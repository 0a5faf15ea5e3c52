#include "helpers/GameHelpers.h"

#include "config/TableHelper.h"

namespace {

template <class F>
void ForEachPart(std::string_view text, char separator, F&& f) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            f(text.substr(start), true);
            return;
        }
        f(text.substr(start, end - start), false);
        start = end + 1;
    }
}

}  // namespace

std::vector<std::string> GameHelpers::NormalDecode(std::string_view text) {
    std::vector<std::string> parts;
    ForEachPart(text, ';', [&](std::string_view part, bool) { parts.emplace_back(part); });
    return parts;
}

std::vector<std::int32_t> GameHelpers::NormalDecodeToInt(std::string_view text) {
    return NormalDecodeToInt(text, ';');
}

std::vector<std::int32_t> GameHelpers::NormalDecodeToInt(std::string_view text, char separator) {
    std::vector<std::int32_t> values;
    ForEachPart(text, separator, [&](std::string_view part, bool last) {
        if (last && part.empty())
            return;
        std::int32_t value = 0;
        if (!TableHelper::TryParseInt32(part, value))
            value = 0;
        values.push_back(value);
    });
    return values;
}
