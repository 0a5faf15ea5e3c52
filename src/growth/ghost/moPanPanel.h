#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "items/model/PropData.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

class DaZhuanPan;
class GhostDemonsDef;
class Prop;
class moPanShopPanel;
namespace Engine::UI {
class Label;
class Sprite;
class Toggle;
}  // namespace Engine::UI

// The ghost wheel: ten sectors of 36 degrees paid with copy points. The server picks the sector;
// the page turns the pointer onto it (or jumps, with the skip option), confirms the draw once the
// pointer stops and shows the prize in the common reward window.
class moPanPanel : public Engine::Behaviour {
public:
    std::string m_dontShowName = "MoPanPrayTip";
    Engine::Ref<Engine::SceneObject> m_shopObj;
    Engine::Ref<Engine::UI::Label> m_name, m_curJifen, m_costJifen, m_des;
    Engine::Ref<DaZhuanPan> m_dazhuanPan;
    Engine::Ref<Engine::SceneObject> m_drawObj, m_nodrawObj;
    std::vector<Engine::Ref<Prop>> m_DrawList;
    std::int32_t m_initIndex = 0;
    std::int32_t TotalAngle = 0;
    Engine::Vector3 _arrowPos{0, 96, 0};
    Engine::Ref<Engine::Transform> m_arrow;
    std::vector<Engine::Ref<Engine::UI::Sprite>> m_guangList;
    Engine::Ref<Engine::UI::Toggle> m_toggle;
    Engine::Ref<moPanShopPanel> m_shopPanel;
    const GhostDemonsDef* _def = nullptr;
    std::vector<PropData> m_datas;
    bool isJump = false;
    std::int32_t m_stopIndex = 0;

    static constexpr int kSectorAngle = 36;
    static constexpr int kSpinCycles = 6, kSpinSeconds = 8;

    void ResetArrow();
    void InitData();
    void FreshData();
    void FirstBack(std::int32_t panelId);
    void SecondBack();
    void OnClickDrawBtn();
    void ToggleCallBack();
    void OnClickShop();
    void OnHideWnd();
    // The landing offsets come from this engine, so that tests can pin them.
    std::mt19937 m_random{std::random_device{}()};

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnDrawStart();
    void OnDrawEnd();
    // A spin under way whose second stage has not been sent yet.
    bool m_awaitingSecond = false;
    static const Engine::ClassInfo<moPanPanel> s_class;
};
