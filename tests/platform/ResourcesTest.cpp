/*
 * Tests loading of resources by path, from files that each test writes into a temporary world.
 * Synchronous loads answer at once, while asynchronous ones finish on a frame set by a load plan,
 * so those tests step the world and watch the request. Loaded assets stay known to Resources until
 * UnloadUnused finds them without a holder. Problems are checked through the returned value and,
 * for refused paths and broken files, through the log.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/PageArena.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Time.h"

using Engine::LoadPlan;
using Engine::Resources;

namespace {

// GoogleTest builds a new fixture for every test, so each one starts with its own world.
class ResourcesTest : public ::testing::Test {
protected:
    Engine::TestWorld world;
};

TEST_F(ResourcesTest, TextAndBytesByPathWithOrWithoutExtension) {
    world.WriteResource("Xml/Scenes.xml", "<Scenes><Scene id=\"1\"/></Scenes>");
    // The length is given because the data contains a NUL, at which the string would otherwise end
    // after one byte.
    world.WriteResource("ConfigFiles/ItemDef.bytes", std::string("\x01\x00\xff", 3));
    EXPECT_EQ(Resources::LoadText("Xml/Scenes"), "<Scenes><Scene id=\"1\"/></Scenes>");
    EXPECT_EQ(Resources::LoadText("Xml/Scenes.xml"), Resources::LoadText("Xml/Scenes"));
    EXPECT_EQ(Resources::LoadBytes("ConfigFiles/ItemDef"), (std::vector<std::uint8_t>{1, 0, 255}));
    EXPECT_EQ(Resources::LoadText("ConfigFiles/Missing"), std::nullopt);
    // A known kind before a file of another extension with the same name, whatever their order;
    // among others, the first by name.
    world.WriteResource("UI/Win.bak", "old");
    // ".bak" sorts before ".xml", so the known kind has to win over the order of names.
    world.WriteResource("UI/Win.xml", "<Win/>");
    world.WriteResource("UI/Other.b", "b");
    // Written after "Other.b" but expected first, so the order of creation does not count.
    world.WriteResource("UI/Other.a", "a");
    EXPECT_EQ(Resources::LoadText("UI/Win"), "<Win/>");
    EXPECT_EQ(Resources::LoadText("UI/Other"), "a");
    // The same bytes in a bulk buffer: a large one from the page arena.
    EXPECT_EQ(Resources::LoadBulk("Xml/Scenes"), Engine::BulkBytes("<Scenes><Scene id=\"1\"/></Scenes>"));
    EXPECT_EQ(Resources::LoadBulk("ConfigFiles/Missing"), std::nullopt);
    world.WriteResource("ConfigFiles/Large.bytes", std::string(Engine::kBulkLeast * 4, 'x'));
    const auto large = Resources::LoadBulk("ConfigFiles/Large");
    ASSERT_TRUE(large);
    EXPECT_EQ(*large, Engine::BulkBytes(Engine::kBulkLeast * 4, 'x'));
    EXPECT_TRUE(Engine::PageArena::Process().Owns(large->data()));
    // Read into a buffer not filled first: the bytes are the file's, ended with a NUL as a string is.
    EXPECT_EQ(large->data()[large->size()], '\0');
    world.WriteResource("ConfigFiles/Empty.bytes", "");
    const auto empty = Resources::LoadBulk("ConfigFiles/Empty");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    EXPECT_EQ(*empty->data(), '\0');
    // XML that is not a prefab is plain text.
    EXPECT_NE(Resources::Load<Engine::TextAsset>("Xml/Scenes"), nullptr);
}

// A refused path differs from a missing file: LoadAsync returns no request at all, and an error is
// logged. Even "a/..", which would resolve to the folder itself, is refused, and a backslash
// counts as a separator too.
TEST_F(ResourcesTest, PathsOutsideTheResourceFolderAreRefused) {
    world.WriteData("secret.txt", "x");
    for (const char* path : {"../data/secret", "/etc/passwd", "a/../../data/secret", "a\\..\\b", "..", "a/..",
                             "a//../..", "../"}) {
        // Cleared for every path, so that an error from an earlier one cannot satisfy the check.
        Engine::Log::Clear();
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        EXPECT_EQ(Resources::LoadAsync(path), nullptr) << path;
        EXPECT_TRUE(Engine::Log::Contains("is refused", Engine::LogSeverity::Error)) << path;
    }
    // Names that only look like a way out stay inside.
    world.WriteResource("a/..b/.x..", "inside");
    for (const char* path : {"a/..b/.x..", "./a/..b/.x..", "a//..b/./.x.."}) {
        Engine::Log::Clear();
        EXPECT_EQ(Resources::LoadText(path), "inside") << path;
        EXPECT_FALSE(Engine::Log::Contains("is refused", Engine::LogSeverity::Error)) << path;
    }
}

// Plan {3, false} must read done after the third step and not before, {0, false} already when the
// request is returned, and {2, true} after two steps with an error in place of an asset.
TEST_F(ResourcesTest, AsyncLoadCompletesExactlyOnTheChosenFrame) {
    world.WriteResource("Texture/Loading0.png", "png bytes");
    for (LoadPlan plan : {LoadPlan{1, false}, LoadPlan{3, false}, LoadPlan{2, true}, LoadPlan{0, false}}) {
        Resources::SetLoadPlan("Texture/Loading0", plan);
        world.Step();
        auto request = Resources::LoadAsync("Texture/Loading0");
        const std::int64_t asked = Engine::Time::frameCount();
        // The number of frame starts after the request at which it first reads done.
        std::int64_t doneAfter = request->isDone() ? 0 : -1;
        // Five steps exceed the longest plan of three. A request that never finishes leaves -1,
        // which matches no plan here.
        for (int i = 0; i < 5 && doneAfter < 0; ++i) {
            world.Step();
            if (request->isDone())
                doneAfter = Engine::Time::frameCount() - asked;
        }
        EXPECT_EQ(doneAfter, plan.frames) << plan.frames;
        EXPECT_EQ(request->asset() != nullptr, !plan.fail) << plan.frames;
        EXPECT_EQ(request->error().empty(), !plan.fail) << plan.frames;
    }
}

TEST_F(ResourcesTest, HeldLoadWaitsForTheTestAndMissingFileFails) {
    world.WriteResource("Model/Boss.txt", "model");
    // A frame count of -1 holds the load until FinishLoad is called, however many frames pass.
    Resources::SetLoadPlan("Model/Boss", {-1, false});
    auto held = Resources::LoadAsync("Model/Boss");
    auto missing = Resources::LoadAsync("Model/Nothing");
    world.Step(10);
    EXPECT_FALSE(held->isDone());
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->asset(), nullptr);
    EXPECT_EQ(missing->error(), "no resource at \"Model/Nothing\"");
    Resources::FinishLoad("Model/Boss");
    // FinishLoad only releases the load; the request turns done on the next step, so code under
    // test sees completion at a frame start as usual.
    EXPECT_FALSE(held->isDone());
    world.Step();
    ASSERT_TRUE(held->isDone());
    EXPECT_EQ(held->As<Engine::TextAsset>()->text(), "model");
}

// ReferenceCount leaves out the hold that Resources itself has: 0 means loaded but unheld, and -1
// means not loaded. An instantiated copy counts as a holder of its prefab, so the prefab cannot be
// unloaded until the copy is destroyed.
TEST_F(ResourcesTest, UnloadDropsOnlyWhatNothingHolds) {
    world.WriteResource("UI/UIItem.xml", "<Object name=\"UIItem\"/>");
    world.WriteResource("Text/A.txt", "a");
    auto text = Resources::Load("Text/A");
    auto prefab = Resources::Load<Engine::Prefab>("UI/UIItem");
    ASSERT_NE(prefab, nullptr);
    Engine::SceneObject* copy = prefab->Instantiate();
    prefab.reset();
    EXPECT_EQ(Resources::ReferenceCount("UI/UIItem"), 1);  // the copy holds it
    EXPECT_EQ(Resources::ReferenceCount("Text/A"), 1);
    // Both assets are held here, the text by its pointer and the prefab by the copy, so nothing
    // may go.
    EXPECT_EQ(Resources::UnloadUnused(), 0u);
    text.reset();
    EXPECT_EQ(Resources::UnloadUnused(), 1u);
    EXPECT_FALSE(Resources::IsLoaded("Text/A"));
    Engine::DestroyNow(copy);
    EXPECT_EQ(Resources::ReferenceCount("UI/UIItem"), 0);
    EXPECT_EQ(Resources::UnloadUnused(), 1u);
    EXPECT_TRUE(Resources::LoadedPaths().empty());
    EXPECT_EQ(Resources::ReferenceCount("UI/UIItem"), -1);
}

// A loader registered for an extension turns file contents into an asset, or returns null and
// fills in the error. Resources then puts the file name in front of that text and logs it.
TEST_F(ResourcesTest, KindsByExtensionAndBrokenFilesAreLogged) {
    class Clip : public Engine::Asset {
    public:
        Clip(std::string p, std::string f, float l) : Asset(std::move(p), std::move(f)), length(l) {}
        float length;
    };
    Resources::RegisterKind(".clip",
                            [](const std::string& path, const std::string& file, std::string contents,
                               std::string& error) -> std::shared_ptr<Engine::Asset> {
                                try {
                                    // std::stof throws when the text does not start with a number,
                                    // as "long" does, and the catch turns that into the loader's
                                    // error.
                                    return std::make_shared<Clip>(path, file, std::stof(contents));
                                } catch (...) {
                                    error = "not a clip length";
                                    return nullptr;
                                }
                            });
    world.WriteResource("Sound/hit.clip", "1.25");
    world.WriteResource("Sound/bad.clip", "long");
    // Two Object elements are opened but one is closed, so the text is not well-formed XML.
    world.WriteResource("UI/Broken.xml", "<Object name=\"x\"><Object></Object>");
    auto clip = Resources::Load<Clip>("Sound/hit");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length, 1.25f);
    EXPECT_EQ(clip->file(), "Sound/hit.clip");
    EXPECT_EQ(Resources::Load("Sound/bad"), nullptr);
    EXPECT_TRUE(
        Engine::Log::Contains("resource Sound/bad.clip: not a clip length", Engine::LogSeverity::Error));
    // Broken XML still reads as text, for the readers that report their own errors; it is noted.
    EXPECT_NE(Resources::Load<Engine::TextAsset>("UI/Broken"), nullptr);
    EXPECT_TRUE(Engine::Log::Contains("resource UI/Broken.xml: not valid XML", Engine::LogSeverity::Warning));
}

}  // namespace
