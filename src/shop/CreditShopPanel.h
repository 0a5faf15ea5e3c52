#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "shop/MallData.h"

class Item;
class PlayerData;
namespace Engine::UI {
class Grid;
class Label;
class Sprite;
}  // namespace Engine::UI

// The credit-shop page of the lottery window: the credit goods, marks against worn equipment,
// covers on what the player cannot use, and the purchase panel on a picked row.
class CreditShopPanel : public Engine::Behaviour {
public:
    // One goods cell, found by path under its object; its click is bound by the page.
    class mClassCreditShopItem {
    public:
        explicit mClassCreditShopItem(Engine::SceneObject* obj);

        Engine::Ref<Engine::SceneObject> mObj;
        Engine::Ref<Engine::SceneObject> mSelectObj;
        Engine::Ref<Engine::UI::Sprite> mIcon, mQua, mark, mask;
        Engine::Ref<Engine::UI::Label> mLabName, mCreditLab;
        std::shared_ptr<MallData> mData;
        std::shared_ptr<Item> m_item;

        void SetData(const std::shared_ptr<MallData>& row);
        void Reset();
        void OnClickMallItem();
        void EquipMark();
        void SetMask();
    };

    Engine::Ref<Engine::UI::Grid> m_ListItemGrid;
    std::vector<mClassCreditShopItem> mClassCreditShopItemList;
    Engine::Ref<Engine::UI::Label> mLabelMyCredit;
    Engine::Ref<Engine::SceneObject> mObjGetCreditBtn;
    // One page at a time: the picked cell's selection and the purchase panel.
    inline static Engine::Ref<Engine::SceneObject> mselectObj;
    inline static Engine::Ref<Engine::SceneObject> mBuyPanel;

    void SetGetCreditBtnClick(std::function<void()> click);
    void UpdateEquipsMarkState();
    void InitData();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Build();
    void FindGetCreditBtn();
    bool m_built = false;
    bool m_found = false;
    bool m_subscribed = false;
    static const Engine::ClassInfo<CreditShopPanel> s_class;
};
