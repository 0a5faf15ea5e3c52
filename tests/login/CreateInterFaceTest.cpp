#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ItemDefManager.h"
#include "config/KeywordDefManager.h"
#include "config/LanguageDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/GuildTeamChat.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "core/TrackEventManager.h"
#include "guild/UIGuild.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelpersTestSupport.h"
#include "items/model/Item.h"
#include "login/AutoLoginDriver.h"
#include "login/CreateInterFace.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "protocol/block_29xxx.pb.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

namespace {

constexpr int kHorn = 44000000;

template <class Def, class Manager>
void LoadRows(Manager& manager, std::initializer_list<Def> rows) {
    TableWriter w;
    for (const Def& row : rows)
        row.SavePublicData(w);
    manager.LoadBytes(w.Take());
}

// The guild creation panel of the guild window's find page, from its shipped layout: the cost
// setting, the cost item, one forbidden word.
class CreateInterFaceTest : public UITest {
protected:
    void SetUp() override {
        CommonHint::ResetShared();
        Start({{"UICommonHint", DataFile("UI/UICommonHint.xml")}, {"UIGuild", DataFile("UI/UIGuild.xml")}});
        SetCost("44000000,1,500");
        ItemDef horn;
        horn.m_id = kHorn;
        horn.m_name = "Horn";
        LoadRows(ItemDefManagerInstance::instance(), {horn});
        LanguageDef costs;
        costs.m_languageID = 302102002;
        costs.m_chinese = "消耗{0}*{1}";
        LoadRows(LanguageDefManagerInstance::instance(), {costs});
        KeywordDef bad;
        bad.m_id = 1;
        bad.m_key = "bad";
        LoadRows(KeywordDefManagerInstance::instance(), {bad});
        GameGlobalData::instance().playerData().m_gold = 1000;
    }
    void TearDown() override { CommonHint::ResetShared(); }

    static void SetCost(const std::string& cost) {
        GlobalVariableDef global;
        global.m_id = 1;
        global.m_guildItem = cost;
        LoadRows(GlobalVariableDefManagerInstance::instance(), {global});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(1);
            TimeTaskManager::instance().Update();
        }
    }
    // A touch on the widget's middle, through the event cameras.
    void Tap(Engine::Transform* button) {
        ASSERT_NE(button, nullptr);
        Engine::Vector2 at;
        ASSERT_TRUE(AutoLoginDriver::ScreenPointOf(button->sceneObject(), at));
        Engine::InputDriver::BeginTouch(1, at);
        Frames(1);
        Engine::InputDriver::EndTouch(1);
        Frames(3);
    }
    // The guild window opened without a guild, and its create button tapped.
    void MakePanel() {
        UIGuild* window = ui().OpenUI<UIGuild>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
        ASSERT_NE(window, nullptr);
        Frames(20);  // past the opening scale
        Tap(window->transform()->Find("UIGuild(Clone)/Find/Create"));
        panel = window->sceneObject()->GetComponentInChildren<CreateInterFace>(true);
        ASSERT_NE(panel, nullptr);

        ASSERT_TRUE(panel->sceneObject()->activeInHierarchy()) << "the create button shows the panel";
        itemName = panel->m_itemName.Get();
        gold = panel->m_gold.Get();
        name = panel->m_name.Get();
        ASSERT_TRUE(itemName && gold && name);
        panel->Refresh();
    }
    static void GiveHorn() {
        auto item = std::make_shared<Item>(kHorn);
        item->m_packagePos = static_cast<std::int32_t>(1);
        GameGlobalData::instance().playerData().m_items.AddItem(item);
    }

    CreateInterFace* panel = nullptr;
    Engine::UI::Label* itemName = nullptr;
    Engine::UI::Label* gold = nullptr;
    Engine::UI::Label* name = nullptr;
};

// The refusals in their order: a forbidden word first, then the missing item (even with no name
// or too little gold), then the gold, then an empty name; nothing is sent for any of them.
TEST_F(CreateInterFaceTest, Create_RefusalsInOrder) {
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    MakePanel();
    sent.Clear();
    struct Case {
        const char* typed;
        bool hasItem;
        int gold;
        std::string hint;
    };
    const std::vector<Case> cases = {
        {"a bad name", true, 1000, GameHelpers::Language(10166)},
        {"", false, 0, GameHelpers::Language(1011650)},
        {"Lions", true, 100, GameHelpers::Language(100016)},
        {"   ", true, 1000, GameHelpers::Language(70138)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CommonHint::ResetShared();
        {
            ProtoNetWorkMessage::gs2c_bag_items none;
            none.set_type(1);
            GameGlobalData::instance().playerData().m_items.PackageListInit(none);
        }
        if (c.hasItem)
            GiveHorn();
        GameGlobalData::instance().playerData().m_gold = c.gold;
        name->set_text(c.typed);
        panel->Create();
        EXPECT_EQ(CommonHint::g_text, c.hint);
    }
    EXPECT_TRUE(sent.Frames().empty());
}

// A name typed with spaces goes without them; the founding gold is reported to analytics.
TEST_F(CreateInterFaceTest, Create_SendsTheNameWithoutSpaces) {
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    GiveHorn();
    MakePanel();
    sent.Clear();
    std::vector<std::string> spent;
    auto record = [&spent](const std::string& item, const std::int32_t&, const float& price,
                           const AssetType&) {
        spent.push_back(item + "/" + std::to_string(static_cast<int>(price)));
    };
    TrackEM::instance().AddEvent<std::string, std::int32_t, float, AssetType>(TrackEventEnum::AssetChange,
                                                                              this, nullptr, record);
    name->set_text(" Li ons ");
    Tap(panel->transform()->Find("CreateBtn"));
    const auto frames = sent.Frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 29003);
    ProtoNetWorkMessage::c2gs_create_league request;
    ASSERT_TRUE(request.ParseFromString(frames[0].body));
    EXPECT_EQ(request.name(), "Lions");
    EXPECT_EQ(spent, std::vector<std::string>{GameHelpers::Language(1011174) + "/500"});
    TrackEM::instance().RemoveEvent<std::string, std::int32_t, float, AssetType>(TrackEventEnum::AssetChange,
                                                                                 this, nullptr);
}

// The labels: what founding takes with its count, the item red while none is held, the gold red while short;
// gaining the horn (event 620) refreshes them. Two parts only make founding free.
TEST_F(CreateInterFaceTest, Labels_FollowTheBagAndTheGold) {
    GameGlobalData::instance().playerData().m_gold = 100;
    MakePanel();
    EXPECT_EQ(itemName->text(), "消耗[ff0000]Horn[-]*1");
    EXPECT_EQ(gold->text(), " X [ff0000]500");
    GiveHorn();
    GameGlobalData::instance().playerData().m_gold = 600;
    UIEM::instance().OnEvent(UIEventEnum::ItemWoMaHaoJiao);
    EXPECT_EQ(itemName->text(), "消耗Horn*1");
    EXPECT_EQ(gold->text(), " X 500");

    // The cost is read when the window is made: a new one after the setting changed.
    SetCost("44000000,1");
    GameGlobalData::instance().playerData().m_gold = 0;
    ui().DelUI<UIGuild>();
    Frames(2);
    MakePanel();
    EXPECT_EQ(gold->text(), " X 0");
}

}  // namespace
