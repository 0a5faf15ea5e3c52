#include "platform/ui/Caption.h"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace Engine::UI {

namespace {

constexpr char32_t kEllipsis = U'\u2026';

// The break of a two-line caption that makes its longer line the shortest: the width of that line.
float BestBreak(std::u32string_view text, float px, std::size_t& at) {
    const float all = FixedFont::Measure(text, px);
    float first = 0, best = all;
    at = text.size();
    for (std::size_t i = 1; i < text.size(); ++i) {
        first += FixedFont::Advance(text[i - 1], px);
        const float longer = std::max(first, all - first);
        if (longer < best) {
            best = longer;
            at = i;
        }
    }
    return best;
}

}  // namespace

const std::string& SpriteCaption(const Sprite& sprite) {
    static const std::string none;
    const AtlasSprite* s = sprite.GetAtlasSprite();
    return s ? s->caption : none;
}

namespace {

// A label's middle in the sprite's own space.
bool MiddleIn(const Label& label, const Sprite& sprite, float x0, float y0, float x1, float y1) {
    const auto c = label.localCorners();
    const Vector3 middle = label.transform()->TransformPoint((c[0] + c[2]) * 0.5f);
    const Vector3 at = sprite.transform()->worldToLocalMatrix().MultiplyPoint(middle);
    return at.x > x0 && at.x < x1 && at.y > y0 && at.y < y1;
}

bool Says(const Label& label) {
    return label.isActiveAndEnabled() && label.sceneObject()->activeInHierarchy() &&
           label.text().find_first_not_of(" \t\n") != std::string::npos;
}

// Each label that says something among the sprite's own children and its siblings (the caption,
// name or count of the cell or button it draws); stops once `f` answers true.
template <class F>
bool AnySayingLabel(const Sprite& sprite, F&& f) {
    for (Transform* t : {sprite.transform(), sprite.transform()->parent()})
        for (int i = 0; t && i < t->childCount(); ++i) {
            Transform* child = t->GetChild(i);
            if (!child || child == sprite.transform())
                continue;
            const Label* label = child->sceneObject()->GetComponent<Label>();
            if (label && Says(*label) && f(*label))
                return true;
        }
    return false;
}

}  // namespace

bool CaptionGivenWay(const Sprite& sprite) {
    // The middle three fifths of the sprite: a count in its corner leaves the caption be, a name
    // or a button's caption across its middle does not.
    const auto c = sprite.localCorners();
    const float x0 = c[0].x + (c[2].x - c[0].x) * 0.2f, x1 = c[2].x - (c[2].x - c[0].x) * 0.2f;
    const float y0 = c[0].y + (c[2].y - c[0].y) * 0.2f, y1 = c[2].y - (c[2].y - c[0].y) * 0.2f;
    return AnySayingLabel(sprite,
                          [&](const Label& label) { return MiddleIn(label, sprite, x0, y0, x1, y1); });
}

CaptionBand CaptionRoom(const Sprite& sprite) {
    CaptionBand band;
    const auto c = sprite.localCorners();
    const float w = c[2].x - c[0].x, h = c[2].y - c[0].y;
    if (w <= 0 || h <= 0)
        return band;
    const Matrix4x4 toSprite = sprite.transform()->worldToLocalMatrix();
    AnySayingLabel(sprite, [&](const Label& label) {
        float lo = 1e9f, hi = -1e9f, left = 1e9f, right = -1e9f;
        for (const auto& corner : label.localCorners()) {
            const Vector3 at = toSprite.MultiplyPoint(label.transform()->TransformPoint(corner));
            lo = std::min(lo, at.y);
            hi = std::max(hi, at.y);
            left = std::min(left, at.x);
            right = std::max(right, at.x);
        }
        if (right <= c[0].x || left >= c[2].x || hi <= c[0].y || lo >= c[2].y)
            return false;
        const float middle = ((lo + hi) / 2 - c[0].y) / h;
        if (middle < 0.2f)
            band.bottom = std::max(band.bottom, std::clamp((hi - c[0].y) / h, 0.f, 1.f));
        else if (middle > 0.8f)
            band.top = std::min(band.top, std::clamp((lo - c[0].y) / h, 0.f, 1.f));
        return false;
    });
    // A band too thin for any line gives the whole sprite back: the caption is then drawn as before.
    if (band.top - band.bottom < 0.4f)
        return {};
    return band;
}

// A cell's quality frame or border is drawn 3 to 4 pixels thick over its edge: a caption of a big
// cell keeps clear of it, a small icon keeps more of its room for the text.
float CaptionFit::Inset(float width, float height) {
    const float side = std::min(width, height);
    return side >= 72 ? 6.f : side >= 48 ? 4.f : side >= 32 ? 2.f : 1.f;
}

CaptionFit FitCaption(std::u32string_view text, float width, float height) {
    CaptionFit fit;
    const float inset = CaptionFit::Inset(width, height);
    const float w = width - 2 * inset, h = height - 2 * inset;
    if (text.empty() || w < 1 || h < 1)
        return fit;
    // A lone mark (a close cross, an arrow, a plus) is the whole of what its sprite says: drawn at the
    // size of a word beside it, it shrinks to a few pixels in a small corner mark, so it fills most of
    // its box instead.
    const bool mark = text.size() == 1 && !(text[0] >= U'0' && text[0] <= U'9') &&
                      !(text[0] >= U'A' && text[0] <= U'Z') && !(text[0] >= U'a' && text[0] <= U'z') &&
                      !(text[0] >= 0x3400 && text[0] <= 0x9FFF);
    const int top = mark ? std::min(CaptionFit::kMaxMarkPx, static_cast<int>(std::floor(h * 0.85f)))
                         : std::min(CaptionFit::kMaxPx, static_cast<int>(std::floor(h * 0.45f)));
    // The largest size on one line and on two; one line wins unless two stand much larger.
    int one = 0, two = 0;
    std::size_t twoAt = 0;
    for (int px = std::max(top, CaptionFit::kMinPx); px >= CaptionFit::kMinPx && (!one || !two); --px) {
        const float p = static_cast<float>(px);
        if (p > h)
            continue;
        if (!one && FixedFont::Measure(text, p) <= w)
            one = px;
        std::size_t at = 0;
        if (!two && text.size() > 1 && 2 * p + CaptionFit::kLineGap <= h && BestBreak(text, p, at) <= w) {
            two = px;
            twoAt = at;
        }
    }
    if (one && 4 * one >= 3 * two) {
        fit.px = one;
        fit.lines = 1;
        fit.end[0] = text.size();
        return fit;
    }
    if (two) {
        fit.px = two;
        fit.lines = 2;
        fit.end[0] = fit.begin[1] = twoAt;
        fit.end[1] = text.size();
        return fit;
    }
    // Shortened at the smallest size (or at the box's height, when even that is too tall).
    fit.px = std::min(CaptionFit::kMinPx, static_cast<int>(std::floor(h)));
    if (fit.px < 1) {
        fit.px = 0;
        return fit;
    }
    const float p = static_cast<float>(fit.px);
    const int lines = 2 * p + CaptionFit::kLineGap <= h ? 2 : 1;
    const float ellipsis = FixedFont::Advance(kEllipsis, p);
    std::size_t at = 0;
    for (int line = 0; line < lines; ++line) {
        const bool last = line == lines - 1;
        const float room = last ? w - ellipsis : w;
        float used = 0;
        fit.begin[line] = at;
        while (at < text.size() && used + FixedFont::Advance(text[at], p) <= room) {
            used += FixedFont::Advance(text[at], p);
            ++at;
        }
        fit.end[line] = at;
    }
    fit.lines = lines;
    // It may stand whole after all: a box too low for two lines at any larger size.
    fit.shortened = at < text.size();
    return fit;
}

}  // namespace Engine::UI
