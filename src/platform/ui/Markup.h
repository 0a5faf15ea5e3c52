#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"

namespace Engine::UI {

// A stretch of text in one style.
struct TextRun {
    enum class Script { Normal, Subscript, Superscript };

    std::string text;
    Color color = Color::White();
    bool hasColor = false;  // false: the label's own colour
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    Script script = Script::Normal;
    std::string url;  // empty outside a link

    bool SameStyle(const TextRun& o) const;
};

// Label mark-up:
//   [rrggbb] or [rrggbbaa]  colour until the matching [-], which goes back to the one before
//   [b] [i] [u] [s] [sub] [sup] ... and [/b] [/i] [/u] [/s] [/sub] [/sup]
//   [url=target] ... [/url]  a link to `target`
//   [[]  a literal "["
// Anything else in brackets is plain text.
std::vector<TextRun> ParseMarkup(std::string_view text);
// The same into `runs`, whose runs (and their texts' room) are reused: a text that changes with
// the same mark-up allocates nothing.
void ParseMarkup(std::string_view text, std::vector<TextRun>& runs);
// The text without its mark-up.
std::string StripMarkup(std::string_view text);
// Text that shows literally however it is parsed: every "[" becomes "[[]". For what players or the
// server wrote, so that nobody can forge colours or links with it.
std::string EscapeMarkup(std::string_view text);

}  // namespace Engine::UI
