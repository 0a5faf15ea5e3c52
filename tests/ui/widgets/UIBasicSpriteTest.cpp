/*
 * Checks the vertices, UVs and colours that the game's texture and sprite widgets build for their
 * drawing types, against numbers worked out by hand or the toolkit's own widget. A test sets up a
 * widget, reads geometry() and indexes the buffers in groups of four, normally left-bottom,
 * left-top, right-top, right-bottom. The added setters only store, so changing such a value after
 * a build needs MarkAsChanged() before the next read. mTiledOffset is shared: it serves as polygon
 * width, as part of the tile step and as the slider marker's threshold.
 */
#include "ui/widgets/UIBasicSprite.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#endif

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "platform/ui/Panel.h"

// Counts allocations while a test asks. The test tree runs under the address sanitizer, whose
// allocator calls these hooks for every allocation; elsewhere the count stays unknown.
namespace {
std::atomic<bool> g_counting{false};
std::atomic<long long> g_allocations{0};

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/allocator_interface.h>)
constexpr bool kCountsAllocations = true;
// Runs inside the allocator, so it must not allocate itself; it touches only the two atomics.
// Relaxed order is enough, because the test sets the flag and reads the count on its own thread.
void OnMalloc(const volatile void*, std::size_t) {
    if (g_counting.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
}
void OnFree(const volatile void*) {}
// Initialising this variable installs the hooks before a test body runs; its value is not read.
[[maybe_unused]] const bool g_hooked = [] {
    __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
    return true;
}();
#else
// Without the hooks the count stays 0 and a check for zero passes by itself. This flag skips the
// probe that expects a count above 0.
constexpr bool kCountsAllocations = false;
#endif
}  // namespace

using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;
using Engine::UI::BasicSprite;
using Engine::UI::Color32;
using Engine::UI::Geometry;
using Type = UIBasicSprite::Type;
using Dir = BasicSprite::FillDirection;

namespace {

class UIBasicSpriteTest : public ::testing::Test {
protected:
    Engine::TestWorld world;
    Engine::SceneObject* panelObject = nullptr;

    void SetUp() override {
        panelObject = Engine::SceneObject::Create("Panel");
        panelObject->AddComponent<Engine::UI::Panel>();
    }

    // A texture widget with its lower-left corner at the origin, so that positions read plainly.
    UITexture* Make(Type type, int w, int h, int texW, int texH, Vector4 border = {}) {
        auto* o = Engine::SceneObject::Create("t" + std::to_string(++m_count));
        o->transform()->SetParent(panelObject->transform(), false);
        auto* t = o->AddComponent<UITexture>();
        t->set_pivot(Engine::UI::Pivot::BottomLeft);
        t->set_mainTexture("Tex", texW, texH);
        t->set_border(border);
        t->set_type(type);
        t->SetDimensions(w, h);
        return t;
    }
    static void ExpectVert(const Geometry& g, std::size_t i, float x, float y) {
        // ASSERT_LT leaves only this helper, not the calling test. It keeps a buffer that came out
        // too short from being read past its end.
        ASSERT_LT(i, g.verts.size());
        EXPECT_NEAR(g.verts[i].x, x, 1e-4) << "vertex " << i;
        EXPECT_NEAR(g.verts[i].y, y, 1e-4) << "vertex " << i;
    }
    static void ExpectUV(const Geometry& g, std::size_t i, float u, float v) {
        ASSERT_LT(i, g.uvs.size());
        EXPECT_NEAR(g.uvs[i].x, u, 1e-5) << "uv " << i;
        EXPECT_NEAR(g.uvs[i].y, v, 1e-5) << "uv " << i;
    }
    static void ExpectFinite(const Geometry& g) {
        ASSERT_EQ(g.verts.size(), g.uvs.size());
        ASSERT_EQ(g.verts.size(), g.cols.size());
        for (std::size_t i = 0; i < g.verts.size(); ++i) {
            EXPECT_TRUE(std::isfinite(g.verts[i].x) && std::isfinite(g.verts[i].y)) << "vertex " << i;
            EXPECT_TRUE(std::isfinite(g.uvs[i].x) && std::isfinite(g.uvs[i].y)) << "uv " << i;
        }
    }

private:
    int m_count = 0;
};

TEST_F(UIBasicSpriteTest, ToolkitTypesAreTheToolkitsAndUnknownTypesDrawNothing) {
    // Types 0 to 4 draw exactly as the toolkit's own texture widget does.
    for (Type type : {Type::Simple, Type::Sliced, Type::Tiled, Type::Filled, Type::Advanced}) {
        UITexture* ours = Make(type, 200, 100, 60, 60, {10, 10, 10, 10});
        ours->set_fillAmount(0.4f);
        auto* o = Engine::SceneObject::Create("plain");
        o->transform()->SetParent(panelObject->transform(), false);
        auto* theirs = o->AddComponent<Engine::UI::Texture>();
        theirs->set_pivot(Engine::UI::Pivot::BottomLeft);
        theirs->set_mainTexture("Tex", 60, 60);
        theirs->set_border({10, 10, 10, 10});
        theirs->set_type(static_cast<BasicSprite::Type>(type));
        theirs->SetDimensions(200, 100);
        theirs->set_fillAmount(0.4f);
        const Geometry& a = ours->geometry();
        const Geometry& b = theirs->geometry();
        EXPECT_GT(a.verts.size(), 0u) << UIBasicSprite::TypeName(type);
        EXPECT_EQ(a.verts, b.verts) << UIBasicSprite::TypeName(type);
        EXPECT_EQ(a.uvs, b.uvs) << UIBasicSprite::TypeName(type);
        EXPECT_EQ(a.cols, b.cols) << UIBasicSprite::TypeName(type);
    }
    for (int value : {-1, 12, 99}) {
        UITexture* t = Make(Type::Simple, 100, 100, 64, 64);
        t->set_type(static_cast<BasicSprite::Type>(value));
        EXPECT_EQ(t->geometry().vertexCount(), 0u) << value;
    }
}

TEST_F(UIBasicSpriteTest, AddedSettersOnlyStore) {
    UITexture* t = Make(Type::Cuted, 100, 100, 64, 64);
    t->mTiledOffset = {0, 7};
    // The polygon width has no field of its own: it is kept in mTiledOffset.x, and y stays as it
    // was.
    t->set_polygonWidth(3);
    EXPECT_FLOAT_EQ(t->mTiledOffset.x, 3.0f);
    EXPECT_FLOAT_EQ(t->mTiledOffset.y, 7.0f);
    struct Case {
        float stored;
        int width;
    };
    // Reading the width back truncates towards zero, so 2.7 gives 2 and -2.7 gives -2. NaN and
    // 1e20 do not fit an int, and converting them directly is undefined in C++, so the getter has
    // to map them itself: to 0 and to the largest int.
    for (Case c :
         {Case{2.7f, 2}, Case{-2.7f, -2}, Case{0.9f, 0}, Case{std::nanf(""), 0}, Case{1e20f, 2147483647}}) {
        t->mTiledOffset.x = c.stored;
        EXPECT_EQ(t->polygonWidth(), c.width) << c.stored;
    }

    (void)t->geometry();
    // The build just before clears the changed flag, so a setter that raised it would show in
    // changed() and as one more rebuild.
    std::uint64_t builds = t->rebuildCount();
    t->SetCutData(0.2f, 1, 0.4f, 1);
    t->set_slicedAlphaSide(true);
    t->set_slicedFilled(true);
    t->set_polygonWidth(5);
    EXPECT_FLOAT_EQ(t->mLeftBottomAlpha, 0.2f);
    EXPECT_FLOAT_EQ(t->mLeftTopAlpha, 1);
    EXPECT_FLOAT_EQ(t->mRightTopAlpha, 0.4f);
    EXPECT_FLOAT_EQ(t->mRightBottomAlpha, 1);
    EXPECT_TRUE(t->slicedAlphaSide());
    EXPECT_TRUE(t->slicedFilled());
    EXPECT_FALSE(t->changed());
    (void)t->geometry();
    EXPECT_EQ(t->rebuildCount(), builds);
    // The next rebuild shows the new cut: the left edge at 0.2 of the half width from the centre.
    t->MarkAsChanged();
    // The half width is 50, so the left edge lies at 50 - 0.2 * 50 = 40. The bottom factor of 1
    // keeps the full half height, hence y = 0.
    ExpectVert(t->geometry(), 0, 40, 0);
}

TEST_F(UIBasicSpriteTest, AlphaedPutsAFactorOnEachCornerAndIgnoresTheFlip) {
    UITexture* t = Make(Type::Alphaed, 100, 50, 64, 64);
    t->set_uvRect({0.25f, 0.5f, 0.5f, 0.25f});
    t->SetCutData(1, 1, 0, 0);
    t->set_flip(BasicSprite::Flip::Horizontally);
    const Geometry& g = t->geometry();
    ASSERT_EQ(g.vertexCount(), 4u);
    ExpectVert(g, 0, 0, 0);
    ExpectVert(g, 2, 100, 50);
    ExpectUV(g, 0, 0.25f, 0.5f);
    ExpectUV(g, 2, 0.75f, 0.75f);
    EXPECT_EQ(g.cols[0].a, 255);
    EXPECT_EQ(g.cols[1].a, 255);
    EXPECT_EQ(g.cols[2].a, 0);
    EXPECT_EQ(g.cols[3].a, 0);
}

TEST_F(UIBasicSpriteTest, CutedDrawsTheRectangleAroundTheCentreWithItsTexture) {
    struct Case {
        float l, t, r, b;
        float x0, y0, x1, y1;
    };
    // A widget 100 x 40 over the whole texture: UVs follow positions as fractions.
    for (Case c : {Case{1, 1, 1, 1, 0, 0, 100, 40}, Case{0, 1, 1, 1, 50, 0, 100, 40},
                   Case{0, 1, 0, 1, 50, 0, 50, 40}, Case{0.5f, 0.5f, 1.5f, 1, 25, 0, 125, 30}}) {
        UITexture* t = Make(Type::Cuted, 100, 40, 64, 64);
        // Each factor moves one edge away from the centre (50, 20), measured in half sizes. The
        // last case gives left 50 - 0.5 * 50 = 25, top 20 + 0.5 * 20 = 30, right 50 + 1.5 * 50 =
        // 125 and bottom 20 - 20 = 0, so a factor above 1 reaches past the widget and U goes to
        // 1.25. With left and right both 0 the quad has no width but keeps its four vertices.
        t->SetCutData(c.l, c.t, c.r, c.b);
        const Geometry& g = t->geometry();
        ASSERT_EQ(g.vertexCount(), 4u);
        ExpectVert(g, 0, c.x0, c.y0);
        ExpectVert(g, 2, c.x1, c.y1);
        ExpectUV(g, 0, c.x0 / 100, c.y0 / 40);
        ExpectUV(g, 2, c.x1 / 100, c.y1 / 40);
    }
}

TEST_F(UIBasicSpriteTest, MirroredColumnsOverlapByHalfAUnitAndMirrorEveryOther) {
    // Tiles 30 x 40 on a widget 100 x 20: one row, cut to half the texture's height.
    UITexture* t = Make(Type::Mirrored, 100, 20, 30, 40);
    const Geometry& g = t->geometry();
    ASSERT_EQ(g.vertexCount(), 16u);
    // With an offset of 0 the step is the tile width less 0.5, here 29.5. The fourth column starts
    // at 3 * 29.5 = 88.5 and is clipped at 100, which leaves 11.5 of its 30 units.
    const float starts[] = {0, 29.5f, 59, 88.5f};
    const float ends[] = {30, 59.5f, 89, 100};
    for (int c = 0; c < 4; ++c) {
        ExpectVert(g, c * 4, starts[c], 0);
        ExpectVert(g, c * 4 + 2, ends[c], 20);
    }
    // Upright, mirrored, upright, mirrored; the last cut to 11.5 of 30 from its own xMin side.
    float cut = 11.5f / 30;
    ExpectUV(g, 0, 0, 0);
    ExpectUV(g, 2, 1, 0.5f);
    ExpectUV(g, 4, 1, 0);
    ExpectUV(g, 6, 0, 0.5f);
    ExpectUV(g, 12, cut, 0);
    ExpectUV(g, 14, 0, 0.5f);
    EXPECT_EQ(g.cols[0], (Color32{255, 255, 255, 255}));

    // The flip is not applied to mirrored tiles.
    Geometry unflipped = g;
    // The UVs were copied first because g refers to the widget's own buffers, which a rebuild
    // fills again.
    t->set_flip(BasicSprite::Flip::Both);
    EXPECT_EQ(t->geometry().uvs, unflipped.uvs);

    // The second row (from 39.5) is mirrored top to bottom.
    t->SetDimensions(100, 50);
    // Row two starts at 40 - 0.5 = 39.5 and is clipped to 10.5 of 40. Upside down, it has V 10.5 /
    // 40 at its bottom and 0 at its top. The buffer holds row after row, so its first quad starts
    // at vertex 4 * 4 = 16.
    const Geometry& two = t->geometry();
    ASSERT_EQ(two.vertexCount(), 32u);
    ExpectVert(two, 16, 0, 39.5f);
    ExpectVert(two, 18, 30, 50);
    ExpectUV(two, 16, 0, 10.5f / 40);
    ExpectUV(two, 17, 0, 0);
}

TEST_F(UIBasicSpriteTest, MirroredStepFollowsTheOffsetAndEndsAtAStepOfZeroOrLess) {
    struct Case {
        float offsetX;
        std::size_t columns;
        float secondStart;
    };
    // The step is 30 - 0.5 + offset. An offset of 0.5 gives 30 and columns at 0, 30, 60 and 90;
    // 10.5 gives 40 and columns at 0, 40 and 80. At -29.5 the step is 0 and a loop across the
    // width would never end, so nothing is drawn; NaN is treated alike. An infinite step still
    // leaves the first column.
    for (Case c : {Case{0.5f, 4, 30}, Case{10.5f, 3, 40}, Case{-29.5f, 0, 0}, Case{-100, 0, 0},
                   Case{std::numeric_limits<float>::quiet_NaN(), 0, 0},
                   Case{std::numeric_limits<float>::infinity(), 1, 0}}) {
        UITexture* t = Make(Type::Mirrored, 100, 20, 30, 40);
        t->mTiledOffset.x = c.offsetX;
        const Geometry& g = t->geometry();
        EXPECT_EQ(g.vertexCount(), c.columns * 4) << c.offsetX;
        if (c.columns > 1)
            ExpectVert(g, 4, c.secondStart, 0);
        ExpectFinite(g);
    }
    // No texture size, a tiny tile on a huge widget: nothing, and the loops end.
    EXPECT_EQ(Make(Type::Mirrored, 100, 20, 0, 0)->geometry().vertexCount(), 0u);
    // The step is 1 - 0.5 + 0.1 = 0.6, which would make about 166667 columns and as many rows,
    // some 28 billion tiles. The build draws nothing rather than a part of them.
    UITexture* tiny = Make(Type::Mirrored, 100000, 100000, 1, 1);
    tiny->mTiledOffset = {0.1f, 0.1f};
    EXPECT_EQ(tiny->geometry().vertexCount(), 0u);
}

TEST_F(UIBasicSpriteTest, QuarterAndHalfMirrorTheSpriteAndHonourTheFlip) {
    UITexture* q = Make(Type::Quarter, 100, 60, 64, 64);
    q->set_color({1, 0.5f, 0, 0.5f});
    const Geometry& g = q->geometry();
    ASSERT_EQ(g.vertexCount(), 16u);
    // Top-left upright, bottom-left mirrored top to bottom, bottom-right both ways, top-right left to right.
    ExpectVert(g, 0, 0, 30);
    ExpectUV(g, 0, 0, 0);
    ExpectVert(g, 4, 0, 0);
    ExpectUV(g, 4, 0, 1);
    ExpectVert(g, 8, 50, 0);
    ExpectUV(g, 8, 1, 1);
    ExpectVert(g, 14, 100, 60);
    ExpectUV(g, 14, 0, 1);
    for (const Color32& c : g.cols)
        EXPECT_EQ(c, (Color32{255, 128, 0, 128}));

    UITexture* h = Make(Type::Half, 100, 60, 64, 64);
    h->set_flip(BasicSprite::Flip::Horizontally);
    const Geometry& hg = h->geometry();
    // With the flip, U runs from 1 to 0 across the left half and back to 1 across the right one,
    // so the halves still meet at the same texture edge at x = 50.
    ASSERT_EQ(hg.vertexCount(), 8u);
    ExpectVert(hg, 2, 50, 60);
    ExpectUV(hg, 0, 1, 0);  // flipped: the left half starts at the texture's right edge
    ExpectUV(hg, 4, 0, 0);
    ExpectVert(hg, 7, 100, 0);
}

TEST_F(UIBasicSpriteTest, PolygonCutsTheCornersAtFortyFiveDegrees) {
    for (int width : {0, -5}) {
        UITexture* t = Make(Type::Polygon, 100, 40, 64, 64);
        t->set_polygonWidth(width);
        EXPECT_EQ(t->geometry().vertexCount(), 4u) << width;
    }
    UITexture* t = Make(Type::Polygon, 100, 40, 64, 64);
    t->set_polygonWidth(10);
    const Geometry& g = t->geometry();
    // The grid lines are x 0, 10, 90, 100 and y 0, 10, 30, 40, and the nine cells are stored
    // column by column. A cut corner is a triangle, held as a quad with one point repeated so that
    // it too takes four vertices.
    ASSERT_EQ(g.vertexCount(), 36u);
    // Left-bottom cell: (X0, Y1) twice, (X1, Y1), (X1, Y0); the texture cut by the horizontal ratio.
    ExpectVert(g, 0, 0, 10);
    ExpectVert(g, 1, 0, 10);
    ExpectVert(g, 2, 10, 10);
    ExpectVert(g, 3, 10, 0);
    ExpectUV(g, 3, 0.1f, 0);
    ExpectUV(g, 0, 0, 0.1f);
    // The centre cell is a full quad.
    ExpectVert(g, 16, 10, 10);
    ExpectVert(g, 18, 90, 30);

    // 30 on 100 x 40 is held to half the height: a hexagon whose ends are points on the centre line.
    t->set_polygonWidth(30);
    t->MarkAsChanged();
    const Geometry& hex = t->geometry();
    ASSERT_EQ(hex.vertexCount(), 36u);
    // With the cut held at 20 the lines are x 0, 20, 80, 100 and y 0, 20, 20, 40. The middle row
    // has no height, yet its cells stay in the buffer, so the count is still 36.
    ExpectVert(hex, 0, 0, 20);
    ExpectVert(hex, 3, 20, 0);
    ExpectVert(hex, 4, 0, 20);  // left-middle cell has no height
    ExpectVert(hex, 5, 0, 20);
    ExpectVert(hex, 35, 100, 20);  // right-top cell's last corner (X3, Y2)
    ExpectUV(hex, 3, 0.2f, 0);
    ExpectUV(hex, 0, 0, 0.2f);
}

TEST_F(UIBasicSpriteTest, SlicedAlphaCountsAndPlaneFactors) {
    struct Case {
        bool side;
        bool centre;
        std::size_t vertices;
    };
    for (Case c :
         {Case{false, false, 32}, Case{false, true, 36}, Case{true, false, 40}, Case{true, true, 48}}) {
        // Nine cells give 36 vertices, or 32 without the centre. The side gradient splits the
        // middle column in two, which makes twelve cells and 48 vertices; the centre is then two
        // cells, so leaving it out gives 40.
        UITexture* t = Make(Type::SlicedAlphaed, 200, 100, 60, 60, {10, 10, 10, 10});
        t->set_slicedAlphaSide(c.side);
        if (!c.centre)
            t->set_centerType(BasicSprite::AdvancedType::Invisible);
        EXPECT_EQ(t->geometry().vertexCount(), c.vertices) << c.side << c.centre;
    }

    // Left-to-right fade from the corners: factor 1 - x / 200 everywhere.
    UITexture* fade = Make(Type::SlicedAlphaed, 200, 100, 60, 60, {10, 10, 10, 10});
    fade->SetCutData(1, 1, 0, 0);
    const Geometry& g = fade->geometry();
    // The tolerance of 0.51 covers the rounding of alpha to a whole byte, which can be off by half
    // a step.
    for (std::size_t i = 0; i < g.vertexCount(); ++i)
        EXPECT_NEAR(g.cols[i].a, 255 * (1 - g.verts[i].x / 200), 0.51) << i;

    // Only the right-bottom corner dark: below the diagonal it darkens, on or above it stays 1.
    UITexture* rb = Make(Type::SlicedAlphaed, 200, 100, 60, 60, {10, 10, 10, 10});
    rb->SetCutData(1, 1, 1, 0);
    const Geometry& r = rb->geometry();
    for (std::size_t i = 0; i < r.vertexCount(); ++i) {
        float x = r.verts[i].x, y = r.verts[i].y;
        // The diagonal y = 0.5 * x parts two planes, each through three corners. The lower one
        // gives 1 - 1 + 0 = 0 at (200, 0) and 1 - 0.95 + 0.1 = 0.15 at (190, 10). On the diagonal
        // its terms cancel to 1, so the planes join without a jump.
        float expected = y < 0.5f * x ? 1 - (x / 200) + y / 100 : 1;
        EXPECT_NEAR(r.cols[i].a, 255 * expected, 0.51) << x << "," << y;
    }

    // Side gradient 0, 1, 0: transparent edges, opaque middle, and the split vertices at the middle.
    UITexture* side = Make(Type::SlicedAlphaed, 200, 100, 60, 60, {10, 10, 10, 10});
    side->set_slicedAlphaSide(true);
    side->mSlicedLeftAlpha = 0;
    side->mSlicedRightAlpha = 0;
    // The centre factor keeps its default of 1, so alpha rises up to x = 100 and falls again after
    // it: x = 10 gives 1 - 90 / 100 = 0.1.
    const Geometry& s = side->geometry();
    for (std::size_t i = 0; i < s.vertexCount(); ++i)
        EXPECT_NEAR(s.cols[i].a, 255 * (1 - std::abs(s.verts[i].x - 100) / 100), 0.51) << s.verts[i].x;

    // All factors 1: the toolkit's sliced sprite. The factors do not depend on the pivot.
    UITexture* ones = Make(Type::SlicedAlphaed, 200, 100, 60, 60, {10, 10, 10, 10});
    UITexture* sliced = Make(Type::Sliced, 200, 100, 60, 60, {10, 10, 10, 10});
    EXPECT_EQ(ones->geometry().verts, sliced->geometry().verts);
    EXPECT_EQ(ones->geometry().uvs, sliced->geometry().uvs);
    EXPECT_EQ(ones->geometry().cols, sliced->geometry().cols);
    UITexture* centred = Make(Type::SlicedAlphaed, 200, 100, 60, 60, {10, 10, 10, 10});
    centred->SetCutData(1, 1, 1, 0);
    centred->set_pivot(Engine::UI::Pivot::Center);
    // The pivot shifts the vertex positions, so equal colours show that the factors come from the
    // place within the rectangle and not from raw coordinates.
    EXPECT_EQ(centred->geometry().cols, r.cols);

    // No border: exactly the corner-alpha quad.
    UITexture* plain = Make(Type::SlicedAlphaed, 200, 100, 60, 60);
    plain->SetCutData(1, 1, 0, 0);
    const Geometry& p = plain->geometry();
    ASSERT_EQ(p.vertexCount(), 4u);
    EXPECT_EQ(p.cols[2].a, 0);
}

TEST_F(UIBasicSpriteTest, DegenerateRectanglesKeepEveryValueANumber) {
    // A draw region of no width leaves the alpha planes and the polygon's ratio undefined.
    for (Type type : {Type::SlicedAlphaed, Type::Polygon, Type::Cuted, Type::Quarter, Type::Mirrored}) {
        for (bool side : {false, true}) {
            UITexture* t = Make(type, 200, 100, 60, 60, {10, 10, 10, 10});
            // Left and right are both 0.5, so the region has no width, and an unguarded division
            // by it would give infinity or NaN.
            t->set_drawRegion({0.5f, 0, 0.5f, 1});
            t->set_slicedAlphaSide(side);
            t->set_polygonWidth(10);
            ExpectFinite(t->geometry());
        }
    }
    // Values no layout should hold are dropped rather than drawn.
    UITexture* bad = Make(Type::Cuted, 100, 100, 64, 64);
    // A bad number in a position drops the whole quad, while the bad alpha below counts as a
    // factor of 1 and its quad is still drawn.
    bad->SetCutData(std::numeric_limits<float>::infinity(), 1, 1, std::nanf(""));
    EXPECT_EQ(bad->geometry().vertexCount(), 0u);
    UITexture* alpha = Make(Type::Alphaed, 100, 100, 64, 64);
    alpha->SetCutData(std::nanf(""), 1, 1, 1);
    ASSERT_EQ(alpha->geometry().vertexCount(), 4u);
    EXPECT_EQ(alpha->geometry().cols[0].a, 255);
}

TEST_F(UIBasicSpriteTest, SliceFilledClipsTheNineCellsAtTheFillAmount) {
    // A bar 200 x 40 with caps of 20 on a texture 200 wide: inner U runs 0.1 to 0.9.
    auto make = [&](float fill, bool invert) {
        UITexture* t = Make(Type::Filled, 200, 40, 200, 40, {20, 0, 20, 0});
        t->set_slicedFilled(true);
        t->set_fillDirection(Dir::Horizontal);
        t->set_invert(invert);
        t->set_fillAmount(fill);
        return t;
    };
    // From 0.001 on all nine cells are written, even those the clip leaves empty, so the vertex
    // count does not follow the fill amount.
    EXPECT_EQ(make(0.0005f, false)->geometry().vertexCount(), 0u);
    EXPECT_EQ(make(0.001f, false)->geometry().vertexCount(), 36u);

    const Geometry& half = make(0.5f, false)->geometry();
    ExpectFinite(half);
    // Cells go column by column; row 1 of each column is the one with height.
    ExpectVert(half, 4, 0, 0);
    ExpectVert(half, 6, 20, 40);
    ExpectUV(half, 6, 0.1f, 1);
    ExpectVert(half, 16, 20, 0);
    ExpectVert(half, 18, 100, 40);
    // The clip edge is 0.5 * 200 = 100, which is 80 of the 160 units between the caps, so U = 0.1
    // + 0.8 * 80 / 160 = 0.5.
    ExpectUV(half, 18, 0.5f, 1);
    ExpectVert(half, 28, 100, 0);  // the right cap collapses onto the clip edge
    ExpectVert(half, 30, 100, 40);

    const Geometry& tip = make(0.05f, false)->geometry();
    // The edge at 0.05 * 200 = 10 falls inside the left cap. The cap is cut to half its U, 0.1 *
    // 10 / 20 = 0.05, and the middle column collapses onto the edge.
    ExpectVert(tip, 6, 10, 40);
    ExpectUV(tip, 6, 0.05f, 1);
    ExpectVert(tip, 18, 10, 40);

    const Geometry& inv = make(0.25f, true)->geometry();
    // Inverted, the fill grows from the right: its edge is at 200 - 0.25 * 200 = 150, which is 130
    // units past the left cap.
    ExpectVert(inv, 16, 150, 0);
    ExpectUV(inv, 16, 0.1f + 0.8f * (130.0f / 160), 0);
    ExpectVert(inv, 30, 200, 40);

    // Without borders it is the toolkit's filled fill, radial directions included.
    UITexture* plain = Make(Type::Filled, 100, 100, 64, 64);
    plain->set_slicedFilled(true);
    plain->set_fillDirection(Dir::Radial360);
    plain->set_fillAmount(0.3f);
    auto* o = Engine::SceneObject::Create("plain");
    auto* theirs = o->AddComponent<Engine::UI::Texture>();
    theirs->set_pivot(Engine::UI::Pivot::BottomLeft);
    theirs->set_mainTexture("Tex", 64, 64);
    theirs->set_type(BasicSprite::Type::Filled);
    theirs->SetDimensions(100, 100);
    theirs->set_fillAmount(0.3f);
    EXPECT_EQ(plain->geometry().verts, theirs->geometry().verts);
}

TEST_F(UIBasicSpriteTest, SliderMarkerFollowsTheFillEdge) {
    auto* marker = Engine::SceneObject::Create("marker");
    marker->transform()->set_localPosition({1, 2, 3});
    UITexture* bar = Make(Type::Filled, 200, 20, 200, 20, {20, 0, 20, 0});
    bar->set_fillDirection(Dir::Horizontal);
    bar->mTiledOffset = {8, 0};
    bar->mTranSlider = marker->transform();
    struct Case {
        float fill;
        bool invert;
        bool shown;
        float x;
    };
    // The threshold is mTiledOffset.x = 8 and the edges lie at 6, 10, 150 and 200 - 196 = 4, so
    // the first and last cases hide the marker. The cases share one marker, and hiding does not
    // move it: the first keeps the starting x of 1 and the last keeps 150 from the case before.
    for (Case c : {Case{0.03f, false, false, 1}, Case{0.05f, false, true, 10}, Case{0.25f, true, true, 150},
                   Case{0.98f, true, false, 150}}) {
        bar->set_invert(c.invert);
        bar->set_fillAmount(c.fill);
        (void)bar->geometry();
        EXPECT_EQ(marker->active(), c.shown) << c.fill;
        EXPECT_NEAR(marker->transform()->localPosition().x, c.x, 1e-4) << c.fill;
        EXPECT_FLOAT_EQ(marker->transform()->localPosition().y, 2);
        EXPECT_FLOAT_EQ(marker->transform()->localPosition().z, 3);
    }
    // Vertical bars move it along y against the vertical threshold.
    bar->set_invert(false);
    bar->set_fillDirection(Dir::Vertical);
    // The edge is at 0.5 * 20 = 10, past the y value of 5 but short of the x value of 100, so the
    // marker shows only if y is the one compared.
    bar->mTiledOffset = {100, 5};
    bar->set_fillAmount(0.5f);
    (void)bar->geometry();
    EXPECT_TRUE(marker->active());
    EXPECT_FLOAT_EQ(marker->transform()->localPosition().y, 10);
}

TEST_F(UIBasicSpriteTest, WarmRebuildGivesEqualBuffersWithoutAllocating) {
    struct Case {
        Type type;
        bool side;
    };
    for (Case c :
         {Case{Type::Alphaed, false}, Case{Type::Mirrored, false}, Case{Type::Cuted, false},
          Case{Type::SlicedAlphaed, false}, Case{Type::SlicedAlphaed, true}, Case{Type::Polygon, false},
          Case{Type::Quarter, false}, Case{Type::Half, false}, Case{Type::Filled, false}}) {
        UITexture* t = Make(c.type, 200, 100, 30, 40, {5, 5, 5, 5});
        t->set_slicedAlphaSide(c.side);
        t->set_slicedFilled(true);
        t->set_fillAmount(0.6f);
        t->set_polygonWidth(10);
        Geometry first = t->geometry();
        const Engine::Vector3* data = t->geometry().verts.data();
        t->MarkAsChanged();
        // The first build has already given the buffers their size. Only the rebuild runs while
        // the flag is up, so the test's own allocations, such as the copy in first, stay out of
        // the count.
        g_allocations = 0;
        g_counting = true;
        const Geometry& again = t->geometry();
        g_counting = false;
        EXPECT_EQ(g_allocations.load(), 0) << UIBasicSprite::TypeName(c.type);
        // The counter itself sees allocations.
        g_counting = true;
        // 100 characters are too many for a string's inline storage, so this allocates. Without
        // this probe, hooks that never ran would look like a rebuild without allocations.
        std::string probe(100, 'x');
        g_counting = false;
        if (kCountsAllocations) {
            EXPECT_GT(g_allocations.load(), 0) << probe.size();
        }
        g_allocations = 0;
        EXPECT_EQ(again.verts.data(), data);
        EXPECT_EQ(again.verts, first.verts) << UIBasicSprite::TypeName(c.type);
        EXPECT_EQ(again.uvs, first.uvs);
        EXPECT_EQ(again.cols, first.cols);
    }
}

TEST_F(UIBasicSpriteTest, LayoutsNameTheGameTypesAndFieldsOnAtlasSprites) {
    world.WriteResource("UIAtlas/Common.atlas", R"({"texture": "Common", "width": 200, "height": 100,
      "sprites": [{"name": "tile", "x": 0, "y": 0, "width": 30, "height": 100}]})");
    world.WriteResource("UI/Bar.xml", R"(<Object name="Bar">
  <Panel/>
  <Object name="Tiles">
    <UISprite atlas="UIAtlas/Common" sprite="tile" type="Mirrored" pivot="BottomLeft" width="100" height="20"
              mTiledOffset="0.5,0" mSlicedCenterAlpha="0.25" mTranSlider="Marker"/>
  </Object>
  <Object name="Marker"/>
</Object>)");
    auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/Bar");
    ASSERT_TRUE(prefab);
    std::vector<std::string> problems;
    Engine::SceneObject* root = prefab->Instantiate(nullptr, &problems);
    ASSERT_TRUE(root);
    // front() is evaluated only when the check fails, and then the list has an entry.
    EXPECT_TRUE(problems.empty()) << problems.front();
    auto* s = root->transform()->Find("Tiles")->sceneObject()->GetComponent<UISprite>();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->fillType(), Type::Mirrored);
    EXPECT_FLOAT_EQ(s->mSlicedCenterAlpha, 0.25f);
    EXPECT_EQ(s->mTranSlider.Get(), root->transform()->Find("Marker"));
    // Tiles are the sprite's 30 texels of the atlas; an offset of 0.5 steps exactly one tile.
    const Geometry& g = s->geometry();
    // The step is 30 - 0.5 + 0.5 = 30, so four columns fill the width. The second is mirrored and
    // starts at the sprite's right edge, which is U 30 / 200 = 0.15 in the atlas.
    ASSERT_EQ(g.vertexCount(), 16u);
    ExpectVert(g, 4, 30, 0);
    ExpectUV(g, 4, 30.0f / 200, 0);

    // A copy of the live tree (as lists copy their template) keeps the fields and points its
    // marker at its own copy.
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*root);
    auto* c = copy->transform()->Find("Tiles")->sceneObject()->GetComponent<UISprite>();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->fillType(), Type::Mirrored);
    EXPECT_FLOAT_EQ(c->mTiledOffset.x, 0.5f);
    // If the reference were copied as it stands, the copy's bar would move the original's marker.
    EXPECT_EQ(c->mTranSlider.Get(), copy->transform()->Find("Marker"));
    EXPECT_EQ(c->geometry().verts, g.verts);
}

TEST_F(UIBasicSpriteTest, PremultipliedAtlasesScaleTheColourByEachVertexAlpha) {
    world.WriteResource("UIAtlas/Pre.atlas", R"({"texture": "Pre", "width": 64, "height": 64,
      "premultipliedAlpha": true, "sprites": [{"name": "dot", "x": 0, "y": 0, "width": 64, "height": 64}]})");
    auto* o = Engine::SceneObject::Create("pre");
    o->transform()->SetParent(panelObject->transform(), false);
    auto* s = o->AddComponent<UISprite>();
    s->set_atlas("UIAtlas/Pre");
    s->set_spriteName("dot");
    s->set_type(Type::Alphaed);
    s->set_color({1, 0.5f, 1, 1});
    s->SetCutData(1, 0.5f, 0, 1);
    const Geometry& g = s->geometry();
    ASSERT_EQ(g.vertexCount(), 4u);
    EXPECT_EQ(g.cols[0], (Color32{255, 128, 255, 255}));  // a factor of 1 leaves the colour alone
    // Alpha is multiplied by the corner factor first and the colour is then scaled by the result.
    // With 0.5, alpha, red and blue become 128, and green is 0.5 * 0.5 * 255 = 63.75, rounded to
    // 64. With 0 all four channels go to 0, not alpha alone.
    EXPECT_EQ(g.cols[1], (Color32{128, 64, 128, 128}));
    EXPECT_EQ(g.cols[2], (Color32{0, 0, 0, 0}));
}

}  // namespace
