#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "DevServerProcess.h"
#include "GuildServer.h"
#include "InWorldRoad.h"
#include "app/net/MapServer.h"
#include "config/tables/GuildTeamChat.h"
#include "config/tables/PaymentShops.h"
#include "core/resources/ResourceSystem.h"
#include "guild/GuildFindInfoManager.h"
#include "guild/GuildInfo.h"
#include "guild/UIDonation.h"
#include "guild/UIGuild.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "protocol/block_29xxx.pb.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"

namespace {

std::string DataFile(const std::string& relative) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A role without a guild opens the guild window on the guild list the local server pages, founds
// a guild, lands on the info tab of its joined view and donates: the server's fund and the
// player's contribution come back into the model and the page.
class GuildRoadTest : public InWorldRoadTest {
protected:
    void SetUp() override {
        InWorldRoadTest::SetUp();
        EnterWorld(server, "guild", "Guildo");
        if (HasFatalFailure())
            return;
        // The windows come after the map change, which clears the scene.
        Frames(2.0f);
        std::string list = "<root>";
        for (const char* name : {"UIGuild", "UICommonHint"}) {
            world.WriteResource(std::string("UI/") + name + ".xml",
                                DataFile(std::string("UI/") + name + ".xml"));
            list += std::string("<e head=\"") + name + "\" value=\"UI/" + name + "\" type=\"1\"/>";
        }
        world.WriteResource("ResourcePathList.xml", list + "</root>");
        world.WriteResource("Common.atlas", DataFile("Common.atlas"));
        ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
        world.WriteResource("UI/UIRoot.xml", DataFile("UI/UIRoot.xml"));
        auto root = Engine::Resources::Load<Engine::Prefab>("UI/UIRoot");
        ASSERT_TRUE(root);
        root->InstantiateScene();
        LoadPacked(LeagueDefManagerInstance::instance());
        LoadPacked(DonationDefManagerInstance::instance());
        LoadPacked(VipDefManagerInstance::instance());
    }
    Engine::SceneObject* Node(const std::string& path) const {
        UIGuild* window = UIManager::instance().GetUI<UIGuild>();
        Engine::Transform* t = window ? window->transform()->Find("UIGuild(Clone)/" + path) : nullptr;
        return t ? t->sceneObject() : nullptr;
    }
    bool Active(const std::string& path) const {
        Engine::SceneObject* node = Node(path);
        return node && node->activeInHierarchy();
    }

    DevServerProcess server;
};

TEST_F(GuildRoadTest, ListCreateInfoTabDonate) {
    ASSERT_FALSE(HasFatalFailure());
    GuildInfo& guild = GuildInfo::instance();
    GuildFindInfoManager& find = GuildFindInfoManager::instance();
    ASSERT_FALSE(guild.m_haveGuild);

    guild.SendMsgToGetGuildInfo(true, "");
    // The opening asks for page 1 and the new find face for page 2: 10 and the 2 left of 12.
    ASSERT_TRUE(FrameUntil([&find] { return find.GetCount() == DevServer::GuildServer::kSampleGuilds; }, 600))
        << "guilds listed: " << find.GetCount();
    EXPECT_EQ(find.m_page, 2);
    EXPECT_FALSE(find.CanAskNextPage()) << "a short page ends the list";
    ASSERT_TRUE(FrameUntil([this] { return Active("Find"); }, 300));
    EXPECT_FALSE(Active("Join"));

    ProtoNetWorkMessage::c2gs_create_league create;
    create.set_name("Roadmen");
    MapServer::instance().Send(&create, ProtoNetWorkMessage::GameCode::cmd_c2gs_create_league);
    ASSERT_TRUE(FrameUntil([this, &guild] { return guild.m_haveGuild && Active("Join/Info"); }, 600));
    EXPECT_FALSE(Active("Find"));
    EXPECT_EQ(guild.m_name, "Roadmen");
    EXPECT_TRUE(guild.checkLeagueLeader());
    EXPECT_EQ(guild.m_fund, 0);
    EXPECT_EQ(guild.m_roleDevote, 0);

    UIGuild* window = UIManager::instance().GetUI<UIGuild>();
    ASSERT_TRUE(window);
    window->SetCommand("9");
    window->m_joinface->m_UIBulidFace->ShowGuildjuanxial();
    auto* donation = Node("Join/Build/GuildJuanxian")->GetComponent<UIDonation>();
    ASSERT_TRUE(donation);
    donation->Give1();
    ASSERT_TRUE(FrameUntil([&guild] { return guild.m_fund == 100 && guild.m_roleDevote == 10; }, 600))
        << "fund " << guild.m_fund << ", contribution " << guild.m_roleDevote;
    EXPECT_EQ(guild.m_devote, 1);
    EXPECT_EQ(guild.LeftDonatinTime(), 2);

    window->SetCommand("1");
    ASSERT_TRUE(Active("Join/Info"));
    EXPECT_EQ(Node("Join/Info/Money")->GetComponent<Engine::UI::Label>()->text(), "100/1000");
    EXPECT_EQ(Node("Join/Info/Contribution")->GetComponent<Engine::UI::Label>()->text(), "10");
}

}  // namespace
