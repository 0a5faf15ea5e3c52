/*
 * Builds the quads that lay a rectangle of a texture onto a widget. Fill stores the outer and
 * inner texture rectangles and then picks a drawing method by type(); those methods and their
 * helpers read the stored rectangles, so they give current results only once Fill has set them.
 * Sliced and advanced drawing share SlicedGrid, and both fall back to the single quad of
 * SimpleFill when there is no border. The property setters draw nothing themselves: they store the
 * value and call MarkAsChanged when it differs from the old one.
 */
#include "platform/ui/BasicSprite.h"

#include <algorithm>
#include <cmath>

#include "platform/ClassRegistry.h"
#include "platform/Log.h"

namespace Engine::UI {
namespace {

// A cap on tiles per widget: a tiny tile on a huge widget from a bad layout must not eat memory.
constexpr std::size_t kMaxTiles = 16384;

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}

// One part of a radial fill: a rectangle swept about corner p[0], from the edge towards p[1],
// through p[2], to the edge towards p[3]. `fill` is the part's own share (0 to 1).
void RadialPart(Geometry& g, const std::array<Vector2, 4>& p, const std::array<Vector2, 4>& uv, float fill,
                Color32 c) {
    // Shares this close to 0 or 1 are treated as empty or full. The upper limit also keeps the
    // angle below a right angle, where the tangent grows without bound.
    if (fill < 0.001f)
        return;
    if (fill >= 0.999f) {
        g.AddQuad(p, uv, c);
        return;
    }
    // Angles are taken in the rectangle's own unit square, so half the fill reaches the corner.
    float angle = fill * 1.5707963f;
    // The tangent tells how far along the edge p[1] to p[2] the sweep line crosses. A fill of 0.25
    // is 22.5 degrees, so t is about 0.41 and the cut lies 41% of the way to p[2].
    float t = std::tan(angle);
    // Up to half the fill the shape is a triangle; q is given twice because AddQuad takes four
    // corners.
    if (t <= 1) {
        Vector2 q = Lerp(p[1], p[2], t);
        Vector2 qu = Lerp(uv[1], uv[2], t);
        g.AddQuad({p[0], p[1], q, q}, {uv[0], uv[1], qu, qu}, c);
    } else {
        // Past half, the line leaves through the edge between p[3] and p[2], and the inverse
        // tangent measures the cut from p[3]. A fill of 0.75 gives t of about 2.41 and s of about
        // 0.41, so q lies 41% of the way from p[3] to p[2].
        float s = 1 / t;
        Vector2 q = Lerp(p[3], p[2], s);
        Vector2 qu = Lerp(uv[3], uv[2], s);
        g.AddQuad({p[0], p[1], p[2], q}, {uv[0], uv[1], uv[2], qu}, c);
    }
}

// Repeats the texture rectangle over the rectangle at the given tile size; a tile size of 0 on
// an axis stretches along it instead.
void TileRect(Geometry& g, float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
              float tw, float th, Color32 c) {
    // Beyond skipping empty rectangles, this keeps the steps below above zero when a tile size of
    // 0 takes the whole length.
    if (x1 <= x0 || y1 <= y0)
        return;
    float stepX = tw > 0 ? tw : x1 - x0;
    float stepY = th > 0 ? th : y1 - y0;
    // Rounding up counts the cut tile at the end: a length of 100 with tiles of 30 needs 4.
    std::size_t tiles = static_cast<std::size_t>(std::ceil((x1 - x0) / stepX)) *
                        static_cast<std::size_t>(std::ceil((y1 - y0) / stepY));
    // The count is checked before a quad is added, so an oversized request costs one stretched
    // quad and a warning.
    if (tiles > kMaxTiles) {
        Log::Warning("a tiled sprite would need " + std::to_string(tiles) + " tiles; it is drawn stretched");
        g.AddRect(x0, y0, x1, y1, u0, v0, u1, v1, c);
        return;
    }
    // The steps add up rounding errors; the small slack stops a sliver of a tile from starting
    // just before the far edge.
    for (float y = y0; y < y1 - 1e-4f; y += stepY) {
        float ye = std::min(y + stepY, y1);
        // A tile cut by the edge gets its texture cut by the same share, so the picture is cropped
        // and not squeezed. With a height of 100 and tiles of 30, the last runs from 90 to 100 and
        // takes a third of the texture range. This also holds when a flip makes v0 larger than v1.
        float ve = Lerp(v0, v1, (ye - y) / stepY);
        for (float x = x0; x < x1 - 1e-4f; x += stepX) {
            float xe = std::min(x + stepX, x1);
            float ue = Lerp(u0, u1, (xe - x) / stepX);
            g.AddRect(x, y, xe, ye, u0, v0, ue, ve, c);
        }
    }
}

}  // namespace

// Each name stands at the index of its enum value, so the order must follow the enum in the
// header. The array is static because the returned span only points at it. The unnamed parameter
// just selects the overload; the three functions below work the same way.
std::span<const std::string_view> EnumNames(BasicSprite::Type) {
    static constexpr std::string_view names[] = {"Simple", "Sliced", "Tiled", "Filled", "Advanced"};
    return names;
}
std::span<const std::string_view> EnumNames(BasicSprite::FillDirection) {
    static constexpr std::string_view names[] = {"Horizontal", "Vertical", "Radial90", "Radial180",
                                                 "Radial360"};
    return names;
}
std::span<const std::string_view> EnumNames(BasicSprite::AdvancedType) {
    static constexpr std::string_view names[] = {"Invisible", "Sliced", "Tiled"};
    return names;
}
std::span<const std::string_view> EnumNames(BasicSprite::Flip) {
    static constexpr std::string_view names[] = {"Nothing", "Horizontally", "Vertically", "Both"};
    return names;
}

// The names are bound to the members themselves, not to the setters.
const ClassInfo<BasicSprite> BasicSprite::s_class = ClassInfo<BasicSprite>("BasicSprite")
                                                        .Base<Widget>()
                                                        .Field("type", &BasicSprite::m_type)
                                                        .Field("fillDirection", &BasicSprite::m_fillDirection)
                                                        .Field("fillAmount", &BasicSprite::m_fillAmount)
                                                        .Field("invert", &BasicSprite::m_invert)
                                                        .Field("flip", &BasicSprite::m_flip)
                                                        .Field("centerType", &BasicSprite::m_centerType)
                                                        .Field("leftType", &BasicSprite::m_leftType)
                                                        .Field("rightType", &BasicSprite::m_rightType)
                                                        .Field("bottomType", &BasicSprite::m_bottomType)
                                                        .Field("topType", &BasicSprite::m_topType);

// Compares with the stored m_type, not with type(), which a derived class may override.
void BasicSprite::set_type(Type value) {
    if (value != m_type) {
        m_type = value;
        MarkAsChanged();
    }
}

void BasicSprite::set_flip(Flip value) {
    if (value != m_flip) {
        m_flip = value;
        MarkAsChanged();
    }
}

void BasicSprite::set_fillDirection(FillDirection value) {
    if (value != m_fillDirection) {
        m_fillDirection = value;
        MarkAsChanged();
    }
}

void BasicSprite::set_fillAmount(float value) {
    // Clamping comes before the comparison, so setting 1.5 on a full sprite counts as no change.
    value = std::clamp(value, 0.0f, 1.0f);
    if (value != m_fillAmount) {
        m_fillAmount = value;
        MarkAsChanged();
    }
}

void BasicSprite::set_invert(bool value) {
    if (value != m_invert) {
        m_invert = value;
        MarkAsChanged();
    }
}

// The common body of the five side and centre setters; `member` refers to the field of this object
// to be changed.
void BasicSprite::SetSide(AdvancedType& member, AdvancedType value) {
    if (value != member) {
        member = value;
        MarkAsChanged();
    }
}

bool BasicSprite::hasBorder() const {
    Vector4 b = border();
    return b.x != 0 || b.y != 0 || b.z != 0 || b.w != 0;
}

// Adds the left and right borders, scales them from texture pixels to widget units and rounds. The
// widget's own minimum still applies when it is larger.
int BasicSprite::minWidth() const {
    Type t = type();
    if (t == Type::Sliced || t == Type::Advanced) {
        Vector4 b = border();
        int w = static_cast<int>(std::lround((b.x + b.z) * pixelSize()));
        // An odd width goes up to the next even one: borders of 10 and 11 at pixel size 1 give 21,
        // then 22.
        if (w & 1)
            ++w;
        return std::max(w, Widget::minWidth());
    }
    return Widget::minWidth();
}

// The same sum as minWidth, with the bottom (y) and top (w) borders.
int BasicSprite::minHeight() const {
    Type t = type();
    if (t == Type::Sliced || t == Type::Advanced) {
        Vector4 b = border();
        int h = static_cast<int>(std::lround((b.y + b.w) * pixelSize()));
        if (h & 1)
            ++h;
        return std::max(h, Widget::minHeight());
    }
    return Widget::minHeight();
}

// A flip swaps the ends of the texture range while the positions stay as they are, which mirrors
// the picture in place. The result has to be paired with unflipped positions.
Vector4 BasicSprite::drawingUVs() const {
    const Rect& o = m_outerUV;
    switch (m_flip) {
        case Flip::Horizontally:
            return {o.xMax(), o.yMin(), o.xMin(), o.yMax()};
        case Flip::Vertically:
            return {o.xMin(), o.yMax(), o.xMax(), o.yMin()};
        case Flip::Both:
            return {o.xMax(), o.yMax(), o.xMin(), o.yMin()};
        default:
            return {o.xMin(), o.yMin(), o.xMax(), o.yMax()};
    }
}

Color32 BasicSprite::vertexColor() const {
    Color c = drawingColor();
    // Premultiplied textures need the tint scaled by alpha as well: red 1, green 0.5 at alpha 0.5
    // becomes red 0.5, green 0.25, with alpha unchanged.
    if (premultipliedAlpha()) {
        c.r *= c.a;
        c.g *= c.a;
        c.b *= c.a;
    }
    return Color32::From(c);
}

void BasicSprite::Fill(Geometry& g, const Rect& outer, const Rect& inner) {
    // Stored before the switch because the drawing methods take no rectangles and read these
    // members.
    m_outerUV = outer;
    m_innerUV = inner;
    // The virtual type() decides, so a derived class can change the drawing without touching
    // m_type.
    switch (type()) {
        case Type::Simple:
            SimpleFill(g);
            break;
        case Type::Sliced:
            SlicedFill(g);
            break;
        case Type::Tiled:
            TiledFill(g);
            break;
        case Type::Filled:
            FilledFill(g);
            break;
        case Type::Advanced:
            AdvancedFill(g);
            break;
        // Type values outside the enum add no geometry, but the texture rectangles above have been
        // stored for a derived class to use.
        default:
            break;
    }
}

void BasicSprite::SimpleFill(Geometry& g) {
    // Both vectors hold left, bottom, right, top in x, y, z, w.
    Vector4 v = drawingDimensions();
    Vector4 u = drawingUVs();
    g.AddRect(v.x, v.y, v.z, v.w, u.x, u.y, u.z, u.w, vertexColor());
}

// Computes four lines per axis: the two outer edges and the two border lines between them. Cell
// (i, j) spans lines i to i + 1 across and j to j + 1 upwards, and the same indices give its
// texture range.
BasicSprite::Grid BasicSprite::SlicedGrid() const {
    Vector4 v = drawingDimensions();
    Vector4 b = border() * pixelSize();
    const Rect& o = m_outerUV;
    const Rect& i = m_innerUV;
    Grid grid{};
    grid.x[0] = v.x;
    grid.x[3] = v.z;
    grid.y[0] = v.y;
    grid.y[3] = v.w;
    if (m_flip == Flip::Horizontally || m_flip == Flip::Both) {
        // Mirrored, the right border appears on the left, so the border widths change sides
        // together with the texture lines. From 0 to 100 with borders of 10 left and 20 right, the
        // lines are 0, 10, 80, 100 unflipped and 0, 20, 90, 100 flipped. Swapping only one of the
        // two would stretch the borders.
        grid.x[1] = v.x + b.z;
        grid.x[2] = v.z - b.x;
        grid.u[0] = o.xMax();
        grid.u[1] = i.xMax();
        grid.u[2] = i.xMin();
        grid.u[3] = o.xMin();
    } else {
        grid.x[1] = v.x + b.x;
        grid.x[2] = v.z - b.z;
        grid.u[0] = o.xMin();
        grid.u[1] = i.xMin();
        grid.u[2] = i.xMax();
        grid.u[3] = o.xMax();
    }
    if (m_flip == Flip::Vertically || m_flip == Flip::Both) {
        // The top border moves to the bottom in the same way: from 0 to 50 with 4 below and 8
        // above, the lines go from 0, 4, 42, 50 to 0, 8, 46, 50.
        grid.y[1] = v.y + b.w;
        grid.y[2] = v.w - b.y;
        grid.v[0] = o.yMax();
        grid.v[1] = i.yMax();
        grid.v[2] = i.yMin();
        grid.v[3] = o.yMin();
    } else {
        grid.y[1] = v.y + b.y;
        grid.y[2] = v.w - b.w;
        grid.v[0] = o.yMin();
        grid.v[1] = i.yMin();
        grid.v[2] = i.yMax();
        grid.v[3] = o.yMax();
    }
    return grid;
}

void BasicSprite::SlicedFill(Geometry& g) {
    // Without a border the whole sprite is one quad, and an invisible centre has no effect.
    if (!hasBorder()) {
        SimpleFill(g);
        return;
    }
    Grid s = SlicedGrid();
    Color32 c = vertexColor();
    // Columns run left to right and rows bottom to top. Corners keep their size, sides stretch
    // along one axis and the middle along both.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (i == 1 && j == 1 && m_centerType == AdvancedType::Invisible)
                continue;
            g.AddRect(s.x[i], s.y[j], s.x[i + 1], s.y[j + 1], s.u[i], s.v[j], s.u[i + 1], s.v[j + 1], c);
        }
}

void BasicSprite::TiledFill(Geometry& g) {
    Vector2 tile = tileSize();
    // Checked here because TileRect takes a size of 0 as a request to stretch; without a known
    // tile size nothing is drawn.
    if (tile.x <= 0 || tile.y <= 0)
        return;
    Vector4 v = drawingDimensions();
    const Rect& in = m_innerUV;
    float u0 = in.xMin(), u1 = in.xMax(), v0 = in.yMin(), v1 = in.yMax();
    // Swapping the range mirrors each tile in place; the tiles are still laid from the left and
    // bottom, and those at the right and top are the ones cut.
    if (m_flip == Flip::Horizontally || m_flip == Flip::Both)
        std::swap(u0, u1);
    if (m_flip == Flip::Vertically || m_flip == Flip::Both)
        std::swap(v0, v1);
    TileRect(g, v.x, v.y, v.z, v.w, u0, v0, u1, v1, tile.x, tile.y, vertexColor());
}

void BasicSprite::FilledFill(Geometry& g) {
    float fill = m_fillAmount;
    if (fill < 0.001f)
        return;
    Vector4 v = drawingDimensions();
    Vector4 u = drawingUVs();
    Color32 c = vertexColor();
    float x0 = v.x, y0 = v.y, x1 = v.z, y1 = v.w;
    float u0 = u.x, v0 = u.y, u1 = u.z, v1 = u.w;
    if (m_fillDirection == FillDirection::Horizontal) {
        // Position and texture move by the same fraction, so the picture is uncovered and not
        // squeezed. From 0 to 200 at a fill of 0.25, the normal direction draws 0 to 50 and the
        // inverted one 150 to 200.
        if (m_invert) {
            x0 = Lerp(x1, x0, fill);
            u0 = Lerp(u1, u0, fill);
        } else {
            x1 = Lerp(x0, x1, fill);
            u1 = Lerp(u0, u1, fill);
        }
        g.AddRect(x0, y0, x1, y1, u0, v0, u1, v1, c);
        return;
    }
    if (m_fillDirection == FillDirection::Vertical) {
        // Inverted keeps the top edge and moves the bottom one; otherwise the fill grows upwards
        // from the bottom.
        if (m_invert) {
            y0 = Lerp(y1, y0, fill);
            v0 = Lerp(v1, v0, fill);
        } else {
            y1 = Lerp(y0, y1, fill);
            v1 = Lerp(v0, v1, fill);
        }
        g.AddRect(x0, y0, x1, y1, u0, v0, u1, v1, c);
        return;
    }
    // Positions and their texture points, by fractions of the rectangle.
    auto P = [&](float fx, float fy) { return Vector2{Lerp(x0, x1, fx), Lerp(y0, y1, fy)}; };
    // The texture ends already carry the flip, so a flip mirrors the picture but leaves the
    // direction of the sweep alone.
    auto T = [&](float fx, float fy) { return Vector2{Lerp(u0, u1, fx), Lerp(v0, v1, fy)}; };
    // Turns four corner fractions into matching positions and texture points, so both are cut by
    // the same sweep line.
    auto part = [&](std::array<Vector2, 4> f, float share) {
        RadialPart(g, {P(f[0].x, f[0].y), P(f[1].x, f[1].y), P(f[2].x, f[2].y), P(f[3].x, f[3].y)},
                   {T(f[0].x, f[0].y), T(f[1].x, f[1].y), T(f[2].x, f[2].y), T(f[3].x, f[3].y)}, share, c);
    };
    // Gives part `index` its share of the whole fill, the parts filling one after another. A fill
    // of 0.6 over four parts is 2.4, which makes the shares 1, 1, 0.4 and 0.
    auto share = [&](int index, int parts) { return std::clamp(fill * parts - index, 0.0f, 1.0f); };
    // Each part: the sweep's corner, then the corners it passes, in sweep order.
    if (m_fillDirection == FillDirection::Radial90) {
        // Exchanging the second and fourth corners reverses the sweep about the same pivot.
        if (m_invert)
            part({Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}, fill);
        else
            part({Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}, fill);
    } else if (m_fillDirection == FillDirection::Radial180) {
        // The second half must start at the edge where the first one ends, here the vertical
        // centre line, or the sweep would jump. At a fill of 0.75 the first half is full and the
        // second is swept as far as its outer top corner.
        if (m_invert) {
            part({Vector2{0.5f, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0.5f, 1}}, share(0, 2));
            part({Vector2{0.5f, 0}, Vector2{0.5f, 1}, Vector2{0, 1}, Vector2{0, 0}}, share(1, 2));
        } else {
            part({Vector2{0.5f, 0}, Vector2{0, 0}, Vector2{0, 1}, Vector2{0.5f, 1}}, share(0, 2));
            part({Vector2{0.5f, 0}, Vector2{0.5f, 1}, Vector2{1, 1}, Vector2{1, 0}}, share(1, 2));
        }
    } else if (m_fillDirection == FillDirection::Radial360) {
        const Vector2 c0{0.5f, 0.5f};
        // Quadrants are listed in sweep order, and the last corner of each is the second corner of
        // the next. Inverted starts at the top left and ends at the top right; the other branch
        // runs top right, bottom right, bottom left, top left, so a fill of 0.25 covers just the
        // top right quadrant.
        if (m_invert) {
            part({c0, Vector2{0.5f, 1}, Vector2{0, 1}, Vector2{0, 0.5f}}, share(0, 4));
            part({c0, Vector2{0, 0.5f}, Vector2{0, 0}, Vector2{0.5f, 0}}, share(1, 4));
            part({c0, Vector2{0.5f, 0}, Vector2{1, 0}, Vector2{1, 0.5f}}, share(2, 4));
            part({c0, Vector2{1, 0.5f}, Vector2{1, 1}, Vector2{0.5f, 1}}, share(3, 4));
        } else {
            part({c0, Vector2{0.5f, 1}, Vector2{1, 1}, Vector2{1, 0.5f}}, share(0, 4));
            part({c0, Vector2{1, 0.5f}, Vector2{1, 0}, Vector2{0.5f, 0}}, share(1, 4));
            part({c0, Vector2{0.5f, 0}, Vector2{0, 0}, Vector2{0, 0.5f}}, share(2, 4));
            part({c0, Vector2{0, 0.5f}, Vector2{0, 1}, Vector2{0.5f, 1}}, share(3, 4));
        }
    }
}

void BasicSprite::AdvancedFill(Geometry& g) {
    // With no border there are no separate sides, so the side and centre types are not consulted.
    if (!hasBorder()) {
        SimpleFill(g);
        return;
    }
    Grid s = SlicedGrid();
    Color32 c = vertexColor();
    Vector2 tile = tileSize();
    // Maps a grid cell to its setting: the middle column holds bottom, centre and top, the middle
    // row left, centre and right, and what remains are the corners.
    auto cellType = [&](int i, int j) {
        if (i == 1 && j == 1)
            return m_centerType;
        if (i == 1)
            return j == 0 ? m_bottomType : m_topType;
        if (j == 1)
            return i == 0 ? m_leftType : m_rightType;
        // A corner shows when both sides it joins show.
        AdvancedType side = i == 0 ? m_leftType : m_rightType;
        // A corner is never tiled: with the left side tiled and the bottom sliced, the corner
        // between them is sliced. Hiding the left side removes both left corners too.
        AdvancedType end = j == 0 ? m_bottomType : m_topType;
        return side == AdvancedType::Invisible || end == AdvancedType::Invisible ? AdvancedType::Invisible
                                                                                 : AdvancedType::Sliced;
    };
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            AdvancedType t = cellType(i, j);
            if (t == AdvancedType::Invisible)
                continue;
            // When the tile size is not known, a tiled cell goes to the stretched quad below,
            // whereas TiledFill draws nothing.
            if (t == AdvancedType::Tiled && tile.x > 0 && tile.y > 0) {
                // Sides repeat along their length only, the middle both ways.
                float tw = i == 1 ? tile.x : 0;
                // The 0 makes TileRect stretch on that axis: the top side repeats across by tile.x
                // and fills the border's height once.
                float th = j == 1 ? tile.y : 0;
                TileRect(g, s.x[i], s.y[j], s.x[i + 1], s.y[j + 1], s.u[i], s.v[j], s.u[i + 1], s.v[j + 1],
                         tw, th, c);
            } else {
                g.AddRect(s.x[i], s.y[j], s.x[i + 1], s.y[j + 1], s.u[i], s.v[j], s.u[i + 1], s.v[j + 1], c);
            }
        }
}

}  // namespace Engine::UI
