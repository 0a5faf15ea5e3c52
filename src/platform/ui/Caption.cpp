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

bool CaptionGivenWay(const Sprite& sprite) {
    Transform* t = sprite.transform();
    for (int i = 0; t && i < t->childCount(); ++i) {
        Transform* child = t->GetChild(i);
        if (!child || !child->sceneObject()->activeInHierarchy())
            continue;
        const Label* label = child->sceneObject()->GetComponent<Label>();
        if (label && label->isActiveAndEnabled() &&
            label->text().find_first_not_of(" \t\n") != std::string::npos)
            return true;
    }
    return false;
}

float CaptionFit::Inset(float width, float height) {
    return std::min(width, height) >= 32 ? 2.f : 1.f;
}

CaptionFit FitCaption(std::u32string_view text, float width, float height) {
    CaptionFit fit;
    const float inset = CaptionFit::Inset(width, height);
    const float w = width - 2 * inset, h = height - 2 * inset;
    if (text.empty() || w < 1 || h < 1)
        return fit;
    const int top = std::min(CaptionFit::kMaxPx, static_cast<int>(std::floor(h * 0.45f)));
    for (int px = std::max(top, CaptionFit::kMinPx); px >= CaptionFit::kMinPx; --px) {
        const float p = static_cast<float>(px);
        if (p > h)
            continue;
        if (FixedFont::Measure(text, p) <= w) {
            fit.px = px;
            fit.lines = 1;
            fit.end[0] = text.size();
            return fit;
        }
        std::size_t at = 0;
        if (text.size() > 1 && 2 * p + CaptionFit::kLineGap <= h && BestBreak(text, p, at) <= w) {
            fit.px = px;
            fit.lines = 2;
            fit.end[0] = fit.begin[1] = at;
            fit.end[1] = text.size();
            return fit;
        }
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
