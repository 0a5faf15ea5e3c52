#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "helpers/UICommonMethod.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"

namespace Engine::UI {
class Texture;
}  // namespace Engine::UI
class Prop;

// What the boss pages share: card pictures, reward grids and the flight to a boss.
namespace BossPages {

// The card picture "UITexture/boss_card_res/<name>"; false (and no picture) when there is none.
bool LoadCardTexture(Engine::UI::Texture* texture, const std::string& name);

// Fills a reward grid from "id,count;id,count" entries, leaving out equipment of another career.
// An entry without both numbers is logged with the whole text and stops the refresh, so the grid
// keeps what it showed.
void SetRewards(std::string_view rewards, std::vector<Engine::Ref<Prop>>& icons, Prop* iconTemplate,
                Engine::UI::Grid* grid);

// A flight by transfer shoes to a boss. Every check runs before the route or the move state is
// touched, so a refused flight leaves the player walking where he was.
struct Flight {
    std::int32_t mapId = 0;
    std::int32_t x = 0;  // wire coordinates
    std::int32_t y = 0;
    std::int32_t useType = 0;
    std::int32_t useId = 0;
    std::int32_t line = 0;
    // The map whose entry conditions are tested, when the shoes land on another one; 0 = mapId.
    std::int32_t checkMapId = 0;
    // The height, for a target placed in three dimensions.
    std::int32_t z = 0;
};
// False, with the refusal shown by the checks, when nothing was sent.
bool Fly(const Flight& flight);
// The wire coordinate of a whole-unit table position.
std::int32_t Wire(std::int32_t tableUnits);
// Closes the strength window and the boss hub after a flight or an entry, with the sound.
void CloseHubAfterGo();

// A boss name without its "(首领)" marks.
std::string WithoutLeaderMark(std::string name);
// Tells the player the transfer shoes need the special ring's transmit right, and from which level.
void ShowNoTransmit();
// Whether the player holds that right; tells him when he does not.
bool CheckTransmit();
// The cards under a carousel grid, in grid order.
std::vector<Engine::SceneObject*> GridCards(const Engine::UI::Grid* grid);

// "00" .. "99", then as many digits as needed.
std::string TwoDigits(std::int64_t value);

// The children every carousel tab looks up, by the same paths under `root` (the tab itself when
// null), and its clicks; a tab whose rows carry their own go controls has no go button.
template <class Tab, class Node>
void FindCarouselParts(Tab& tab, Engine::SceneObject* root = nullptr) {
    using UICommon::UICommonMethod;
    if (!root)
        root = tab.sceneObject();
    if constexpr (requires { tab.m_GoPKButton; })
        tab.m_GoPKButton = UICommonMethod::FindComponent<Engine::UI::Button>(root, "BottomInfos/GoPKButton");
    tab.m_RewardsGrid =
        UICommonMethod::FindComponent<Engine::UI::Grid>(root, "BottomInfos/RewardsInfos/RewardsGrid");
    tab.m_RewardItem = UICommonMethod::FindGameObject(root, "BottomInfos/RewardItem");
    tab.m_WorldBossGrid =
        UICommonMethod::FindComponent<Engine::UI::Grid>(root, "CenterInfos/WorldList/WorldBossGrid");
    tab.m_WorldNode = UICommonMethod::FindGameObject(root, "CenterInfos/WorldList/WorldNode");
    tab.m_LastBtn = UICommonMethod::FindGameObject(root, "CenterInfos/LastBtn");
    tab.m_NextBtn = UICommonMethod::FindGameObject(root, "CenterInfos/NextBtn");
    tab.m_WorldBossInfos = UICommonMethod::FindGameObject(root, "WorldBossInfos");
    tab.m_CloseBossInfoBtn =
        UICommonMethod::FindGameObject(root, "WorldBossInfos/RightInfos/CloseBossInfoBtn");
    tab.m_RightInfos = UICommonMethod::FindGameObject(root, "WorldBossInfos/RightInfos");
    tab.m_RightTitleLabel =
        UICommonMethod::FindComponent<Engine::UI::Label>(root, "WorldBossInfos/RightInfos/TitleLabel");
    tab.m_RightLabel =
        UICommonMethod::FindComponent<Engine::UI::Label>(root, "WorldBossInfos/RightInfos/TextLabel");
    if constexpr (requires { tab.m_WorldBossNode; })
        tab.m_WorldBossNode = UICommonMethod::FindComponent<Node>(root, "WorldBossInfos/WorldBossNode");
    else
        tab.m_canBeatBossNode = UICommonMethod::FindComponent<Node>(root, "WorldBossInfos/WorldBossNode");
    tab.m_LeftInfos = UICommonMethod::FindGameObject(root, "WorldBossInfos/LeftInfos");
    tab.m_LeftTitleLabel =
        UICommonMethod::FindComponent<Engine::UI::Label>(root, "WorldBossInfos/LeftInfos/TitleLabel");
    tab.m_LeftLabel =
        UICommonMethod::FindComponent<Engine::UI::Label>(root, "WorldBossInfos/LeftInfos/TextLabel");
    tab.m_fight = UICommonMethod::FindComponent<Engine::UI::Label>(root, "FightBack/fight");
    Engine::Ref<Tab> self(&tab);
    const auto bind = [self](Engine::SceneObject* obj, void (Tab::*click)(Engine::SceneObject*)) {
        if (obj)
            Engine::UI::EventListener::Get(obj)->onClick = [self, click](Engine::SceneObject* sender) {
                if (Tab* t = self.Get())
                    (t->*click)(sender);
            };
    };
    if constexpr (requires { tab.m_GoPKButton; })
        bind(tab.m_GoPKButton ? tab.m_GoPKButton->sceneObject() : nullptr, &Tab::GoOnClick);
    bind(tab.m_LastBtn.Get(), &Tab::LastOnClick);
    bind(tab.m_NextBtn.Get(), &Tab::NextOnClick);
    bind(tab.m_CloseBossInfoBtn.Get(), &Tab::CloseInfoOnClick);
}

}  // namespace BossPages
