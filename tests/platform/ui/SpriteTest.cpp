#include <cmath>

#include "UiFixture.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/Resources.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Sprite.h"

using namespace Engine;
using namespace Engine::UI;
using Type = BasicSprite::Type;
using Dir = BasicSprite::FillDirection;

namespace {

// A 200x100 texture: "plain" 100x50 at the top-left, "frame" 60x60 with 10-pixel borders below
// it, "padded" 40x40 with 10 pixels of padding all round.
constexpr std::string_view kAtlas = R"({"texture": "Common", "width": 200, "height": 100,
  "sprites": [
    {"name": "plain", "x": 0, "y": 0, "width": 100, "height": 50},
    {"name": "frame", "x": 100, "y": 0, "width": 60, "height": 60, "border": [10, 10, 10, 10]},
    {"name": "padded", "x": 0, "y": 50, "width": 40, "height": 40, "padding": [10, 10, 10, 10]}
  ]})";

class SpriteTest : public UiFixture {
protected:
    Sprite* Make(const char* name, Type type, int w, int h) {
        WriteAtlas("UIAtlas/Common.atlas", kAtlas);
        auto* s = Add<Sprite>("s");
        s->set_atlas("UIAtlas/Common");
        s->set_spriteName(name);
        s->set_type(type);
        s->SetDimensions(w, h);
        return s;
    }
    static void ExpectVert(const Geometry& g, std::size_t i, float x, float y) {
        ASSERT_LT(i, g.verts.size());
        EXPECT_NEAR(g.verts[i].x, x, 1e-3) << "vertex " << i;
        EXPECT_NEAR(g.verts[i].y, y, 1e-3) << "vertex " << i;
    }
};

TEST_F(SpriteTest, SimpleSpriteIsOneQuadWithItsAtlasRectangle) {
    auto* s = Make("plain", Type::Simple, 100, 50);
    const Geometry& g = s->geometry();
    ASSERT_EQ(g.vertexCount(), 4u);
    ExpectVert(g, 0, -50, -25);
    ExpectVert(g, 2, 50, 25);
    // Top-left 100x50 of a 200x100 texture: u 0..0.5, v 0.5..1.
    EXPECT_FLOAT_EQ(g.uvs[0].x, 0);
    EXPECT_FLOAT_EQ(g.uvs[0].y, 0.5f);
    EXPECT_FLOAT_EQ(g.uvs[2].x, 0.5f);
    EXPECT_FLOAT_EQ(g.uvs[2].y, 1);
    EXPECT_EQ(g.cols[0], (Color32{255, 255, 255, 255}));
    ASSERT_NE(s->material(), nullptr);
    EXPECT_EQ(s->material()->shaderName(), "UI/Sprite");
    EXPECT_EQ(s->material()->mainTexture(), "Common");

    s->set_flip(BasicSprite::Flip::Horizontally);
    EXPECT_FLOAT_EQ(s->geometry().uvs[0].x, 0.5f);
}

TEST_F(SpriteTest, SlicedSpriteKeepsItsBordersInNineCells) {
    auto* s = Make("frame", Type::Sliced, 200, 100);
    const Geometry& g = s->geometry();
    ASSERT_EQ(g.vertexCount(), 36u);
    // Cells go column by column, each bottom to top: the first is the bottom-left corner cell.
    ExpectVert(g, 0, -100, -50);
    ExpectVert(g, 2, -90, -40);
    // The middle cell (column 1, row 1) stretches between the borders.
    ExpectVert(g, 16, -90, -40);
    ExpectVert(g, 18, 90, 40);
    // The last is the top-right corner cell.
    ExpectVert(g, 34, 100, 50);
    EXPECT_FLOAT_EQ(g.uvs[2].x, 110.0f / 200);

    s->set_centerType(BasicSprite::AdvancedType::Invisible);
    EXPECT_EQ(s->geometry().vertexCount(), 32u);
    // A sliced sprite is never narrower than its borders.
    s->set_width(4);
    EXPECT_EQ(s->width(), 20);
}

TEST_F(SpriteTest, RadialFillOfAQuarterIsTheTopRightQuadrant) {
    auto* s = Make("plain", Type::Filled, 100, 100);
    s->set_fillDirection(Dir::Radial360);
    s->set_fillAmount(0.25f);
    const Geometry& g = s->geometry();
    ASSERT_EQ(g.vertexCount(), 4u);
    ExpectVert(g, 0, 0, 0);
    ExpectVert(g, 1, 0, 50);
    ExpectVert(g, 2, 50, 50);
    ExpectVert(g, 3, 50, 0);

    // An eighth more reaches half-way down the right edge of the next quadrant as a triangle.
    s->set_fillAmount(0.375f);
    const Geometry& g2 = s->geometry();
    ASSERT_EQ(g2.vertexCount(), 8u);
    ExpectVert(g2, 4, 0, 0);
    ExpectVert(g2, 5, 50, 0);
    ExpectVert(g2, 6, 50, -50);
    ExpectVert(g2, 7, 50, -50);

    s->set_invert(true);
    s->set_fillAmount(0.25f);
    ExpectVert(s->geometry(), 2, -50, 50);
}

TEST_F(SpriteTest, FilledCasesByDirection) {
    struct Case {
        Dir dir;
        bool invert;
        float amount;
        std::size_t verts;
        float x0, y0, x2, y2;  // first and third corner of the first quad
    };
    const Case cases[] = {
        {Dir::Horizontal, false, 0.25f, 4, -50, -50, -25, 50},
        {Dir::Horizontal, true, 0.25f, 4, 25, -50, 50, 50},
        {Dir::Vertical, false, 0.5f, 4, -50, -50, 50, 0},
        {Dir::Horizontal, false, 0.0005f, 0, 0, 0, 0, 0},
        {Dir::Radial90, false, 1.0f, 4, -50, -50, 50, 50},
        {Dir::Radial180, false, 0.5f, 4, 0, -50, -50, 50},
        {Dir::Radial360, false, 1.0f, 16, 0, 0, 50, 50},
    };
    auto* s = Make("plain", Type::Filled, 100, 100);
    for (const Case& c : cases) {
        s->set_fillDirection(c.dir);
        s->set_invert(c.invert);
        s->set_fillAmount(c.amount);
        const Geometry& g = s->geometry();
        ASSERT_EQ(g.vertexCount(), c.verts) << static_cast<int>(c.dir) << " " << c.amount;
        if (!c.verts)
            continue;
        ExpectVert(g, 0, c.x0, c.y0);
        ExpectVert(g, 2, c.x2, c.y2);
    }
}

TEST_F(SpriteTest, TiledAndPaddedSprites) {
    auto* s = Make("frame", Type::Tiled, 100, 40);  // tiles of the 40x40 inner part
    const Geometry& g = s->geometry();
    ASSERT_EQ(g.vertexCount(), 12u);
    ExpectVert(g, 8, 30, -20);
    ExpectVert(g, 10, 50, 20);  // the last tile is cut to half
    EXPECT_NEAR(g.uvs[10].x - g.uvs[8].x, 0.5f * 40 / 200, 1e-5);

    auto* p = Make("padded", Type::Simple, 10, 10);
    p->MakePixelPerfect();
    EXPECT_EQ(p->width(), 60);
    ExpectVert(p->geometry(), 0, -20, -20);  // 10 pixels of padding left out on each side
}

TEST_F(SpriteTest, AdvancedSidesAndTextures) {
    // Left and right sides left out: their corners go too, the bottom, top and middle stay.
    auto* s = Make("frame", Type::Advanced, 200, 100);
    s->set_leftType(BasicSprite::AdvancedType::Invisible);
    s->set_rightType(BasicSprite::AdvancedType::Invisible);
    EXPECT_EQ(s->geometry().vertexCount(), 12u);
    // A tiled middle repeats the 40x40 inner part: 180/40 -> 5 columns, 80/40 -> 2 rows.
    s->set_centerType(BasicSprite::AdvancedType::Tiled);
    EXPECT_EQ(s->geometry().vertexCount(), 8u + 40u);

    auto* t = Add<Texture>("t");
    t->set_mainTexture("Loading", 256, 128);
    t->set_uvRect({0, 0, 0.5f, 1});
    t->MakePixelPerfect();
    EXPECT_EQ(t->width(), 128);
    EXPECT_EQ(t->height(), 128);
    const Geometry& g = t->geometry();
    ASSERT_EQ(g.vertexCount(), 4u);
    EXPECT_FLOAT_EQ(g.uvs[2].x, 0.5f);
    ExpectVert(g, 2, 64, 64);
}

TEST_F(SpriteTest, GeometryIsRebuiltOnlyWhenSomethingChanged) {
    auto* s = Make("plain", Type::Simple, 100, 50);
    s->geometry();
    auto built = s->rebuildCount();
    s->geometry();
    s->set_width(100);
    s->set_color(Color::White());
    EXPECT_EQ(s->rebuildCount(), built);
    // The panel's alpha goes into the vertex colours.
    panel->set_alpha(0.5f);
    EXPECT_EQ(s->geometry().cols[0].a, 128);
    EXPECT_EQ(s->rebuildCount(), built + 1);
}

TEST_F(SpriteTest, MissingOrBrokenAtlasesDrawNothingAndSayWhy) {
    auto* s = Make("nothere", Type::Simple, 100, 50);
    EXPECT_EQ(s->geometry().vertexCount(), 0u);
    EXPECT_TRUE(Log::Contains("\"nothere\" is not in atlas"));

    world.WriteResource("UIAtlas/Broken.atlas", R"({"width": 10, "height": 10, "sprites": [{"name": 3}]})");
    s->set_atlas("UIAtlas/Broken");
    EXPECT_EQ(s->geometry().vertexCount(), 0u);
    EXPECT_TRUE(Log::Contains("has no name"));
    s->set_atlas("UIAtlas/Nowhere");
    EXPECT_EQ(s->geometry().vertexCount(), 0u);
    EXPECT_TRUE(Log::Contains("atlas \"UIAtlas/Nowhere\" was not found"));

    // Two names that name each other end in an error, not a hang.
    world.WriteResource("UIAtlas/Ping.atlas", R"({"sameAs": "UIAtlas/Pong"})");
    world.WriteResource("UIAtlas/Pong.atlas", R"({"sameAs": "UIAtlas/Ping"})");
    s->set_atlas("UIAtlas/Ping");
    EXPECT_EQ(s->geometry().vertexCount(), 0u);
    EXPECT_TRUE(Log::Contains("too deep"));
}

// An atlas asked for by a name of its own that holds another's sprites draws them.
TEST_F(SpriteTest, AnAtlasNamedAsAnother_DrawsThatAtlassSprites) {
    world.WriteResource("GUI_Atlas/Items.atlas", R"({"sameAs": "UIAtlas/Common"})");
    auto* s = Make("plain", Type::Simple, 100, 50);
    const auto drawn = s->geometry().vertexCount();
    ASSERT_GT(drawn, 0u);
    s->set_atlas("GUI_Atlas/Items");
    EXPECT_EQ(s->geometry().vertexCount(), drawn);
    ASSERT_NE(Atlas::Load("GUI_Atlas/Items"), nullptr);
    EXPECT_EQ(Atlas::Load("GUI_Atlas/Items")->textureName(), "Common");
}

}  // namespace
