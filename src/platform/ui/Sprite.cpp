/*
 * Turns two picture sources into the outer and inner texture rectangles that Fill draws: a named
 * sprite packed in an atlas, and a whole texture or a part of it. Sprite resolves its atlas lazily
 * through atlas(), and its material, borders, sizes and geometry all go through that one cached
 * pointer. Texture loads nothing and works from the name and pixel size its caller gave. Setters
 * that change what is drawn call MarkAsChanged.
 */
#include "platform/ui/Sprite.h"

#include <cmath>

#include "platform/ClassRegistry.h"
#include "platform/Log.h"
#include "platform/ui/Atlas.h"

namespace Engine::UI {

// Fields are registered by member pointer, so a write through them goes past the setters. That is
// why atlas() compares paths itself instead of relying on set_atlas.
const ClassInfo<Sprite> Sprite::s_class = ClassInfo<Sprite>("Sprite")
                                              .Base<BasicSprite>()
                                              .Field("atlas", &Sprite::m_atlas)
                                              .Field("sprite", &Sprite::m_sprite);

const ClassInfo<Texture> Texture::s_class = ClassInfo<Texture>("Texture")
                                                .Base<BasicSprite>()
                                                .Field("texture", &Texture::m_texture)
                                                .Field("textureWidth", &Texture::m_textureWidth)
                                                .Field("textureHeight", &Texture::m_textureHeight)
                                                .Field("uvRect", &Texture::m_uvRect)
                                                .Field("border", &Texture::m_border);

void Sprite::set_atlas(std::string path) {
    if (path == m_atlas)
        return;
    m_atlas = std::move(path);
    // A new path may fail in a new way, so the missing-sprite warning is armed again.
    m_reported = false;
    MarkAsChanged();
}

void Sprite::set_spriteName(std::string name) {
    if (name == m_sprite)
        return;
    m_sprite = std::move(name);
    m_reported = false;
    MarkAsChanged();
}

// Loads on first use and again whenever m_atlas differs from the path last tried. It is const, so
// the cache members are mutable.
std::shared_ptr<const Atlas> Sprite::atlas() const {
    // The name is the truth: layouts and copies set it directly.
    if (!m_tried || m_loadedPath != m_atlas) {
        m_tried = true;
        // Stored before the result is known: a failed load leaves m_loaded null and is not tried
        // again until the path changes. An empty path never reaches Atlas::Load.
        m_loadedPath = m_atlas;
        m_loaded = m_atlas.empty() ? nullptr : Atlas::Load(m_atlas);
    }
    return m_loaded;
}

std::shared_ptr<Material> Sprite::material() const {
    const auto a = atlas();
    return a ? a->spriteMaterial() : nullptr;
}

// Returns a raw pointer that does not keep the atlas alive. After the return it is m_loaded that
// still holds the atlas, so fetch the pointer again after a path change rather than storing it.
const AtlasSprite* Sprite::GetAtlasSprite() const {
    auto a = atlas();
    return a && !m_sprite.empty() ? a->GetSprite(m_sprite) : nullptr;
}

Vector4 Sprite::border() const {
    const AtlasSprite* s = GetAtlasSprite();
    if (!s)
        return {};
    // The order is left, bottom, right, top, the same as Texture's border, in the sprite's own
    // pixels without pixelSize.
    return {static_cast<float>(s->borderLeft), static_cast<float>(s->borderBottom),
            static_cast<float>(s->borderRight), static_cast<float>(s->borderTop)};
}

float Sprite::pixelSize() const {
    auto a = atlas();
    return a ? a->pixelSize() : 1.0f;
}

bool Sprite::premultipliedAlpha() const {
    auto a = atlas();
    return a && a->premultipliedAlpha();
}

// Gives the drawn rectangle as left, bottom, right, top relative to the pivot. Padding is the
// empty margin around the sprite, so it is taken off the widget's rectangle; tiled sprites ignore
// it.
Vector4 Sprite::drawingDimensions() const {
    Vector2 po = pivotOffset();
    float x0 = -po.x * m_width, y0 = -po.y * m_height;
    float x1 = x0 + m_width, y1 = y0 + m_height;
    const AtlasSprite* s = GetAtlasSprite();
    Type t = type();
    if (s && t != Type::Tiled && s->hasPadding()) {
        float pl = static_cast<float>(s->paddingLeft), pr = static_cast<float>(s->paddingRight);
        float pb = static_cast<float>(s->paddingBottom), pt = static_cast<float>(s->paddingTop);
        // The margins must be mirrored with the picture, or a flipped sprite would shift sideways.
        if (m_flip == Flip::Horizontally || m_flip == Flip::Both)
            std::swap(pl, pr);
        if (m_flip == Flip::Vertically || m_flip == Flip::Both)
            std::swap(pb, pt);
        float px = pixelSize(), py = pixelSize();
        float fullW = s->width + pl + pr, fullH = s->height + pb + pt;
        // Stretched sprites stretch their padding with them; sliced ones keep it in pixels.
        if ((t == Type::Simple || t == Type::Filled) && fullW > 0 && fullH > 0) {
            // With width 100, sprite width 40 and padding 5 on both sides, fullW is 50 and px is
            // 2. Each side then loses 10 units, so a centred widget draws from -40 to 40.
            px = m_width / fullW;
            py = m_height / fullH;
        }
        x0 += pl * px;
        x1 -= pr * px;
        y0 += pb * py;
        y1 -= pt * py;
    }
    // The draw region is in fractions of the padded rectangle: from -40 to 40, a region of 0 to
    // 0.5 across draws -40 to 0.
    float w = x1 - x0, h = y1 - y0;
    return {x0 + w * m_drawRegion.x, y0 + h * m_drawRegion.y, x0 + w * m_drawRegion.z,
            y0 + h * m_drawRegion.w};
}

void Sprite::MakePixelPerfect() {
    const AtlasSprite* s = GetAtlasSprite();
    Type t = type();
    if (!s || (t != Type::Simple && t != Type::Filled))
        return;
    float ps = pixelSize();
    // Rounded to the nearest whole unit, halves away from zero: 63 pixels with padding at a
    // pixelSize of 0.5 make 31.5, so 32.
    int w = static_cast<int>(std::lround((s->width + s->paddingLeft + s->paddingRight) * ps));
    int h = static_cast<int>(std::lround((s->height + s->paddingBottom + s->paddingTop) * ps));
    SetDimensions(w, h);
}

// The size of the middle part between the borders, scaled by pixelSize; padding is not counted.
Vector2 Sprite::tileSize() const {
    const AtlasSprite* s = GetAtlasSprite();
    if (!s)
        return {};
    float ps = pixelSize();
    return {(s->width - s->borderLeft - s->borderRight) * ps,
            (s->height - s->borderBottom - s->borderTop) * ps};
}

void Sprite::OnFill(Geometry& g) {
    auto a = atlas();
    const AtlasSprite* s = a && !m_sprite.empty() ? a->GetSprite(m_sprite) : nullptr;
    if (!s) {
        // Logged once per name or path set, since filling can happen many times. An unset sprite
        // name is not reported, nor is a null atlas here.
        if (!m_reported && !m_sprite.empty() && a) {
            m_reported = true;
            Log::Warning("sprite \"" + m_sprite + "\" is not in atlas \"" + m_atlas + "\" (" +
                         sceneObject()->Path() + ")");
        }
        return;
    }
    float tw = static_cast<float>(a->textureWidth()), th = static_cast<float>(a->textureHeight());
    // Guards the divisions below.
    if (tw <= 0 || th <= 0)
        return;
    // Atlas rectangles count from the texture's top; texture coordinates from its bottom.
    Rect outer{s->x / tw, 1 - (s->y + s->height) / th, s->width / tw, s->height / th};
    // Borders move the inner edges towards the middle. With a texture 100 high and a sprite at y
    // 10, height 20, the outer bottom is 1 - 30/100 = 0.7; a bottom border of 4 puts the inner
    // bottom at 0.74.
    Rect inner{(s->x + s->borderLeft) / tw, 1 - (s->y + s->height - s->borderBottom) / th,
               (s->width - s->borderLeft - s->borderRight) / tw,
               (s->height - s->borderBottom - s->borderTop) / th};
    Fill(g, outer, inner);
}

// Marks the widget as changed even when nothing differs, unlike the two setters below. The size is
// taken on trust: zero or less makes MakePixelPerfect do nothing and OnFill ignore the border.
void Texture::set_mainTexture(std::string name, int width, int height) {
    m_texture = std::move(name);
    m_textureWidth = width;
    m_textureHeight = height;
    MarkAsChanged();
}

void Texture::set_uvRect(Vector4 rect) {
    if (rect == m_uvRect)
        return;
    m_uvRect = rect;
    MarkAsChanged();
}

void Texture::set_border(Vector4 value) {
    if (value == m_border)
        return;
    m_border = value;
    MarkAsChanged();
}

void Texture::MakePixelPerfect() {
    if (m_textureWidth <= 0 || m_textureHeight <= 0)
        return;
    Type t = type();
    if (t != Type::Simple && t != Type::Filled)
        return;
    // Only the part shown counts: a texture 256 wide with a uvRect width of 0.5 becomes 128 wide.
    SetDimensions(static_cast<int>(std::lround(m_textureWidth * m_uvRect.z)),
                  static_cast<int>(std::lround(m_textureHeight * m_uvRect.w)));
}

// Pixels of the shown part less the borders, with no pixelSize factor as Sprite has.
Vector2 Texture::tileSize() const {
    return {m_textureWidth * m_uvRect.z - m_border.x - m_border.z,
            m_textureHeight * m_uvRect.w - m_border.y - m_border.w};
}

void Texture::OnFill(Geometry& g) {
    if (m_texture.empty())
        return;
    Rect outer{m_uvRect.x, m_uvRect.y, m_uvRect.z, m_uvRect.w};
    // Without a known pixel size the border cannot be turned into texture coordinates, so inner
    // stays equal to outer.
    Rect inner = outer;
    if (m_textureWidth > 0 && m_textureHeight > 0) {
        float tw = static_cast<float>(m_textureWidth), th = static_cast<float>(m_textureHeight);
        // Border pixels become fractions of the whole texture, not of uvRect. With width 200,
        // borders of 20 and a uvRect x and width of 0.5, inner starts at 0.6 and is 0.3 wide.
        inner = {outer.x + m_border.x / tw, outer.y + m_border.y / th,
                 outer.width - (m_border.x + m_border.z) / tw, outer.height - (m_border.y + m_border.w) / th};
    }
    Fill(g, outer, inner);
}

}  // namespace Engine::UI
