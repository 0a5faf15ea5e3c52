/*
 * Steps the login windows on their data-pack layouts in a simulated world and checks what they
 * show and send. The base fixture swaps the network's outlets for recorders; Control opens a
 * window, steps frames until its layout is there and returns the layout's component. Derived
 * fixtures add a server list, an SDK with its own accounts, depth measuring or channel artwork.
 * Cases call handlers directly or tap through the input driver, then step frames wherever a load
 * or a wait is involved. Managers are shared instances, so records, SDK bridges and flags have to
 * be set before the window that reads them is opened.
 */
#include <gtest/gtest.h>

#include <google/protobuf/message_lite.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "config/RoleCreateNameDefManager.h"
#include "config/TableReader.h"
#include "config/TableWriter.h"
#include "config/tables/MapsWorld.h"
#include "core/SystemControlManager.h"
#include "core/states/GameStateData.h"
#include "core/states/GameStateMachine.h"
#include "helpers/GameHelpers.h"
#include "helpers/LocallySaveFile.h"
#include "helpers/UIHelper.h"
#include "login/AutoLoginDriver.h"
#include "login/ChoiceRoleData.h"
#include "login/LoginData.h"
#include "login/LoginModelManager.h"
#include "login/LoginNet.h"
#include "login/LoginProcessers.h"
#include "login/LoginScene.h"
#include "login/LoginServerMgr.h"
#include "login/NoticeDataManager.h"
#include "login/SelectLoginServer.h"
#include "login/ServerDataManager.h"
#include "login/StoreReviewMgr.h"
#include "login/UIChoiceRole.h"
#include "login/UIChoiceServer.h"
#include "login/UICreateRole.h"
#include "login/UILogin.h"
#include "login/UILoginWithNative.h"
#include "login/UINotice.h"
#include "login/UIRecentServer.h"
#include "login/UIRegister.h"
#include "login/UISDKReLogin.h"
#include "login/sdk/ZSDKManager.h"
#include "net/LoginAnswer.h"
#include "net/NetworkHelper.h"
#include "platform/Animator.h"
#include "platform/AudioDevice.h"
#include "platform/Camera.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Material.h"
#include "platform/Prefab.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/TableWebRequest.h"
#include "platform/Transform.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "protocol/block_10xxx.pb.h"
#include "protocol/block_25xxx.pb.h"
#include "ui/UITestWorld.h"
#include "ui/widgets/ChangeScale.h"
#include "ui/widgets/UICommonHint.h"
#include "world/scene/CacheScene.h"

namespace {

using namespace ProtoNetWorkMessage;

// The login window and the registration window on their data-pack layouts, with requests caught
// where they leave for the connection and hints recorded.
class LoginWindowTest : public UITest {
protected:
    void SetUp() override {
        NetworkHelper::ResetStatics();
        auto device = std::make_unique<Engine::TestDevice>();
        device->SetDeviceUniqueIdentifier("device-1");
        Engine::Device::Install(std::move(device));
        // Installed after ResetStatics so that the reset cannot remove them. Hints are recorded
        // instead of shown; the wait mask is accepted and ignored.
        NetworkHelper::bridge().openHint = [this](const NetworkHelper::Hint& h) { hints.push_back(h); };
        NetworkHelper::bridge().closeHint = [] {};
        NetworkHelper::bridge().openHoldOn = [] {};
        NetworkHelper::bridge().closeHoldOn = [] {};
        // The message is only lent for the call, so its bytes are kept and SentOf decodes them
        // later. Nothing is answered here: a case that needs a reply plays it in itself.
        LoginNet::sink() = [this](LoginNet::Target, int id, const google::protobuf::MessageLite& m) {
            sent.push_back({id, m.SerializeAsString()});
        };
        Start({{"UILogin", DataFile("UI/UILogin.xml")},
               {"UIRegister", DataFile("UI/UIRegister.xml")},
               {"UIMessage", DataFile("UI/UIMessage.xml")},
               {"UIMessageNode", DataFile("UI/UIMessageNode.xml")},
               {"UIPopup", DataFile("UI/UIPopup.xml")},
               {"UIRecentServer", DataFile("UI/UIRecentServer.xml")},
               {"UINotice", DataFile("UI/UINotice.xml")},
               {"UIChoiceRole", DataFile("UI/UIChoiceRole.xml")},
               {"UILoginWithNative", DataFile("UI/UILoginWithNative.xml")},
               // A review build's own login layout, as its pack would list it.
               {"UILoginWithNative_R", DataFile("UI/UILoginWithNative.xml")},
               {"UIChoiceServer", DataFile("UI/UIChoiceServer.xml")},
               {"UICreateRole", DataFile("UI/UICreateRole.xml")},
               {"UISDKReLogin", DataFile("UI/UISDKReLogin.xml")},
               {"UICommonHint", DataFile("UI/UICommonHint.xml")}},
              {{"ui_click", "Sounds/ui_click"}});
        // The click needs three parts that agree: the resource name given to Start, this clip
        // file, and the table row 4001 that carries the name "ui_click".
        world.WriteResource("Sounds/ui_click.clip", DataFile("Sounds/ui_click.clip"));
        TableWriter w;
        MusicDef click;
        click.m_id = 4001;
        click.m_name = "ui_click";
        click.SavePublicData(w);
        // Written and read back through the table format, as the manager loads its rows from a
        // reader and not from objects.
        TableReader r(w.bytes(), "MusicDef");
        MusicDefManagerInstance::instance().Load(r);
    }
    // The recorders capture this fixture, so they must be gone before it is destroyed; otherwise a
    // later request or hint would write into a dead object.
    void TearDown() override {
        LoginNet::sink() = nullptr;
        NetworkHelper::ResetStatics();
    }
    // Decodes the recorded requests of one id, oldest first. The caller has to pair the id with
    // its message type: the bytes carry no type of their own.
    template <class M>
    std::vector<M> SentOf(int id) const {
        std::vector<M> out;
        for (const auto& [sid, body] : sent) {
            if (sid != id)
                continue;
            M m;
            m.ParseFromString(body);
            out.push_back(m);
        }
        return out;
    }
    // Opens window W and returns component C from the root of its layout. The layout arrives some
    // frames after OpenUI, so up to 10 frames are stepped until it is there. Null means that it
    // did not arrive or that its root has no C; callers assert on the result before using it.
    template <class C, class W>
    C* Control() {
        ui().template OpenUI<W>();
        for (int i = 0; i < 10 && !(ui().template GetUI<W>() && ui().template GetUI<W>()->MeshController());
             ++i)
            world.Step(1);
        // The layout's components start in the next frame.
        world.Step(2);
        W* window = ui().template GetUI<W>();
        if (!window || !window->MeshController())
            return nullptr;
        return window->MeshController()->sceneObject()->template GetComponent<C>();
    }

    std::vector<NetworkHelper::Hint> hints;
    // Request id and serialised body, in the order of sending.
    std::vector<std::pair<int, std::string>> sent;
};

TEST_F(LoginWindowTest, Placeholder_NeverSentAsTheAccount_EmptyInputsHint) {
    Login* login = Control<Login, UILogin>();
    ASSERT_TRUE(login);
    // Loaded, the window scales itself to the screen's shape.
    EXPECT_NE(ui().GetUI<UILogin>()->sceneObject()->GetComponent<ChangeScale>(), nullptr);
    ASSERT_TRUE(login->m_account.Get());
    // The placeholder lives in defaultText while the value stays empty. Were it the value, the
    // check for an empty account would pass and the placeholder would be sent as a name.
    EXPECT_EQ(login->m_account->value(), "");
    EXPECT_EQ(login->m_account->defaultText(), GameHelpers::Language(1013588));
    login->ShowLoginAsMine();
    EXPECT_TRUE(login->MineLogin->activeInHierarchy());
    EXPECT_FALSE(login->ServerListLogin->activeInHierarchy());

    // The account is checked before the password: with both empty there is one hint, for the
    // account (10117). With the account filled the next press gives the password's hint (10118),
    // and still nothing is sent.
    login->LoginByAccount();
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].textId, 10117);
    login->m_account->set_value("player01");
    login->LoginByAccount();
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_EQ(hints[1].textId, 10118);
    EXPECT_TRUE(SentOf<c2ls_login_test>(10001).empty());

    login->m_password->set_value("123456");
    login->LoginByAccount();
    ASSERT_EQ(SentOf<c2ls_login_test>(10001).size(), 1u);
    EXPECT_EQ(SentOf<c2ls_login_test>(10001)[0].account(), "player01");
    // The request carries the signature of the password, computed here by the same function the
    // window's request is expected to use.
    EXPECT_EQ(SentOf<c2ls_login_test>(10001)[0].sign(), LoginData::PasswordSign("123456"));
    EXPECT_EQ(LoginData::instance().account(), "player01");
}

TEST_F(LoginWindowTest, QuickRegistration_SignsAFreshRandomPassword) {
    Login* login = Control<Login, UILogin>();
    ASSERT_TRUE(login);
    login->TouristOnClick();
    // Copied now, because the second press overwrites the kept password.
    const std::string first = LoginData::instance().m_registerPassword;
    login->TouristOnClick();
    const auto regs = SentOf<c2ls_register_test>(10012);
    ASSERT_EQ(regs.size(), 2u);
    // The device identifier serves as the account name, so both requests name the same account and
    // differ in their signature.
    EXPECT_EQ(regs[1].account(), "device-1");
    EXPECT_EQ(regs[1].device_imei(), "device-1");
    // Type 1 marks the quick registration; the registration form sends type 0.
    EXPECT_EQ(regs[1].type(), 1);
    // The kept password belongs to the latest request. If the two drifted apart, the player would
    // be left with a password the server does not know.
    EXPECT_EQ(regs[1].sign(), LoginData::PasswordSign(LoginData::instance().m_registerPassword));
    EXPECT_NE(regs[0].sign(), regs[1].sign());
    EXPECT_NE(first, LoginData::instance().m_registerPassword);
    EXPECT_TRUE(login->bQuickLogin);
}

TEST_F(LoginWindowTest, ClickSounds_LoginQuickRegistrationRegisterAndEveryInputChange) {
    Login* login = Control<Login, UILogin>();
    ASSERT_TRUE(login);
    auto clicks = [] {
        std::size_t n = 0;
        // Counts by the resource's name, so other sounds played in the same frames do not matter.
        for (const std::string& name : Engine::AudioDevice::Instance().Played())
            n += name == "Sounds/ui_click";
        return n;
    };
    // Drops what was played while the window opened; the counts below start from zero.
    Engine::AudioDevice::Instance().ClearPlayed();
    // Both inputs are empty here, so this press ends in a hint, yet it still clicks: the sound
    // does not depend on a valid form.
    login->LoginByAccount();
    login->TouristOnClick();
    login->RegisterOnClick();
    world.Step(4);
    EXPECT_EQ(clicks(), 3u);
    // One change in each of two inputs adds two clicks to the three of the buttons, which makes
    // five.
    login->m_account->set_value("p");
    login->m_password->set_value("q");
    world.Step(4);
    EXPECT_EQ(clicks(), 5u);
}

TEST_F(LoginWindowTest, Registration_MaskedEntryCutsTheValue_MarksFollowTheChecks) {
    UIRegisterControl* reg = Control<UIRegisterControl, UIRegister>();
    ASSERT_TRUE(reg);
    ASSERT_TRUE(reg->m_password.Get() && reg->m_checkPassword.Get() && reg->m_name.Get());
    Engine::UI::InputField* password = reg->m_password->m_input.Get();
    ASSERT_TRUE(password);
    // 20 letters go in and 16 stay, a to p. The value itself is cut and not just its display, so
    // the field and GetStrPassWord agree, and the mask shows 16 stars.
    password->set_value("abcdefghijklmnopqrst");
    EXPECT_EQ(password->value(), "abcdefghijklmnop");
    EXPECT_EQ(reg->m_password->GetStrPassWord(), "abcdefghijklmnop");
    EXPECT_EQ(reg->m_password->GetInfo(), std::string(16, '*'));

    password->set_value("secret");
    reg->m_checkPassword->m_input->set_value("secret");
    EXPECT_TRUE(reg->m_bPassword);
    EXPECT_TRUE(reg->m_password->m_gou->sceneObject()->active());
    // Only the first field changes, yet the mark of the second goes as well: the match has to be
    // judged again from either side, or a stale tick would vouch for two different passwords.
    password->set_value("secre");
    EXPECT_FALSE(reg->m_bPassword);
    EXPECT_FALSE(reg->m_checkPassword->m_gou->sceneObject()->active());

    reg->m_name->m_input->set_value("abc_123");
    EXPECT_FALSE(reg->m_bNameIsOK);
    reg->m_name->m_input->set_value("Abc123");
    EXPECT_TRUE(reg->m_bNameIsOK);

    // Both fields are filled anew because the step above left "secre" against "secret", with which
    // the form would not be sent.
    password->set_value("secret");
    reg->m_checkPassword->m_input->set_value("secret");
    reg->Register();
    const auto regs = SentOf<c2ls_register_test>(10012);
    ASSERT_EQ(regs.size(), 1u);
    EXPECT_EQ(regs[0].account(), "Abc123");
    EXPECT_EQ(regs[0].sign(), LoginData::PasswordSign("secret"));
    EXPECT_EQ(regs[0].type(), 0);
    // The plain password is kept on the client, while the request above holds its signature.
    EXPECT_EQ(LoginData::instance().m_registerPassword, "secret");
}

}  // namespace

namespace {

// The login windows with a game-server list of one entry, id 7, so that the recent-server window
// has a server to offer.
class RecentServerWindowTest : public LoginWindowTest {
protected:
    void SetUp() override {
        LoginWindowTest::SetUp();
        Game::ResetStatics();
        ls2c_gameserverlist_ret list;
        auto* s = list.add_game_servers();
        s->set_id(7);
        s->set_name("Seven");
        s->set_region_name("1");
        ServerDataManager::instance().Init(list);
    }
    // Makes a record with the given announcement address current. An empty address means that
    // there is no announcement. Call it before the window opens.
    void UseBulletin(const std::string& bulletin) {
        auto record = std::make_shared<ServerInfo2>();
        record->bulletin = bulletin;
        LoginServerMgr::instance().set_CurrentServer(record);
    }
};

TEST_F(RecentServerWindowTest, FirstShowing_EnterWaitsForTheAnnouncementToClose) {
    UseBulletin("http://notice.test/n.php?type=login");
    // Set explicitly, because the flag sits in a shared manager and an earlier case may have
    // cleared it.
    NoticeDataManager::instance().m_first = true;
    RecentServer* recent = Control<RecentServer, UIRecentServer>();
    ASSERT_TRUE(recent);
    EXPECT_FALSE(recent->m_canEnterGame);
    // A press before the gate opens must be dropped, not kept for later: still no request is
    // recorded.
    recent->EnterGameOnClick();
    EXPECT_TRUE(SentOf<c2ls_request_sel_gameserver>(10007).empty());
    // 80 frames of 1/30 s are about 2.67 s, clear of the 2.05 s that the waits add up to.
    world.Step(80, 1.0f / 30);  // past 0.05 s + 1 s + 1 s
    UINotice* notice = ui().GetUI<UINotice>();
    ASSERT_TRUE(notice);
    EXPECT_FALSE(recent->m_canEnterGame);
    // The notice window exists before its layout does; these frames let the layout load and its
    // component start.
    world.Step(5);
    Notice* control =
        notice->MeshController() ? notice->MeshController()->sceneObject()->GetComponent<Notice>() : nullptr;
    ASSERT_TRUE(control);
    // Closing the announcement is what opens the gate. The waits alone did not, as the check
    // before this one shows.
    control->ButtonOnClick();
    EXPECT_TRUE(recent->m_canEnterGame);
    recent->EnterGameOnClick();
    const auto asked = SentOf<c2ls_request_sel_gameserver>(10007);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].server_id(), 7);
    // The choice is stored at the press itself; no answer from the login server has been played
    // in.
    EXPECT_EQ(Game::m_serverID, 7);
    EXPECT_FALSE(NoticeDataManager::instance().m_first);
}

// A second press while the login server has not answered the first sends nothing: two answers
// would make two game-server connections, the second dropping the first half-way.
TEST_F(RecentServerWindowTest, EnterAgainWhileTheChoiceIsUnanswered_SendsOnce) {
    UseBulletin("");
    RecentServer* recent = Control<RecentServer, UIRecentServer>();
    ASSERT_TRUE(recent);
    // Opens the gate by hand, since the announcement and its waits are not the subject here.
    recent->m_canEnterGame = true;
    recent->EnterGameOnClick();
    // The connection times every request it sends (the sink of this test does not).
    LoginAnswer::Await(10008);
    // The answer 10008 is still awaited, so the press must be ignored and the count stays at 1.
    recent->EnterGameOnClick();
    EXPECT_EQ(SentOf<c2ls_request_sel_gameserver>(10007).size(), 1u);
    // With the answer in, the block is lifted and the same button sends again: it holds for one
    // exchange, not for the life of the window.
    LoginAnswer::Answered(10008);
    recent->EnterGameOnClick();
    EXPECT_EQ(SentOf<c2ls_request_sel_gameserver>(10007).size(), 2u);
}

TEST_F(RecentServerWindowTest, WithoutAnnouncement_EnterWorksAfterTheWaits_NoServerHints) {
    UseBulletin("");
    NoticeDataManager::instance().m_first = true;
    RecentServer* recent = Control<RecentServer, UIRecentServer>();
    ASSERT_TRUE(recent);
    world.Step(80, 1.0f / 30);
    // No announcement is configured, so the gate opens by time alone and no notice window appears.
    EXPECT_TRUE(recent->m_canEnterGame);
    EXPECT_FALSE(ui().GetUI<UINotice>());

    // With the list gone there is no server to enter, and the press must end in a hint instead of
    // a request. That hint is the first one recorded, so the waiting before it raised none.
    ServerDataManager::instance().Destroy();
    recent->EnterGameOnClick();
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].textId, 1011324);
}

}  // namespace

namespace {

class RoleChoiceWindowTest : public LoginWindowTest {};

TEST_F(RoleChoiceWindowTest, SlotsLatestEnteredFirst_SelectedModelShown_CameraClipOfItsKey) {
    // The window plays its camera moves on the main camera, so the camera and its clips have to
    // exist before the window opens.
    Engine::SceneObject* camera = Engine::SceneObject::Create("Main Camera");
    camera->AddComponent<Engine::Camera>()->set_isMain(true);
    Engine::Animator* clips = camera->AddComponent<Engine::Animator>();
    // Six clips, three career parts by two endings, to match the six models preloaded below.
    for (const char* clip : {"Create_Camera_ZS_F", "Create_Camera_FS_F", "Create_Camera_DS_F",
                             "Create_Camera_ZS_M", "Create_Camera_FS_M", "Create_Camera_DS_M"})
        clips->AddClip(clip, 1);
    LoginModelManager::instance().PreLoadBeforeEnter();
    ASSERT_EQ(LoginModelManager::instance().Models().size(), 6u);

    // Login times are kept locally by player id as text. Role 2 entered a day after role 1 and
    // role 3 has no time at all, so the slots must read B, A, C and not the order in which the
    // server lists them. The reference stays bound to the live table and is read again at the end.
    auto& times = LocallySaveFile::instance().m_roleList;
    times["1"].m_roleLoginTime = DateTime::FromParts(2026, 5, 1);
    times["2"].m_roleLoginTime = DateTime::FromParts(2026, 5, 2);
    gs2c_login_ret roles;
    for (auto [id, name, career] : {std::tuple{1, "A", 1}, std::tuple{2, "B", 2}, std::tuple{3, "C", 3}}) {
        auto* r = roles.add_player_list();
        r->set_player_id(id);
        r->set_name(name);
        r->set_level(10);
        r->set_career(career);
        r->set_sex(1);
    }
    ChoiceRoleData::instance().Init(&roles.player_list());
    ChoiceRole* choice = Control<ChoiceRole, UIChoiceRole>();
    ASSERT_TRUE(choice);
    // Three roles on four slots: the last slot holds no data and offers a new role instead.
    ASSERT_EQ(choice->m_items.size(), 4u);
    EXPECT_EQ(choice->m_items[0]->data()->msg().name(), "B");
    EXPECT_EQ(choice->m_items[1]->data()->msg().name(), "A");
    EXPECT_EQ(choice->m_items[2]->data()->msg().name(), "C");
    EXPECT_EQ(choice->m_items[3]->data(), nullptr);
    // The latest role is selected on opening, and the delete button shows on the selected slot but
    // not on its neighbour.
    EXPECT_EQ(choice->m_item.Get(), choice->m_items[0].Get());
    EXPECT_TRUE(choice->m_items[0]->m_deleteBtn->active());
    EXPECT_FALSE(choice->m_items[1]->m_deleteBtn->active());
    EXPECT_TRUE(choice->m_items[3]->m_new->active());
    // B has career 2 and sex 1, which selects the FS clip with the M ending.
    EXPECT_EQ(clips->currentClip(), "Create_Camera_FS_M");
    // Key 12 goes with sex 1 and career 2, that is B; key 11 goes with sex 1 and career 1, that is
    // A, whose model stays hidden.
    Engine::Transform* shown = LoginModelManager::instance().GetCurrentDragCareer(12);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->sceneObject()->active());
    EXPECT_EQ(shown->localPosition().x, 0.0f);
    EXPECT_FALSE(LoginModelManager::instance().GetCurrentDragCareer(11)->sceneObject()->active());

    // Selecting C switches clip and model together. The old model is both deactivated and moved to
    // x = 9999, while a shown one stands at x = 0.
    choice->m_items[2]->ButtonOnClick();
    EXPECT_EQ(clips->currentClip(), "Create_Camera_DS_M");
    EXPECT_FALSE(shown->sceneObject()->active());
    EXPECT_EQ(shown->localPosition().x, 9999.0f);

    choice->IntoOnClick();
    const auto enter = SentOf<c2gs_enter_game>(25005);
    ASSERT_EQ(enter.size(), 1u);
    // The id sent is that of the role selected by the click, not that of the first slot.
    EXPECT_EQ(enter[0].player_id(), 3);
    // Entering stamps the role's time. It had none before, and with this stamp it can sort by its
    // own date at the next choice.
    EXPECT_GT(times["3"].m_roleLoginTime, DateTime::MinValue());
}

}  // namespace

namespace {

// A channel SDK with accounts of its own: it remembers one login and keeps the completion
// actions it is handed, so a test decides when (and whether) the SDK answers.
class OwnAccountSdk : public Zenfold::SDK::ZSDK {
public:
    void UNL_GetLocalAccPas(std::string& pAcc, std::string& pPas) override {
        pAcc = rememberedAccount;
        pPas = rememberedPassword;
    }
    // Only notes the request. The window's completion action is kept until the test calls it,
    // which stands for the SDK's answer.
    void UNL_Login(const std::string& pAcc, const std::string& pPas, std::function<void()> pOnOver) override {
        logins.emplace_back(pAcc, pPas);
        over = std::move(pOnOver);
    }
    void UNL_Register(const std::string& pAcc, const std::string& pPas,
                      std::function<void()> pOnOver) override {
        registrations.emplace_back(pAcc, pPas);
        over = std::move(pOnOver);
    }
    std::string rememberedAccount;
    std::string rememberedPassword;
    std::vector<std::pair<std::string, std::string>> logins;
    std::vector<std::pair<std::string, std::string>> registrations;
    // One place for both kinds of request: a later login or registration replaces the action of
    // the one before. Empty until the first request.
    std::function<void()> over;
};

class LoginWithNativeTest : public LoginWindowTest {
protected:
    void SetUp() override {
        LoginWindowTest::SetUp();
        // Shared with the manager, so a case can still read the recorded requests and call the
        // kept action after handing the bridge over.
        sdk = std::make_shared<OwnAccountSdk>();
        sdk->rememberedAccount = "kept01";
        sdk->rememberedPassword = "keptpass";
        Zenfold::SDK::ZSDKManager::instance().SetBridge(sdk);
        Zenfold::SDK::ZSDKManager::instance().Init();
        // The text is static and would otherwise still hold the hint of an earlier case.
        CommonHint::g_text.clear();
    }
    LoginWithNative* Open() { return Control<LoginWithNative, UILoginWithNative>(); }
    std::shared_ptr<OwnAccountSdk> sdk;
};

TEST_F(LoginWithNativeTest, RememberedLoginFilled_EmptyInputsHint_MaskUntilTheSdkIsOver) {
    LoginWithNative* w = Open();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->m_LoginAcc.Get() && w->m_LoginPas.Get() && w->m_Mask.Get());
    // The remembered login comes from the SDK and stands in the inputs as real values, so a press
    // on login sends it without any typing.
    EXPECT_EQ(w->m_LoginAcc->value(), "kept01");
    EXPECT_EQ(w->m_LoginPas->value(), "keptpass");
    // The desktop channel names no logo file that exists here: hidden, not shown broken.
    ASSERT_TRUE(w->m_Logo.Get());
    EXPECT_FALSE(w->m_Logo->sceneObject()->active());

    struct Case {
        const char* account;
        const char* password;
        int hint;
    };
    // Both inputs empty gives the account's hint, as the account is checked first; a filled
    // account with no password gives the password's.
    for (const Case& c : {Case{"", "", 10117}, Case{"", "pw", 10117}, Case{"acc", "", 10118}}) {
        // Cleared in each round, so that the size check proves one hint per press.
        hints.clear();
        w->m_LoginAcc->set_value(c.account);
        w->m_LoginPas->set_value(c.password);
        w->OnClickLogin();
        ASSERT_EQ(hints.size(), 1u) << c.account << "/" << c.password;
        EXPECT_EQ(hints[0].textId, c.hint);
    }
    // None of the refused presses reached the SDK or raised the mask.
    EXPECT_TRUE(sdk->logins.empty());
    EXPECT_FALSE(w->m_Mask->active());

    w->m_LoginAcc->set_value("player01");
    w->m_LoginPas->set_value("secret");
    w->OnClickLogin();
    ASSERT_EQ(sdk->logins.size(), 1u);
    EXPECT_EQ(sdk->logins[0], (std::pair<std::string, std::string>{"player01", "secret"}));
    EXPECT_TRUE(w->m_Mask->active());
    // About one second without an answer: the mask must stay, since neither the SDK nor the time
    // limit has ended it.
    world.Step(30);
    EXPECT_TRUE(w->m_Mask->active());
    ASSERT_TRUE(sdk->over);
    sdk->over();
    EXPECT_FALSE(w->m_Mask->active());
    // The 8 s wait was stopped with it: a second login starts a fresh one.
    w->OnClickLogin();
    // 7 s into the second login. A wait left over from the first, which began 30 frames earlier,
    // would come to its 8 s about here (30 + 210 = 240 frames) and take the mask away too soon.
    world.Step(7 * 30);
    EXPECT_TRUE(w->m_Mask->active());
    // 9 s in all, past the limit of the second login's own wait.
    world.Step(2 * 30);
    EXPECT_FALSE(w->m_Mask->active());
}

TEST_F(LoginWithNativeTest, SdkNeverAnswers_MaskGoesAfterEightSeconds_LateAnswerAfterCloseIsHarmless) {
    LoginWithNative* w = Open();
    ASSERT_TRUE(w);
    // The inputs hold the remembered login, so this press passes the empty checks.
    w->OnClickLogin();
    world.Step(239);  // 7.97 s
    EXPECT_TRUE(w->m_Mask->active());
    // 242 frames are 8.07 s: the limit falls between this check and the one before.
    world.Step(3);
    EXPECT_FALSE(w->m_Mask->active());
    UILoginWithNative::CloseMe();
    world.Step(2);
    EXPECT_FALSE(ui().GetUI<UILoginWithNative>());
    // The kept action was made by a window that is now closed. Calling it must not reach into the
    // destroyed window.
    ASSERT_TRUE(sdk->over);
    sdk->over();
}

TEST_F(LoginWithNativeTest, Registration_RefusalsKeepTheInputs_ValidFormGoesToTheSdk) {
    LoginWithNative* w = Open();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->m_RAcc.Get() && w->m_RPas.Get() && w->m_RCPas.Get() && w->m_RegisterObj.Get());
    w->OnClickGoRegister();
    EXPECT_TRUE(w->m_RegisterObj->active());
    // The panel's components start in the frames after it is first shown; their inputs are used
    // right below.
    world.Step(2);

    w->m_RAcc->m_input->set_value("abc_12");
    EXPECT_FALSE(w->m_bNameIsOK);
    w->OnClickRegister();
    // These refusals arrive as text in CommonHint, unlike the login's empty-input hints, which go
    // through the network helper and are recorded in hints.
    EXPECT_EQ(CommonHint::g_text, GameHelpers::Language(902391));
    // The refused name stays in the field, so the player can correct it instead of typing it
    // again.
    EXPECT_EQ(w->m_RAcc->m_input->value(), "abc_12");

    w->m_RAcc->m_input->set_value("Abc123");
    EXPECT_TRUE(w->m_bNameIsOK);
    EXPECT_TRUE(w->m_RAcc->m_gou->sceneObject()->active());
    w->m_RPas->m_input->set_value("secret");
    // Differs from the password in the case of one letter, so the comparison must respect case.
    w->m_RCPas->m_input->set_value("secreT");
    EXPECT_FALSE(w->m_bPassword);
    w->OnClickRegister();
    EXPECT_EQ(CommonHint::g_text, GameHelpers::Language(902392));
    EXPECT_EQ(w->m_RPas->m_input->value(), "secret");
    // Neither the refused name nor the mismatch got as far as the SDK.
    EXPECT_TRUE(sdk->registrations.empty());

    w->m_RCPas->m_input->set_value("secret");
    EXPECT_TRUE(w->m_bPassword);
    EXPECT_TRUE(w->m_RPas->m_gou->sceneObject()->active());
    w->OnClickRegister();
    ASSERT_EQ(sdk->registrations.size(), 1u);
    EXPECT_EQ(sdk->registrations[0], (std::pair<std::string, std::string>{"Abc123", "secret"}));
    // Registration raises the same mask as a login, and the SDK has not answered yet.
    EXPECT_TRUE(w->m_Mask->active());

    // Clears the judgements along with the texts. A flag left true would let an empty form pass as
    // checked.
    w->Clear();
    EXPECT_FALSE(w->m_bNameIsOK);
    EXPECT_FALSE(w->m_bPassword);
    EXPECT_EQ(w->m_RAcc->m_input->value(), "");
    EXPECT_FALSE(w->m_RAcc->m_gou->sceneObject()->active());
    w->OnCancelRegister();
    EXPECT_FALSE(w->m_RegisterObj->active());
}

TEST_F(LoginWithNativeTest, LoginInputsCutToTheirLimit_WithoutMarkupStripping) {
    LoginWithNative* w = Open();
    ASSERT_TRUE(w);
    // The limit of 16 counts the characters as typed: 8 for the bracketed part and 8 for a to h.
    // If the brackets were taken for markup and left out of the count, more letters would stay.
    w->m_LoginAcc->set_value("[ff0000]abcdefghijklmnop");
    EXPECT_EQ(w->m_LoginAcc->value(), "[ff0000]abcdefgh");
    w->m_LoginPas->set_value("0123456789abcdefXYZ");
    EXPECT_EQ(w->m_LoginPas->value(), "0123456789abcdef");
}

// In review the window loads another resource while its object keeps the usual name, so lookups by
// name work in both modes.
TEST_F(LoginWithNativeTest, InReview_LoadsTheReviewLayoutUnderItsOwnName) {
    StoreReviewMgr::set_Review(1);
    StoreReviewMgr::InitUIRes(
        std::map<std::string, std::string>{{"UILoginWithNative", "UILoginWithNative_R"}});
    ui().OpenUI<UILoginWithNative>();
    world.Step(3);
    // Review mode is shared state, so it is undone before the first assertion that could leave the
    // case early and pass the mode on to later cases.
    StoreReviewMgr::set_Review(0);
    StoreReviewMgr::InitUIRes(std::nullopt);
    UILoginWithNative* window = ui().GetUI<UILoginWithNative>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->ResName, "UILoginWithNative_R");
    EXPECT_EQ(window->sceneObject()->name(), "UILoginWithNative");
}

}  // namespace

namespace {

// The login road's windows keep the depths they were laid out with; whatever the depth manager
// stacks over them (registration, announcement) and the confirm dialog must stand in front.
class LoginDepthTest : public LoginWindowTest {
public:
    // Public: the cases below take its address from the test's own subclass.
    template <class W>
    Engine::SceneObject* Layout() {
        // Waits for the layout as Control does, but returns the layout's root, whose panels and
        // click area the depth cases examine. Null if it did not load.
        ui().template OpenUI<W>();
        for (int i = 0; i < 10 && !(ui().template GetUI<W>() && ui().template GetUI<W>()->MeshController());
             ++i)
            world.Step(1);
        world.Step(2);
        W* window = ui().template GetUI<W>();
        return window && window->MeshController() ? window->MeshController()->sceneObject() : nullptr;
    }
    // The lowest and the highest panel depth in a layout. A window stands wholly in front of
    // another when its lowest depth exceeds the other's highest.
    static std::pair<int, int> Depths(Engine::SceneObject* layout) {
        int low = 1 << 30, high = -(1 << 30);
        for (auto* p : layout->GetComponentsInChildren<Engine::UI::Panel>(true)) {
            low = std::min(low, p->depth());
            high = std::max(high, p->depth());
        }
        return {low, high};
    }
};

TEST_F(LoginDepthTest, PopupsOverTheLoginForm_TakeTheClicksWhereTheyCoverIt) {
    Engine::SceneObject* loginLayout = Layout<UILogin>();
    ASSERT_TRUE(loginLayout);
    loginLayout->GetComponent<Login>()->ShowLoginAsMine();
    world.Step(1);
    // A point on the form's login button, which both pop-ups cover.
    Engine::Vector2 at;
    // The point is taken once from the login form and used for each raycast below, so just the
    // windows on top of it change.
    ASSERT_TRUE(AutoLoginDriver::ScreenPointOf(
        loginLayout->transform()->Find("MineLogin/LoginButton")->sceneObject(), at));
    // True when the frontmost hit at the point belongs to the given layout. Depth numbers are not
    // looked at: this asks who would get the click.
    auto hitUnder = [&at](Engine::SceneObject* layout) {
        Engine::SceneObject* hit = Engine::UI::EventCamera::Raycast(at);
        return hit && hit->transform()->IsChildOf(layout->transform());
    };

    Engine::SceneObject* registerLayout = Layout<UIRegister>();
    ASSERT_TRUE(registerLayout);
    EXPECT_TRUE(hitUnder(registerLayout));
    // With the pop-up closed, the form gets its clicks back at the same point.
    ui().CloseUI<UIRegister>();
    world.Step(1);
    EXPECT_TRUE(hitUnder(loginLayout));

    UIHelper::ShowHintOnlyOK("hint");
    // The hint has been requested already; Layout steps the frames that its window needs and
    // yields its root.
    Engine::SceneObject* hintLayout = Layout<UICommonHint>();
    ASSERT_TRUE(hintLayout);
    world.Step(2);
    EXPECT_TRUE(hitUnder(hintLayout));
}

// A game state that is only its kind: the driver acts by the state it sees.
class CreatingRole : public GameState {
public:
    // The transitions do nothing, so no other window or request comes from the state itself.
    CreatingRole() : GameState(GameStateEnum::Create_Role) {}
    void Enter(GameStateData&) override {}
    void Update(GameStateData&) override {}
    void Release(GameStateData&) override {}
};

// A name the server refuses (taken) answers with a hint over the window: the driver closes it,
// names the role anew at once (rolled, and after kRolledNames rolls with digits of its own, which
// the table's rolls cannot have taken) and creates again, instead of pressing create under the
// hint for ever or waiting out the time an unanswered create gets.
TEST_F(LoginDepthTest, AutoDriver_ARefusedNameIsClosedNamedAnewAndCreatedAgain) {
    // The fixture's recorders would swallow the refusal. Without them it opens the real hint
    // window, which the driver has to find and close.
    NetworkHelper::bridge().openHint = nullptr;
    NetworkHelper::bridge().closeHint = nullptr;
    TableWriter names;
    // Names without digits: those are the driver's own.
    for (int i = 1; i <= 30; ++i) {
        const std::string letters{static_cast<char>('a' + i / 26), static_cast<char>('a' + i % 26)};
        RoleCreateNameDef row;
        row.m_iD = i;
        row.m_surname = "S" + letters;
        row.m_forenameMale = "m" + letters;
        row.m_forenameFemale = "f" + letters;
        row.SavePublicData(names);
    }
    RoleCreateNameDefManagerInstance::instance().LoadBytes(names.Take());
    GameStateData data;
    GameStateMachine::instance().NextState(std::make_shared<CreatingRole>());
    // NextState only names the coming state; the update carries out the change, so the driver sees
    // Create_Role from its first frame.
    GameStateMachine::instance().Update(data);
    ASSERT_TRUE(Layout<UICreateRole>());
    auto* driver = Engine::SceneObject::Create("AutoLoginDriver")->AddComponent<AutoLoginDriver>();
    const int create = static_cast<int>(GameCode::cmd_c2gs_create_player);
    const auto hasDigit = [](const std::string& name) {
        return name.find_first_of("0123456789") != std::string::npos;
    };
    // The first name, kRolledNames rolled ones after refusals, and one more of the driver's own:
    // the last round alone reaches the names with digits.
    const int rounds = AutoLoginDriver::kRolledNames + 2;
    std::vector<std::string> tried;
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE(round);
        int frames = 0;
        // Steps until the request of this round is out. The cap of 1000 frames turns a stuck
        // driver into a failed assertion instead of an endless loop.
        for (; frames < 1000 && SentOf<c2gs_create_player>(create).size() < static_cast<std::size_t>(round);
             ++frames)
            world.Step(1);
        const auto creates = SentOf<c2gs_create_player>(create);
        ASSERT_EQ(creates.size(), static_cast<std::size_t>(round));
        tried.push_back(creates.back().name());
        EXPECT_FALSE(tried.back().empty());
        // At 30 frames a second, kRetry * 30 is the time an unanswered create is given. The first
        // round is left out because no refusal precedes it.
        if (round > 1)
            EXPECT_LT(frames, AutoLoginDriver::kRetry * 30) << "the refusal was waited out";
        // Rolled names first, then names of its own: up to 6 characters, each one new.
        EXPECT_EQ(hasDigit(tried.back()), round > AutoLoginDriver::kRolledNames + 1) << tried.back();
        if (round > AutoLoginDriver::kRolledNames + 1) {
            EXPECT_EQ(Engine::UI::Utf16Length(tried.back()), 6) << tried.back();
            EXPECT_NE(tried.back(), tried[tried.size() - 2]);
        }
        // Plays the server's refusal through the same handler a real answer takes. Code 3 must
        // show text 760036, and the hint has to be up before the next round starts.
        gs2c_create_player_ret taken;
        taken.set_ret_code(3);
        LoginReplies::OnCreatePlayer(taken);
        world.Step(2);
        ASSERT_TRUE(ui().GetUI<UICommonHint>() && ui().GetUI<UICommonHint>()->m_isShow);
        EXPECT_EQ(CommonHint::g_text, GameHelpers::Language(760036));
    }
    // A new name before each create after the first; the hint closed each time.
    EXPECT_EQ(driver->rolls(), rounds - 1);
    // The last refusal has no further round to prove that it was handled, so the driver gets up to
    // 400 frames to close that hint too.
    for (int i = 0; i < 400 && ui().GetUI<UICommonHint>()->m_isShow; ++i)
        world.Step(1);
    EXPECT_FALSE(ui().GetUI<UICommonHint>()->m_isShow);
}

// A name of its own keeps the rolled one (its first 4 characters) and fills the screen's 6
// characters with digits, the first of them never 0; the screen's own filter leaves it whole.
TEST(AutoLoginDriverNames, OwnName_TheRolledNameWithDigitsToSixCharacters) {
    // A fixed seed, so a failure can be repeated with the same digits.
    std::mt19937 random(7);
    const struct {
        std::string rolled, kept;
    } cases[] = {
        {"李逍遥", "李逍遥"}, {"王飞", "王飞"}, {"", ""}, {"abcdefgh", "abcd"}, {"诸葛孔明先生", "诸葛孔明"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rolled);
        const std::string name = AutoLoginDriver::OwnName(c.rolled, random);
        // Positions here are bytes: the three characters of the first sample take 9 bytes in
        // UTF-8, so its first digit is name[9]. The length check below counts UTF-16 units
        // instead, where each of these characters is one.
        EXPECT_EQ(name.substr(0, c.kept.size()), c.kept);
        EXPECT_EQ(Engine::UI::Utf16Length(name), 6);
        EXPECT_NE(name[c.kept.size()], '0');
        EXPECT_EQ(name.find_first_not_of("0123456789", c.kept.size()), std::string::npos);
        EXPECT_EQ(CreateRole::FilterName(name, 6), name);
    }
}

TEST_F(LoginDepthTest, EveryLoginWindowLiesBelowAPopupOpenedOverIt) {
    // Pairs a window's name with the instance of Layout that opens it; the member pointer is
    // called on this fixture in the loop.
    struct Case {
        const char* name;
        Engine::SceneObject* (LoginDepthTest::*open)();
    };
    const Case cases[] = {{"UILogin", &LoginDepthTest::Layout<UILogin>},
                          {"UIChoiceServer", &LoginDepthTest::Layout<UIChoiceServer>},
                          {"UIChoiceRole", &LoginDepthTest::Layout<UIChoiceRole>},
                          {"UICreateRole", &LoginDepthTest::Layout<UICreateRole>},
                          {"UISDKReLogin", &LoginDepthTest::Layout<UISDKReLogin>},
                          {"UILoginWithNative", &LoginDepthTest::Layout<UILoginWithNative>}};
    for (const Case& c : cases) {
        Engine::SceneObject* window = (this->*c.open)();
        ASSERT_TRUE(window) << c.name;
        // Opened second, so the depth manager places it over the window under test.
        Engine::SceneObject* popup = Layout<UIRegister>();
        ASSERT_TRUE(popup) << c.name;
        // Compares the window's highest panel with the pop-up's lowest, so no single panel of the
        // window can stick out in front.
        EXPECT_LT(Depths(window).second, Depths(popup).first) << c.name;
        ui().CloseUI<UIRegister>();
        world.Step(1);
        // Clears the windows between rounds; a window left open could influence the depth given to
        // the next pop-up.
        ui().DelAllUI();
        world.Step(1);
    }
}

}  // namespace

namespace {

// A channel SDK that names its own logo, login background and legal line.
class ArtworkSdk : public Zenfold::SDK::ZSDK {
public:
    std::string GetLogoResName() override { return "http://artwork.test/ui_logo.png"; }
    std::string GetLoginTex() override { return "http://artwork.test/Login_BG.png"; }
    // Returns the member as it is at the call, so a case can change the legal line while a window
    // is open and have it read again.
    std::string GetCopyRightInfo() override { return copyright; }
    void Login() override { ++logins; }
    std::string copyright;
    int logins = 0;
};

// The login screen's channel artwork and its login-server choice panel, on the shipped layouts.
class LoginScreenTest : public LoginWindowTest {
protected:
    void SetUp() override {
        LoginWindowTest::SetUp();
        // Answers the two artwork addresses from memory, so the channel's pictures load without a
        // network.
        auto web = std::make_unique<Engine::TableWebRequest>();
        web->Answer("http://artwork.test/ui_logo.png", Engine::WebAnswer{.status = 200, .body = "logo"});
        web->Answer("http://artwork.test/Login_BG.png",
                    Engine::WebAnswer{.status = 200, .body = "background"});
        Engine::WebRequest::Install(std::move(web));
        // The current record is what the choice panel later lists: info becomes the entry's name,
        // and ip and port become its address.
        auto record = std::make_shared<ServerInfo2>();
        record->id = "3";
        record->info = "Dev login";
        record->ip = "127.0.0.1";
        record->port = "7001";
        LoginServerMgr::instance().set_CurrentServer(record);
    }
    // Not part of SetUp, because one case needs the screen without an SDK. Call it before opening
    // a window, which reads the logo while it starts.
    void UseSdk() {
        sdk = std::make_shared<ArtworkSdk>();
        Zenfold::SDK::ZSDKManager::instance().SetBridge(sdk);
        Zenfold::SDK::ZSDKManager::instance().Init();
    }
    // A real tap: the object's place is turned into a screen point through the UI camera, then a
    // touch begins and ends there with a frame between. Whatever lies in front gets the tap, so
    // this also proves that the button can be reached. A failed assertion leaves this helper but
    // not the calling case.
    void TapOn(Engine::SceneObject* object) {
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->activeInHierarchy()) << object->name();
        const Engine::Vector3 at = root->UICamera->WorldToScreenPoint(object->transform()->position());
        Engine::InputDriver::BeginTouch(1, {at.x, at.y});
        world.Step();
        Engine::InputDriver::EndTouch(1);
        world.Step(2);
    }
    // Null for a missing component or path, which TapOn then reports as a failure.
    static Engine::SceneObject* Child(Engine::Component* c, const std::string& path) {
        Engine::Transform* t = c ? c->transform()->Find(path) : nullptr;
        return t ? t->sceneObject() : nullptr;
    }
    std::shared_ptr<ArtworkSdk> sdk;
};

TEST_F(LoginScreenTest, ChannelLogoOnBothPlaces_SdkButtonAsksTheSdk) {
    UseSdk();
    Login* login = Control<Login, UILogin>();
    ASSERT_TRUE(login && login->logo && login->logo2);
    // The logo arrives by web request some frames after the window.
    world.Step(4);
    for (Engine::UI::Texture* logo : {login->logo.Get(), login->logo2.Get()}) {
        EXPECT_TRUE(logo->sceneObject()->activeInHierarchy());
        EXPECT_EQ(logo->mainTexture(), "http://artwork.test/ui_logo.png");
    }
    // The tap passes through the button's own wiring in the layout, which a direct call of the
    // handler would not test.
    TapOn(Child(login, "ServerListLogin/SdkLogin"));
    EXPECT_EQ(sdk->logins, 1);
}

TEST_F(LoginScreenTest, WithoutAnSdkTheLogoHolderGoes) {
    Login* login = Control<Login, UILogin>();
    ASSERT_TRUE(login && login->m_logoObj);
    // The holder goes as a whole, so no empty frame is left where a channel's logo would stand.
    EXPECT_FALSE(login->m_logoObj->activeInHierarchy());
}

// The change-server button shows the panel with the server list's login server as its one area;
// the area lists it, and the panel's close button closes the panel instead of showing it again.
TEST_F(LoginScreenTest, ChoicePanel_AreaListsTheLoginServer_CloseClosesIt) {
    Login* login = Control<Login, UILogin>();
    ASSERT_TRUE(login && login->m_SelectServer);
    TapOn(Child(login, "ServerListLogin/ChangeServer"));
    Engine::SceneObject* panel = login->m_SelectServer.Get();
    ASSERT_TRUE(panel->activeInHierarchy());
    auto* select = panel->GetComponent<SelectLoginServer>();
    ASSERT_TRUE(select && select->m_area);
    ASSERT_TRUE(select->m_area->sceneObject()->activeInHierarchy());
    // Selecting the area is what fills the server entries checked below.
    TapOn(select->m_area->sceneObject());
    // The selection must point at the tapped area, not at a copy of it.
    EXPECT_EQ(select->selectServerArea.Get(), select->m_area.Get());
    EXPECT_TRUE(select->m_area->m_spriteDisabled->activeInHierarchy()) << "shown selected";
    // Checked before the first entry is read, as indexing an empty list is undefined.
    ASSERT_FALSE(select->m_server.empty());
    ServerInfoItem* entry = select->m_server[0].Get();
    ASSERT_TRUE(entry && entry->sceneObject()->activeInHierarchy());
    EXPECT_EQ(entry->m_name->text(), "Dev login");
    // Built from the record's ip and port in the form that SpitUrl takes apart again.
    EXPECT_EQ(entry->Data().Url, "127.0.0.1:7001");

    TapOn(Child(select, "Close"));
    EXPECT_FALSE(panel->activeInHierarchy());
}

// The part before the first colon is the address and the next part is the port. A missing or
// non-numeric port gives 0, and a third part is ignored: "host:8000:9" yields port 8000.
TEST(ServerInfoTest, SpitUrl_AddressAndPort_ZeroWithoutOne) {
    struct Case {
        const char* url;
        const char* ip;
        std::int32_t port;
    } cases[] = {{"10.0.0.2:7001", "10.0.0.2", 7001},
                 {"10.0.0.2", "10.0.0.2", 0},
                 {"host:port", "host", 0},
                 {"host:8000:9", "host", 8000}};
    for (const Case& c : cases) {
        ServerInfo info;
        info.Url = c.url;
        std::string ip;
        // Starts at -1, so a result of 0 proves that SpitUrl wrote it.
        std::int32_t port = -1;
        info.SpitUrl(ip, port);
        EXPECT_EQ(ip, c.ip) << c.url;
        EXPECT_EQ(port, c.port) << c.url;
    }
}

// The login stage of the shipped scene: its set shows, and its background widens on a screen
// wider than 2.1 to 1 and takes the channel's texture.
TEST_F(LoginScreenTest, LoginStage_SetShown_BackgroundWidensAboveTwoPointOne) {
    UseSdk();
    world.WriteResource("Scenes/xuanren02.xml", DataFile("Scenes/xuanren02.xml"));
    // 2340 by 1080 is about 2.17 to 1 and widens; 2160 by 1080 is exactly 2 to 1 and does not.
    for (auto [width, wide] : {std::pair{2340, true}, std::pair{2160, false}}) {
        auto device = std::make_unique<Engine::TestDevice>();
        device->SetScreenSize(width, 1080);
        Engine::Device::Install(std::move(device));
        // Drops the stage of the round before, so the one checked below was loaded under this
        // round's screen size.
        CacheScene::Clear();
        CacheScene::ResetType();
        CacheScene::Load(CacheSceneFinder::SceneType::Login);
        world.Step(6);
        Engine::SceneObject* stage = CacheScene::Cached(CacheSceneFinder::SceneType::Login);
        ASSERT_NE(stage, nullptr);
        ASSERT_TRUE(stage->activeInHierarchy());
        EXPECT_TRUE(stage->transform()->Find("Set")->sceneObject()->active());
        Engine::SceneObject* background = stage->transform()->Find("Background")->sceneObject();
        // Above the limit the background is scaled by 1.2 in width; otherwise it keeps its size.
        EXPECT_FLOAT_EQ(background->transform()->localScale().x, wide ? 1.2f : 1.0f) << width;
        EXPECT_EQ(background->GetComponent<Engine::Renderer>()->material()->mainTexture(),
                  "http://artwork.test/Login_BG.png");
    }
}

// The recent-server window shows the channel's logo and legal line; without a legal line the
// further line takes its place.
TEST_F(LoginScreenTest, RecentServer_LogoAndLegalLine_OtherTextRisesWithoutOne) {
    UseSdk();
    // Set before the window opens, which reads it while it sets itself up.
    sdk->copyright = "(c) Orrin";
    RecentServer* recent = Control<RecentServer, UIRecentServer>();
    ASSERT_TRUE(recent && recent->logo && recent->m_copyright && recent->m_othertext);
    world.Step(4);
    EXPECT_TRUE(recent->logo->sceneObject()->activeInHierarchy());
    EXPECT_EQ(recent->logo->mainTexture(), "http://artwork.test/ui_logo.png");
    EXPECT_EQ(recent->m_copyright->text(), "(c) Orrin");
    // Below a legal line the further text sits at -25; without one it rises to 0, so no gap
    // remains.
    EXPECT_FLOAT_EQ(recent->m_othertext->transform()->localPosition().y, -25.0f);

    sdk->copyright.clear();
    // Asks the SDK again by hand; changing the SDK's text does not by itself touch the open
    // window.
    recent->SetLogo();
    EXPECT_EQ(recent->m_copyright->text(), "");
    EXPECT_FLOAT_EQ(recent->m_othertext->transform()->localPosition().y, 0.0f);
}

}  // namespace
