#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "activity/operate/DiscountMgr.h"
#include "core/TimeTaskManager.h"
#include "items/model/PropData.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

class Prop;
namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
namespace UI {
class Grid;
class Label;
}  // namespace UI
}  // namespace Engine

class discountBtn;
class discountItem;

// The discount-shop page of the open-server window: one tab per kind, the rows of the selected
// kind, the player's gold and the time left.
class DiscountActivity : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> openTime;
    Engine::Ref<Engine::UI::Label> des;
    Engine::Ref<Engine::UI::Label> m_coinlbl;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<Engine::UI::Grid> m_btnGrid;
    std::vector<Engine::Ref<discountBtn>> m_btnList;
    std::vector<Engine::Ref<discountItem>> m_discountList;
    TimeTaskManager::TaskPtr countDownEvent;
    std::int32_t m_selectType = 1;
    std::vector<DiscountShopItem> m_typeShopList;
    bool isCanRequest = false;

    void InitData();
    void OnClickTypeBtn(std::int32_t type);
    void CountDown(const std::any& o);
    void Hide();
    void GoToRecharge();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    bool m_listening = false;
    static const Engine::ClassInfo<DiscountActivity> s_class;
};

// One kind tab of the discount shop.
class discountBtn : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::SceneObject> m_reminder;
    std::int32_t m_type = -1;
    Engine::Ref<DiscountActivity> m_dis;
    Engine::Ref<Engine::SceneObject> m_bg;

    void SetData(const std::string& name, std::int32_t type);
    void HideObj();
    void ShowHideMinder(bool show);
    void OnClick();

private:
    static const Engine::ClassInfo<discountBtn> s_class;
};

// One row of the discount-shop page: its buy button with the confirmation, which the player can
// silence until the next role entry.
class discountItem : public Engine::Behaviour {
public:
    inline static const std::string m_dontShowName = "discountItemOnBuy";

    Engine::Ref<Engine::UI::Label> m_itemName;
    Engine::Ref<Engine::SceneObject> m_buyBtn;
    Engine::Ref<Engine::SceneObject> m_noBtn;
    Engine::Ref<Engine::SceneObject> m_nowIcon;
    Engine::Ref<Engine::UI::Label> m_nowPrice;
    Engine::Ref<Engine::SceneObject> m_oldIcon;
    Engine::Ref<Engine::UI::Label> m_oldPrice;
    Engine::Ref<Engine::UI::Grid> m_grid;
    std::vector<Engine::Ref<Prop>> m_propList;
    std::vector<PropData> m_PropDataList;
    std::optional<DiscountShopItem> _currentItemData;

    void InitData(const DiscountShopItem& data);
    // Closed shop: "活动结束"; short of gold: the way to recharge; else the confirm dialog, or the
    // request at once when the player chose not to be asked again.
    void OnBuyBtnClick();
    void TakeReward();
    void ToggleAction(bool state);

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<discountItem> s_class;
};
