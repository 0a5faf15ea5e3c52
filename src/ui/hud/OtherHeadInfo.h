#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine {
class SceneObject;
class Transform;
namespace UI {
class Grid;
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine
class GameCharacterInfo;
class MessageCharacterController;
class ParticleSystemBase;
class PropData;

// The selected unit's head panel at the top of the screen: portrait, name, level, loot owner, a
// layered HP bar that drains smoothly and a monster's possible drops. It also places the selection
// circle under the unit and offers a menu of actions on another player.
class OtherHeadInfo : public Engine::Behaviour {
public:
    // One drop icon of the row.
    struct MonsterDropItemShow {
        Engine::Ref<Engine::UI::Sprite> mSprite;
        const PropData* item = nullptr;
        void Show();
        void Hide();
        void SetData(const PropData* prop);
    };

    static constexpr const char* kCircle = "xuanzhong_red";
    static constexpr const char* kBossCircle = "xuanzhong_red_boss";

    void SeleteCharacterChange(Engine::Ref<MessageCharacterController> unit);
    void SetSelete(MessageCharacterController* unit);
    void ChangeHpInfo(std::int32_t hp, std::int32_t maxHp);
    void ChangeLevel(std::int32_t level, const GameCharacterInfo* record);
    void ChangeVIPLevel(std::int32_t level) { (void)level; }
    void OnOwnerChanged(std::int64_t id, std::string owner);
    void OpenButtonList();
    void OnCancelBtn();
    void ChangeBlood();

    // Players always, monsters unless their kind is 1.
    static bool bShowHeadInfo(const GameCharacterInfo* record);

    Engine::Ref<Engine::UI::Sprite> m_head;
    Engine::Ref<Engine::UI::Sprite> m_HPRed;
    Engine::Ref<Engine::UI::Sprite> m_HPGreen;
    Engine::Ref<Engine::UI::Label> m_LefthpIdx;
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Label> m_ownername;
    Engine::Ref<Engine::UI::Label> m_hpLabel;
    Engine::Ref<Engine::UI::Label> m_level;
    Engine::Ref<Engine::SceneObject> m_cancelBtn;
    Engine::Ref<Engine::UI::Grid> DropItemGrid;
    std::vector<MonsterDropItemShow> DropIconList;
    bool isBoss = false;
    std::int64_t m_ID = 0;
    Engine::Ref<ParticleSystemBase> buff;
    int DepthF = 0;
    int DepthB = -1;
    std::int32_t m_HPAllLayer = 1;
    std::int32_t m_HPLayerCount = 0;
    std::int32_t m_HPCurrentLayer = 0;
    float m_HpValueNeedCut = 0;
    float m_HpValueEnded = 0;
    Engine::Ref<Engine::UI::Sprite> m_CurrentHPSprite;
    std::int32_t m_CurrentHp = 0;
    std::int32_t m_maxHp = 0;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

private:
    void SetClickCheck(Engine::Transform* parent, float radius);
    void ClearClickCheck();
    void GetHP();
    void SetOwner(const std::string& owner);
    void ShowDrops(const MessageCharacterController& unit);

    std::vector<PropData> m_drops;
    bool m_subscribed = false;
    static const Engine::ClassInfo<OtherHeadInfo> s_class;
};
