#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include <vector>

#include "UiFixture.h"
#include "platform/Material.h"
#include "platform/NavMesh.h"
#include "platform/Painter.h"
#include "platform/ParticleSystem.h"
#include "platform/Quaternion.h"
#include "platform/UnitMarker.h"
#include "platform/ui/Caption.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "support/AllocationCounting.h"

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

// A display model of the role screens stands as a tall figure over the backdrop a login window
// lays under itself, with its name across it; a unit in play stays under the windows.
TEST_F(PainterTest, ADisplayModelStandsOverTheWindowsBackdrop_AUnitInPlayStaysUnderIt) {
    auto* camObject = SceneObject::Create("Main Camera");
    camObject->transform()->set_position({0, 0.9f, -6});
    auto* cam = camObject->AddComponent<Camera>();
    cam->set_isMain(true);
    cam->set_fieldOfView(40);
    cam->set_depth(-1);
    Box("backdrop", {}, 1600, 900, {0, 0, 1, 1});
    auto unit = [](const char* name, UnitMarker::Kind kind, Vector3 at, float height) {
        auto* o = SceneObject::Create(name);
        o->transform()->set_position(at);
        auto* m = o->AddComponent<UnitMarker>();
        m->kind = kind;
        m->name = name;
        m->height = height;
        return m;
    };
    UnitMarker* figure = unit("法师 男", UnitMarker::Kind::Player, {0, 0, 0}, 1.8f);
    unit("wolf", UnitMarker::Kind::Monster, {1.5f, 0.9f, 0}, 0);
    Draw();
    const std::uint32_t player =
        0xFF000000u | Painter::MarkerColor(static_cast<int>(UnitMarker::Kind::Player));
    const std::uint32_t monster =
        0xFF000000u | Painter::MarkerColor(static_cast<int>(UnitMarker::Kind::Monster));
    auto isPlayer = [&](std::uint32_t c) { return c == player; };
    EXPECT_EQ(Count(0, 0, 1280, 720, [&](std::uint32_t c) { return c == monster; }), 0);
    // Feet at the origin, 0.9 below the camera; the head 0.9 above: a figure in the screen's middle,
    // clear of its bottom fifth, where the role screens keep their sex buttons and name.
    EXPECT_GT(Count(620, 230, 660, 490, isPlayer), 30 * 200);
    EXPECT_EQ(Count(0, 530, 1280, 720, isPlayer), 0);
    EXPECT_EQ(Count(0, 0, 1280, 190, isPlayer), 0);
    EXPECT_EQ(Count(0, 0, 560, 720, isPlayer), 0);
    EXPECT_EQ(Count(720, 0, 1280, 720, isPlayer), 0);
    // Its word is written across it, dark on the player's light blue, where white would read at
    // under 4.5:1.
    if (painter.hasFont())
        EXPECT_GT(Count(600, 280, 680, 340,
                        [](std::uint32_t c) { return (c & 0xFF) < 0x40 && ((c >> 8) & 0xFF) < 0x40; }),
                  20);
    // Taken off the stage, it is gone.
    figure->transform()->set_position({9999, 9999, 9999});
    Draw();
    EXPECT_EQ(Count(0, 0, 1280, 720, isPlayer), 0);
}

// A window's model stands at its anchor as the window's camera places it, as tall as the anchor
// scales it (whatever layer the model is on), over the window's backdrop however deep that is
// and under the window's texts; a window above covers it, the window's clip cuts it and a hidden
// anchor takes it away.
TEST_F(PainterTest, AWindowsModelStandsAtItsAnchorOverTheBackdropUnderTextsAndPopUps) {
    Box("backdrop", {}, 600, 500, {0, 0, 1, 1})->set_depth(8);
    Box("text", {-100, 0, 0}, 40, 20, {1, 0, 0, 1})->set_depth(9);
    SceneObject* anchor = Child(panel->sceneObject(), "Model");
    anchor->transform()->set_localPosition({-100, -150, 0});
    anchor->transform()->set_localScale({100, 100, 100});
    SceneObject* model = Child(anchor, "法师 男");
    model->set_layer(26);
    auto* marker = model->AddComponent<UnitMarker>();
    marker->kind = UnitMarker::Kind::Player;
    marker->name = "法师 男";
    marker->height = 2;
    const std::uint32_t player =
        0xFF000000u | Painter::MarkerColor(static_cast<int>(UnitMarker::Kind::Player));
    auto isPlayer = [&](std::uint32_t c) { return c == player; };
    // Feet at (-100, -150), the head 200 above, a third as wide.
    const Px lo = At(-134, -150), hi = At(-66, 50);
    auto inside = [&] { return Count(lo.x, hi.y, hi.x, lo.y, isPlayer); };
    auto all = [&] { return Count(0, 0, 1280, 720, isPlayer); };
    Draw();
    EXPECT_GT(inside(), 60 * 180);
    EXPECT_EQ(all(), inside()) << "nothing of it outside its box";
    EXPECT_EQ(Pixel(At(-100, 0)), kRed) << "the window's text stays over it";
    EXPECT_EQ(Pixel(At(100, 0)), kBlue) << "the backdrop beside it";

    panel->set_clipping(Clipping::SoftClip);
    panel->set_baseClipRegion({-100, 0, 600, 100});
    Draw();
    EXPECT_GT(inside(), 0);
    EXPECT_EQ(Count(0, At(0, -50).y + 1, 1280, 720, isPlayer), 0) << "cut below the window's clip";
    EXPECT_EQ(Count(0, 0, 1280, At(0, 50).y - 1, isPlayer), 0) << "cut above it";
    panel->set_clipping(Clipping::None);

    auto* popUp = Child(rootObject, "PopUp")->AddComponent<Panel>();
    popUp->set_depth(3);
    Texture* cover = Box("cover", {-100, -50, 0}, 200, 300, {0, 1, 0, 1}, popUp->sceneObject());
    Draw();
    EXPECT_EQ(all(), 0) << "a window above covers it";
    cover->sceneObject()->set_active(false);

    anchor->set_active(false);
    Draw();
    EXPECT_EQ(all(), 0) << "a hidden anchor shows no model";
}

// A picture has no pixels to draw: it shows a dark tone of its name, as a sprite without art does,
// so that a splash or a portrait never fills the screen with white; a plain white picture keeps
// its tint.
TEST_F(PainterTest, APictureIsDrawnInItsNamesTone_APlainWhiteOneInItsTint) {
    auto* splash = Add<Texture>("splash", {-300, 100, 0});
    splash->set_mainTexture("Texture/Loading0", 1280, 720);
    splash->SetDimensions(200, 100);
    Box("white", {300, 100, 0}, 200, 100, {1, 1, 1, 1});
    Draw();
    const std::uint32_t tone = Painter::TextureColor("Texture/Loading0");
    EXPECT_EQ(Pixel(At(-300, 100)) & 0xFFFFFF, tone);
    EXPECT_FALSE(Whitish(tone));
    EXPECT_NE(tone, Painter::TextureColor("UITexture/ui_guide_bk_01"));
    EXPECT_TRUE(Whitish(Pixel(At(300, 100))));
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

// A quad is two triangles: a pixel on their shared diagonal blended twice (or skipped) shows as
// a seam from corner to corner across a see-through sprite.
TEST_F(PainterTest, ASeeThroughQuadBlendsOnceOnEveryPixel_NoSeamOnItsDiagonal) {
    struct Case {
        float x, y;
        int w, h;
    };
    const Case cases[] = {{0, 0, 100, 100}, {-300, 100, 120, 60}, {350.5f, -150.5f, 37, 91}};
    auto* top = Child(rootObject, "Top")->AddComponent<Panel>();
    top->set_depth(1);
    for (const Case& c : cases) {
        Box("blue", {c.x, c.y, 0}, c.w + 40, c.h + 40, {0, 0, 1, 1});
        Box("veil", {c.x, c.y, 0}, c.w, c.h, {1, 0, 0, 0.5f}, top->sceneObject());
    }
    Draw();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        const Px mid = At(c.x, c.y);
        const std::uint32_t blended = Pixel(mid);
        EXPECT_NEAR(static_cast<int>(blended >> 16 & 255), 128, 2);
        EXPECT_NEAR(static_cast<int>(blended & 255), 127, 2);
        // Every pixel well inside the quad (its edges' rounding aside) is the same colour.
        const int x0 = mid.x - c.w / 2 + 1, x1 = mid.x + c.w / 2 - 1;
        const int y0 = mid.y - c.h / 2 + 1, y1 = mid.y + c.h / 2 - 1;
        EXPECT_EQ(Count(x0, y0, x1, y1, [&](std::uint32_t p) { return p != blended; }), 0);
        // Half-open spans: a quad of whole sizes covers exactly its area, its neighbours none of it.
        EXPECT_EQ(Count(mid.x - c.w / 2 - 6, mid.y - c.h / 2 - 6, mid.x + c.w / 2 + 6, mid.y + c.h / 2 + 6,
                        [&](std::uint32_t p) { return p == blended; }),
                  c.w * c.h);
    }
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

// A label without encoding reads no mark-up: a record's "[ff0000]HHHH[-]" prints as its name in
// the label's own colour, neither red nor with its brackets.
TEST_F(PainterTest, ALabelWithoutEncodingPrintsItsMarkupsTextInItsOwnColour) {
    ASSERT_TRUE(painter.hasFont()) << "the CJK font (fonts-wqy-microhei) is missing: run scripts/setup";
    auto* label = Add<Label>("label", {0, 0, 0});
    label->SetDimensions(400, 40);
    label->set_fontSize(32);
    label->set_overflow(Label::Overflow::ClampContent);
    label->set_supportEncoding(false);
    label->set_text("[ff0000]HHHH[-]");
    Draw();
    const Px lo = At(-200, 20), hi = At(200, -20);
    EXPECT_EQ(Count(lo.x, lo.y, hi.x, hi.y, Reddish), 0);
    // Four letters, half the font size each: nothing printed past x -136 (no brackets, no "ff0000").
    EXPECT_GT(Count(lo.x, lo.y, At(-136, 0).x, hi.y, Whitish), 40);
    EXPECT_EQ(Count(At(-130, 0).x, lo.y, hi.x, hi.y, Whitish), 0);
}

// A broad Latin glyph ("%" of "+1.5%", W, M, @) is drawn in a slot as wide as itself: it does not
// run into the figures on either side of it.
TEST_F(PainterTest, ABroadLatinGlyphKeepsClearOfTheFiguresBesideIt) {
    ASSERT_TRUE(painter.hasFont()) << "the CJK font (fonts-wqy-microhei) is missing: run scripts/setup";
    auto* label = Add<Label>("label", {0, 0, 0});
    label->set_fontSize(48);
    label->set_overflow(Label::Overflow::ResizeFreely);
    for (const char* broad : {"%", "W", "M", "@", "m", "w"}) {
        label->set_text(std::string("[ff0000]5[-]") + broad + "[ff0000]5[-]");
        Draw();
        int redBefore = -1, whiteFirst = 1 << 20, whiteLast = -1, redAfter = 1 << 20;
        for (int x = 0; x < 1280; ++x)
            for (int y = 300; y < 420; ++y) {
                const std::uint32_t p = painter.PixelAt(x, y);
                if (Whitish(p)) {
                    whiteFirst = std::min(whiteFirst, x);
                    whiteLast = std::max(whiteLast, x);
                }
            }
        for (int x = 0; x < 1280; ++x)
            for (int y = 300; y < 420; ++y)
                if (Reddish(painter.PixelAt(x, y))) {
                    if (x < whiteFirst)
                        redBefore = std::max(redBefore, x);
                    else
                        redAfter = std::min(redAfter, x);
                }
        ASSERT_GE(whiteLast, whiteFirst) << broad;
        EXPECT_LT(redBefore + 1, whiteFirst) << broad << " touches the figure before it";
        EXPECT_LT(whiteLast + 1, redAfter) << broad << " touches the figure after it";
    }
}

// A turned label's letters turn with it: upright glyphs at turned places would stand across the
// line and over each other (a quarter turn of "一一一" would print three flat bars in a column).
TEST_F(PainterTest, ATurnedLabelDrawsItsLettersTurnedAlongItsLine) {
    ASSERT_TRUE(painter.hasFont()) << "the CJK font (fonts-wqy-microhei) is missing: run scripts/setup";
    auto* label = Add<Label>("label", {0, 0, 0});
    label->SetDimensions(120, 40);
    label->set_fontSize(40);
    label->set_overflow(Label::Overflow::ClampContent);
    label->set_text("一一一");
    label->transform()->set_localRotation(Quaternion::Euler(0, 0, 90));
    Draw();
    // Turned a quarter, the line runs up the screen: three upright strokes in x -20..20.
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x)
            if (Whitish(painter.PixelAt(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0) << "the letters are printed";
    EXPECT_LT(right - left + 1, 14) << "each stroke stands along the turned line, a few pixels wide";
    EXPECT_GT(bottom - top + 1, 90) << "the three strokes run along the line's length";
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

// An effect playing under a window's icon (a strengthened piece's glow) is drawn as a band just
// outside the icon, in a colour of the effect's own name, so that two levels' glows read apart;
// the icon inside stays as it is, and a stopped effect leaves no band.
TEST_F(PainterTest, AnEffectOnAnIconGlowsRoundIt_InItsOwnColour_UntilItStops) {
    Texture* icon = Box("icon", {-100, 0, 0}, 64, 64, {1, 0, 0, 1});
    Texture* other = Box("other", {100, 0, 0}, 64, 64, {1, 0, 0, 1});
    const auto play = [](SceneObject* under, const char* name) {
        auto* root = SceneObject::Create(name);
        root->transform()->SetParent(under->transform(), false);
        auto* glow = SceneObject::Create("Glow");
        glow->transform()->SetParent(root->transform(), false);
        auto* fx = glow->AddComponent<ParticleSystem>();
        fx->loop = true;
        fx->duration = 1;
        fx->startLifetime = 1;
        fx->Play();
        return fx;
    };
    ParticleSystem* low = play(icon->sceneObject(), "ui_qianghua_1");
    play(other->sceneObject(), "ui_qianghua_3");
    Draw();
    const std::uint32_t first = Painter::SpriteColor("effect", "ui_qianghua_1") & 0xFFFFFF;
    const std::uint32_t third = Painter::SpriteColor("effect", "ui_qianghua_3") & 0xFFFFFF;
    ASSERT_NE(first, third);
    const auto near = [](std::uint32_t p, std::uint32_t rgb) {
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((p >> shift) & 255) - static_cast<int>((rgb >> shift) & 255)) > 40)
                return false;
        return true;
    };
    // The icons span 32 either side of their centres; the band lies 1 to 4 beyond.
    for (const Px p : {At(-100, 34.5f), At(-100, -34.5f), At(-134.5f, 0), At(-65.5f, 0)})
        EXPECT_TRUE(near(Pixel(p), first)) << std::hex << Pixel(p);
    EXPECT_TRUE(near(Pixel(At(134.5f, 0)), third)) << std::hex << Pixel(At(134.5f, 0));
    EXPECT_EQ(Pixel(At(-100, 0)), kRed) << "the icon itself stays";
    EXPECT_EQ(Pixel(At(-100, 28)), kRed);
    const std::uint32_t background = Pixel(At(-100, 60));
    EXPECT_FALSE(near(background, first));
    low->Stop();
    world.Step(60);
    Draw();
    EXPECT_EQ(Pixel(At(-100, 34.5f)), background) << "a stopped glow leaves nothing";
    EXPECT_TRUE(near(Pixel(At(134.5f, 0)), third));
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

TEST_F(PainterTest, ASelectedFieldShowsACaretAfterItsTextAndAnUnselectedOneNone) {
    auto* field = Add<InputField>("Name", {0, 0, 0});
    auto* label = Add<Label>("Text", {0, 0, 0}, field->sceneObject());
    label->SetDimensions(300, 40);
    label->set_fontSize(32);
    label->set_color({1, 0, 0, 1});
    field->set_label(label);
    field->set_value("abc");
    auto caret = [](std::uint32_t p) { return p == (0xFF000000u | Painter::kCaretColor); };
    Draw();
    EXPECT_EQ(Count(0, 0, 1280, 720, caret), 0);
    field->set_isSelected(true);
    Draw();
    // Two pixels wide, the text's height, inside the label's box and right of its letters.
    EXPECT_GT(Count(At(-150, 0).x, At(0, 20).y, At(150, 0).x, At(0, -20).y, caret), 30);
    EXPECT_EQ(Count(0, 0, At(-120, 0).x, 720, caret), 0);
    field->set_value("");
    Draw();
    EXPECT_GT(Count(At(-152, 0).x, At(0, 20).y, At(-140, 0).x, At(0, -20).y, caret), 30) << "at the start";
}

TEST_F(PainterTest, WhatTakesATouchUnderThePointerIsOutlinedWhenAsked) {
    auto* box = Box("button", {100, 0, 0}, 100, 60, {0, 0, 1, 1});
    AddWidgetCollider(box->sceneObject());
    Box("other", {-200, 0, 0}, 100, 60, {0, 0, 1, 1});
    InputDriver::MoveMouse(Screen(100, 0));
    auto outline = [](std::uint32_t p) { return p == (0xFF000000u | Painter::kHitOutlineColor); };
    Draw();
    EXPECT_EQ(Count(0, 0, 1280, 720, outline), 0) << "off unless asked";
    painter.set_outlineHit(true);
    Draw();
    // Around x 50..150, y -30..30 of the root, not over the other box.
    EXPECT_TRUE(outline(Pixel(At(49, 0))));
    EXPECT_TRUE(outline(Pixel(At(100, 31))));
    EXPECT_EQ(Pixel(At(100, 0)), kBlue);
    EXPECT_EQ(Count(0, 0, At(0, 0).x, 720, outline), 0);
}

TEST_F(PainterTest, AProgressBarShowsItsValueAndAToggleItsCheckOnlyWhenOn) {
    WriteAtlas("UIAtlas/Common.atlas", R"({"texture": "Common", "width": 64, "height": 64,
      "sprites": [{"name": "fg", "x": 0, "y": 0, "width": 8, "height": 8},
                  {"name": "check", "x": 8, "y": 0, "width": 8, "height": 8}]})");
    auto* barObject = Child(panel->sceneObject(), "Bar");
    auto* fg = Add<Sprite>("Fg", {0, 100, 0}, barObject);
    fg->set_atlas("UIAtlas/Common");
    fg->set_spriteName("fg");
    fg->set_type(BasicSprite::Type::Filled);
    fg->set_fillDirection(BasicSprite::FillDirection::Horizontal);
    fg->SetDimensions(200, 20);
    auto* bar = barObject->AddComponent<ProgressBar>();
    bar->set_foregroundWidget(fg);
    bar->set_value(0.4f);

    auto* toggleObject = Add<Widget>("Toggle", {0, -100, 0});
    toggleObject->SetDimensions(40, 40);
    auto* check = Add<Sprite>("Check", {0, 0, 0}, toggleObject->sceneObject());
    check->set_atlas("UIAtlas/Common");
    check->set_spriteName("check");
    check->SetDimensions(40, 40);
    auto* toggle = toggleObject->sceneObject()->AddComponent<Toggle>();
    toggle->set_activeSprite(check);
    toggle->set_value(false);
    Draw();
    const std::uint32_t fgColor = 0xFF000000u | Painter::SpriteColor("UIAtlas/Common", "fg");
    const std::uint32_t checkColor = 0xFF000000u | Painter::SpriteColor("UIAtlas/Common", "check");
    // x -100..100 at 40 %: up to -20.
    EXPECT_EQ(Pixel(At(-98, 100)), fgColor);
    EXPECT_EQ(Pixel(At(-22, 100)), fgColor);
    EXPECT_NE(Pixel(At(-18, 100)), fgColor);
    EXPECT_NE(Pixel(At(0, -100)), checkColor) << "an unchecked toggle shows no check";
    toggle->set_value(true);
    bar->set_value(1.0f);
    Draw();
    EXPECT_EQ(Pixel(At(0, -100)), checkColor);
    EXPECT_EQ(Pixel(At(98, 100)), fgColor);
}

TEST_F(PainterTest, AnUnchangedTreeDrawsWithoutAllocating) {
    if (!AllocationCounting::kCounts)
        GTEST_SKIP() << "allocations are counted under the address sanitizer only";
    Box("red", {-300, 100, 0}, 200, 100, {1, 0, 0, 1});
    auto* label = Add<Label>("label", {0, 0, 0});
    label->SetDimensions(400, 40);
    label->set_fontSize(32);
    label->set_text("HP 你好");
    auto* runs = Add<Label>("runs", {0, -100, 0});
    runs->SetDimensions(400, 40);
    runs->set_fontSize(32);
    runs->set_text("[ff0000]HP[-] [00ff00]你好[-] and a longer tail");
    Draw();
    world.Step();
    painter.Draw();
    EXPECT_EQ(AllocationCounting::Count([&] { painter.Draw(); }), 0);
}

// With no art, a sprite of a thing writes its caption inside itself: whole where it fits,
// shortened where it does not, and never past its own box. A sprite whose own label already says
// what it is writes nothing under that label.
TEST_F(PainterTest, ASpriteOfAThingWritesItsCaptionInsideItself_NeverPastItsBox) {
    if (!painter.hasFont())
        GTEST_SKIP() << "no font to print with";
    WriteAtlas("UIAtlas/Common.atlas", R"({"texture": "Common", "width": 256, "height": 256,
      "sprites": [{"name": "item_hp", "x": 0, "y": 0, "width": 80, "height": 80, "caption": "金创药"},
                  {"name": "long", "x": 80, "y": 0, "width": 24, "height": 24,
                   "caption": "一二三四五六七八九十一二三四五六七八九十"},
                  {"name": "face", "x": 104, "y": 0, "width": 80, "height": 80}]})");
    auto sprite = [&](const char* name, const char* look, Vector3 at, int size) {
        auto* s = Add<Sprite>(name, at);
        s->set_atlas("UIAtlas/Common");
        s->set_spriteName(look);
        s->SetDimensions(size, size);
        return s;
    };
    Sprite* potionSprite = sprite("potion", "item_hp", {-200, 0, 0}, 80);
    sprite("tiny", "long", {0, 0, 0}, 24);
    sprite("plain", "face", {200, 0, 0}, 80);
    Draw();
    const std::uint32_t potion = 0xFF000000u | Painter::SpriteColor("UIAtlas/Common", "item_hp");
    const std::uint32_t tiny = 0xFF000000u | Painter::SpriteColor("UIAtlas/Common", "long");
    const std::uint32_t plain = 0xFF000000u | Painter::SpriteColor("UIAtlas/Common", "face");
    const Px p = At(-240, 40), t = At(-12, 12), f = At(160, 40);
    EXPECT_GT(Count(p.x, p.y, p.x + 80, p.y + 80, [&](std::uint32_t c) { return c != potion; }), 60)
        << "the potion's name is written in it";
    EXPECT_GT(Count(t.x, t.y, t.x + 24, t.y + 24, [&](std::uint32_t c) { return c != tiny; }), 20)
        << "a long name is written shortened";
    const std::uint32_t ground = Pixel(At(0, 100));
    auto differ = [&](std::uint32_t c) { return c != ground; };
    EXPECT_EQ(
        Count(t.x - 30, t.y - 30, t.x + 54, t.y + 54, differ) - Count(t.x, t.y, t.x + 24, t.y + 24, differ),
        0)
        << "nothing of the caption lies outside its sprite";
    EXPECT_EQ(Count(f.x, f.y, f.x + 80, f.y + 80, [&](std::uint32_t c) { return c != plain; }), 0)
        << "a face without a caption is its colour alone";

    // A count in the potion's corner leaves its name be; a label across its middle (its own
    // caption) says what it is, and the name gives way to it.
    auto written = [&] {
        return Count(p.x, p.y, p.x + 80, p.y + 80, [&](std::uint32_t c) { return c != potion; });
    };
    auto* count = Add<Label>("count", {30, -30, 0}, potionSprite->sceneObject());
    count->set_fontSize(12);
    count->set_text("5");
    count->SetDimensions(6, 12);
    Draw();
    const int withName = written();
    EXPECT_GT(withName, 60);
    auto* own = Add<Label>("caption", {0, 0, 0}, potionSprite->sceneObject());
    own->set_fontSize(12);
    own->set_text("x");
    own->SetDimensions(6, 12);
    Draw();
    EXPECT_LT(written(), withName / 3) << "no name under the sprite's own label";
}

// A two-line name keeps clear of a count in its cell's corner ("绑定元宝 500" read "元宝00"): it is
// fitted above the count's rows, and with a level in the top corner, below that one's too.
TEST_F(PainterTest, ASpritesCaptionKeepsClearOfACountInItsCorner) {
    if (!painter.hasFont())
        GTEST_SKIP() << "no font to print with";
    WriteAtlas("UIAtlas/Common.atlas", R"({"texture": "Common", "width": 256, "height": 256,
      "sprites": [{"name": "coin", "x": 0, "y": 0, "width": 64, "height": 64, "caption": "绑定元宝"}]})");
    auto* cell = Add<Sprite>("cell", {0, 0, 0});
    cell->set_atlas("UIAtlas/Common");
    cell->set_spriteName("coin");
    cell->SetDimensions(64, 64);
    auto* count = Add<Label>("count", {18, -24, 0}, cell->sceneObject());
    count->set_fontSize(14);
    count->set_text("500");
    count->SetDimensions(24, 14);
    EXPECT_NEAR(CaptionRoom(*cell).bottom, (-24 + 7 + 32) / 64.f, 0.01f);
    EXPECT_FLOAT_EQ(CaptionRoom(*cell).top, 1);
    Draw();
    const std::uint32_t face = 0xFF000000u | Painter::SpriteColor("UIAtlas/Common", "coin");
    const Px cellAt = At(-32, 32);
    const Px countAt = At(6, -17);  // the count's top left corner
    auto ink = [&](int x0, int y0, int x1, int y1) {
        return Count(x0, y0, x1, y1, [&](std::uint32_t c) { return c != face; });
    };
    EXPECT_GT(ink(cellAt.x, cellAt.y, cellAt.x + 64, countAt.y), 40) << "the name is written above the count";
    EXPECT_EQ(ink(cellAt.x + 2, countAt.y, countAt.x, cellAt.y + 62), 0)
        << "nothing of the name in the count's rows";

    // A level in the top corner too: the name stands between the two.
    auto* level = Add<Label>("level", {-18, 24, 0}, cell->sceneObject());
    level->set_fontSize(14);
    level->set_text("+5");
    level->SetDimensions(16, 14);
    EXPECT_NEAR(CaptionRoom(*cell).top, (24 - 7 + 32) / 64.f, 0.01f);
    // A count across the whole cell leaves no band: the caption is fitted as before.
    count->SetDimensions(24, 60);
    count->transform()->set_localPosition({18, -4, 0});
    EXPECT_FLOAT_EQ(CaptionRoom(*cell).bottom, 0);
}

// A sprite whose colour means something is drawn in it; a frame or a selection mark only as its
// border, so that what it frames shows; a greyed sprite reads as grey.
TEST_F(PainterTest, ASpriteOfAMeaningfulColourIsDrawnInIt_AFrameAsItsBorder_AGreyedOneGrey) {
    WriteAtlas("UIAtlas/Common.atlas", R"({"texture": "Common", "width": 256, "height": 256,
      "sprites": [{"name": "red_dot", "x": 0, "y": 0, "width": 20, "height": 20, "color": "#E02020"},
                  {"name": "quality", "x": 20, "y": 0, "width": 80, "height": 80, "color": "#0F89E8",
                   "outline": 3},
                  {"name": "btn", "x": 100, "y": 0, "width": 80, "height": 40}]})");
    struct GreySprite : Sprite {
        std::shared_ptr<Material> material() const override {
            static const auto grey = std::make_shared<Material>("UI/Colored MaskGray", "Common");
            return grey;
        }
    };
    auto* dot = Add<Sprite>("dot", {-200, 0, 0});
    dot->set_atlas("UIAtlas/Common");
    dot->set_spriteName("red_dot");
    dot->SetDimensions(20, 20);
    Box("icon", {0, 0, 0}, 72, 72, {0, 0, 1, 1});
    auto* frame = Add<Sprite>("frame", {0, 0, 0});
    frame->set_atlas("UIAtlas/Common");
    frame->set_spriteName("quality");
    frame->SetDimensions(80, 80);
    frame->set_depth(5);
    auto* off = Add<GreySprite>("off", {200, 0, 0});
    off->set_atlas("UIAtlas/Common");
    off->set_spriteName("btn");
    off->SetDimensions(80, 40);
    Draw();
    EXPECT_EQ(Pixel(At(-200, 0)), 0xFFE02020u) << "a reminder dot is red";
    EXPECT_EQ(Pixel(At(0, 0)), kBlue) << "the framed icon shows inside its frame";
    EXPECT_EQ(Pixel(At(-39, 0)), 0xFF0F89E8u) << "the frame is drawn in its quality's colour";
    const std::uint32_t g = Pixel(At(200, 0));
    EXPECT_TRUE((g >> 16 & 255) == (g >> 8 & 255) && (g >> 8 & 255) == (g & 255)) << std::hex << g;
    EXPECT_NE(Painter::SpriteColor("UIAtlas/Common", "btn") | 0xFF000000u, g);
}

// A socket or a ball is drawn round: its colour at the centre and on the edges' middles, what lies
// beneath it at the box's corners; with an outline, as a ring around what it holds.
TEST_F(PainterTest, ARoundSpriteIsADiscInItsBox_ARoundFrameARing) {
    WriteAtlas("UIAtlas/Common.atlas", R"({"texture": "Common", "width": 256, "height": 256,
      "sprites": [{"name": "socket", "x": 0, "y": 0, "width": 40, "height": 40, "color": "#F2A93B",
                   "round": true},
                  {"name": "ring", "x": 40, "y": 0, "width": 40, "height": 40, "color": "#E02020",
                   "outline": 4, "round": true}]})");
    Box("under", {0, 0, 0}, 100, 100, {0, 0, 1, 1});
    auto* ball = Add<Sprite>("ball", {0, 0, 0});
    ball->set_atlas("UIAtlas/Common");
    ball->set_spriteName("socket");
    ball->SetDimensions(80, 80);
    ball->set_depth(5);
    Box("held", {200, 0, 0}, 100, 100, {0, 0, 1, 1});
    auto* ring = Add<Sprite>("ring", {200, 0, 0});
    ring->set_atlas("UIAtlas/Common");
    ring->set_spriteName("ring");
    ring->SetDimensions(80, 80);
    ring->set_depth(5);
    Draw();
    EXPECT_EQ(Pixel(At(0, 0)), 0xFFF2A93Bu) << "the ball's centre";
    EXPECT_EQ(Pixel(At(0, 37)), 0xFFF2A93Bu) << "the ball reaches its box's edge at the middle";
    EXPECT_EQ(Pixel(At(36, 36)), kBlue) << "the box's corner is not the ball's";
    EXPECT_EQ(Pixel(At(200, 0)), kBlue) << "a ring shows what it holds";
    EXPECT_EQ(Pixel(At(238, 0)), 0xFFE02020u) << "the ring's rim";
    EXPECT_EQ(Pixel(At(236, 36)), kBlue) << "the ring is not a square frame";
}

// A dimmer shows what lies beneath it, darkened; the UI dump says how much of it shows.
TEST_F(PainterTest, ADimmerIsDrawnSeeThrough_OverWhatItDims) {
    WriteAtlas("UIAtlas/Common.atlas", R"({"texture": "Common", "width": 256, "height": 256,
      "sprites": [{"name": "black", "x": 0, "y": 0, "width": 8, "height": 8, "color": "#000000",
                   "opacity": 0.6},
                  {"name": "wall", "x": 8, "y": 0, "width": 8, "height": 8, "color": "#000000"}]})");
    Box("icon", {0, 0, 0}, 72, 72, {1, 0, 0, 1});
    Box("other", {200, 0, 0}, 72, 72, {1, 0, 0, 1});
    auto* mask = Add<Sprite>("mask", {0, 0, 0});
    mask->set_atlas("UIAtlas/Common");
    mask->set_spriteName("black");
    mask->SetDimensions(80, 80);
    mask->set_depth(5);
    auto* wall = Add<Sprite>("wall", {200, 0, 0});
    wall->set_atlas("UIAtlas/Common");
    wall->set_spriteName("wall");
    wall->SetDimensions(80, 80);
    wall->set_depth(5);
    Draw();
    const std::uint32_t dimmed = Pixel(At(0, 0));
    EXPECT_GT(dimmed >> 16 & 255, 60u) << std::hex << dimmed << ": the icon shows through its dimmer";
    EXPECT_LT(dimmed >> 16 & 255, 200u) << std::hex << dimmed << ": darkened";
    EXPECT_EQ(Pixel(At(200, 0)) & 0xFFFFFFu, 0u) << "a sprite not meant to dim covers what lies beneath";
    EXPECT_FLOAT_EQ(Painter::DrawnSprite(*mask).opacity, 0.6f);
    EXPECT_FLOAT_EQ(Painter::DrawnSprite(*wall).opacity, 1.0f);
}

// A caption drawn once is kept: the next drawings of an unchanged tree make nothing.
TEST_F(PainterTest, CaptionsOfAnUnchangedTreeDrawWithoutAllocating) {
    if (!AllocationCounting::kCounts)
        GTEST_SKIP() << "allocations are counted under the address sanitizer only";
    WriteAtlas("UIAtlas/Common.atlas", R"({"texture": "Common", "width": 256, "height": 256,
      "sprites": [{"name": "item_hp_with_a_long_sprite_name", "x": 0, "y": 0, "width": 80, "height": 80,
                   "caption": "金创药"}]})");
    auto* s = Add<Sprite>("potion", {0, 0, 0});
    s->set_atlas("UIAtlas/Common");
    s->set_spriteName("item_hp_with_a_long_sprite_name");
    s->SetDimensions(80, 80);
    Draw();
    world.Step();
    painter.Draw();
    EXPECT_EQ(AllocationCounting::Count([&] { painter.Draw(); }), 0);
}

// The world from above: a main camera 30 units over the ground looking straight down (about 21
// image pixels a world unit at the middle).
class PainterWorldTest : public ::testing::Test {
protected:
    TestWorld world;
    Painter painter;

    PainterWorldTest() {
        auto* camObject = SceneObject::Create("Main Camera");
        camObject->transform()->set_position({0, 30, 0});
        camObject->transform()->set_rotation(Quaternion::Euler(90, 0, 0));
        camObject->AddComponent<Camera>()->set_isMain(true);
    }
    ~PainterWorldTest() override { NavMesh::Reset(); }

    UnitMarker* Marker(const char* name, UnitMarker::Kind kind, Vector3 at) {
        auto* o = SceneObject::Create(name);
        o->transform()->set_position(at);
        auto* m = o->AddComponent<UnitMarker>();
        m->kind = kind;
        m->name = name;
        return m;
    }
    void Draw() {
        world.Step();
        painter.Draw();
    }
    // Pixels of exactly this colour, and their centre.
    int Find(std::uint32_t rgb, double& x, double& y) const {
        const std::uint32_t want = 0xFF000000u | rgb;
        double sx = 0, sy = 0;
        int n = 0;
        for (int py = 0; py < painter.height(); ++py)
            for (int px = 0; px < painter.width(); ++px)
                if (painter.PixelAt(px, py) == want) {
                    sx += px;
                    sy += py;
                    ++n;
                }
        x = n ? sx / n : 0;
        y = n ? sy / n : 0;
        return n;
    }
};

TEST_F(PainterWorldTest, TheWalkableAreasOfTheCurrentMeshAreDrawnAndNothingBeyondThem) {
    NavBuildInput in;
    // x 2..12, z -5..5: right of the middle only.
    in.AddRectangle({7, 0, 0}, 10, 10);
    std::string error;
    auto mesh = NavMesh::Build(in, &error);
    ASSERT_TRUE(mesh) << error;
    NavMesh::SetCurrent(std::move(mesh));
    Draw();
    const std::uint32_t walkable = 0xFF000000u | Painter::kWalkableColor;
    EXPECT_EQ(painter.PixelAt(640 + 9 * 21, 360), walkable);
    EXPECT_NE(painter.PixelAt(640 - 4 * 21, 360), walkable);
    double x = 0, y = 0;
    EXPECT_GT(Find(Painter::kWalkableColor, x, y), 10000);
    EXPECT_NEAR(x, 640 + 7 * 21, 30);
    EXPECT_NEAR(y, 360, 10);
    // Another map's mesh replaces it.
    NavBuildInput west;
    west.AddRectangle({-7, 0, 0}, 10, 10);
    NavMesh::SetCurrent(NavMesh::Build(west, &error));
    Draw();
    EXPECT_EQ(painter.PixelAt(640 - 9 * 21, 360), walkable);
    EXPECT_NE(painter.PixelAt(640 + 7 * 21, 360), walkable);
}

TEST_F(PainterWorldTest, PortalsAndTrapsAreRingsOfTheirReachAndTheRouteRunsToItsCorners) {
    Marker("portal 1", UnitMarker::Kind::Portal, {8, 0, 0})->radius = 2;
    Marker("trap", UnitMarker::Kind::Trap, {-8, 0, 0})->radius = 1;
    UnitMarker* hero = Marker("hero", UnitMarker::Kind::Self, {0, 0, 0});
    const std::vector<Vector3> route = {{0, 0, 0}, {0, 0, 6}, {4, 0, 6}};
    hero->route = &route;
    hero->routeFrom = 1;
    Draw();
    double x = 0, y = 0;
    ASSERT_GT(Find(Painter::MarkerColor(static_cast<int>(UnitMarker::Kind::Portal)), x, y), 100);
    EXPECT_NEAR(x, 640 + 8 * 21, 6);
    EXPECT_NEAR(y, 360, 6);
    const int trap = Find(Painter::MarkerColor(static_cast<int>(UnitMarker::Kind::Trap)), x, y);
    EXPECT_GT(trap, 30);
    EXPECT_NEAR(x, 640 - 8 * 21, 6);
    // North from the hero, then east.
    auto route_ = [](std::uint32_t p) { return p == (0xFF000000u | Painter::kRouteColor); };
    EXPECT_TRUE(route_(painter.PixelAt(640, 360 - 3 * 21)));
    EXPECT_TRUE(route_(painter.PixelAt(640 + 2 * 21, 360 - 6 * 21)));
    EXPECT_FALSE(route_(painter.PixelAt(640, 360 + 3 * 21)));
    hero->route = nullptr;
    Draw();
    EXPECT_FALSE(route_(painter.PixelAt(640, 360 - 3 * 21)));
}

TEST_F(PainterWorldTest, APlayingEffectIsDrawnWhereItPlaysAndGoesWhenItStops) {
    auto* o = SceneObject::Create("fx_fireball");
    o->transform()->set_position({0, 0, -5});
    auto* fx = o->AddComponent<ParticleSystem>();
    fx->duration = 1;
    fx->startLifetime = 0.5f;
    fx->Play();
    Draw();
    const std::uint32_t color = Painter::SpriteColor("effect", "fx_fireball");
    double x = 0, y = 0;
    ASSERT_GT(Find(color, x, y), 40) << "its rim";
    EXPECT_NEAR(x, 640, 4);
    EXPECT_NEAR(y, 360 + 5 * 21, 6);
    fx->Stop();
    world.Step(60);
    Draw();
    EXPECT_EQ(Find(color, x, y), 0);
}

TEST_F(PainterWorldTest, EveryKindHasItsColourNameStateAndHitPointBar) {
    const UnitMarker::Kind kinds[] = {
        UnitMarker::Kind::Self, UnitMarker::Kind::Player, UnitMarker::Kind::Monster,
        UnitMarker::Kind::Npc,  UnitMarker::Kind::Drop,   UnitMarker::Kind::Carriage,
        UnitMarker::Kind::Pet,  UnitMarker::Kind::Portal, UnitMarker::Kind::Trap};
    std::vector<std::uint32_t> colors;
    for (auto kind : kinds)
        colors.push_back(Painter::MarkerColor(static_cast<int>(kind)));
    for (std::size_t i = 0; i < colors.size(); ++i)
        for (std::size_t k = i + 1; k < colors.size(); ++k)
            EXPECT_NE(colors[i], colors[k]) << "kinds " << i << " and " << k;

    UnitMarker* wolf = Marker("wolf", UnitMarker::Kind::Monster, {0, 0, 0});
    wolf->hp = 25;
    wolf->maxHp = 100;
    Draw();
    auto green = [](std::uint32_t p) { return p == 0xFF30E040u; };
    auto printed = [](std::uint32_t p) {
        return (p >> 16 & 255) > 150 && (p >> 8 & 255) > 150 && (p & 255) > 150;
    };
    auto count = [&](int x0, int y0, int x1, int y1, auto pred) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += pred(painter.PixelAt(x, y));
        return n;
    };
    // The bar over the marker is a quarter green; the caption under it.
    EXPECT_GT(count(624, 340, 632, 352, green), 8);
    EXPECT_EQ(count(634, 340, 656, 352, green), 0);
    const int name = count(560, 370, 720, 392, printed);
    EXPECT_GT(name, 20);
    wolf->state = "dead";
    Draw();
    EXPECT_GT(count(560, 370, 720, 392, printed), name + 20) << "the state follows the name";
}

TEST_F(PainterWorldTest, AnUnchangedWorldDrawsWithoutAllocating) {
    if (!AllocationCounting::kCounts)
        GTEST_SKIP() << "allocations are counted under the address sanitizer only";
    NavBuildInput in;
    in.AddRectangle({0, 0, 0}, 20, 20);
    NavMesh::SetCurrent(NavMesh::Build(in));
    UnitMarker* wolf = Marker("野狼", UnitMarker::Kind::Monster, {-3, 0, 0});
    wolf->maxHp = wolf->hp = 100;
    wolf->state = "fight idle";
    Marker("portal 2", UnitMarker::Kind::Portal, {5, 0, 0})->radius = 2;
    const std::vector<Vector3> route = {{0, 0, 0}, {0, 0, 6}};
    UnitMarker* hero = Marker("hero", UnitMarker::Kind::Self, {0, 0, 0});
    hero->route = &route;
    hero->routeFrom = 1;
    Draw();
    painter.Draw();
    EXPECT_EQ(AllocationCounting::Count([&] { painter.Draw(); }), 0);
}

}  // namespace
