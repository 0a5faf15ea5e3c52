#pragma once

#include <vector>

#include "guild/IBuildInterface.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class DonationDef;
class PlayerData;
namespace Engine::UI {
class Button;
class Label;
class Sprite;
}  // namespace Engine::UI

// One donation kind: its price, what it yields and how many donations are left.
class UIDonationNode : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_cost, m_get1, m_get2, m_lefttime;
    Engine::Ref<Engine::UI::Button> m_Button;
    Engine::Ref<Engine::UI::Sprite> m_type;
    const DonationDef* m_def = nullptr;

    const DonationDef* Def() const { return m_def; }
    std::int32_t GetCost() const;
    void SetData(const DonationDef& def);

private:
    static const Engine::ClassInfo<UIDonationNode> s_class;
};

// The donation face of the build tab: three donate buttons sharing one 0.5 s guard.
class UIDonation : public Engine::Behaviour, public IBuildInterface {
public:
    static constexpr float kClickGuard = 0.5f;

    Engine::Ref<Engine::UI::Label> m_gold, m_coin, m_league_devote, m_LabText;
    std::vector<Engine::Ref<UIDonationNode>> m_node;
    // Real time of the last donation sent; far in the past at first.
    float m_lastClickTime = -1000.0f;

    void OnShow() override;
    void OnHide() override;
    void InitData(PlayerData* player);
    void Give1() { Give(1); }
    void Give2() { Give(2); }
    void Give3() { Give(3); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Give(std::int32_t type);
    void Refresh();
    static const Engine::ClassInfo<UIDonation> s_class;
};
