#include <gtest/gtest.h>

#include <string>

#include "growth/character/UIMainCharacter.h"
#include "growth/character/characterAttributePanel.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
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

}  // namespace placed_parts_windows
