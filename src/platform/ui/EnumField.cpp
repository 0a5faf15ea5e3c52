/*
 * Reads an enumeration from layout text, trying the names first and then an integer; on failure
 * out is left untouched.
 */
#include "platform/ui/EnumField.h"

namespace Engine::UI::detail {

bool ParseEnumText(std::string_view text, std::span<const std::string_view> names, int& out,
                   std::string& error) {
    std::string_view s = text::Trim(text);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == s) {
            out = static_cast<int>(i);
            return true;
        }
    long long n = 0;
    // Checked against the int range, not the names: with three names 7 still passes, 3000000000
    // does not.
    if (text::ParseInt64(s, n) && n >= -(1LL << 31) && n < (1LL << 31)) {
        out = static_cast<int>(n);
        return true;
    }
    error = "\"" + std::string(s) + "\" is not one of";
    for (std::size_t i = 0; i < names.size(); ++i)
        error += (i ? ", " : " ") + std::string(names[i]);
    return false;
}

}  // namespace Engine::UI::detail
