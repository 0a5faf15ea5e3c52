#pragma once

#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

class fightSoulItem;
namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine
namespace Engine::UI {
class Grid;
class Label;
class Sprite;
}  // namespace Engine::UI

// The hunt page: one or ten hunt items find war souls, after a short effect.
class ShootSoul : public Engine::Behaviour {
public:
    // Clicks closer together than this, in real time, are dropped.
    static constexpr float kClickGuard = 1.5f;

    void OnClickOne();
    void OnClickTen();
    void OnClickAgain();
    void OnClickOk();
    bool CheckCanBuy(int type);
    void UpdateItemCount();
    void ShowBuyResultPanel();
    void CZBtnClick();

    Engine::Ref<Engine::Animator> m_Ani;
    Engine::Ref<Engine::ParticleSystem> m_PS;
    // Far in the past, so the first click is never dropped.
    float lastTime = -1000.0f;
    Engine::Ref<Engine::UI::Label> m_currentOwn;
    Engine::Ref<Engine::UI::Label> m_resultTitle;
    Engine::Ref<Engine::UI::Label> tryonebuyItem;
    Engine::Ref<Engine::UI::Sprite> costItemIcon, tryoneItemIcon;
    std::int32_t m_costItemId = 0;
    std::int32_t itemCount = 0;
    std::int32_t m_buyType = 1;
    Engine::Ref<Engine::SceneObject> m_resultObj;
    Engine::Ref<Engine::UI::Grid> m_grid;
    std::vector<Engine::Ref<fightSoulItem>> m_itemList;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::Routine ShowEffectAndBuy();
    bool Guarded();

    static const Engine::ClassInfo<ShootSoul> s_class;
};
