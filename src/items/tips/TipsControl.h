#pragma once

#include <memory>
#include <vector>

#include "items/model/Item.h"
#include "items/tips/GoodsTipsBtn.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace Engine::UI {
class Grid;
}

// The base of the item tips views: the worn mark and the action buttons. The views find their
// widgets in OnInit, which the tips window's controller calls once.
class TipsControl : public Engine::Behaviour {
public:
    using ItemPtr = std::shared_ptr<Item>;

    virtual void OnHide();
    virtual void OnShow();
    virtual void OnInit() {}
    virtual void SetShowData(const ItemPtr& item) { (void)item; }

    void SetIsEquip(bool show);
    void ResetBtns();
    // The item's buttons for the current show type, extra buttons first (none may be given).
    void SetBtnStateWithChange(const ItemPtr& item, const std::vector<GoodsTipsBtn>* extraBtn);
    void SetBtnShowWhput(const ItemPtr& item);
    void SetBtnShowHget(const ItemPtr& item);
    void SetBtnShowDragon(const ItemPtr& item);
    void SetShenQiEquipGet(const ItemPtr& item);
    void SetBtnShowWhegt(const ItemPtr& item);
    void SetBtnShowPreview(const ItemPtr& item);
    void ChangeBtnShow(int count);
    void SetBtnClick(const GoodsTipsBtn& tipsBtn, Engine::SceneObject* button, const ItemPtr& item);
    void MoreBtnCallBack(Engine::SceneObject* sender);
    void ResetBtnGrid();

    Engine::Ref<Engine::SceneObject> m_isEquip;
    Engine::Ref<Engine::SceneObject> m_Btn1, m_Btn2, m_Btn3;
    Engine::Ref<Engine::UI::Grid> m_BtnGrid;
    std::vector<Engine::Ref<Engine::SceneObject>> m_BtnGridBtn;

protected:
    // The worn mark, the three fixed buttons, the grid and its first `gridSlots` buttons.
    void FindBaseWidgets(int gridSlots);

private:
    void SingleButton(const GoodsTipsBtn* btn, const ItemPtr& item);
    void HideGridButtons();
};
