/*
 * Runs the client's network and window code inside the test process against a local server process
 * and checks the dialog that a pushed message opens. The fixture first prepares resources and the
 * UI root, then logs in, picks a role and enters the game over the map connection. Each test has
 * the server push one message, then runs frames until the dialog's text is visible. The checks
 * read the live window objects, so the dialog must be showing before its content is examined.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "DevServerProcess.h"
#include "ScriptedClient.h"
#include "app/net/NetTestSupport.h"
#include "config/Configure.h"
#include "core/resources/ResourceSystem.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "login/ChoiceRoleData.h"
#include "net/MapServer.h"
#include "platform/Camera.h"
#include "platform/Paths.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "protocol/block_22xxx.pb.h"
#include "protocol/block_23xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/widgets/UICommonHint.h"
#include "world/auto/ClickCheck.h"

namespace {

// Reads a file from the source tree's data folder whole; a file that cannot be opened gives an
// empty string.
std::string DataFile(const std::string& relative) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The client's connection, dispatch and windows in this process, in the world on the local
// server, which pushes the invitation and the friend refusal; the UI tree is read back.
class TeamInviteDialogTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // Member construction has already started the server by now; without a game port nothing
        // below could connect.
        ASSERT_GT(server.gamePort(), 0);
        // The sample pack's texts, and the UI root with the dialog's layout from the data pack.
        const std::filesystem::path own = Engine::Paths::ResourceRoot();
        // The root is switched only while the config tables load and then put back, so the
        // resource loads that follow use the root that was set before.
        Engine::Paths::SetResourceRoot(std::filesystem::path(ORRIN_BINARY_DIR) / "resources");
        Configure::LoadConfigure("ConfigFiles/");
        Engine::Paths::SetResourceRoot(own);
        world.WriteResource("UI/UICommonHint.xml", DataFile("UI/UICommonHint.xml"));
        // The list's single entry maps the name UICommonHint to the layout written just above.
        world.WriteResource("ResourcePathList.xml",
                            "<root><e head=\"UICommonHint\" value=\"UI/UICommonHint\" type=\"1\"/></root>");
        world.WriteResource("Common.atlas", DataFile("Common.atlas"));
        ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
        world.WriteResource("UI/UIRoot.xml", DataFile("UI/UIRoot.xml"));
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIRoot");
        ASSERT_TRUE(prefab);
        prefab->InstantiateScene();
        ClickCheck::set_NeedCheck(true);
        CommonHint::ResetShared();

        login = DevServer::ScriptedClient::LoginRoad(server.loginPort(), "invitee", "secret");
        ASSERT_EQ(login.retCode, 0);
        roleId = DevServer::ScriptedClient::FirstRole(server.gamePort(), login, "Guest");
        ASSERT_NE(roleId, 0);
        EnterWorld();
    }
    void TearDown() override {
        // Reset here as well as in SetUp, so shared dialog state does not pass from one test to
        // the next.
        CommonHint::ResetShared();
        NetTest::TearDown();
    }

    // The order matters: connect, send the login with the account id and sign obtained from the
    // login server, record the chosen role, then ask to enter with that role. Entry counts as done
    // once useKey is no longer -1.
    void EnterWorld() {
        NetworkHelper::GameServiceConnection("127.0.0.1", server.gamePort());
        ASSERT_TRUE(FrameUntil([] { return MapServer::instance().IsConnected(); }));
        ProtoNetWorkMessage::c2gs_login gameLogin;
        gameLogin.set_account_id(login.userId);
        gameLogin.set_sign(login.sign);
        MapServer::instance().Send(&gameLogin, ProtoNetWorkMessage::GameCode::cmd_c2gs_login);
        ChoiceRoleData::instance().set_usePlayerId(roleId);
        ProtoNetWorkMessage::c2gs_enter_game enter;
        enter.set_player_id(roleId);
        MapServer::instance().Send(&enter, ProtoNetWorkMessage::GameCode::cmd_c2gs_enter_game);
        ASSERT_TRUE(FrameUntil([] { return ChoiceRoleData::instance().useKey() != -1; }));
    }
    // The acknowledgement covers only the server's side of the push. The client handles the
    // message in its own frames, so callers still wait with FrameUntil.
    void Push(int id, const google::protobuf::MessageLite& message) {
        server.PushGame(id, message);
        ASSERT_EQ(server.WaitFor("ok push", 5000), "ok push");
    }
    // Null while there is no such window, which is why the helpers below test it before going
    // further.
    static UICommonHint* Window() { return UIManager::instance().GetUI<UICommonHint>(); }
    static bool Shown() { return Window() && Window()->sceneObject()->active(); }
    static CommonHint* Content() {
        return Window() ? Window()->sceneObject()->GetComponentInChildren<CommonHint>(true) : nullptr;
    }
    // The checks run from window to content to label, so this can be polled before the dialog
    // exists. An empty label or an inactive window counts as not shown.
    static bool TextShown() {
        return Content() && Content()->m_text && !Content()->m_text->text().empty() && Shown();
    }
    void PushInvite() {
        ProtoNetWorkMessage::gs2c_team_invite invite;
        invite.set_inviter_id(4242);
        // The name carries colour markup on purpose, to show whether a player's name can style the
        // dialog.
        invite.set_inviter_name("[ff0000]Rival[-]");
        Push(23003, invite);
        ASSERT_TRUE(FrameUntil(TextShown));
    }

    // The test framework builds a new fixture for each test, so each gets its own server, login
    // and role.
    DevServerProcess server;
    DevServer::ScriptedClient::Choice login;
    std::int64_t roleId = 0;
};

TEST_F(TeamInviteDialogTest, PushedInvitation_ShowsTheConfirmDialogWithTheNameLiterally) {
    PushInvite();
    const std::string text = Content()->m_text->text();
    // Each opening bracket of the name is expected as "[[]", so "[ff0000]Rival[-]" becomes
    // "[[]ff0000]Rival[[]-]". Stripping the markup must then give the name back exactly as it was
    // sent.
    EXPECT_EQ(text, Format(GameHelpers::Language(70007), std::string("[[]ff0000]Rival[[]-]")));
    EXPECT_NE(Engine::UI::StripMarkup(text).find("[ff0000]Rival[-]"), std::string::npos);
    EXPECT_TRUE(Content()->m_leftButtonObj->active());
    EXPECT_TRUE(Content()->m_rightButtonObj->active());
}

TEST_F(TeamInviteDialogTest, PushedInvitation_CancelTapped_DialogClosed) {
    std::int64_t refused = 0;
    // The handler writes to a local by reference, so it has to be removed before that local goes
    // out of scope.
    UIEM::instance().AddEvent<std::int64_t>(UIEventEnum::Refuse_Invite, this, nullptr,
                                            [&](std::int64_t id) { refused = id; });
    PushInvite();
    // Calls the left button's handler directly instead of simulating a touch.
    Content()->OnClickLeft();
    ASSERT_TRUE(FrameUntil([] { return !Shown(); }, 30));
    // The id is the inviter_id set in PushInvite; refused would still be 0 had the event not
    // fired.
    EXPECT_EQ(refused, 4242);
    UIEM::instance().RemoveEvent<std::int64_t>(UIEventEnum::Refuse_Invite, this, nullptr);
}

TEST_F(TeamInviteDialogTest, PushedFriendRefusal_ShowsItsTextOnTheHighCamera) {
    ProtoNetWorkMessage::gs2c_add_friend refusal;
    refusal.set_player_id(4242);
    // This code is expected to show language entry 760003.
    refusal.set_ret_code(-3);
    Push(22002, refusal);
    ASSERT_TRUE(FrameUntil(TextShown));
    EXPECT_EQ(Content()->m_text->text(), GameHelpers::Language(760003));
    EXPECT_TRUE(UIRootInstrance::instance()->UICamera2->sceneObject()->active());
    // An active camera alone would not prove where the dialog is drawn, so the window's parent is
    // checked too.
    EXPECT_EQ(Window()->transform()->parent(), UIRootInstrance::instance()->UICamera2->transform());
}

}  // namespace
