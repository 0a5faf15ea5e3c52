#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DevServerProcess.h"
#include "InWorldRoad.h"
#include "activity/hub/ActivityManager.h"
#include "activity/lottery/LotteryAward.h"
#include "activity/lottery/LotteryManager.h"
#include "activity/lottery/LotteryPanel.h"
#include "activity/lottery/NewLottery.h"
#include "activity/lottery/UILotteryAward.h"
#include "activity/lottery/UINewLottery.h"
#include "config/ItemDefManager.h"
#include "config/LuckdrawshowDefManager.h"
#include "config/tables/GlobalTunables.h"
#include "core/resources/ResourceSystem.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "items/model/Prop.h"
#include "items/windows/InventoryPanel.h"
#include "items/windows/characterWHouseItem.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "protocol/block_27xxx.pb.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

namespace {

// The client in this process against the local server: the lottery window's ten-draw button
// sends the draw, the award window lists the ten prizes the server dealt, the client asks for the
// warehouse again and its tab then shows those prizes.
class LotteryRoadTest : public InWorldRoadTest {
protected:
    void SetUp() override {
        InWorldRoadTest::SetUp();
        LoadPacked(ItemDefManagerInstance::instance());
        LoadPacked(ConstDefineDefManagerInstance::instance());
        LoadPacked(LuckdrawshowDefManagerInstance::instance());
        ASSERT_FALSE(HasFatalFailure());
        EnterWorld(server, "lottery", "Drawer");
        ASSERT_FALSE(HasFatalFailure());
    }

    static std::string DataFile(const std::string& relative) {
        std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/data/" + relative);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    void StartWindows() {
        std::string list = "<root>";
        for (const char* name : {"UILottery", "UILotteryAward", "UICommonHint"}) {
            world.WriteResource(std::string("UI/") + name + ".xml",
                                DataFile(std::string("UI/") + name + ".xml"));
            list += std::string("<e head=\"") + name + "\" value=\"UI/" + name + "\" type=\"1\"/>";
        }
        world.WriteResource("ResourcePathList.xml", list + "</root>");
        world.WriteResource("Common.atlas", DataFile("Common.atlas"));
        ASSERT_TRUE(OrrinCommon::ResLoader::ResourceSystem::Init(nullptr));
        world.WriteResource("UI/UIRoot.xml", DataFile("UI/UIRoot.xml"));
        auto prefab = Engine::Resources::Load<Engine::Prefab>("UI/UIRoot");
        ASSERT_TRUE(prefab);
        prefab->InstantiateScene();
    }

    DevServerProcess server;
};

TEST_F(LotteryRoadTest, TenDraws_TheAwardListsThePrizes_ThenTheWarehouseTabShowsThem) {
    // The map's entry closes every window when it completes: open ours after it.
    Frames(3.0f);
    StartWindows();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(UIManager::instance().OpenUI<UINewLottery>(ePanelShowStyle::Nomal, EUICameraType::Normal),
              nullptr);
    UINewLottery* window = nullptr;
    ASSERT_TRUE(FrameUntil(
        [&window] {
            window = UIManager::instance().GetUI<UINewLottery>();
            return window && window->m_lottery && window->m_newLottery;
        },
        120));
    LotteryPanel* page = window->m_lottery.Get();
    // The sample show table fills every prize slot.
    for (const auto& slot : page->m_leftProps)
        EXPECT_TRUE(slot && slot->sceneObject()->active());
    // The client only checks that the ingots suffice; the server charges its own count.
    if (GameHelpers::playerData().m_gold < 1000)
        GameHelpers::playerData().m_gold = 1000;

    Engine::SceneObject* ten = page->m_tenBtn.Get();
    ASSERT_NE(ten, nullptr);
    Engine::UI::EventListener::Get(ten)->onClick(ten);
    LotteryAward* award = nullptr;
    ASSERT_TRUE(FrameUntil(
        [&award] {
            UILotteryAward* w = UIManager::instance().GetUI<UILotteryAward>();
            award = w ? w->sceneObject()->GetComponentInChildren<LotteryAward>(true) : nullptr;
            return award && award->ShownCells() == 10;
        },
        300));
    EXPECT_EQ(server.CountSeen("recv game 27057"), 1);
    EXPECT_TRUE(window->m_isShow) << "the award window opens over the lottery window";
    const auto& prizes = ActivityManager::instance().m_lotteryPrizes;
    ASSERT_EQ(prizes.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(award->m_prizeData[i]->ItemID(), prizes[i]->item_data_id());

    // The handler asked for the warehouse again; its reply holds the ten prizes.
    ASSERT_TRUE(FrameUntil([] { return LotteryManager::instance().GetWareHouseNum() == 10; }, 300));
    EXPECT_GE(server.CountSeen("recv game 27059"), 1);
    award->CloseUI();
    // The lottery window comes back on its draw tab.
    Frames(0.5f);
    EXPECT_TRUE(window->m_lottery->sceneObject()->activeInHierarchy())
        << window->sceneObject()->activeInHierarchy() << window->m_lottery->sceneObject()->active()
        << window->m_isShow;

    NewLottery* tabs = window->m_newLottery.Get();
    tabs->OnClickInventory();
    InventoryPanel* warehouse = tabs->m_inventory.Get();
    ASSERT_NE(warehouse, nullptr);
    ASSERT_TRUE(FrameUntil(
        [warehouse] {
            int filled = 0;
            for (const auto& cell : warehouse->mWareHousItemList)
                filled += cell && cell->m_CurrentItem != nullptr;
            return warehouse->sceneObject()->activeInHierarchy() && filled == 10;
        },
        300))
        << warehouse->sceneObject()->activeInHierarchy() << " " << warehouse->mWareHousItemList.size() << " "
        << (warehouse->mWareHousItemList.empty() ? -1
                                                 : warehouse->mWareHousItemList[0]->m_CurrentItem != nullptr)
        << " " << server.CountSeen("recv game 27059");
    EXPECT_GE(server.WaitForCount("recv game 27059", 2, 2000), 2) << "the tab asks again";
    EXPECT_NE(warehouse->mWareHouseCountLab->text().find("10"), std::string::npos)
        << warehouse->mWareHouseCountLab->text();
}

}  // namespace
