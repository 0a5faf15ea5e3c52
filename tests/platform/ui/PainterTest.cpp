#include <cstdint>
#include <fstream>

#include "UiFixture.h"
#include "platform/Painter.h"
#include "platform/Quaternion.h"
#include "platform/UnitMarker.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

constexpr std::uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kGreen = 0xFF00FF00;

// The image pixel of a point of the root's space (the screen's middle is the origin, y up).
struct Px {
    int x, y;
};
Px At(float x, float y) {
    return {static_cast<int>(640 + x), static_cast<int>(360 - y)};
}

class PainterTest : public UiFixture {
protected:
    Painter painter;

    // A plain coloured rectangle: a texture, whose picture is not known, draws in its colour.
    Texture* Box(const char* name, Vector3 at, int w, int h, Color color, SceneObject* parent = nullptr) {
        auto* t = Add<Texture>(name, at, parent);
        t->set_mainTexture("white", 2, 2);
        t->SetDimensions(w, h);
        t->set_color(color);
        return t;
    }
    std::uint32_t Pixel(Px p) const { return painter.PixelAt(p.x, p.y); }
    void Draw() {
        world.Step();
        painter.Draw();
    }
    // Pixels in [x0, x1) x [y0, y1) of the image for which `pred` holds.
    template <class Pred>
    int Count(int x0, int y0, int x1, int y1, Pred pred) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += pred(painter.PixelAt(x, y)) ? 1 : 0;
        return n;
    }
};

bool Reddish(std::uint32_t p) {
    return (p >> 16 & 255) > 150 && (p >> 8 & 255) < 90 && (p & 255) < 90;
}
bool Whitish(std::uint32_t p) {
    return (p >> 16 & 255) > 150 && (p >> 8 & 255) > 150 && (p & 255) > 150;
}

TEST_F(PainterTest, ARedPanelFillsItsRectangleAndNothingElse) {
    Box("red", {-300, 100, 0}, 200, 100, {1, 0, 0, 1});
    Draw();
    const std::uint32_t background = painter.PixelAt(5, 5);
    EXPECT_NE(background, kRed);
    // Covers x -400..-200 and y 50..150 of the root.
    EXPECT_EQ(Pixel(At(-300, 100)), kRed);
    EXPECT_EQ(Pixel(At(-399, 51)), kRed);
    EXPECT_EQ(Pixel(At(-201, 149)), kRed);
    EXPECT_EQ(Pixel(At(-402, 100)), background);
    EXPECT_EQ(Pixel(At(-198, 100)), background);
    EXPECT_EQ(Pixel(At(-300, 152)), background);
    EXPECT_EQ(Pixel(At(-300, 48)), background);
}

TEST_F(PainterTest, AlphaOfThePanelBlendsOverWhatLiesBelow) {
    Box("blue", {0, 0, 0}, 100, 100, {0, 0, 1, 1});
    auto* top = Child(rootObject, "Top")->AddComponent<Panel>();
    top->set_depth(1);
    top->set_alpha(0.5f);
    Box("red", {0, 0, 0}, 100, 100, {1, 0, 0, 1}, top->sceneObject());
    Draw();
    const std::uint32_t p = Pixel(At(0, 0));
    EXPECT_NEAR(static_cast<int>(p >> 16 & 255), 128, 2);
    EXPECT_NEAR(static_cast<int>(p & 255), 127, 2);
}

TEST_F(PainterTest, ALabelPrintsItsTextInsideItsWidgetInItsRunsColours) {
    ASSERT_TRUE(painter.hasFont()) << "the CJK font (fonts-wqy-microhei) is missing: run scripts/setup";
    auto* label = Add<Label>("label", {0, 0, 0});
    label->SetDimensions(400, 40);
    label->set_fontSize(32);
    label->set_overflow(Label::Overflow::ClampContent);
    label->set_text("[ff0000]HHHH[-]你好你好");
    Draw();
    // The widget spans x -200..200, y -20..20; left aligned, the four red letters take x -200..-136
    // (half the font size each), the four CJK characters in the label's white -136..-8.
    const Px lo = At(-200, 20), hi = At(200, -20);
    const int redEnd = At(-136, 0).x, cjk = At(-134, 0).x, cjkEnd = At(-8, 0).x;
    EXPECT_GT(Count(lo.x, lo.y, redEnd, hi.y, Reddish), 40);
    EXPECT_EQ(Count(cjk, lo.y, hi.x, hi.y, Reddish), 0);
    EXPECT_EQ(Count(lo.x, lo.y, redEnd, hi.y, Whitish), 0);
    EXPECT_GT(Count(cjk, lo.y, cjkEnd, hi.y, Whitish), 80) << "the CJK characters are printed";
    EXPECT_EQ(Count(cjkEnd + 4, lo.y, hi.x, hi.y, Whitish), 0);
    // Nothing printed outside the widget.
    auto printed = [](std::uint32_t p) { return Reddish(p) || Whitish(p); };
    EXPECT_EQ(Count(lo.x - 40, lo.y - 30, hi.x + 40, lo.y - 2, printed), 0);
    EXPECT_EQ(Count(lo.x - 40, hi.y + 2, hi.x + 40, hi.y + 30, printed), 0);
}

TEST_F(PainterTest, AClippingPanelCutsItsChild) {
    panel->set_clipping(Clipping::SoftClip);
    panel->set_baseClipRegion({0, 0, 100, 100});
    Box("wide", {0, 0, 0}, 300, 50, {0, 1, 0, 1});
    Draw();
    EXPECT_EQ(Pixel(At(0, 0)), kGreen);
    EXPECT_EQ(Pixel(At(-48, 0)), kGreen);
    EXPECT_NE(Pixel(At(60, 0)), kGreen);
    EXPECT_NE(Pixel(At(-120, 0)), kGreen);
}

TEST_F(PainterTest, HigherDepthsDrawOverLowerOnesWidgetsInsidePanelsPanelsFirst) {
    Box("red", {0, 0, 0}, 100, 100, {1, 0, 0, 1})->set_depth(2);
    Box("blue", {20, 0, 0}, 100, 100, {0, 0, 1, 1})->set_depth(1);
    EXPECT_EQ(Pixel(At(0, 0)), 0u) << "nothing is drawn before Draw";
    Draw();
    EXPECT_EQ(Pixel(At(10, 0)), kRed) << "the deeper widget is in front though added first";
    EXPECT_EQ(Pixel(At(60, 0)), kBlue);

    auto* front = Child(rootObject, "Front")->AddComponent<Panel>();
    front->set_depth(3);
    Box("green", {40, 0, 0}, 40, 40, {0, 1, 0, 1}, front->sceneObject())->set_depth(-5);
    Draw();
    EXPECT_EQ(Pixel(At(30, 0)), kGreen) << "a deeper panel is in front whatever its widgets' depths";
}

TEST_F(PainterTest, AFilledSpriteShowsItsFillAmount) {
    WriteAtlas("UIAtlas/Common.atlas", R"({"texture": "Common", "width": 64, "height": 64,
      "sprites": [{"name": "bar", "x": 0, "y": 0, "width": 64, "height": 16}]})");
    auto* s = Add<Sprite>("hp", {0, 0, 0});
    s->set_atlas("UIAtlas/Common");
    s->set_spriteName("bar");
    s->set_type(BasicSprite::Type::Filled);
    s->set_fillDirection(BasicSprite::FillDirection::Horizontal);
    s->set_fillAmount(0.3f);
    s->SetDimensions(200, 20);
    Draw();
    const std::uint32_t color = 0xFF000000u | Painter::SpriteColor("UIAtlas/Common", "bar");
    // x -100..100 filled from the left to 30 %: up to -40.
    EXPECT_EQ(Pixel(At(-99, 0)), color);
    EXPECT_EQ(Pixel(At(-42, 0)), color);
    EXPECT_NE(Pixel(At(-38, 0)), color);
    EXPECT_NE(Pixel(At(50, 0)), color);
    EXPECT_NE(Painter::SpriteColor("UIAtlas/Common", "bar"), Painter::SpriteColor("UIAtlas/Common", "bag"));
}

TEST_F(PainterTest, APngOfTheImageIsWritten) {
    Box("red", {0, 0, 0}, 10, 10, {1, 0, 0, 1});
    Draw();
    const auto file = world.data() / "shot.png";
    std::string error;
    ASSERT_TRUE(painter.WritePng(file, error)) << error;
    std::ifstream in(file, std::ios::binary);
    char head[24] = {};
    in.read(head, sizeof head);
    EXPECT_EQ(std::string(head + 1, 3), "PNG");
    EXPECT_EQ(std::string(head + 12, 4), "IHDR");
    EXPECT_EQ(static_cast<unsigned char>(head[18]) << 8 | static_cast<unsigned char>(head[19]), 1280);
    EXPECT_FALSE(painter.WritePng(world.data() / "no/such/folder/x.png", error));
}

// The world from above: a main camera looking straight down on the ground.
TEST(PainterWorld, AMonsterWestOfThePlayerIsDrawnWestOfIt) {
    TestWorld world;
    auto* camObject = SceneObject::Create("Main Camera");
    camObject->transform()->set_position({0, 30, 0});
    camObject->transform()->set_rotation(Quaternion::Euler(90, 0, 0));
    auto* cam = camObject->AddComponent<Camera>();
    cam->set_isMain(true);
    auto unit = [](const char* name, UnitMarker::Kind kind, Vector3 at) {
        auto* o = SceneObject::Create(name);
        o->transform()->set_position(at);
        auto* m = o->AddComponent<UnitMarker>();
        m->set_refresh([kind, name](UnitMarker& marker) {
            marker.kind = kind;
            marker.name = name;
            marker.hp = 50;
            marker.maxHp = 100;
        });
    };
    unit("hero", UnitMarker::Kind::Self, {0, 0, 0});
    unit("wolf", UnitMarker::Kind::Monster, {-6, 0, 1});
    world.Step();
    Painter painter;
    painter.Draw();
    auto centre = [&](UnitMarker::Kind kind, double& x, double& y) {
        const std::uint32_t want = 0xFF000000u | Painter::MarkerColor(static_cast<int>(kind));
        double sx = 0, sy = 0;
        int n = 0;
        for (int py = 0; py < painter.height(); ++py)
            for (int px = 0; px < painter.width(); ++px)
                if (painter.PixelAt(px, py) == want) {
                    sx += px;
                    sy += py;
                    ++n;
                }
        ASSERT_GT(n, 20);
        x = sx / n;
        y = sy / n;
    };
    double hx = 0, hy = 0, mx = 0, my = 0;
    centre(UnitMarker::Kind::Self, hx, hy);
    centre(UnitMarker::Kind::Monster, mx, my);
    EXPECT_NEAR(hx, 640, 2);
    EXPECT_NEAR(hy, 360, 2);
    EXPECT_LT(mx, hx - 50) << "west is to the left";
    EXPECT_LT(my, hy) << "north (+z) is up";
}

}  // namespace
