/*
 * Checks the resource update from version check to finished download, and the gift window that
 * rewards it. CheckResourceVersion turns the server's reply into parallel lists of files and
 * addresses and remembers the offered version; DownloadNewResource fetches them and takes that
 * version only if nothing failed. The save file carries the offered version and the finished files
 * between the two, so an interrupted download can go on later. The gift tests then drive the
 * progress display, the reward cells, the server's answer and the claim button.
 */
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/download/CheckResourceVersion.h"
#include "app/download/DownloadNewResource.h"
#include "app/download/Processergs2c_get_download.h"
#include "app/download/UIDownload.h"
#include "app/init/InitSteps.h"
#include "app/init/InitTestSupport.h"
#include "config/TableWriter.h"
#include "config/eConstDefine.h"
#include "config/tables/GlobalTunables.h"
#include "core/Finder.h"
#include "core/resources/ResourceSystem.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelpersTestSupport.h"
#include "helpers/LocallySaveFile.h"
#include "items/model/Prop.h"
#include "login/AutoLoginDriver.h"
#include "platform/Input.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/ProgressBar.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/TopRightButtons.h"
#include "ui/hud/UIMain.h"
#include "ui/widgets/UICommonHint.h"

namespace {

// Leaves status and error at their defaults, which count as a successful reply.
Engine::WebAnswer Ok(std::string body) {
    Engine::WebAnswer a;
    a.body = std::move(body);
    return a;
}

class DownloadTest : public InitTest {
protected:
    void SetUp() override {
        InitTest::SetUp();
        CommonHint::ResetShared();
        FirstScene();
        ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
        // The states reach the machine through this pointer when they move on to the next one.
        data.m_machine = &machine;
        // Loaded before any state runs, since the checks and downloads read and write versions in
        // it.
        LocallySaveFile::instance().Load();
    }
    // The hint's text and button events are static and would be seen by the next test.
    void TearDown() override { CommonHint::ResetShared(); }

    // The machine and the engine until the download has handled every file (bounded).
    void RunDownload(const std::shared_ptr<DownloadNewResource>& download) {
        machine.NextState(download);
        // `m_bSuc` means that every file has been handled, not that each one arrived; a run with
        // failures ends here as well. The limit of 60 rounds keeps a stuck download from hanging
        // the test.
        for (int i = 0; i < 60 && !download->m_bSuc; ++i) {
            world.Step(1);
            machine.Update(data);
        }
    }
    // In the order of the requests, for counting how often a file was asked for.
    std::vector<std::string> RequestedUrls() const {
        std::vector<std::string> urls;
        for (const auto& r : web->Requests())
            urls.push_back(r.url);
        return urls;
    }
    static LocallySaveFile& Save() { return LocallySaveFile::instance(); }

    InitStatesMachine machine;
    InitStatesData data;
};

// --- the version check ---

TEST_F(DownloadTest, CheckReply_TwoHostsGiveThreeFilesInOrder_AndTheHintShowsItsText) {
    auto check = std::make_shared<CheckResourceVersion>();
    machine.NextState(check);
    machine.Update(data);
    // The reply reads version@text@hosts. Hosts are parted by ';', a host from its files by '%',
    // and files by '-'. So this gives version 9, the text "new maps", a.bin and b.bin from hostA
    // and c.bin from hostB.
    web->Answer("http://check", Ok("9@new maps@hostA%a.bin-b.bin;hostB%c.bin"));
    auto www = Engine::WebRequest::Instance().Get("http://check");
    while (!www->isDone())
        world.Step(1);
    // The callback is handed a finished request directly, so the test chooses the reply whatever
    // address the state itself would ask.
    check->CallBack(www.get(), true);
    // Both lists have the same length and order: entry i of one belongs to entry i of the other.
    EXPECT_EQ(check->m_fileList, (std::vector<std::string>{"a.bin", "b.bin", "c.bin"}));
    EXPECT_EQ(check->m_urlList,
              (std::vector<std::string>{"http://hostA/a.bin", "http://hostA/b.bin", "http://hostB/c.bin"}));
    EXPECT_EQ(CommonHint::g_text, GameHelpers::Language(900323) + "new maps");
    EXPECT_TRUE(check->m_bNeedDownload);
    // Only the version on offer is stored at this point; the installed one changes after the
    // download.
    EXPECT_EQ(Save().DownloadResourceVersion(), "9");
    // The confirm button goes on to the download of those files.
    ASSERT_TRUE(CommonHint::g_rightEvent);
    // Runs the stored button event without a tap. It asks for the next state, which is looked up
    // after the following Update.
    CommonHint::g_rightEvent();
    machine.Update(data);
    auto download = std::dynamic_pointer_cast<DownloadNewResource>(machine.GetState());
    ASSERT_NE(download, nullptr);
    EXPECT_EQ(download->m_needDownloadList, check->m_fileList);
    EXPECT_EQ(download->m_url, check->m_urlList);
}

TEST_F(DownloadTest, CheckReply1_FinishesWithoutHint) {
    auto check = std::make_shared<CheckResourceVersion>();
    machine.NextState(check);
    machine.Update(data);
    // A bare 1, without any '@', means there is nothing to download.
    web->Answer("http://check", Ok("1"));
    auto www = Engine::WebRequest::Instance().Get("http://check");
    while (!www->isDone())
        world.Step(1);
    check->CallBack(www.get(), true);
    EXPECT_TRUE(check->m_bSuc);
    EXPECT_FALSE(check->m_bNeedDownload);
    EXPECT_EQ(UIManager::instance().GetUI<UICommonHint>(), nullptr);
    // With the check marked as done and no download needed, the next update moves straight to the
    // final state.
    machine.Update(data);
    EXPECT_NE(std::dynamic_pointer_cast<InitOver>(machine.GetState()), nullptr);
}

TEST_F(DownloadTest, CheckReply_BrokenEntry_IsAFailedCheckNotAFileList) {
    auto check = std::make_shared<CheckResourceVersion>();
    // The host has no '%' and so no files. The whole reply is refused, not just this entry.
    web->Answer("http://check", Ok("9@text@hostWithoutFiles"));
    auto www = Engine::WebRequest::Instance().Get("http://check");
    while (!www->isDone())
        world.Step(1);
    check->CallBack(www.get(), true);
    EXPECT_TRUE(check->m_fileList.empty());
    EXPECT_FALSE(check->m_bNeedDownload);
    EXPECT_EQ(CommonHint::g_text, "检测版本出现错误，请检查网络尝试重新进入游戏");
    // The 9 from the broken reply must not be stored, or a later check would take it for a
    // download already begun.
    EXPECT_EQ(Save().DownloadResourceVersion(), "");
}

// --- the download ---

TEST_F(DownloadTest, SameVersionKeepsTheFinishedList_AndSkipsWhatIsThere_NewVersionClearsIt) {
    // The state left by an interrupted download: version 7 was on offer and a.bin had already
    // arrived.
    Save().set_DownloadResourceVersion("7");
    Save().DownloadFinishResourceList() = {"a.bin"};
    // Plays one check whose reply has an empty text part, offering a.bin and b.bin under the given
    // version.
    auto offer = [&](const std::string& version) {
        auto check = std::make_shared<CheckResourceVersion>();
        web->Answer("http://check", Ok(version + "@@host%a.bin-b.bin"));
        auto www = Engine::WebRequest::Instance().Get("http://check");
        while (!www->isDone())
            world.Step(1);
        check->CallBack(www.get(), true);
        return check;
    };
    auto check = offer("7");
    // 7 equals the stored version, so the progress made so far still holds.
    EXPECT_EQ(Save().DownloadFinishResourceList(), std::vector<std::string>{"a.bin"});

    // Only b.bin gets an answer. If a.bin were requested, it would fail and the version would not
    // be taken.
    web->Answer("http://host/b.bin", Ok("B"));
    auto download = std::make_shared<DownloadNewResource>(check->m_fileList, check->m_urlList);
    RunDownload(download);
    const auto urls = RequestedUrls();
    // Left out because it is on the finished list, yet it counts as handled, so the download still
    // completes.
    EXPECT_EQ(std::count(urls.begin(), urls.end(), "http://host/a.bin"), 0);
    EXPECT_EQ(std::count(urls.begin(), urls.end(), "http://host/b.bin"), 1);
    EXPECT_TRUE(download->m_bSuc);
    EXPECT_EQ(Save().ResourceVersion(), "7");

    // Completing the download cleared both the pending version and the list, so the interrupted
    // state is set up again.
    Save().set_DownloadResourceVersion("7");
    Save().DownloadFinishResourceList() = {"a.bin"};
    offer("8");
    // A file finished for version 7 may differ in version 8, so the whole list goes and both files
    // would be fetched anew.
    EXPECT_TRUE(Save().DownloadFinishResourceList().empty());
    EXPECT_EQ(Save().DownloadResourceVersion(), "8");
}

TEST_F(DownloadTest, AllFilesArrive_TheNewVersionIsTaken) {
    // Set by hand because no check ran here; the download takes its version from this value.
    Save().set_DownloadResourceVersion("7");
    web->Answer("http://host/a.bin", Ok("A"));
    web->Answer("http://host/b.bin", Ok("B"));
    auto download = std::make_shared<DownloadNewResource>(
        std::vector<std::string>{"a.bin", "b.bin"},
        std::vector<std::string>{"http://host/a.bin", "http://host/b.bin"});
    RunDownload(download);
    EXPECT_TRUE(download->m_bSuc);
    EXPECT_EQ(download->m_failed, 0);
    // The pending version has moved to the installed one, and the progress kept for resuming is
    // emptied with it.
    EXPECT_EQ(Save().ResourceVersion(), "7");
    EXPECT_EQ(Save().DownloadResourceVersion(), "");
    EXPECT_TRUE(Save().DownloadFinishResourceList().empty());
    // The files land directly in the world's data folder under the names from the list.
    EXPECT_TRUE(std::filesystem::exists(world.data() / "a.bin"));
    EXPECT_TRUE(std::filesystem::exists(world.data() / "b.bin"));
}

TEST_F(DownloadTest, FailedOrRefusedFiles_AreNotRecordedAndTheVersionIsNotTaken) {
    // Remembered because the installed version must come out unchanged, whatever it was.
    const std::string before = Save().ResourceVersion();
    Save().set_DownloadResourceVersion("7");
    web->Answer("http://host/a.bin", Ok("A"));
    // b.bin has no answer: the download fails; "../c.bin" would leave the data folder.
    auto download = std::make_shared<DownloadNewResource>(
        std::vector<std::string>{"a.bin", "b.bin", "../c.bin"},
        std::vector<std::string>{"http://host/a.bin", "http://host/b.bin", "http://host/c.bin"});
    RunDownload(download);
    // True although two files failed, since all three were handled; `m_failed` is what tells
    // success from failure.
    EXPECT_TRUE(download->m_bSuc);
    // One failure is the missing answer for b.bin, the other the refused path.
    EXPECT_EQ(download->m_failed, 2);
    // The finished file and the pending version both stay, so a new attempt at version 7 can skip
    // a.bin.
    EXPECT_EQ(Save().DownloadFinishResourceList(), std::vector<std::string>{"a.bin"});
    EXPECT_EQ(Save().ResourceVersion(), before);
    EXPECT_EQ(Save().DownloadResourceVersion(), "7");
    const auto urls = RequestedUrls();
    // Refused by its name before any request was made.
    EXPECT_EQ(std::count(urls.begin(), urls.end(), "http://host/c.bin"), 0);
    // The place "../c.bin" would have led to, next to the data folder.
    EXPECT_FALSE(std::filesystem::exists(world.data().parent_path() / "c.bin"));
}

// --- the download gift ---

TEST_F(DownloadTest, GetRate_ZeroCountsAsFull_ClaimWorksFromHundred) {
    auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIDownload");
    ASSERT_TRUE(prefab);
    Engine::SceneObject* window = prefab->Instantiate();
    ASSERT_NE(window, nullptr);
    auto* reward = window->GetComponent<DownloadReward>();
    ASSERT_NE(reward, nullptr);
    // The component needs a frame to start before its button can be checked.
    world.Step(1);
    ASSERT_TRUE(reward->button);
    // Disabled before any progress has been reported.
    EXPECT_FALSE(reward->button->isEnabled());
    // The last value below the limit: shown as it is, with the claim still closed.
    reward->GetRate(99);
    EXPECT_FALSE(reward->button->isEnabled());
    EXPECT_EQ(reward->ProcessLabel->text(), "99%");
    // 0 is treated like 100: full text, full bar and an enabled button. A caller cannot use it to
    // show an empty bar.
    reward->GetRate(0);
    EXPECT_EQ(reward->ProcessLabel->text(), "100%");
    EXPECT_FLOAT_EQ(reward->ProcessSlider->value(), 1.0f);
    EXPECT_TRUE(reward->button->isEnabled());
    reward->GetRate(100);
    EXPECT_TRUE(reward->button->isEnabled());
}

// Each reward cell shows its reward through its item view.
TEST_F(DownloadTest, RewardCells_ShowTheirRewards) {
    // Replaces the constants table with a single row holding the list, or with no row if the list
    // is empty.
    auto loadConsts = [](const std::string& list) {
        TableWriter w;
        if (!list.empty()) {
            ConstDefineDef row;
            row.m_id = static_cast<int>(eConstDefine::Download);
            row.m_value_list = list;
            row.SavePublicData(w);
        }
        ConstDefineDefManagerInstance::instance().LoadBytes(w.Take());
    };
    // Four numbers make two rewards, each an id followed by its amount. The table has to be in
    // place before the window is created, because the cells are filled from it.
    loadConsts("80000011,100,20000001,5");
    auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIDownload");
    ASSERT_TRUE(prefab);
    Engine::SceneObject* window = prefab->Instantiate();
    ASSERT_NE(window, nullptr);
    world.Step(1);
    auto* reward = window->GetComponent<DownloadReward>();
    ASSERT_NE(reward, nullptr);
    const auto rewards = GameHelpers::GetPropListEx(eConstDefine::Download);
    // Without this the loop below could pass over an empty list and check nothing.
    ASSERT_TRUE(rewards && !rewards->empty());
    // One cell per reward, in the same order, which the shared index in the loop depends on.
    ASSERT_EQ(reward->Items.size(), rewards->size());
    for (std::size_t i = 0; i < rewards->size(); ++i) {
        ASSERT_TRUE(reward->Items[i]);
        Prop* view = reward->Items[i]->GetComponentInChildren<Prop>(true);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->prop());
        EXPECT_EQ(view->prop()->id(), (*rewards)[i].id());
        EXPECT_EQ(view->prop()->number(), (*rewards)[i].number());
    }
    // A fixed count, so the cells and the list cannot agree on the same wrong number.
    EXPECT_EQ(rewards->size(), 2u);
    // The table is shared, so the test row is taken out for later tests.
    loadConsts({});
}

TEST_F(DownloadTest, DownloadAnswer_State2LeavesTheWindow_State1ClosesIt) {
    std::unordered_map<int, MessageBase::Builder*> table;
    // The handler must be found by its id in the registry, or a real answer would not reach it;
    // the calls below create it directly.
    ClassFinder::Finder::FindClassByID("NetWorkMessage", table);
    EXPECT_TRUE(table.contains(32127));

    UIManager::instance().OpenUI<UIDownload>();
    // Gives the window a few frames to load and become active.
    world.Step(5);
    auto* window = UIManager::instance().GetUI<UIDownload>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isActiveAndEnabled());
    // The HUD's download button, from the main view's layout: hidden from the start (nothing in the
    // corner shows it), and no answer brings it back.
    world.WriteResource("UI/UIMain.xml", DataFile("UI/UIMain.xml"));
    world.WriteResource("Common.atlas", DataFile("Common.atlas"));
    auto* hud = UIManager::instance().OpenUI<UIMain>();
    ASSERT_NE(hud, nullptr);
    world.Step(8);
    auto* corner = dynamic_cast<TopRightButtons*>(hud->m_topRightButtons.Get());
    ASSERT_NE(corner, nullptr);
    ASSERT_TRUE(corner->m_downBtn);
    EXPECT_FALSE(corner->m_downBtn->active());
    // Sends the state through bytes and Create, so reading the message is covered as well as
    // acting on it.
    auto answer = [&](int state) {
        ProtoNetWorkMessage::gs2c_get_download msg;
        msg.set_state(state);
        const std::string body = msg.SerializeAsString();
        NetWorkMessage::Processergs2c_get_download handler;
        ASSERT_TRUE(handler.Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
        handler.process();
    };
    // Set to the opposite of what state 2 should leave behind, so the change is visible.
    GameHelpers::HasDownload = true;
    answer(2);
    EXPECT_FALSE(GameHelpers::HasDownload);
    EXPECT_TRUE(window->isActiveAndEnabled());
    EXPECT_FALSE(corner->m_downBtn->active());
    answer(1);
    // The window's closing is checked after a frame has passed.
    world.Step(1);
    // State 1 sets the flag and closes the window, while state 2 cleared it and left the window
    // open.
    EXPECT_TRUE(GameHelpers::HasDownload);
    EXPECT_FALSE(window->isActiveAndEnabled());
    EXPECT_FALSE(corner->m_downBtn->active());
    // The flag is static and must not leak into other tests.
    GameHelpers::HasDownload = false;
}

// The window's claim button waits for a full progress; then a tap sends the empty claim request.
TEST_F(DownloadTest, ClaimButton_SendsTheEmptyClaimRequest) {
    SentFrames sent;
    // Without a connection no frame would be sent, and the final count would fail for the wrong
    // reason.
    ASSERT_TRUE(sent.connected());
    UIManager::instance().OpenUI<UIDownload>();
    world.Step(20);
    auto* window = UIManager::instance().GetUI<UIDownload>();
    ASSERT_NE(window, nullptr);
    // The button may sit below the instantiated clone or directly below the window, so both paths
    // are tried.
    Engine::Transform* claim = window->transform()->Find("UIDownload(Clone)/Claim");
    if (!claim)
        claim = window->transform()->Find("Claim");
    ASSERT_NE(claim, nullptr);
    auto* reward = window->sceneObject()->GetComponentInChildren<DownloadReward>(true);
    ASSERT_NE(reward, nullptr);
    // A tap now would do nothing; the rate of 100 below opens the button.
    EXPECT_FALSE(claim->sceneObject()->GetComponent<Engine::UI::Button>()->isEnabled());
    reward->GetRate(100);
    EXPECT_TRUE(claim->sceneObject()->GetComponent<Engine::UI::Button>()->isEnabled());
    // Drops whatever was sent while the window opened, so only the tap is counted.
    sent.Clear();
    Engine::Vector2 at;
    // The tap goes to the button's place on the screen, so this also fails if the button cannot be
    // hit there.
    ASSERT_TRUE(AutoLoginDriver::ScreenPointOf(claim->sceneObject(), at));
    Engine::InputDriver::BeginTouch(1, at);
    // The press needs a frame of its own before the release, or the two would not be seen as a
    // tap.
    world.Step(1);
    Engine::InputDriver::EndTouch(1);
    world.Step(3);
    const auto frames = sent.Frames();
    // Exactly one: a single tap must not claim twice.
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 32128);
    EXPECT_TRUE(frames[0].body.empty());
}

}  // namespace
