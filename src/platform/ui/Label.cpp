#include "platform/ui/Label.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/ClassRegistry.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"

namespace Engine::UI {

std::span<const std::string_view> EnumNames(Label::Overflow) {
    static constexpr std::string_view names[] = {"ShrinkContent", "ClampContent", "ResizeFreely",
                                                 "ResizeHeight"};
    return names;
}
std::span<const std::string_view> EnumNames(Label::Alignment) {
    static constexpr std::string_view names[] = {"Left", "Center", "Right"};
    return names;
}

const ClassInfo<Label> Label::s_class = ClassInfo<Label>("Label")
                                            .Base<Widget>()
                                            .Field("text", &Label::m_text)
                                            .Field("fontSize", &Label::m_fontSize)
                                            .Field("overflow", &Label::m_overflow)
                                            .Field("alignment", &Label::m_alignment)
                                            .Field("maxLineCount", &Label::m_maxLineCount)
                                            .Field("lineWidth", &Label::m_lineWidth)
                                            .Field("spacingX", &Label::m_spacingX)
                                            .Field("spacingY", &Label::m_spacingY)
                                            .Field("firstLineIndent", &Label::m_firstLineIndent)
                                            .Field("supportEncoding", &Label::m_supportEncoding)
                                            .Field("fitWidth", &Label::m_fitWidth)
                                            .Field("fitHeight", &Label::m_fitHeight);

void Label::Invalidate() {
    m_processed = false;
    MarkAsChanged();
    // Labels that size themselves must have their size right as soon as the text is set.
    if (sceneObject())
        Process();
}

void Label::set_text(std::string value) {
    if (value == m_text)
        return;
    m_text = std::move(value);
    Invalidate();
}

void Label::OnCreate() {
    // A size the layout left out is still at the constructor's zero.
    if (m_width <= 0)
        m_fitWidth = true;
    if (m_height <= 0)
        m_fitHeight = true;
    Widget::OnCreate();
    m_processed = false;
    Process();
}

// The key's text is left empty: copying a long text at every look would allocate each frame, so
// Process compares the text itself and stores it only when it lays the text out again.
Label::Key Label::MakeKey() const {
    // A label that sizes itself does not lay out from the size it gave itself.
    bool freeWidth = m_overflow == Overflow::ResizeFreely || m_fitWidth;
    bool freeHeight =
        m_overflow == Overflow::ResizeFreely || m_overflow == Overflow::ResizeHeight || m_fitHeight;
    return {std::string(),
            m_fontSize,
            freeWidth ? -1 : m_width,
            freeHeight ? -1 : m_height,
            m_maxLineCount,
            m_lineWidth,
            m_spacingX,
            m_spacingY,
            m_firstLineIndent,
            static_cast<int>(m_overflow),
            static_cast<int>(m_alignment),
            static_cast<int>(m_pivot),
            m_supportEncoding};
}

namespace {

// Punctuation that closes what comes before it, which a line does not begin with.
bool NoLineStart(char32_t c) {
    static constexpr std::u32string_view kClosing = U"。，、；：？！）」』》〉】〕…％";
    return kClosing.find(c) != std::u32string_view::npos;
}

}  // namespace

bool Label::Wrap(float f, float limit, std::vector<std::vector<int>>& lines) const {
    lines.assign(1, {});
    float x = static_cast<float>(m_firstLineIndent);
    std::size_t lastBreak = 0;  // a line may end before this position of the current line
    bool fits = true;
    auto advance = [&](int gi) { return FixedFont::Advance(m_glyphs[gi].c, f) + m_spacingX; };
    for (int i = 0; i < static_cast<int>(m_glyphs.size()); ++i) {
        char32_t c = m_glyphs[i].c;
        if (c == '\n') {
            lines.emplace_back();
            x = 0;
            lastBreak = 0;
            continue;
        }
        if (c == '\r')
            continue;
        bool wide = FixedFont::IsWide(c);
        // An indent wider than the line leaves the first line empty.
        const bool started = !lines.back().empty() || (lines.size() == 1 && x > 0);
        if (started && x + FixedFont::Advance(c, f) > limit + 0.01f) {
            if (c == ' ') {
                // A space where the line ends is not shown.
                lines.emplace_back();
                x = 0;
                lastBreak = 0;
                continue;
            }
            std::vector<int> next;
            auto& line = lines.back();
            if (!wide && lastBreak > 0 && lastBreak < line.size()) {
                next.assign(line.begin() + static_cast<long>(lastBreak), line.end());
                line.resize(lastBreak);
            } else if (wide && NoLineStart(c) && line.size() >= 2) {
                // Closing punctuation does not start a line: the character before it (or the
                // Latin word it ends) goes down with it.
                std::size_t from = line.size() - 1;
                if (!FixedFont::IsWide(m_glyphs[line.back()].c) && lastBreak > 0 && lastBreak < line.size())
                    from = lastBreak;
                next.assign(line.begin() + static_cast<long>(from), line.end());
                line.resize(from);
            }
            while (!lines.back().empty() && m_glyphs[lines.back().back()].c == ' ')
                lines.back().pop_back();
            lines.push_back(std::move(next));
            x = 0;
            for (int gi : lines.back())
                x += advance(gi);
            lastBreak = 0;
        }
        auto& line = lines.back();
        if (wide && !line.empty())
            lastBreak = line.size();
        line.push_back(i);
        x += advance(i);
        if (x - m_spacingX > limit + 0.01f)
            fits = false;  // one character wider than the line
        if (c == ' ' || wide)
            lastBreak = line.size();
    }
    return fits;
}

void Label::Process() {
    const Key key = MakeKey();
    // The stored text is set aside while the rest is compared, and compared with the text in place:
    // nothing is copied.
    std::string stored;
    stored.swap(m_key.text);
    const bool unchanged = m_processed && key == m_key && stored == m_text;
    m_key.text.swap(stored);
    if (unchanged)
        return;
    // The runs, their texts and the glyphs keep their room from the label's last text, so a text
    // that changes in place (a countdown) allocates nothing.
    if (m_supportEncoding) {
        ParseMarkup(m_text, m_runs);
    } else {
        m_runs.resize(1);
        TextRun& run = m_runs.front();
        std::string text = std::move(run.text);
        run = TextRun{};
        run.text = std::move(text);
        // Mark-up is never drawn as its brackets: without encoding it is dropped, not shown.
        if (m_text.find('[') == std::string::npos)
            run.text.assign(m_text);
        else
            run.text = StripMarkup(m_text);
    }
    m_glyphs.clear();
    int index = 0;
    static std::u32string decoded;
    for (int r = 0; r < static_cast<int>(m_runs.size()); ++r) {
        DecodeUtf8(m_runs[r].text, decoded);
        for (char32_t c : decoded)
            m_glyphs.push_back({c, r, index++, 0, 0, 0, 0});
    }

    const float inf = std::numeric_limits<float>::max();
    const bool freeWidth = m_overflow == Overflow::ResizeFreely || m_fitWidth;
    const bool freeHeight =
        m_overflow == Overflow::ResizeFreely || m_overflow == Overflow::ResizeHeight || m_fitHeight;
    float limit = freeWidth ? inf : static_cast<float>(m_width);
    if (m_lineWidth > 0)
        limit = std::min(limit, static_cast<float>(m_lineWidth));
    std::size_t maxLines = m_maxLineCount > 0 ? static_cast<std::size_t>(m_maxLineCount) : SIZE_MAX;
    // Shrinking tries every size from the top, so an unbounded size would take unbounded time.
    if (m_fontSize > kMaxFontSize)
        Log::Error(ToString() + ": font size " + std::to_string(m_fontSize) +
                   " is beyond any screen; printed at " + std::to_string(kMaxFontSize));
    int f = std::clamp(m_fontSize, 1, kMaxFontSize);
    // Scratch kept from one label's layout to the next (the UI runs on the main thread only, and
    // nothing here calls out): a countdown's text changing every second makes no lines anew.
    static std::vector<std::vector<int>> lines;
    static std::vector<float> widths;
    if (m_overflow == Overflow::ShrinkContent) {
        for (;; --f) {
            bool wide = Wrap(static_cast<float>(f), limit, lines);
            float h = static_cast<float>(lines.size()) * (static_cast<float>(f) + m_spacingY) - m_spacingY;
            if ((wide && lines.size() <= maxLines && (freeHeight || h <= m_height + 0.01f)) || f == 1)
                break;
        }
    } else {
        Wrap(static_cast<float>(f), limit, lines);
    }
    if (lines.size() > maxLines)
        lines.resize(maxLines);
    // In float: a layout may give any spacing, and int sums of it overflow.
    float lh = static_cast<float>(f) + static_cast<float>(m_spacingY);
    if (m_overflow == Overflow::ClampContent && !freeHeight && lh > 0) {
        auto fit = static_cast<std::size_t>(std::max(
            1.0f, std::floor((static_cast<float>(m_height) + static_cast<float>(m_spacingY) + 0.01f) / lh)));
        if (lines.size() > fit)
            lines.resize(fit);
    }
    if (m_glyphs.empty())
        lines.clear();

    widths.assign(lines.size(), 0.0f);
    float printedW = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        for (int gi : lines[k])
            widths[k] += FixedFont::Advance(m_glyphs[gi].c, static_cast<float>(f)) + m_spacingX;
        if (!lines[k].empty())
            widths[k] -= m_spacingX;
        if (k == 0)
            widths[k] += static_cast<float>(m_firstLineIndent);
        printedW = std::max(printedW, widths[k]);
    }
    float printedH = lines.empty() ? 0 : static_cast<float>(lines.size()) * lh - m_spacingY;
    m_printedSize = {printedW, printedH};
    m_finalFontSize = f;
    m_lineCount = static_cast<int>(lines.size());

    // A float beyond the range of int does not convert.
    auto pixels = [](float v) {
        return static_cast<int>(std::min(std::ceil(v), static_cast<float>(kMaxSize)));
    };
    if (freeWidth)
        m_width = std::max(minWidth(), pixels(printedW));
    if (freeHeight)
        m_height = std::max(minHeight(), pixels(printedH));
    if (m_autoResizeBoxCollider)
        ResizeCollider();

    auto corners = localCorners();
    float left = corners[0].x, right = corners[2].x, top = corners[1].y;
    m_placed.clear();
    m_processedText.clear();
    for (std::size_t k = 0; k < lines.size(); ++k) {
        float x = left;
        if (m_alignment == Alignment::Center)
            x = left + ((right - left) - widths[k]) * 0.5f;
        else if (m_alignment == Alignment::Right)
            x = right - widths[k];
        if (k == 0)
            x += static_cast<float>(m_firstLineIndent);
        float yTop = top - static_cast<float>(k) * lh;
        if (k)
            m_processedText.push_back('\n');
        for (int gi : lines[k]) {
            Glyph& g = m_glyphs[gi];
            float adv = FixedFont::Advance(g.c, static_cast<float>(f));
            g.x0 = x;
            g.x1 = x + adv;
            g.y1 = yTop;
            g.y0 = yTop - static_cast<float>(f);
            x += adv + m_spacingX;
            m_placed.push_back(gi);
            AppendUtf8(m_processedText, g.c);
        }
    }
    m_key = MakeKey();
    m_key.text = m_text;
    m_processed = true;
    MarkAsChanged();
}

const std::string& Label::processedText() {
    Process();
    return m_processedText;
}

const std::vector<TextRun>& Label::runs() {
    Process();
    return m_runs;
}

Vector2 Label::printedSize() {
    Process();
    return m_printedSize;
}

int Label::finalFontSize() {
    Process();
    return m_finalFontSize;
}

int Label::lineCount() {
    Process();
    return m_lineCount;
}

int Label::GetCharacterIndexAtPosition(Vector3 worldPoint) {
    Process();
    Vector3 p = transform()->InverseTransformPoint(worldPoint);
    for (int gi : m_placed) {
        const Glyph& g = m_glyphs[gi];
        if (p.x >= g.x0 && p.x < g.x1 + m_spacingX && p.y >= g.y0 - m_spacingY && p.y <= g.y1)
            return g.index;
    }
    return -1;
}

std::string Label::GetUrlAtCharacterIndex(int index) {
    Process();
    if (index < 0 || index >= static_cast<int>(m_glyphs.size()))
        return {};
    return m_runs[m_glyphs[index].run].url;
}

std::string Label::GetUrlAtPosition(Vector3 worldPoint) {
    return GetUrlAtCharacterIndex(GetCharacterIndexAtPosition(worldPoint));
}

void Label::MakePixelPerfect() {
    Process();
    // A label that takes its size from its text keeps doing so.
    const bool fitWidth = m_fitWidth, fitHeight = m_fitHeight;
    SetDimensions(static_cast<int>(std::ceil(m_printedSize.x)), static_cast<int>(std::ceil(m_printedSize.y)));
    m_fitWidth = fitWidth;
    m_fitHeight = fitHeight;
}

void Label::OnSizeGiven(bool width, bool height) {
    if ((width && m_fitWidth) || (height && m_fitHeight)) {
        m_fitWidth = m_fitWidth && !width;
        m_fitHeight = m_fitHeight && !height;
        // Laid out again once the size is in (the setter stores it after this).
        m_processed = false;
        MarkAsChanged();
    }
}

void Label::OnFill(Geometry& geometry) {
    Process();
    // Laying out marks the widget as changed; this rebuild already draws the new layout.
    ClearChanged();
    float a = finalAlpha();
    Color32 plain = Color32::From({m_color.r, m_color.g, m_color.b, a});
    for (int gi : m_placed) {
        const Glyph& g = m_glyphs[gi];
        if (g.c == ' ' || g.c < 0x20)
            continue;
        const TextRun& run = m_runs[g.run];
        Color32 col = run.hasColor ? Color32::From({run.color.r * m_color.r, run.color.g * m_color.g,
                                                    run.color.b * m_color.b, run.color.a * a})
                                   : plain;
        geometry.AddRect(g.x0, g.y0, g.x1, g.y1, 0, 0, 0, 0, col);
    }
}

}  // namespace Engine::UI
