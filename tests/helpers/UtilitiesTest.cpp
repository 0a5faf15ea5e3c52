/*
 * Checks a set of small helpers by feeding them fixed inputs and comparing the results with values
 * worked out by hand. Most tests are pure calls: wire coordinates, compression, name search,
 * angles and tolerances. The listing test also builds a real directory tree and removes it again.
 * The two curve tests need a TestWorld, because flight advances only as frames are stepped with a
 * chosen frame time. No state passes from one test to the next through the fixture, which adds
 * nothing to its base.
 */
#include "HelpersTestSupport.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "helpers/Bezier.h"
#include "helpers/CompressionHelper.h"
#include "helpers/FuzzySearching.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelperCurve.h"
#include "helpers/Vector3SCChange.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Time.h"

namespace {

class UtilitiesTest : public HelpersTest {};

constexpr float kPi = 3.1415927f;

TEST_F(UtilitiesTest, WireCoordinatesSwapHeightAndDepth) {
    struct Case {
        Engine::Vector3 world;
        std::int32_t x, y, z;
    };
    const Case cases[] = {
        {{1.5f, 2.25f, -3.000004f}, 150000, -300000, 225000},
        {{-0.000019f, 0, 0.000019f}, -1, 1, 0},  // truncation toward zero
        {{0, 0, 0}, 0, 0, 0},
        {{1e9f, -1e9f, 0}, INT32_MAX, 0, INT32_MIN},  // held at the range, never undefined
    };
    for (const Case& c : cases) {
        // The outputs start at 7, a value no case expects, so a coordinate that C2S left unwritten
        // would fail even in the all-zero case.
        std::int32_t x = 7, y = 7, z = 7;
        // World units are multiplied by 100000 and the last two axes trade places: height 2.25
        // leaves as z = 225000 and depth -3.000004 as y = -300000. Truncation turns -1.9 into -1,
        // and 1e9 * 100000 is far beyond 32 bits, so it stops at the limit.
        Vector3SCChange::C2S(c.world, x, y, z);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(z, c.z);
    }
    const Engine::Vector3 back = Vector3SCChange::S2C(150000, -300000, 225000);
    EXPECT_FLOAT_EQ(back.x, 1.5f);
    EXPECT_FLOAT_EQ(back.y, 2.25f);
    EXPECT_FLOAT_EQ(back.z, -3.0f);
    // UIS2C takes its scale as the last argument and keeps the axis order: 100, 200, 300 over 100
    // give 1, 2, 3.
    EXPECT_EQ(Vector3SCChange::UIS2C(100, 200, 300, 100), Engine::Vector3(1, 2, 3));
}

TEST_F(UtilitiesTest, CompressionRoundTripsAndRefusesCorruptInput) {
    for (const std::string text : {"", "hello hello hello", "仓库里的物品 ✓"})
        EXPECT_EQ(CompressionHelper::DecompressString(CompressionHelper::CompressString(text)), text);
    // The space and the exclamation mark lie outside the base64 alphabet, so the text form is bad
    // before there is anything to unpack. The junk below enters through Decompress as raw bytes,
    // and both failures must surface as the same CompressionError.
    EXPECT_THROW(CompressionHelper::DecompressString("not base64!"), CompressionHelper::CompressionError);
    const std::vector<std::uint8_t> junk{1, 2, 3, 4, 5};
    EXPECT_THROW(CompressionHelper::Decompress(junk), CompressionHelper::CompressionError);
}

TEST_F(UtilitiesTest, NameSearchByTypedCharacters) {
    FuzzySearching<int> index;
    index.AddNode("abc", 1);
    index.AddNode("bcd", 2);
    index.AddNode("bob", 3);
    const auto search = [&](std::string_view text) { return index.SearchItem(text); };
    // A name matches when it holds every typed character, in whatever order, with spaces ignored.
    // "bob" drops out here because it has no c.
    EXPECT_EQ(search("b c"), (std::vector<int>{1, 2}));
    EXPECT_EQ(search("cb"), (std::vector<int>{1, 2}));
    EXPECT_EQ(search("bo"), (std::vector<int>{3}));  // listed once though it holds b twice
    // The a is found only in "abc" and the d only in "bcd", so no single name holds both. No match
    // is nullopt, not an empty list.
    EXPECT_EQ(search("ad"), std::nullopt);
    EXPECT_EQ(search("x"), std::nullopt);
    EXPECT_EQ(search("   "), std::nullopt);
    EXPECT_EQ(search(""), std::nullopt);
    EXPECT_EQ(search("B"), std::nullopt);
    FuzzySearching<int> wide;
    wide.AddNode("屠龙宝刀", 9);
    EXPECT_EQ(wide.SearchItem("刀龙"), (std::vector<int>{9}));
    index.Clear();
    // All three names held a b, so nullopt here means that none of them survived Clear.
    EXPECT_EQ(search("b"), std::nullopt);
}

TEST_F(UtilitiesTest, AnglesDirectionsAndTolerances) {
    EXPECT_NEAR(GameHelpers::GetRadian(0, 1), kPi / 2, 1e-5);
    // Angles run from 0 up to a full turn, so straight down is 3π/2 and not the -π/2 that atan2
    // would give.
    EXPECT_NEAR(GameHelpers::GetRadian(0, -1), 3 * kPi / 2, 1e-5);
    EXPECT_NEAR(GameHelpers::GetRadian(-1, 0), kPi, 1e-5);
    EXPECT_NEAR(GameHelpers::GetRadian(1, 0), 0, 1e-5);
    // GetDir lays the angle on the ground plane: cosine goes to x, sine to z, and y stays 0.
    const Engine::Vector3 d = GameHelpers::GetDir(3 * kPi / 2);
    EXPECT_NEAR(d.x, 0, 1e-5);
    EXPECT_NEAR(d.y, 0, 1e-5);
    EXPECT_NEAR(d.z, -1, 1e-5);
    const Engine::Vector3 e = GameHelpers::GetDir(kPi / 4);
    EXPECT_NEAR(e.x, std::cos(kPi / 4), 1e-5);
    EXPECT_NEAR(e.z, std::sin(kPi / 4), 1e-5);
    EXPECT_TRUE(GameHelpers::EqualDouble(1.0, 1.0000005));
    // The ordering shares the tolerance of the equality: a lead of 0.0000005 is no lead, while
    // 0.01 is.
    EXPECT_FALSE(GameHelpers::GreaterThan(1.0000005, 1.0));
    EXPECT_TRUE(GameHelpers::GreaterThan(1.01, 1.0));
    // The first point is the centre and the last one is turned. (2,1) lies at offset (1,0) from
    // (1,1); a quarter turn clockwise makes that (0,-1), which lands on (1,0).
    const Engine::Vector2 p = GameHelpers::RotatePoint({1, 1}, 90, {2, 1});
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 0, 1e-5);
}

TEST_F(UtilitiesTest, DigestAndDirectoryListing) {
    EXPECT_EQ(GameHelpers::GetMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The process id in the name keeps test processes running side by side out of each other's
    // directory.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("helpers_list_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "sub");
    std::ofstream(dir / "a.txt") << "a";
    std::ofstream(dir / "a.txt.meta") << "m";
    const auto files = GameHelpers::GetSubFiles("file://" + dir.string());
    EXPECT_EQ(files, (std::vector<std::string>{(dir / "a.txt").string()}));
    EXPECT_EQ(GameHelpers::GetSubDirectorys(dir.string()),
              (std::vector<std::string>{(dir / "sub").string()}));
    EXPECT_TRUE(GameHelpers::GetSubNames(dir.string(), 3).empty());
    // A missing directory gives an empty list and a log line, not an exception.
    EXPECT_TRUE(GameHelpers::GetSubFiles((dir / "none").string()).empty());
    EXPECT_TRUE(Engine::Log::Contains("Not found this path: "));
    std::filesystem::remove_all(dir);
}

TEST_F(UtilitiesTest, StraightBezierEndsAfterItsTime) {
    Engine::TestWorld world;
    Bezier b({0, 0, 0}, {4, 0, 0}, 0.5f, Bezier::AXIS::Y, {0.5f, 0}, Bezier::OffsetDir::Right);
    EXPECT_EQ(b.bezMidPosition, Engine::Vector3(2, 0, 0));
    // At the halfway point the quadratic curve weighs its points 1/4, 1/2, 1/4: 0 + 0.5 * 2 + 0.25
    // * 4 = 2.
    const Engine::Vector3 half = b.BezierPos(b.bezStartPosition, b.bezMidPosition, b.bezEndPosition, 0.5f);
    EXPECT_FLOAT_EQ(half.x, 2);
    Bezier side({0, 0, 0}, {4, 0, 0}, 0.5f, Bezier::AXIS::Y, {0.5f, 0.5f}, Bezier::OffsetDir::Right);
    EXPECT_FLOAT_EQ(side.bezMidPosition.z, 2);  // (4,0,0) x up = (0,0,4), scaled to half the length
    int frames = 0;
    // The cap of 1000 frames turns a curve that never ends into a failed count instead of a hang.
    // Eight steps of 0.25 make 2.0 seconds without rounding, so the ninth is the first one past
    // the end.
    while (!b.bEnd && frames < 1000) {
        world.Step(1, 0.25f);
        b.UpdatePos();
        ++frames;
    }
    EXPECT_EQ(frames, 9);  // exactly 2 seconds is not yet past the end
    EXPECT_EQ(b.UpdatePos(), Engine::Vector3(4, 0, 0));
}

TEST_F(UtilitiesTest, CurveFlightDestroysItsObjectAtTheEnd) {
    Engine::TestWorld world;
    Engine::SceneObject* object = Engine::SceneObject::Create("flyer");
    HelperCurve* curve = object->AddComponent<HelperCurve>();
    curve->StartPoint = {0, 0, 0};
    curve->EndPoint = {1, 0, 0};
    curve->MidOffset = {0.5f, 0};
    curve->Speed = 10;
    // The Ref reads null once its object is destroyed, whereas the raw pointer would dangle and
    // could not be checked.
    Engine::Ref<Engine::SceneObject> ref(object);
    world.Step(30, 0.05f);
    EXPECT_EQ(ref.Get(), nullptr);
}

}  // namespace
