#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::UI {

class Sprite;

// What a sprite says of itself with no art: its atlas sprite's caption (an item's name, a close
// glyph); empty for a face, a frame, a background or a bar.
const std::string& SpriteCaption(const Sprite& sprite);
// True when a label of the sprite's own or of its cell or button (a child of the sprite or of its
// parent) shows text across the sprite's middle: it already says what the control is, and the
// caption gives way to it rather than be written under it.
bool CaptionGivenWay(const Sprite& sprite);
// The band of the sprite, as fractions of its height from its bottom ([0, 1] when nothing is in the
// way), that its caption is fitted in: a count or a level in a corner (a label of its own or of its
// cell whose middle lies in the bottom or top fifth) keeps its rows, so that "绑定元宝" and a count
// of 500 are both read.
struct CaptionBand {
    float bottom = 0;
    float top = 1;
};
CaptionBand CaptionRoom(const Sprite& sprite);

// How a sprite's caption is fitted inside the sprite, on the fixed-advance font (FixedFont): the
// largest size from kMaxPx (kMaxMarkPx for a lone mark) down to kMinPx at which it stands whole on
// one line, or on two; when even kMinPx is too large, it is shortened to what fits at that size and
// ends in "…". It never reaches past the sprite's inner box (Inset pixels in from each side).
struct CaptionFit {
    static constexpr int kMinPx = 12;
    static constexpr int kMaxPx = 22;
    static constexpr int kMaxMarkPx = 40;  // a caption that is one mark, not a word
    static constexpr int kMaxLines = 2;
    static constexpr int kLineGap = 1;

    int px = 0;     // 0: nothing fits (a box smaller than a character)
    int lines = 0;  // 1 or 2
    // Each line's characters, [begin, end) in the text's code points.
    std::size_t begin[kMaxLines] = {0, 0};
    std::size_t end[kMaxLines] = {0, 0};
    bool shortened = false;  // the last line is followed by "…"

    // The inset of a box of this size: a small icon keeps more of its room for the text.
    static float Inset(float width, float height);
    // Whether `text` stands whole inside a box this big (no shortening).
    bool whole() const { return px > 0 && !shortened; }
};

CaptionFit FitCaption(std::u32string_view text, float width, float height);

}  // namespace Engine::UI
