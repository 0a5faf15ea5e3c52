/*
 * Follows resource requests from the call to the callback, through creators and loaders that are
 * kept by path and stepped once a frame. Scripted load plans and a table of web answers decide
 * when a load ends and with what, so the tests can count frames, requests and live workers. They
 * also cover releasing unused creators, the list that maps names to paths, an override list in the
 * data folder, downloads to files, and objects taken from web bundles. Nothing is answered inside
 * the request call, so tests step the world before checking callbacks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "CoreTestWorld.h"
#include "core/resources/DownloadWork.h"
#include "core/resources/ResourceCreater.h"
#include "core/resources/ResourcePathHelper.h"
#include "core/resources/ResourceSystem.h"
#include "core/resources/WebCreater.h"
#include "platform/Paths.h"
#include "platform/PersistentFiles.h"
#include "platform/Resources.h"
#include "platform/TableWebRequest.h"
#include "platform/Time.h"

namespace {

using namespace OrrinCommon::ResLoader;
using OrrinCommon::ResourceType;

Engine::WebAnswer Body(std::string body) {
    // Fields other than the body keep their defaults, so the answer carries no error text unless a
    // test sets one.
    Engine::WebAnswer a;
    a.body = std::move(body);
    return a;
}

constexpr const char* kBox = R"(<Object name="Box"><Transform position="1,2,3"/></Object>)";

// Makes a request in the first per-frame callback after it is asked to, like a feature does.
class Requester : public Engine::Behaviour {
public:
    std::string path;
    bool pending = false;
    std::int64_t askedFrame = -1;
    std::vector<std::string>* answers = nullptr;

protected:
    void OnUpdate() override {
        if (!pending)
            return;
        // Cleared before the request so that setting the flag once leads to one request.
        pending = false;
        askedFrame = Engine::Time::frameCount();
        // The callbacks run in later frames, so they capture this copy of the pointer instead of
        // the component. The list itself must outlive the load.
        auto* log = answers;
        ResourceSystem::CreateResource<ResourceCreater>(
            path,
            [log](ResourceCreater*, const std::any& o) {
                log->push_back("ok " + std::any_cast<std::string>(o));
            },
            [log](ResourceCreater*, const std::any& o) {
                log->push_back("error " + std::any_cast<std::string>(o));
            },
            std::string("r") + std::to_string(Engine::Time::frameCount()));
    }
};

class ResourceSystemTest : public CoreTest {
protected:
    void SetUp() override {
        auto web = std::make_unique<Engine::TableWebRequest>();
        // Install takes ownership of the object; this plain pointer stays behind so that tests can
        // script answers and count requests.
        table = web.get();
        Engine::WebRequest::Install(std::move(web));
        world.WriteResource("Models/Box.xml", kBox);
    }

    // Frame at which the request's callback ran, counted from the frame it was made in.
    std::int64_t AnswerDelay(Requester* r, std::vector<std::string>& answers, int frames = 6) {
        // The flag is only set here; the request itself is made in the next frame's update, which
        // also notes the frame number that the delay is counted from.
        r->pending = true;
        for (int i = 0; i < frames && answers.empty(); ++i)
            world.Step();
        // Without an answer after the given number of frames the result is -1, which cannot be
        // mistaken for a real delay.
        return answers.empty() ? -1 : Engine::Time::frameCount() - r->askedFrame;
    }

    Engine::TableWebRequest* table = nullptr;
};

TEST_F(ResourceSystemTest, NewLoad_AnsweredTwoFramesLaterAtTheEarliest) {
    struct Case {
        int loadFrames;
        std::int64_t delay;
    };
    // The managers exist from start-up on.
    DataCreaterManager::instance();
    LoaderManager::instance();
    world.Step();
    // The delay is the load's own frames plus two: a load of 0 frames answers after 2, one of 3
    // frames after 5.
    for (Case c : {Case{0, 2}, Case{1, 3}, Case{3, 5}}) {
        // A path of its own per case, because a resource that is already loaded would be answered
        // sooner and spoil the count.
        const std::string path = "Models/Box" + std::to_string(c.loadFrames);
        world.WriteResource(path + ".xml", kBox);
        Engine::Resources::SetLoadPlan(path, {c.loadFrames, false});
        std::vector<std::string> answers;
        auto* r = Engine::SceneObject::Create("R")->AddComponent<Requester>();
        r->answers = &answers;
        r->path = path;
        EXPECT_EQ(AnswerDelay(r, answers), c.delay) << "load frames " << c.loadFrames;
        ASSERT_EQ(answers.size(), 1u);
        // The last argument of the request comes back to the callback as its second parameter. It
        // ends in a frame number, so just the prefix is compared.
        EXPECT_EQ(answers[0].substr(0, 3), "ok ");
        Engine::DestroyNow(r->sceneObject());
    }
}

TEST_F(ResourceSystemTest, TwoRequestsOnePath_OneCreaterOneLoader_AnsweredTogetherInOrder) {
    std::vector<std::string> answers;
    auto a = ResourceSystem::CreateResource<ResourceCreater>(
        "Models/Box", [&](ResourceCreater*, const std::any&) { answers.push_back("a"); }, nullptr, {});
    auto b = ResourceSystem::CreateResource<ResourceCreater>(
        "Models/Box", [&](ResourceCreater*, const std::any&) { answers.push_back("b"); }, nullptr, {});
    // The second request joins the creator that the first one made, so the engine is asked for one
    // load.
    EXPECT_EQ(a, b);
    EXPECT_EQ(Engine::Resources::PendingLoads(), 1u);
    world.Step(4);
    EXPECT_EQ(answers, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(LoaderManager::instance()->LiveCount(), 1u);
    // Answered: live, but no longer stepped every frame.
    EXPECT_EQ(DataCreaterManager::instance()->LiveCount(), 1u);
    EXPECT_EQ(DataCreaterManager::instance()->AwakeCount(), 0u);

    // Long after: answered at the next per-frame step, without a new engine request.
    answers.clear();
    ResourceSystem::CreateResource<ResourceCreater>(
        "Models/Box", [&](ResourceCreater*, const std::any&) { answers.push_back("late"); }, nullptr, {});
    // The resource is still held, so nothing is loaded again; the sleeping creator is woken to
    // answer and sleeps once more after that step.
    EXPECT_EQ(Engine::Resources::PendingLoads(), 0u);
    EXPECT_EQ(DataCreaterManager::instance()->AwakeCount(), 1u);
    world.Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"late"}));
    EXPECT_EQ(DataCreaterManager::instance()->AwakeCount(), 0u);
}

TEST_F(ResourceSystemTest, CopiesComeFromTheLoadedPrefab_MissingResourceGetsErrorCallback) {
    std::vector<Engine::SceneObject*> copies;
    bool failed = false;
    ResourceSystem::CreateResource<ResourceCreater>(
        "Models/Box", [&](ResourceCreater* c, const std::any&) { copies.push_back(c->GetGameObject()); },
        nullptr, {});
    // Either callback may be null; here success has none, and the error callback is what must run.
    ResourceSystem::CreateResource<ResourceCreater>(
        "Models/Nothing", nullptr, [&](ResourceCreater*, const std::any&) { failed = true; }, {});
    // An empty path is refused at once, with null instead of a creator.
    EXPECT_EQ(ResourceSystem::CreateResource<ResourceCreater>("", nullptr, nullptr, {}), nullptr);
    world.Step(4);
    ASSERT_EQ(copies.size(), 1u);
    ASSERT_NE(copies[0], nullptr);
    // The suffix shows that the callback received a copy and not the loaded prefab itself.
    EXPECT_EQ(copies[0]->name(), "Box(Clone)");
    EXPECT_TRUE(failed);
}

// Kept while its load runs: dropping it would leave the requests it took up never answered.
TEST_F(ResourceSystemTest, DelNoUse_WhileLoadRuns_KeepsCreaterAndAnswersItsRequests) {
    Engine::Resources::SetLoadPlan("Models/Box", {-1, false});  // held until released
    int answered = 0;
    ResourceSystem::CreateResource<ResourceCreater>(
        "Models/Box", [&](ResourceCreater*, const std::any&) { ++answered; }, nullptr, {});
    world.Step(2);  // taken up by the data creator, load still running
    // Releases creators without use, but this one still has its load running and so must stay
    // live.
    ResourceSystem::DelResource();
    EXPECT_TRUE(DataCreaterManager::instance()->IsLive("Models/Box"));
    Engine::Resources::FinishLoad("Models/Box");
    world.Step(4);
    EXPECT_EQ(answered, 1);
    // Finished and unused now: released by the next one.
    ResourceSystem::DelResource();
    EXPECT_FALSE(DataCreaterManager::instance()->IsLive("Models/Box"));
}

// Kept while a request waits on it: a dropped creator would never answer that request.
TEST_F(ResourceSystemTest, DelNoUse_KeepsCreaterWithCountedUseOrWaitingRequest) {
    auto c = ResourceSystem::CreateResource<ResourceCreater>("Models/Box", nullptr, nullptr, {});
    world.Step(4);
    // A counted use protects the creator even though its load is finished and its request
    // answered.
    c->GetLoader()->AddCount();
    ResourceSystem::DelResource();
    EXPECT_TRUE(DataCreaterManager::instance()->IsLive("Models/Box"));
    // The count is taken back so that in the second half nothing but the waiting request can keep
    // the creator alive.
    c->GetLoader()->SubCount();
    ResourceSystem::CreateResource<ResourceCreater>("Models/Box", nullptr, nullptr, {});  // not taken up yet
    ResourceSystem::DelResource();
    EXPECT_TRUE(DataCreaterManager::instance()->IsLive("Models/Box"));
}

TEST_F(ResourceSystemTest, DelResourceByName_ReleasesAtNextLateStep_UnknownNameOnlyLogs) {
    world.WriteResource("ResourcePathList.xml",
                        R"(<root><e head="Box" value="Models/Box" type="1"/></root>)");
    // Deleting by name looks the path up in this list, so the list has to be loaded first.
    ASSERT_TRUE(ResourceSystem::Init(nullptr));
    ResourceSystem::CreateResource<ResourceCreater>("Models/Box", nullptr, nullptr, {});
    ResourceSystem::DelResource("Box");  // made this frame: joins, then is released in the same late step
    world.Step();
    EXPECT_FALSE(DataCreaterManager::instance()->IsLive("Models/Box"));
    // This name is not in the list, so an error line is the result instead of a release.
    ResourceSystem::DelResource("Loading");
    EXPECT_TRUE(Engine::Log::Contains("Can't found Path :Loading", Engine::LogSeverity::Error));
}

TEST_F(ResourceSystemTest, Init_MissingOrEmptyList_CallsBackFalseBeforeReturning) {
    // The first pass writes no list at all, the second one a list without entries; both count as
    // failure.
    for (const char* list : {"", "<root></root>"}) {
        if (*list)
            world.WriteResource("ResourcePathList.xml", list);
        std::vector<bool> got;
        EXPECT_FALSE(ResourceSystem::Init([&](bool ok) { got.push_back(ok); }));
        // Checked without stepping the world, which proves that the callback ran inside Init.
        EXPECT_EQ(got, (std::vector<bool>{false}));
    }
}

TEST_F(ResourceSystemTest, PathList_ResolvesKinds_CaseSensitive) {
    world.WriteResource("ResourcePathList.xml", R"(<root>
        <a head="Web" value="http://host/x" type="0"/>
        <a head="Pack" value="UI/UIMain" type="1"/>
        <a head="Stream" value="s.bin" type="2"/>
        <a head="Down" value="d/x.bin" type="3"/>
        <a head="Odd" value="q" type="7"/>
    </root>)");
    ASSERT_TRUE(ResourceSystem::Init(nullptr));
    const std::string data = Engine::Paths::PersistentData().string();
    struct Case {
        const char* name;
        std::string path;
        ResourceType type;
    };
    // Types 0 and 1 keep the path as written, while 2 and 3 turn it into a file address below the
    // data folder. The unknown number 7 is kept as it is, with its path unchanged.
    for (const Case& c : {Case{"Web", "http://host/x", ResourceType::Type_NONE},
                          Case{"Pack", "UI/UIMain", ResourceType::Type_Resource},
                          Case{"Stream", "file:///" + data + "/s.bin", ResourceType::Type_Stream},
                          Case{"Down", "file:///" + data + "/d/x.bin", ResourceType::Type_Download},
                          Case{"Odd", "q", static_cast<ResourceType>(7)}}) {
        auto info = ResourcePathHelper::GetPath(c.name);
        ASSERT_NE(info, nullptr) << c.name;
        EXPECT_EQ(info->Path(), c.path);
        EXPECT_EQ(info->Type(), c.type);
    }
    // The list has "Pack" with a capital, so the lower-case name finds nothing.
    EXPECT_EQ(ResourcePathHelper::GetPath("pack"), nullptr);
}

// Paths from the override file stay inside the data folder: absolute paths and ".." are refused.
TEST_F(ResourceSystemTest, OverrideList_ReplacesAddsSkipsMissing_RefusesPathsOutsideTheDataFolder) {
    world.WriteResource("ResourcePathList.xml",
                        R"(<root><a head="Main" value="UI/UIMain" type="1"/></root>)");
    ASSERT_TRUE(ResourceSystem::Init(nullptr));
    // Held from before the override, to show later that the entry is rewritten in place and that
    // earlier holders see the new path.
    auto main = ResourcePathHelper::GetPath("Main");
    // An override entry is accepted when its file exists. These two files back "Main" and "New",
    // while "Gone" has none and is skipped.
    world.WriteData("patch/main.bin", "x");
    world.WriteData("patch/new.bin", "y");
    const std::string url = "file:///" + Engine::Paths::PersistentData().string() + "/ResourcePathList.xml";
    // The override list is fetched as a web request to a file address, so the table has to answer
    // exactly this address.
    table->Answer(url, Body(R"(<root>
        <a head="Main" value="patch/main.bin" type="3"/>
        <a head="New" value="patch/new.bin" type="2"/>
        <a head="Gone" value="patch/none.bin" type="2"/>
        <a head="Escape" value="../outside.bin" type="2"/>
        <a head="Abs" value="/etc/passwd" type="2"/>
    </root>)"));
    std::vector<bool> got;
    // InitStream reports through this static callback, so it has to be set before the call.
    ResourcePathHelper::m_callback = [&](bool ok) { got.push_back(ok); };
    ResourcePathHelper::InitStream();
    world.Step(5);
    EXPECT_EQ(got, (std::vector<bool>{true}));
    EXPECT_EQ(main->Type(), ResourceType::Type_Download);  // the same entry, rewritten
    // The entry stores the relative path as written in the list; the full file address is formed
    // by Path().
    EXPECT_EQ(main->m_path, "patch/main.bin");
    EXPECT_NE(ResourcePathHelper::GetPath("New"), nullptr);
    Engine::Log::Clear();
    EXPECT_EQ(ResourcePathHelper::GetPath("Gone"), nullptr);
    EXPECT_EQ(ResourcePathHelper::GetPath("Escape"), nullptr);
    EXPECT_EQ(ResourcePathHelper::GetPath("Abs"), nullptr);
}

TEST_F(ResourceSystemTest, OverrideFileMissing_CallsBackTrue) {
    std::vector<bool> got;
    ResourcePathHelper::m_callback = [&](bool ok) { got.push_back(ok); };
    ResourcePathHelper::InitStream();
    // The table has no answer for the list's address. The override is optional, so its absence
    // still reports true.
    world.Step(5);
    EXPECT_EQ(got, (std::vector<bool>{true}));
}

// A save that failed is an error, not a success; a repeat fetches again instead of saving stale bytes.
TEST_F(ResourceSystemTest, Download_SavesFile_SaveFailureIsAnError_RepeatFetchesAgain) {
    table->Answer("http://host/a.zip", Body("first"));
    std::vector<std::string> events;
    auto ok = [&](const std::string& u) { events.push_back("ok " + u); };
    auto bad = [&](const std::string& u) { events.push_back("error " + u); };
    {
        // The work object has to live while the world is stepped. Leaving the block ends it, so
        // the repeat below begins with a new one.
        OrrinCommon::DownloadWork w("http://host/a.zip", "a.zip", ok, bad);
        world.Step(5);
        EXPECT_FALSE(w.m_isError);
    }
    EXPECT_EQ(*Engine::PersistentFiles::ReadText("a.zip"), "first");

    table->Answer("http://host/a.zip", Body("second"));
    {
        OrrinCommon::DownloadWork again("http://host/a.zip", "b.zip", ok, bad);
        world.Step(5);
    }
    // Two requests show that the second download went to the network again; reused bytes would
    // have written "first" into b.zip.
    EXPECT_EQ(table->Requests().size(), 2u);
    EXPECT_EQ(*Engine::PersistentFiles::ReadText("b.zip"), "second");

    table->Answer("http://host/c.zip", Body("third"));
    // The fetch succeeds for both paths, but the save cannot: one folder does not exist, and the
    // other path leaves the data folder.
    for (const char* path : {"missing/folder/c.zip", "../c.zip"}) {
        OrrinCommon::DownloadWork w("http://host/c.zip", path, ok, bad);
        world.Step(5);
        EXPECT_TRUE(w.m_isError) << path;
    }
    Engine::WebAnswer refused;
    // Here the fetch itself fails, and it reaches the same error callback as a failed save.
    refused.error = "refused";
    table->Answer("http://host/d.zip", refused);
    {
        OrrinCommon::DownloadWork w("http://host/d.zip", "d.zip", ok, bad);
        world.Step(5);
        EXPECT_TRUE(w.m_isError);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"ok http://host/a.zip", "ok http://host/a.zip",
                                                "error http://host/c.zip", "error http://host/c.zip",
                                                "error http://host/d.zip"}));
    EXPECT_TRUE(Engine::Log::Contains("wwwloader Update error"));
}

std::size_t IncomingCount() {
    std::error_code ec;
    const auto folder = Engine::PersistentFiles::IncomingFile::Folder();
    // Before a first download the folder may not exist, and a test below puts a plain file in its
    // place; both count as no incoming files.
    if (!std::filesystem::is_directory(folder, ec))
        return 0;
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

// Two downloads of one address in one frame share the fetch, and each gets the whole file.
TEST_F(ResourceSystemTest, Download_SameAddressTwiceInOneFrame_OneFetchBothFilesWhole) {
    table->Answer("http://host/p.zip", Body("shared body"));
    std::vector<std::string> events;
    auto ok = [&](const std::string&) { events.push_back("ok"); };
    OrrinCommon::DownloadWork first("http://host/p.zip", "p1.zip", ok, nullptr);
    OrrinCommon::DownloadWork second("http://host/p.zip", "p2.zip", ok, nullptr);
    world.Step(5);
    // One request serves both downloads, yet two success calls and two complete files follow.
    EXPECT_EQ(table->Requests().size(), 1u);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(Engine::PersistentFiles::ReadText("p1.zip"), "shared body");
    EXPECT_EQ(Engine::PersistentFiles::ReadText("p2.zip"), "shared body");
    // The temporary file that received the body is gone once both targets are saved.
    EXPECT_EQ(IncomingCount(), 0u);
}

// A download that is cancelled, or whose body has nowhere to go, fails and leaves no file.
TEST_F(ResourceSystemTest, Download_CancelledOrUnwritable_ErrorCallbackAndNoFile) {
    Engine::WebAnswer slow = Body("late");
    // Far more pumps than the steps run here, so the transfer is still going when it is cancelled.
    slow.pumps = 50;
    table->Answer("http://host/slow.zip", slow);
    table->Answer("http://host/w.zip", Body("body"));
    std::vector<std::string> events;
    auto ok = [&](const std::string& u) { events.push_back("ok " + u); };
    auto bad = [&](const std::string& u) { events.push_back("error " + u); };
    {
        OrrinCommon::DownloadWork w("http://host/slow.zip", "slow.zip", ok, bad);
        world.Step(2);
        // The body goes to a temporary file from the start, and the cancel below must remove it
        // again.
        EXPECT_EQ(IncomingCount(), 1u);
        w.GetLoader()->GetLoader()->GetData()->Cancel();
        world.Step(5);
        EXPECT_TRUE(w.m_isError);
    }
    // The folder of the incoming files cannot be made: a file is in its way.
    std::filesystem::remove(Engine::PersistentFiles::IncomingFile::Folder());  // empty again by now
    // The unnamed stream closes at the end of this statement, so the blocking file exists before
    // the next download starts.
    std::ofstream(Engine::PersistentFiles::IncomingFile::Folder()) << "in the way";
    {
        OrrinCommon::DownloadWork w("http://host/w.zip", "w.zip", ok, bad);
        world.Step(5);
        EXPECT_TRUE(w.m_isError);
        // The web answer for this address is good, so the error text must come from creating the
        // temporary file.
        EXPECT_NE(w.GetLoader()->GetError().find("cannot create a temporary file"), std::string::npos)
            << w.GetLoader()->GetError();
    }
    EXPECT_EQ(events, (std::vector<std::string>{"error http://host/slow.zip", "error http://host/w.zip"}));
    EXPECT_FALSE(Engine::PersistentFiles::FileExists("slow.zip"));
    EXPECT_FALSE(Engine::PersistentFiles::FileExists("w.zip"));
    // Takes the blocking file away so that later downloads can create the folder again.
    std::filesystem::remove(Engine::PersistentFiles::IncomingFile::Folder());
}

TEST_F(ResourceSystemTest, WorkerMarkedNoUseWhileLoading_DroppedAfterFinish_RequestsNeverAnswered) {
    // Held until FinishLoad, so that Clear reaches the loader in the middle of its load.
    Engine::Resources::SetLoadPlan("Models/Box", {-1, false});
    int answered = 0;
    auto c = ResourceSystem::CreateResource<ResourceCreater>(
        "Models/Box", [&](ResourceCreater*, const std::any&) { ++answered; }, nullptr, {});
    world.Step();
    // A loader that is still loading is not dropped at once: it stays live until its load ends and
    // goes then.
    LoaderManager::instance()->Clear();
    world.Step(2);
    EXPECT_TRUE(LoaderManager::instance()->IsLive("Models/Box"));
    Engine::Resources::FinishLoad("Models/Box");
    world.Step(4);
    EXPECT_FALSE(LoaderManager::instance()->IsLive("Models/Box"));
    // The loader went without passing on its result, so the request gets no callback even though
    // the load finished.
    EXPECT_EQ(answered, 0);
}

TEST_F(ResourceSystemTest, WebBundle_CopyOfItsObject_OrNullWithLines) {
    table->Answer("http://host/m.bundle", Body(kBox));
    table->Answer("http://host/t.bundle", Body("not a bundle"));
    std::vector<Engine::SceneObject*> got;
    // Both fetches succeed, so the success callback runs for both; whether the body holds the
    // wanted object shows up only in GetGameObject.
    for (const char* url : {"http://host/m.bundle", "http://host/t.bundle"})
        ResourceSystem::CreateResource<WebCreater>(
            url, [&](WebCreater* c, const std::any&) { got.push_back(c->GetGameObject("Box")); }, nullptr,
            {});
    world.Step(5);
    ASSERT_EQ(got.size(), 2u);
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[0]->name(), "Box(Clone)");
    // A body that is no bundle gives null and a log line, not an error callback.
    EXPECT_EQ(got[1], nullptr);
    EXPECT_TRUE(Engine::Log::Contains("www url http://host/t.bundle not have resource name Box m_o is "));
}

}  // namespace
