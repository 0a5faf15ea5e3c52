/*
 * Builds the geometry of the game's sprite fill types and registers the three sprite classes with
 * their layout fields. Fill stores both UV rectangles, passes the toolkit's types to Base::Fill
 * and the others to a builder here, then drops the result if a number is not finite. The builders
 * append after what the geometry already holds, with one colour per vertex. Several fields change
 * meaning with the type: the corner alphas are also cut fractions, and mTiledOffset is a tile gap,
 * a corner cut or the slider's threshold.
 */
#include "ui/widgets/UIBasicSprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/ClassRegistry.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/EnumField.h"

using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;
using Engine::UI::Color32;
using Engine::UI::Geometry;
using Engine::UI::Rect;

namespace {

// The toolkit's own cap on tiles: a tiny tile on a huge widget from a bad layout must not eat memory.
constexpr double kMaxTiles = 16384;

// The position in this list is the number cast to Type and back, so the names must stay in the
// enumeration's order.
constexpr std::string_view kTypeNames[] = {"Simple",        "Sliced",  "Tiled",    "Filled",
                                           "Advanced",      "Alphaed", "Mirrored", "Cuted",
                                           "SlicedAlphaed", "Polygon", "Quarter",  "Half"};

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// As the toolkit turns a channel into 8 bits (rounding half away from zero), without a call per vertex.
inline std::uint8_t AlphaChannel(float a) {
    // An alpha of 0.5 becomes 127.5 and then 128. The half is added in double because a float sum
    // could round a value just under a half up to the next whole number.
    float scaled = std::clamp(a, 0.0f, 1.0f) * 255.0f;
    return static_cast<std::uint8_t>(static_cast<double>(scaled) + 0.5);
}

// Positions and UVs of one quad in quad order; colours come separately.
void PushQuad(Geometry& g, float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
    // The order is bottom left, top left, top right, bottom right. Callers that give the corners
    // different colours must push them in the same order.
    g.verts.emplace_back(x0, y0, 0.0f);
    g.verts.emplace_back(x0, y1, 0.0f);
    g.verts.emplace_back(x1, y1, 0.0f);
    g.verts.emplace_back(x1, y0, 0.0f);
    g.uvs.emplace_back(u0, v0);
    g.uvs.emplace_back(u0, v1);
    g.uvs.emplace_back(u1, v1);
    g.uvs.emplace_back(u1, v0);
}

// The plane through three control points (x, y and an alpha factor as z), its normal found once
// so that each vertex costs one division.
struct Plane {
    Vector3 a;
    float nx = 0, ny = 0, nz = 0;

    Plane(Vector3 p0, Vector3 p1, Vector3 p2) : a(p0) {
        Vector3 e{p1.x - p0.x, p1.y - p0.y, p1.z - p0.z};
        Vector3 g{p2.x - p0.x, p2.y - p0.y, p2.z - p0.z};
        // The cross product of the two edges that leave p0.
        nx = e.y * g.z - e.z * g.y;
        ny = e.z * g.x - e.x * g.z;
        nz = e.x * g.y - e.y * g.x;
    }
    // The z at the x and y of p; a.z where a rectangle of no width or height has no plane over it.
    float At(Vector3 p) const {
        // nz is twice the signed area of the triangle seen in x and y, so it is 0 when the three
        // points lie on one line there.
        if (nz == 0 || !std::isfinite(nz))
            return a.z;
        // Solves the plane equation for z. Through (0,0,0), (10,0,1) and (10,10,1) the normal is
        // (-10,0,100), so at x 5 the result is 0.5.
        float v = a.z - ((p.x - a.x) * nx + (p.y - a.y) * ny) / nz;
        return std::isfinite(v) ? v : a.z;
    }
};

// Layouts name the game's fill types as well as the toolkit's (type="Mirrored" or type="6").
template <class T>
void RegisterTypeField(const char* className) {
    Engine::FieldBinding f;
    f.name = "type";
    f.typeName = "enumeration";
    f.parse = [](Engine::Component& c, std::string_view text, const Engine::BindContext&,
                 std::string& error) {
        int v = 0;
        // Text that cannot be parsed leaves the type unchanged and reports failure through error.
        if (!Engine::UI::detail::ParseEnumText(text, kTypeNames, v, error))
            return false;
        static_cast<T&>(c).set_type(static_cast<UIBasicSprite::Type>(v));
        return true;
    };
    f.copy = [](Engine::Component& target, const Engine::Component& source, const Engine::BindContext&) {
        static_cast<T&>(target).set_type(static_cast<const T&>(source).type());
    };
    Engine::ClassRegistry::Register(className, typeid(T)).AddField(std::move(f));
}

// Binds the fields shared by the three sprite classes. The type is bound apart from them because
// its text is matched against kTypeNames and it is set through set_type.
template <class T>
Engine::ClassInfo<T> RegisterSprite(const char* className) {
    Engine::ClassInfo<T> info(className);
    info.Field("mLeftBottomAlpha", &T::mLeftBottomAlpha)
        .Field("mLeftTopAlpha", &T::mLeftTopAlpha)
        .Field("mRightTopAlpha", &T::mRightTopAlpha)
        .Field("mRightBottomAlpha", &T::mRightBottomAlpha)
        .Field("mSlicedAlphaSide", &T::mSlicedAlphaSide)
        .Field("mSlicedLeftAlpha", &T::mSlicedLeftAlpha)
        .Field("mSlicedCenterAlpha", &T::mSlicedCenterAlpha)
        .Field("mSlicedRightAlpha", &T::mSlicedRightAlpha)
        .Field("mTiledOffset", &T::mTiledOffset)
        .Field("mSlicedFilled", &T::mSlicedFilled)
        .Field("mTranSlider", &T::mTranSlider);
    RegisterTypeField<T>(className);
    return info;
}

}  // namespace

const Engine::ClassInfo<UISprite> UISprite::s_class =
    RegisterSprite<UISprite>("UISprite").Base<Engine::UI::Sprite>();
const Engine::ClassInfo<UITexture> UITexture::s_class =
    RegisterSprite<UITexture>("UITexture").Base<Engine::UI::Texture>();
const Engine::ClassInfo<UI2DSprite> UI2DSprite::s_class =
    RegisterSprite<UI2DSprite>("UI2DSprite").Base<Engine::UI::Texture>();

// The polygon's corner cut as a whole number: 7.9 gives 7 and -7.9 gives -7.
int UIBasicSprite::polygonWidth() const noexcept {
    float x = mTiledOffset.x;
    // Truncation toward zero; a value no int holds answers the nearest end.
    if (std::isnan(x))
        return 0;
    // The limits are tested before the cast because converting a float outside int's range is
    // undefined. The upper test uses 2147483648, since a float cannot hold 2147483647 exactly.
    if (x <= -2147483648.0f)
        return std::numeric_limits<int>::min();
    if (x >= 2147483648.0f)
        return std::numeric_limits<int>::max();
    return static_cast<int>(x);
}

// The cut fractions share storage with the corner alphas, so values set here also act as alphas if
// the type becomes Alphaed or SlicedAlphaed.
void UIBasicSprite::SetCutData(float left, float top, float right, float bottom) noexcept {
    mLeftBottomAlpha = left;
    mLeftTopAlpha = top;
    mRightTopAlpha = right;
    mRightBottomAlpha = bottom;
}

std::string_view UIBasicSprite::TypeName(Type type) {
    // A negative value turns into a huge unsigned one and fails the range test, so it gives an
    // empty name as well.
    auto i = static_cast<std::size_t>(type);
    return i < std::size(kTypeNames) ? kTypeNames[i] : std::string_view{};
}

// Only x and y of p are used. The plane is rebuilt on each call, so loops over many vertices
// should keep a Plane instead.
float UIBasicSprite::CountValueBySingleData(Vector3 a, Vector3 b, Vector3 c, Vector3 p) {
    return Plane(a, b, c).At(p);
}

float UIBasicSprite::DealVertValueScall(float baseNum, float min, float max) {
    if (baseNum < min)
        return min;
    if (baseNum > max)
        return max;
    return baseNum;
}

float UIBasicSprite::DealUvValueScall(float min, float max, float baseVertNum, float minVert, float maxVert) {
    // A cell of no width would divide by zero. Otherwise the UV keeps the vertex's proportion: 15
    // within 10 to 20, mapped to 0.2 to 0.6, gives 0.4.
    if (maxVert == minVert)
        return min;
    return (max - min) * ((baseVertNum - minVert) / (maxVert - minVert)) + min;
}

template <class Base>
void UIBasicSpriteOf<Base>::Fill(Geometry& g, const Rect& outer, const Rect& inner) {
    // Stored before the switch because the builders read these members instead of taking the
    // rectangles as arguments.
    this->m_outerUV = outer;
    this->m_innerUV = inner;
    // Marks where this sprite's vertices begin; the check and the rollback below leave earlier
    // ones alone.
    std::size_t start = g.verts.size();
    switch (fillType()) {
        case Type::Simple:
        case Type::Sliced:
        case Type::Tiled:
        case Type::Advanced:
            Base::Fill(g, outer, inner);
            break;
        case Type::Filled:
            if (mSlicedFilled)
                SliceFilledFill(g);
            else
                Base::Fill(g, outer, inner);
            break;
        case Type::Alphaed:
            AlphaedFill(g);
            break;
        case Type::Mirrored:
            MirroredFill(g);
            break;
        case Type::Cuted:
            CutedFill(g);
            break;
        case Type::SlicedAlphaed:
            if (mSlicedAlphaSide)
                SlicedAlphaedSideFill(g);
            else
                SlicedAlphaedFill(g);
            break;
        case Type::Polygon:
            PolygonedFill(g);
            break;
        case Type::Quarter:
            QuarterFill(g);
            break;
        case Type::Half:
            HalfFill(g);
            break;
        default:
            break;
    }
    // Values from a layout (a huge offset, a NaN) must not reach the renderer.
    bool finite = g.verts.size() == g.uvs.size() && g.verts.size() == g.cols.size();
    for (std::size_t i = start; finite && i < g.verts.size(); ++i)
        finite = Finite(g.verts[i]) && Finite(g.uvs[i]);
    // All three lists are cut back together so that they stay the same length.
    if (!finite) {
        g.verts.resize(start);
        g.uvs.resize(start);
        g.cols.resize(start);
        // Keeps a fill that is repeated from logging each time; the tile warning in MirroredFill
        // uses the same flag.
        if (!m_reportedBadGeometry) {
            m_reportedBadGeometry = true;
            Engine::Log::Warning("sprite " + this->sceneObject()->Path() +
                                 " built positions or texture points that are not numbers; it draws nothing");
        }
    }
    // Done for all fill types, and even when the geometry was dropped.
    if (mTranSlider)
        RefreshSlider();
}

template <class Base>
typename UIBasicSpriteOf<Base>::OwnColors UIBasicSpriteOf<Base>::ownColors() const {
    OwnColors own{this->drawingColor(), this->premultipliedAlpha(), {}};
    // The 8-bit colour is converted once here, so that most vertices need only a new alpha.
    own.unscaled = Color32::From(own.base);
    return own;
}

template <class Base>
Color32 UIBasicSpriteOf<Base>::OwnColors::operator()(float factor) const {
    // An alpha factor from a layout that is not a finite number counts as 1, leaving the colour's
    // own alpha.
    if (!std::isfinite(factor))
        factor = 1;
    float a = base.a * factor;
    // Premultiplied colour has to be scaled along with its alpha: (1, 0.5, 0, 0.8) with factor 0.5
    // becomes (0.4, 0.2, 0, 0.4). At alpha 1 the product changes nothing, so the stored colour
    // serves.
    if (premultiplied && a != 1)
        return Color32::From({base.r * a, base.g * a, base.b * a, a});
    Color32 c = unscaled;
    c.a = AlphaChannel(a);
    return c;
}

template <class Base>
Vector2 UIBasicSpriteOf<Base>::MainTextureSize() const {
    // The choice is made at compile time because the atlas and the texture members each belong to
    // one base only.
    if constexpr (std::is_base_of_v<Engine::UI::Sprite, Base>) {
        auto atlas = this->atlas();
        if (!atlas)
            return {};
        return {static_cast<float>(atlas->textureWidth()), static_cast<float>(atlas->textureHeight())};
    } else {
        if (this->m_texture.empty())
            return {};
        return {static_cast<float>(this->m_textureWidth), static_cast<float>(this->m_textureHeight)};
    }
}

template <class Base>
void UIBasicSpriteOf<Base>::AlphaedFill(Geometry& g) {
    // x and y are the left and bottom edges, z and w the right and top ones; the other builders
    // read it the same way.
    Vector4 v = this->drawingDimensions();
    const Rect& o = this->m_outerUV;
    PushQuad(g, v.x, v.y, v.z, v.w, o.xMin(), o.yMin(), o.xMax(), o.yMax());
    OwnColors own = ownColors();
    // Follows PushQuad's corner order, not the order of a grid.
    g.cols.push_back(own(mLeftBottomAlpha));
    g.cols.push_back(own(mLeftTopAlpha));
    g.cols.push_back(own(mRightTopAlpha));
    g.cols.push_back(own(mRightBottomAlpha));
}

template <class Base>
void UIBasicSpriteOf<Base>::CutedFill(Geometry& g) {
    Vector4 v = this->drawingDimensions();
    const Rect& o = this->m_outerUV;
    float cx = (v.x + v.z) * 0.5f, cy = (v.y + v.w) * 0.5f;
    float hx = (v.z - v.x) * 0.5f, hy = (v.w - v.y) * 0.5f;
    float ucx = (o.xMin() + o.xMax()) * 0.5f, vcy = (o.yMin() + o.yMax()) * 0.5f;
    float hu = (o.xMax() - o.xMin()) * 0.5f, hv = (o.yMax() - o.yMin()) * 0.5f;
    // Here the alphas are how much of each half is kept, measured from the centre; four values of
    // 1 draw the whole image.
    float l = mLeftBottomAlpha, t = mLeftTopAlpha, r = mRightTopAlpha, b = mRightBottomAlpha;
    // On a width of 0 to 100, left 0.5 and right 1 give 25 to 100. The UVs are cut by the same
    // fractions, so the image is cropped and not squeezed.
    PushQuad(g, cx - l * hx, cy - b * hy, cx + r * hx, cy + t * hy, ucx - l * hu, vcy - b * hv, ucx + r * hu,
             vcy + t * hv);
    Color32 c = ownColors()(1);
    g.cols.insert(g.cols.end(), 4, c);
}

template <class Base>
void UIBasicSpriteOf<Base>::MirroredFill(Geometry& g) {
    Vector2 tex = MainTextureSize();
    // Without a texture size there is no tile size to repeat.
    if (tex.x <= 0 || tex.y <= 0)
        return;
    const Rect& in = this->m_innerUV;
    float ps = this->pixelSize();
    // A tile is the inner rectangle at its pixel size: a quarter of a 256 wide texture at pixel
    // size 1 is 64 units.
    float tw = in.width * tex.x * ps;
    float th = in.height * tex.y * ps;
    // With no offset, neighbouring tiles overlap by half a unit; a positive offset widens the step
    // and a negative one narrows it. A tile of 64 then advances by 63.5.
    float stepX = tw + mTiledOffset.x - 0.5f;
    float stepY = th + mTiledOffset.y - 0.5f;
    Vector4 v = this->drawingDimensions();
    float x0 = v.x, y0 = v.y, x1 = v.z, y1 = v.w;
    // A step of 0 or less (or not a number) would never reach the far edge.
    if (!(tw > 0 && th > 0 && stepX > 0 && stepY > 0) || !(y0 < y1) || !(x0 < x1))
        return;
    // A width of 200 with a step of 63.5 needs 4 columns. Doubles keep a huge count from
    // overflowing before it is compared with the cap.
    double cols = std::ceil((static_cast<double>(x1) - x0) / stepX);
    double rows = std::ceil((static_cast<double>(y1) - y0) / stepY);
    // Written as a negated comparison so that a count that is not a number is refused too, before
    // the casts to int.
    if (!(cols * rows <= kMaxTiles)) {
        if (!m_reportedBadGeometry) {
            m_reportedBadGeometry = true;
            Engine::Log::Warning("mirrored sprite " + this->sceneObject()->Path() + " would need " +
                                 std::to_string(cols * rows) + " tiles; it draws nothing");
        }
        return;
    }
    // The counts bound the loops too: float steps far from the origin can stop advancing.
    int maxCols = static_cast<int>(cols) + 1, maxRows = static_cast<int>(rows) + 1;
    Color32 c = ownColors()(1);
    float ul = in.xMin(), vb = in.yMin();
    float ya = y0;
    for (int r = 0; ya < y1 && r < maxRows; ++r) {
        float yb = ya + th;
        float vt = in.yMax();
        // The last row is cut at the top edge and its UV by the same share: with 16 of 64 units
        // left, a quarter of the texture's height is used.
        if (yb > y1) {
            vt = Lerp(in.yMin(), in.yMax(), (y1 - ya) / th);
            yb = y1;
        }
        float xa = x0;
        for (int col = 0; xa < x1 && col < maxCols; ++col) {
            float xb = xa + tw;
            float ur = in.xMax();
            if (xb > x1) {
                ur = Lerp(in.xMin(), in.xMax(), (x1 - xa) / tw);
                xb = x1;
            }
            // Odd columns swap left and right and odd rows swap bottom and top, so two whole
            // neighbours meet at the same texture edge.
            bool mirrorX = (col & 1) != 0, mirrorY = (r & 1) != 0;
            float uLeft = mirrorX ? ur : ul, uRight = mirrorX ? ul : ur;
            float vBottom = mirrorY ? vt : vb, vTop = mirrorY ? vb : vt;
            PushQuad(g, xa, ya, xb, yb, uLeft, vBottom, uRight, vTop);
            g.cols.insert(g.cols.end(), 4, c);
            xa = xa + tw + mTiledOffset.x - 0.5f;
        }
        ya = ya + th + mTiledOffset.y - 0.5f;
    }
}

template <class Base>
void UIBasicSpriteOf<Base>::QuarterFill(Geometry& g) {
    Vector4 v = this->drawingDimensions();
    Vector4 u = this->drawingUVs();
    float x0 = v.x, y0 = v.y, x1 = v.z, y1 = v.w;
    float ul = u.x, vb = u.y, ur = u.z, vt = u.w;
    float hw = (x1 - x0) * 0.5f, hh = (y1 - y0) * 0.5f;
    // The whole image goes into the top left quarter and is mirrored into the other three. All
    // four quads have (ur, vb) at the widget's centre, which keeps the seams continuous.
    PushQuad(g, x0, y0 + hh, x1 - hw, y1, ul, vb, ur, vt);
    PushQuad(g, x0, y0, x1 - hw, y1 - hh, ul, vt, ur, vb);
    PushQuad(g, x0 + hw, y0, x1, y1 - hh, ur, vt, ul, vb);
    PushQuad(g, x0 + hw, y0 + hh, x1, y1, ur, vb, ul, vt);
    g.cols.insert(g.cols.end(), 16, this->vertexColor());
}

template <class Base>
void UIBasicSpriteOf<Base>::HalfFill(Geometry& g) {
    Vector4 v = this->drawingDimensions();
    Vector4 u = this->drawingUVs();
    float x0 = v.x, y0 = v.y, x1 = v.z, y1 = v.w;
    float hw = (x1 - x0) * 0.5f;
    // The image fills the left half and its mirror the right; both use the right UV edge at the
    // middle.
    PushQuad(g, x0, y0, x1 - hw, y1, u.x, u.y, u.z, u.w);
    PushQuad(g, x0 + hw, y0, x1, y1, u.z, u.y, u.x, u.w);
    g.cols.insert(g.cols.end(), 8, this->vertexColor());
}

template <class Base>
void UIBasicSpriteOf<Base>::SlicedAlphaedFill(Geometry& g) {
    // With no border there is no grid to slice, and a single quad carries the four corner alphas.
    if (!this->hasBorder()) {
        AlphaedFill(g);
        return;
    }
    auto s = this->SlicedGrid();
    std::size_t start = g.verts.size();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // An invisible centre leaves out the middle cell only; the eight border cells are
            // still drawn.
            if (i == 1 && j == 1 && this->centerType() == Engine::UI::BasicSprite::AdvancedType::Invisible)
                continue;
            PushQuad(g, s.x[i], s.y[j], s.x[i + 1], s.y[j + 1], s.u[i], s.v[j], s.u[i + 1], s.v[j + 1]);
        }
    if (g.verts.size() == start)
        return;
    Vector4 v = this->drawingDimensions();
    float x0 = v.x, y0 = v.y, x1 = v.z, y1 = v.w;
    // Each corner carries its alpha as z, so finding a vertex's alpha becomes finding a height on
    // a plane.
    Vector3 lb{x0, y0, mLeftBottomAlpha}, lt{x0, y1, mLeftTopAlpha};
    Vector3 rb{x1, y0, mRightBottomAlpha}, rt{x1, y1, mRightTopAlpha};
    float slope = x1 != x0 ? (y1 - y0) / (x1 - x0) : 0;
    // Four corners need not lie on one plane, so the rectangle is split along the diagonal from
    // bottom left to top right.
    const Plane lower(lb, rb, rt), upper(lb, lt, rt);
    OwnColors own = ownColors();
    for (std::size_t k = start; k < g.verts.size(); ++k) {
        Vector3 p = g.verts[k];
        // On a 100 by 50 rectangle the point (80, 10) is below the diagonal, as 10 is less than
        // 40. With alpha 0 on the left corners and 1 on the right, it gets 0.8. Points on the
        // diagonal lie on both planes, so either choice gives the same alpha.
        bool below = (p.y - y0) < slope * (p.x - x0);
        float f = below ? lower.At(p) : upper.At(p);
        g.cols.push_back(own(f));
    }
}

template <class Base>
void UIBasicSpriteOf<Base>::SlicedAlphaedSideFill(Geometry& g) {
    auto s = this->SlicedGrid();
    std::size_t start = g.verts.size();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (i == 1 && j == 1 && this->centerType() == Engine::UI::BasicSprite::AdvancedType::Invisible)
                continue;
            if (i == 1) {
                // The middle column is split in two to gain vertices inside it. Without them the
                // renderer would blend straight from one border to the other and pass over the
                // centre alpha.
                float xm = (s.x[1] + s.x[2]) * 0.5f, um = (s.u[1] + s.u[2]) * 0.5f;
                PushQuad(g, s.x[1], s.y[j], xm, s.y[j + 1], s.u[1], s.v[j], um, s.v[j + 1]);
                PushQuad(g, xm, s.y[j], s.x[2], s.y[j + 1], um, s.v[j], s.u[2], s.v[j + 1]);
            } else {
                PushQuad(g, s.x[i], s.y[j], s.x[i + 1], s.y[j + 1], s.u[i], s.v[j], s.u[i + 1], s.v[j + 1]);
            }
        }
    if (g.verts.size() == start)
        return;
    Vector4 v = this->drawingDimensions();
    float x0 = v.x, y0 = v.y, x1 = v.z, y1 = v.w;
    float mid = (x0 + x1) * 0.5f;
    Vector3 a{x0, y0, mSlicedLeftAlpha}, b{x0, y1, mSlicedLeftAlpha};
    Vector3 c{mid, y0, mSlicedCenterAlpha}, d{mid, y1, mSlicedCenterAlpha}, e{x1, y1, mSlicedRightAlpha};
    // Each plane has two points of equal alpha on one vertical line, so alpha varies only with x.
    // From 0 at the left to 1 at the centre of a width of 100, a vertex at x 25 gets 0.5.
    const Plane left(a, b, d), right(c, d, e);
    OwnColors own = ownColors();
    for (std::size_t k = start; k < g.verts.size(); ++k) {
        Vector3 p = g.verts[k];
        float f = p.x < mid ? left.At(p) : right.At(p);
        g.cols.push_back(own(f));
    }
}

template <class Base>
void UIBasicSpriteOf<Base>::PolygonedFill(Geometry& g) {
    Color32 c = ownColors()(1);
    Vector4 v = this->drawingDimensions();
    Vector4 u = this->drawingUVs();
    float x0 = v.x, y0 = v.y, x1 = v.z, y1 = v.w;
    float ul = u.x, vb = u.y, ur = u.z, vt = u.w;
    // With no cut the shape is a plain rectangle.
    if (mTiledOffset.x <= 0) {
        PushQuad(g, x0, y0, x1, y1, ul, vb, ur, vt);
        g.cols.insert(g.cols.end(), 4, c);
        return;
    }
    // The cut is capped at half the shorter side, or the inner grid lines would cross. On a 100 by
    // 40 widget an offset of 30 becomes 20.
    float half = this->width() * 0.5f;
    if (half > this->height() * 0.5f)
        half = this->height() * 0.5f;
    float d = mTiledOffset.x < half ? mTiledOffset.x : half;
    const float X[4] = {x0, x0 + d, x1 - d, x1};
    const float Y[4] = {y0, y0 + d, y1 - d, y1};
    // The cut as a share of the width, turned into u: 10 of 100 over a u range of 0.5 is 0.05. A
    // width of 0 skips the division.
    float du = x1 != x0 ? (ur - ul) * d / (x1 - x0) : 0;
    const float U[4] = {ul, ul + du, ur - du, ur};
    const float V[4] = {vb, vb + du, vt - du, vt};
    // Grid indices of each cell's four corners; corner cells repeat one to leave out their outer corner.
    using Corners = std::array<std::array<int, 2>, 4>;
    auto corners = [](int i, int j) -> Corners {
        if (i == 0 && j == 0)
            return {{{0, 1}, {0, 1}, {1, 1}, {1, 0}}};
        if (i == 0 && j == 2)
            return {{{0, 2}, {0, 2}, {1, 3}, {1, 2}}};
        if (i == 2 && j == 0)
            return {{{2, 0}, {2, 1}, {3, 1}, {3, 1}}};
        if (i == 2 && j == 2)
            return {{{2, 2}, {2, 3}, {2, 3}, {3, 2}}};
        return {{{i, j}, {i, j + 1}, {i + 1, j + 1}, {i + 1, j}}};
    };
    // The four corner cells are triangles but still take four vertices, so the geometry stays made
    // of quads, 36 vertices in all.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (const auto& k : corners(i, j)) {
                g.verts.emplace_back(X[k[0]], Y[k[1]], 0.0f);
                g.uvs.emplace_back(U[k[0]], V[k[1]]);
                g.cols.push_back(c);
            }
}

template <class Base>
void UIBasicSpriteOf<Base>::SliceFilledFill(Geometry& g) {
    using Dir = Engine::UI::BasicSprite::FillDirection;
    float fill = this->fillAmount();
    // An almost empty fill draws nothing.
    if (fill < 0.001f)
        return;
    if (!this->hasBorder()) {
        this->FilledFill(g);
        return;
    }
    auto s = this->SlicedGrid();
    Vector4 v = this->drawingDimensions();
    // The window that the grid is clipped to. It stays the full rectangle unless the direction is
    // vertical or horizontal.
    float cx0 = v.x, cy0 = v.y, cx1 = v.z, cy1 = v.w;
    if (this->fillDirection() == Dir::Vertical) {
        float h = (v.w - v.y) * fill;
        if (this->invert())
            cy0 = v.w - h;
        else
            cy1 = v.y + h;
    } else if (this->fillDirection() == Dir::Horizontal) {
        // A width of 200 filled to 0.25 keeps the first 50 units, or the last 50 when inverted.
        float w = (v.z - v.x) * fill;
        if (this->invert())
            cx0 = v.z - w;
        else
            cx1 = v.x + w;
    }
    Color32 c = ownColors()(1);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (i == 1 && j == 1 && this->centerType() == Engine::UI::BasicSprite::AdvancedType::Invisible)
                continue;
            // Clamping both corners trims cells that cross the window's edge and flattens those
            // outside it to no area. They are still pushed, so four colours per cell stay right.
            float px = DealVertValueScall(s.x[i], cx0, cx1), py = DealVertValueScall(s.y[j], cy0, cy1);
            float qx = DealVertValueScall(s.x[i + 1], cx0, cx1),
                  qy = DealVertValueScall(s.y[j + 1], cy0, cy1);
            // The UVs follow the trimmed corners, so borders are cut and not squashed. For a cell
            // from 20 to 180 with u from 0.1 to 0.9, clipped at 50, the right edge gets 0.25.
            float up = DealUvValueScall(s.u[i], s.u[i + 1], px, s.x[i], s.x[i + 1]);
            float vp = DealUvValueScall(s.v[j], s.v[j + 1], py, s.y[j], s.y[j + 1]);
            float uq = DealUvValueScall(s.u[i], s.u[i + 1], qx, s.x[i], s.x[i + 1]);
            float vq = DealUvValueScall(s.v[j], s.v[j + 1], qy, s.y[j], s.y[j + 1]);
            PushQuad(g, px, py, qx, qy, up, vp, uq, vq);
            g.cols.insert(g.cols.end(), 4, c);
        }
}

template <class Base>
void UIBasicSpriteOf<Base>::RefreshSlider() {
    using Dir = Engine::UI::BasicSprite::FillDirection;
    Engine::Transform* marker = mTranSlider.Get();
    if (!marker)
        return;
    // The marker follows a straight edge, so other fill directions leave it untouched.
    Dir dir = this->fillDirection();
    if (dir != Dir::Vertical && dir != Dir::Horizontal)
        return;
    // An inverted fill grows from the far end, so its moving edge sits at the unfilled share: 0.25
    // of a width of 200 puts the marker at 150.
    float fill = this->invert() ? 1 - this->fillAmount() : this->fillAmount();
    bool vertical = dir == Dir::Vertical;
    float p = fill * static_cast<float>(vertical ? this->height() : this->width());
    Engine::SceneObject* object = marker->sceneObject();
    // The offset is a threshold here: the marker is hidden until the edge has passed it.
    if (p > (vertical ? mTiledOffset.y : mTiledOffset.x)) {
        if (!object->active())
            object->set_active(true);
        // Only the coordinate along the fill changes; the layout's value on the other axis is
        // kept.
        Vector3 pos = marker->localPosition();
        if (vertical)
            pos.y = p;
        else
            pos.x = p;
        marker->set_localPosition(pos);
    } else if (object->active()) {
        object->set_active(false);
    }
}

// The template's members are defined in this source file, so another base class needs its own
// instantiation here or its users will not link.
template class UIBasicSpriteOf<Engine::UI::Sprite>;
template class UIBasicSpriteOf<Engine::UI::Texture>;
