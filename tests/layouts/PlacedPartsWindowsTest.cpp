#include <gtest/gtest.h>

#include <string>

#include <memory>

#include "growth/character/UIMainCharacter.h"
#include "growth/character/characterAttributePanel.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UIMain.h"
#include "ui/reddot/ZRedDot.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

#include "support/ShippedWindow.h"

namespace placed_parts_windows {

class PlacedPartsWindowsTest : public ShippedWindowTest {};

// The character window from its shipped layout: its attribute tab shows the player's money beside
// the sheet, and a change of money shows at once.
TEST_F(PlacedPartsWindowsTest, CharacterWindowAttributeTab_ShowsTheMoney) {
    PlayerData& player = GameGlobalData::instance().playerData();
    player.m_gold = 1200;
    player.m_bindGold = 30;
    player.m_bindCoin = 45000;
    UIManager::instance().OpenUI<UIMainCharacter>(ePanelShowStyle::CenterScaleBigNomal,
                                                  EUICameraType::Normal);
    Frames(10);
    auto* window = UIManager::instance().GetUI<UIMainCharacter>();
    ASSERT_NE(window, nullptr);
    Engine::Transform* clone = window->transform()->Find("UIMainCharacter(Clone)");
    ASSERT_NE(clone, nullptr);
    Engine::Component* root = clone->sceneObject()->GetComponent<Engine::Transform>();
    ASSERT_NE(Node(root, "Right/Tabs/Scroll/Attribute"), nullptr);
    Tap(root, "Right/Tabs/Scroll/Attribute");
    ASSERT_NE(Node(root, "Right/Attribute/Money"), nullptr);
    ASSERT_TRUE(Node(root, "Right/Attribute/Money")->activeInHierarchy());
    EXPECT_EQ(Text(root, "Right/Attribute/Money/Gold"), "1200");
    EXPECT_EQ(Text(root, "Right/Attribute/Money/BindGold"), "30");
    EXPECT_FALSE(Text(root, "Right/Attribute/Money/Coin").empty());
    player.m_gold = 1500;
    UIEM::instance().OnEvent(UIEventEnum::MainPlayerMoneyChange, &player);
    EXPECT_EQ(Text(root, "Right/Attribute/Money/Gold"), "1500");
}

// A node that counts its checks.
class CountingDot : public RedDot::ZRedDot {
public:
    explicit CountingDot(int& checks)
        : ZRedDot(RedDot::ZRedDotEnum::SpecialRingFun, [](bool) {}), m_checks(checks) {}
    bool CheckDotState() override {
        ++m_checks;
        return false;
    }
    void OnDestroy() override { ReleaseNode(); }

private:
    int& m_checks;
};

// The main view from its shipped layout carries the unlock banner: a level-up to the special
// ring's level (its Unlock row opens it at level 1) re-evaluates the ring's dot, another level
// does not.
TEST_F(PlacedPartsWindowsTest, MainView_LevelUpToTheRingsLevel_ReEvaluatesTheRingDot) {
    UIManager::instance().OpenUI<UIMain>();
    Frames(15);
    int checks = 0;
    RedDot::ZRedDotMgr::instance().InitRedDot(std::make_shared<CountingDot>(checks));
    const int before = checks;
    UIEM::instance().OnEvent(UIEventEnum::UnLock_FunctionLevel, 7);
    EXPECT_EQ(checks, before) << "nothing opens at level 7";
    UIEM::instance().OnEvent(UIEventEnum::UnLock_FunctionLevel, 1);
    EXPECT_GT(checks, before);
}

}  // namespace placed_parts_windows
