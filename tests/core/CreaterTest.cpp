/*
 * Drives resource requests from a name to a parented copy, using a small path list and prepared
 * web answers. The fixture puts both in place before ResourceSystem::Init; a test then makes a
 * creater or a unit, steps the world so the load can end, and looks at the callback, the copy and
 * the loader's use count. Requests finish during the steps, not in the constructor, so destroying
 * the creater, root or unit before stepping is how the tests cut one short.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreTestWorld.h"
#include "core/resources/CreaterBase.h"
#include "core/resources/DataCreaterManager.h"
#include "core/resources/GameUnitBase.h"
#include "core/resources/GameUnitCreater.h"
#include "core/resources/OtherResrouseCreater.h"
#include "core/resources/ResourceSystem.h"
#include "platform/ClassRegistry.h"
#include "platform/PersistentFiles.h"
#include "platform/TableWebRequest.h"
#include "platform/Transform.h"

namespace {

using OrrinCommon::CreaterBase;
using OrrinCommon::ResourceType;
using namespace OrrinCommon::ResLoader;

class Mesh : public Engine::Behaviour {};

class PlainUnit : public GameUnitBase<> {};
class MeshUnit : public GameUnitBase<Mesh> {
public:
    // Counts the calls, so a test can tell one model-ready step from none or two.
    int ready = 0;
    void MeshSetOver() override { ++ready; }
};
struct Info {};
class InfoUnit : public GameUnitBase<Mesh, Info> {};

class CreaterTest : public CoreTest {
protected:
    void SetUp() override {
        auto web = std::make_unique<Engine::TableWebRequest>();
        // The pointer is taken before the move gives the object away; afterwards web is null and
        // table is how answers are added.
        table = web.get();
        Engine::WebRequest::Install(std::move(web));
        world.WriteResource("Models/Box.xml",
                            R"(<Object name="Box"><Transform position="4,5,6" scale="2,2,2"/></Object>)");
        // Type 1 goes with a resource path here and type 0 with a URL. "Missing" has a row but no
        // file behind it, so it fails while loading, unlike a name with no row, which fails at the
        // lookup.
        world.WriteResource("ResourcePathList.xml", R"(<root>
            <e head="Box" value="Models/Box" type="1"/>
            <e head="WebBox" value="http://host/box" type="0"/>
            <e head="Missing" value="Models/None" type="1"/>
        </root>)");
        Engine::WebAnswer a;
        a.body = R"(<Object name="Box"/>)";
        table->Answer("http://host/box", a);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a half-made
        // resource system.
        ASSERT_TRUE(ResourceSystem::Init(nullptr));
    }
    Engine::TableWebRequest* table = nullptr;
};

TEST_F(CreaterTest, TwoRootsOneName_OneLoad_EachGetsItsCopyAtLocalZero) {
    auto* rootA = Engine::SceneObject::Create("A");
    auto* rootB = Engine::SceneObject::Create("B");
    // Root B stands at x 10 and the file gives the box x 4. A local x of 0 below therefore shows
    // that the copy's position was reset under its root, while the scale of 2 from the file is
    // kept.
    rootB->transform()->set_localPosition({10, 0, 0});
    std::vector<Engine::SceneObject*> got;
    auto cb = [&](bool ok, Engine::SceneObject* copy) { got.push_back(ok ? copy : nullptr); };
    CreaterBase a("Box", rootA, cb), b("Box", rootB, cb);
    // Both requests are still pending, and the second has joined the first one's load instead of
    // starting its own.
    EXPECT_EQ(a.m_create, b.m_create);
    world.Step(4);
    ASSERT_EQ(got.size(), 2u);
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[0]->transform()->parent(), rootA->transform());
    EXPECT_EQ(got[1]->transform()->parent(), rootB->transform());
    EXPECT_EQ(got[1]->transform()->localPosition().x, 0);
    EXPECT_EQ(got[1]->transform()->localScale().x, 2);
}

TEST_F(CreaterTest, Failures_UnknownNameNeverCalls_LoadErrorCallsFalseAndLogs_DroppedCreaterIsSilent) {
    auto* root = Engine::SceneObject::Create("R");
    std::vector<std::string> got;
    auto cb = [&](bool ok, Engine::SceneObject*) { got.push_back(ok ? "ok" : "fail"); };
    CreaterBase unknown("Nope", root, cb);
    CreaterBase missing("Missing", root, cb);
    { CreaterBase dropped("Box", root, cb); }
    world.Step(4);
    // The single "fail" comes from "Missing". "Nope" ended at the lookup with just a log line, and
    // the dropped creater left its scope before the load was done, which cancels its callback.
    EXPECT_EQ(got, (std::vector<std::string>{"fail"}));
    EXPECT_TRUE(Engine::Log::Contains("Can't found Path :Nope"));
    EXPECT_TRUE(Engine::Log::Contains("error , LoadError resourece name = Missing"));
}

TEST_F(CreaterTest, RootDestroyedBeforeLoadEnds_NoCopyNoCallback) {
    auto* root = Engine::SceneObject::Create("R");
    int calls = 0;
    CreaterBase c("Box", root, [&](bool, Engine::SceneObject*) { ++calls; });
    // The creater itself stays alive, so it is the loss of the root alone that ends the request.
    Engine::DestroyNow(root);
    world.Step(4);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(c.m_isUsing);
}

TEST_F(CreaterTest, UnitCopyCountsOneUse_DestroyingUnitLowersIt_ThenMapChangeReleasesPath) {
    // Runs the same life cycle through both loader kinds: the packed resource and the web
    // download.
    for (const char* name : {"Box", "WebBox"}) {
        auto* unit = OrrinCommon::GameUnitCreater::CreateGameUnit<PlainUnit>();
        bool ok = false;
        unit->InitResource(name, [&](bool success, Engine::SceneObject*) { ok = success; });
        world.Step(5);
        EXPECT_TRUE(ok) << name;
        // One side must be a std::string, because comparing two char pointers would compare
        // addresses, not text.
        const std::string path = name == std::string("Box") ? "Models/Box" : "http://host/box";
        auto& creater = *unit->m_creater;
        // One of the two creaters is set, depending on the kind of load; the casts give both
        // branches one type. The loader is fetched now because its count is read again after the
        // unit, and the way to it through the unit, is gone.
        auto* loader = creater.m_creater ? static_cast<LoaderBase*>(creater.m_creater->GetLoader().get())
                                         : static_cast<LoaderBase*>(creater.m_wwwCreater->GetLoader().get());
        EXPECT_EQ(loader->GetCount(), 1) << name;
        // With a count of 1 the path survives this call. Once the unit's destruction has brought
        // the count to 0, the same call releases it.
        ResourceSystem::DelResource();
        EXPECT_TRUE(DataCreaterManager::instance()->IsLive(path));
        Engine::DestroyNow(unit->sceneObject());
        EXPECT_EQ(loader->GetCount(), 0);
        ResourceSystem::DelResource();
        EXPECT_FALSE(DataCreaterManager::instance()->IsLive(path)) << name;
    }
}

TEST_F(CreaterTest, UnitDestroyedBeforeLoad_NoCopyNoCallbackNoUse) {
    auto* unit = OrrinCommon::GameUnitCreater::CreateGameUnit<PlainUnit>();
    int calls = 0;
    unit->InitResource("Box", [&](bool, Engine::SceneObject*) { ++calls; });
    // Held separately, since the unit can no longer be asked for it after DestroyNow.
    auto data = unit->m_creater->m_create;
    Engine::DestroyNow(unit->sceneObject());
    world.Step(5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(data->GetLoader()->GetCount(), -1);  // the unit's destroy lowered a count it never raised
}

TEST_F(CreaterTest, MeshUnit_GetsCopysController_AndModelReadyStep_InfoUnitCountsNoUse) {
    auto* unit = OrrinCommon::GameUnitCreater::CreateGameUnit<MeshUnit>();
    unit->InitResource("Box", nullptr);
    world.Step(5);
    ASSERT_NE(unit->MeshController(), nullptr);
    // The "(Clone)" suffix shows that the controller sits on the copy and not on the loaded
    // original.
    EXPECT_EQ(unit->MeshController()->sceneObject()->name(), "Box(Clone)");
    EXPECT_EQ(unit->ready, 1);
    EXPECT_EQ(unit->m_creater->m_creater->GetLoader()->GetCount(), 1);

    auto* info = OrrinCommon::GameUnitCreater::CreateGameUnit<InfoUnit>();
    info->InitResource("Box", nullptr);
    // Box is already loaded for the first unit, so fewer steps are enough.
    world.Step(2);
    ASSERT_NE(info->MeshController(), nullptr);
    // Still 1, from the MeshUnit: the InfoUnit has its model without adding a use.
    EXPECT_EQ(unit->m_creater->m_creater->GetLoader()->GetCount(), 1);
}

TEST_F(CreaterTest, OtherCreater_KindByLoad_StreamCreaterCounts) {
    std::vector<ResourceType> kinds;
    // Answers without data are left out, so kinds lists successful loads in the order they arrive.
    auto take = [&](ResourceType t, IDataCreaterBase* data) {
        if (data)
            kinds.push_back(t);
    };
    OtherResrouseCreater packed("Box", take, nullptr);
    OtherResrouseCreater web("WebBox", take, nullptr);
    StreamResourceCreater stream("Box", take, nullptr);
    StreamResourceCreater lost("Nope", take, nullptr);
    // The counters are static and shared by the stream creaters: stream and lost make 2, while
    // packed and web do not count.
    EXPECT_EQ(StreamResourceCreater::m_workingNumber, 2);
    world.Step(5);
    EXPECT_EQ(kinds, (std::vector<ResourceType>{ResourceType::Type_Resource, ResourceType::Type_Resource,
                                                ResourceType::Type_Stream}));
    EXPECT_EQ(StreamResourceCreater::m_workingNumber, 1);  // the unknown name never comes back down
    // This one counts requests started and does not fall when a load ends.
    EXPECT_EQ(StreamResourceCreater::m_allNumber, 2);
}

TEST_F(CreaterTest, CreateGameUnitByName_UnknownClassLogsAndAnswersNull) {
    const auto before = Engine::SceneObject::Roots().size();
    EXPECT_EQ(OrrinCommon::GameUnitCreater::CreateGameUnit("NoSuchWindow"), nullptr);
    // A failed creation by name must not leave an empty scene object behind.
    EXPECT_EQ(Engine::SceneObject::Roots().size(), before);
    EXPECT_TRUE(Engine::Log::Contains("NoSuchWindow", Engine::LogSeverity::Error));
    Engine::Component* c = OrrinCommon::GameUnitCreater::CreateGameUnit("Delay");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ClassName(), "Delay");
}

TEST_F(CreaterTest, PathCreater_DirsBreadthFirstRootLast_FilesAndTextHelpers) {
    using OrrinCommon::PathCreater;
    // The folder need not exist: the argument itself comes back as the last entry.
    EXPECT_EQ(PathCreater::GetDirs("empty"), (std::vector<std::string>{"empty"}));
    // Creates the folders up to the last slash but not the file, which is why c.txt is absent from
    // the file list below.
    PathCreater::CreatePathHaveFileName("a/b/c.txt");
    EXPECT_TRUE(Engine::PersistentFiles::FolderExists("a/b"));
    world.WriteData("a/x.txt", "1");
    world.WriteData("a/b/y.bin", "2");
    world.WriteData("a/c/z.txt", "3");
    const auto dirs = PathCreater::GetDirs("a");
    EXPECT_EQ(dirs, (std::vector<std::string>{"a/b", "a/c", "a"}));
    // Files follow the order of the given folders, so x.txt in the root comes last.
    EXPECT_EQ(PathCreater::GetFiles(dirs), (std::vector<std::string>{"a/b/y.bin", "a/c/z.txt", "a/x.txt"}));
    EXPECT_EQ(PathCreater::RemovePathBySuffix({"a.txt", "b.bin"}, ".txt"),
              (std::vector<std::string>{"b.bin"}));
    // The new text contains the old one. Replaced text is not searched again, so "x/x" ends as
    // "xy/xy" instead of growing without end.
    EXPECT_EQ(PathCreater::ReplacePaths({"x/x"}, "x", "xy"), (std::vector<std::string>{"xy/xy"}));
}

}  // namespace
