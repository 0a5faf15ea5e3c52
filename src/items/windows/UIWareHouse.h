#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "items/model/Item.h"
#include "items/model/eItemType.h"
#include "items/windows/SortCountdown.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class Button;
class Grid;
class Label;
class ScrollView;
class Toggle;
}  // namespace Engine::UI

class characterEquipItem;
class characterWHouseItem;

// The warehouse window's content: the bag (four tabs) beside the warehouse, a sort with a 10 s
// cooldown, put all equipment in and take everything out.
class WareHouseController : public Engine::Behaviour {
public:
    static constexpr int MaxPgNum = 100;
    static constexpr int MaxWhNum = 100;

    void InitWareHouse();
    void InitPackage();
    void OnSortBtnCallBack();
    void ChangeTime();
    void ZhuangBeiRuKuBtnCallBack();
    void YiJianQuChuBtnCallBack();
    void OnCloseBtnCallBack();
    void SetTab(eItemType type);
    void MarkTab();

    Engine::Ref<Engine::UI::Button> m_SortBtn;
    Engine::Ref<Engine::UI::Label> m_SortLabel;
    Engine::Ref<Engine::SceneObject> m_CloseBtn;
    Engine::Ref<Engine::UI::Label> m_WHNumLabel;
    Engine::Ref<Engine::UI::Toggle> m_AllItemBtn;
    Engine::Ref<Engine::UI::Toggle> m_EquipItemBtn;
    Engine::Ref<Engine::UI::Toggle> m_PropItemBtn;
    Engine::Ref<Engine::UI::Toggle> m_MaterialItemBtn;
    Engine::Ref<characterWHouseItem> m_WhItem;
    Engine::Ref<Engine::UI::Grid> m_WhGrid;
    Engine::Ref<Engine::UI::ScrollView> m_ScrollView;
    Engine::Ref<characterEquipItem> m_EqItem;
    Engine::Ref<Engine::UI::Grid> m_PgGrid;
    Engine::Ref<Engine::UI::Button> m_zhuangBeiRuKuBtn;
    Engine::Ref<Engine::UI::Button> yiJianQuChuBtnBtn;
    std::map<std::int32_t, Engine::Ref<characterWHouseItem>> m_WhItemDic;
    std::map<std::int32_t, Engine::Ref<characterEquipItem>> m_PgItemDic;
    eItemType m_CurrentType = eItemType::ALL_ITEM;
    int time = SortCountdown::kSeconds;
    bool ChangeOk = true;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Subscribe(bool on);
    void LoadWhItemGrid();
    void LoadPackageItemGrid();
    void SetWarehouseNum();
    void WareHouseItemAdd(std::shared_ptr<Item> item);
    void WareHouseItemRemove(std::int32_t slot);
    void PackageItemAdd(std::shared_ptr<Item> item);
    void PackageItemRemove(std::int32_t slot);
    void UnLockPackage(std::int32_t added);

    bool m_subscribed = false;
    static const Engine::ClassInfo<WareHouseController> s_class;
};

// The warehouse window. While it is shown, bag cells offer to put their item away.
class UIWareHouse : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }
    // However it goes away (its close button or a close-all), bag cells stop offering the put-away.
    void Hide() override;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIWareHouse> s_class;
};
