#pragma once

#include <string>

#include "helpers/GameHelpers.h"

// A row's caption: the text followed by the client's colon, ":", once. A text that already ends
// in a colon keeps one, and a full-width one becomes ":": every row reads "caption:value" alike.
namespace Caption {

inline std::string Of(std::string text) {
    if (text.ends_with("\uFF1A"))
        text.erase(text.size() - 3);
    else if (text.ends_with(":"))
        return text;
    if (!text.empty())
        text += ":";
    return text;
}

inline std::string Of(int languageId) {
    return Of(GameHelpers::Language(languageId));
}

}  // namespace Caption
