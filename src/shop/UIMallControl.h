/*
 * Declares the component that binds the mall layout's tabs, pages and money labels and switches
 * between them. Open serves requests to open the mall at a type, Ref serves taps on a tab, and
 * InitData redraws the money for either.
 */
#pragma once

#include <cstdint>
#include <map>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "shop/MallType.h"

namespace Engine::UI {
// Forward declarations are enough for the Ref members; the .cpp includes the full types it calls
// into.
class Grid;
class Label;
class ScrollView;
}  // namespace Engine::UI
class CreditButton;
class DayButton;
class DayNode;
class DrugButton;
class GemsButton;
class GoldButton;
class PlayerData;
class PointButton;
class UIGoldNode;

// The mall window's root component: tabs, money blocks and the page of the chosen tab.
class UIMallControl : public Engine::Behaviour {
public:
    Engine::Ref<DayNode> m_day;
    // Shared page of the Gold, Drug, Gems, Point and Credit goods; m_day is used for Day alone.
    Engine::Ref<UIGoldNode> m_gold;
    Engine::Ref<Engine::SceneObject> m_other;
    Engine::Ref<DayButton> m_dayButton;
    Engine::Ref<GoldButton> m_goldButton;
    Engine::Ref<PointButton> m_pointButton;
    Engine::Ref<DrugButton> m_drugButton;
    Engine::Ref<GemsButton> m_gemsButton;
    Engine::Ref<CreditButton> m_creditButton;
    Engine::Ref<Engine::SceneObject> m_creditGO;
    Engine::Ref<Engine::UI::Label> m_creditNum;
    Engine::Ref<Engine::SceneObject> m_goldGO;
    Engine::Ref<Engine::UI::Label> m_goldNum;
    Engine::Ref<Engine::SceneObject> m_bindGoldGO;
    Engine::Ref<Engine::UI::Label> m_bindGoldNum;
    Engine::Ref<Engine::SceneObject> m_bindCoinGO;
    Engine::Ref<Engine::UI::Label> m_bindCoinNum;
    // Hidden on each Open, so a tab starts without a purchase panel.
    Engine::Ref<Engine::SceneObject> m_buyPanel;
    Engine::Ref<Engine::UI::Label> m_btnLebel;
    Engine::Ref<Engine::UI::Grid> m_grid;
    // Mall types already asked for during this window's life.
    std::map<MallType, bool> m_isInitData;
    // The remembered tab, read by the goods-list reply.
    inline static MallType m_currentSelect = MallType::Gold;
    Engine::Ref<Engine::UI::ScrollView> m_NodeScrollview;

    void Open(MallType type);
    void Ref(std::int32_t type);
    void InitData();
    void CZBtnClick();
    void Close();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // True once OnCreate has added the event handlers; OnDestroy tests it before removing them.
    bool m_subscribed = false;
    static const Engine::ClassInfo<UIMallControl> s_class;
};
