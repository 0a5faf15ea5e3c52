#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Text operations of the chat links. Indices count UTF-16 units, as the input fields do.
class Text {
public:
    static std::string Merge(std::string_view symbols, const std::vector<std::string>& args);
    static std::string Merge(const std::vector<std::string>& args) { return Merge(",", args); }
    static std::array<std::string, 2> Split(const std::string& value, char split);
    static std::string SplitUrl(const std::string& value);
    // 0 for text without a readable second URL number.
    static std::int64_t SplitID(const std::string& value);
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static std::string TextRegex(const std::string& s0, const std::string& s1,
                                 const std::vector<std::string>& regex);

    static std::u16string ToUtf16(std::string_view text);
    static std::string FromUtf16(std::u16string_view text);
    // Where the token starts when it still stands at `startIndex` of `text`, else false.
    static bool TokenAt(const std::u16string& text, const std::u16string& token, int startIndex);

    // Received chat text made safe for a label: link mark-up is kept only in the exact forms the
    // client itself writes; every other "[" shows literally. `system` lines also keep the
    // system item link form.
    static std::string SafeChatText(std::string_view text, bool system);
    // A URL of a chat link split into its numbers; false when a part is not a plain decimal.
    static bool ParseUrl(std::string_view url, std::vector<std::int64_t>& parts);
};
