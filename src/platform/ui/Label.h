#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/Markup.h"
#include "platform/ui/Widget.h"

namespace Engine::UI {

// Text in the fixed-advance font (Text.h), laid out in the widget's rectangle from its top.
// A label given no width (by its layout or its code) takes its text's width, on one line unless
// the text breaks or a line width is set; one given no height takes its text's height: so it is
// placed by its pivot on its object, a centred caption centred on it. A size given later (set by
// code, by an anchor) is kept from then on. With a width given:
//   overflow  ShrinkContent  lines wrap at the width; the font shrinks until everything fits
//             ClampContent   lines wrap at the width; lines below the bottom are left out
//             ResizeFreely   no wrapping (unless a line width is set); the widget takes the
//                            text's size
//             ResizeHeight   lines wrap at the width; the widget takes the text's height
//   maxLineCount  at most this many lines (0: no limit); lineWidth  lines never longer (0: none)
// Words wrap at spaces; a wide character may end a line anywhere; a word longer than the line
// is cut. With supportEncoding the text's mark-up (Markup.h) gives colours, styles and links.
// Every visible character draws one quad in its run's colour.
// A font size above kMaxFontSize (a glyph taller than the reference screen) is printed at
// kMaxFontSize, with a logged error; the size a label gives itself never exceeds kMaxSize.
class Label : public Widget {
public:
    enum class Overflow { ShrinkContent = 0, ClampContent = 1, ResizeFreely = 2, ResizeHeight = 3 };
    enum class Alignment { Left = 0, Center = 1, Right = 2 };
    static constexpr int kMaxFontSize = 720;
    static constexpr int kMaxSize = 1 << 20;

    Label() {
        // No size until one is given: the label then takes its text's (see OnCreate).
        m_width = 0;
        m_height = 0;
    }

    // Whether the label takes its width, or its height, from its text.
    bool fitsWidth() const noexcept { return m_fitWidth; }
    bool fitsHeight() const noexcept { return m_fitHeight; }

    const std::string& text() const noexcept { return m_text; }
    void set_text(std::string value);
    int fontSize() const noexcept { return m_fontSize; }
    void set_fontSize(int value) { Set(m_fontSize, value); }
    Overflow overflow() const noexcept { return m_overflow; }
    void set_overflow(Overflow value) { Set(m_overflow, value); }
    Alignment alignment() const noexcept { return m_alignment; }
    void set_alignment(Alignment value) { Set(m_alignment, value); }
    int maxLineCount() const noexcept { return m_maxLineCount; }
    void set_maxLineCount(int value) { Set(m_maxLineCount, value); }
    int lineWidth() const noexcept { return m_lineWidth; }
    void set_lineWidth(int value) { Set(m_lineWidth, value); }
    int spacingX() const noexcept { return m_spacingX; }
    void set_spacingX(int value) { Set(m_spacingX, value); }
    int spacingY() const noexcept { return m_spacingY; }
    void set_spacingY(int value) { Set(m_spacingY, value); }
    bool supportEncoding() const noexcept { return m_supportEncoding; }
    void set_supportEncoding(bool value) { Set(m_supportEncoding, value); }
    // The first line starts this far right of the others (room for widgets before the text).
    int firstLineIndent() const noexcept { return m_firstLineIndent; }
    void set_firstLineIndent(int value) { Set(m_firstLineIndent, std::max(0, value)); }

    // The text as shown: mark-up removed, line breaks where it wraps, cut lines left out.
    const std::string& processedText();
    // The styled runs of the whole text (before wrapping).
    const std::vector<TextRun>& runs();
    // The size the printed text takes, and the font size it is printed at (below fontSize when
    // shrunk).
    Vector2 printedSize();
    int finalFontSize();
    int lineCount();

    // Character positions count code points of the text without mark-up.
    int GetCharacterIndexAtPosition(Vector3 worldPoint);
    // The link target under a world point, or at a character; empty when there is none.
    std::string GetUrlAtPosition(Vector3 worldPoint);
    std::string GetUrlAtCharacterIndex(int index);

    // The widget takes the size of its text.
    void MakePixelPerfect() override;

protected:
    void OnCreate() override;
    void OnFill(Geometry& g) override;
    void OnSizeGiven(bool width, bool height) override;

    std::string m_text;
    int m_fontSize = 20;
    Overflow m_overflow = Overflow::ShrinkContent;
    Alignment m_alignment = Alignment::Left;
    int m_maxLineCount = 0;
    int m_lineWidth = 0;
    int m_spacingX = 0;
    int m_spacingY = 0;
    int m_firstLineIndent = 0;
    bool m_supportEncoding = true;
    // Fields, so that a copy of a label keeps taking its size from its text.
    bool m_fitWidth = false;
    bool m_fitHeight = false;

private:
    static const ClassInfo<Label> s_class;

    struct Glyph {
        char32_t c;
        int run;               // index into m_runs
        int index;             // in the text without mark-up
        float x0, y0, x1, y1;  // in the widget's space, once placed
    };
    // Lays the text out again when anything it depends on changed.
    void Process();
    void Invalidate();
    template <class T>
    void Set(T& member, T value) {
        if (value == member)
            return;
        member = value;
        Invalidate();
    }
    bool Wrap(float fontSize, float limit, std::vector<std::vector<int>>& lines) const;

    // What the last layout was made from.
    struct Key {
        std::string text;
        int fontSize, width, height, maxLines, lineWidth, spacingX, spacingY, indent, overflow, alignment,
            pivot;
        bool encoding;
        bool operator==(const Key&) const = default;
    };
    Key MakeKey() const;

    bool m_processed = false;
    Key m_key{};
    std::vector<TextRun> m_runs;
    std::vector<Glyph> m_glyphs;  // every character of the text
    std::vector<int> m_placed;    // indices of the glyphs shown, in order
    std::string m_processedText;
    Vector2 m_printedSize;
    int m_finalFontSize = 0;
    int m_lineCount = 0;
};

std::span<const std::string_view> EnumNames(Label::Overflow);
std::span<const std::string_view> EnumNames(Label::Alignment);

}  // namespace Engine::UI

ORRIN_UI_NAMED_ENUM(Engine::UI::Label::Overflow);
ORRIN_UI_NAMED_ENUM(Engine::UI::Label::Alignment);
