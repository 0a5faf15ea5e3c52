#include "items/tips/TipsControl.h"

#include <optional>
#include <string>

#include "guild/GuildInfo.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/tips/CompartGoodsTip.h"
#include "items/tips/GoodsTipsControl.h"
#include "items/tips/GoodsTipsManager.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"

using UICommon::UICommonMethod;

namespace {

void SetActive(const Engine::Ref<Engine::SceneObject>& o, bool active) {
    if (Engine::SceneObject* obj = o.Get())
        obj->set_active(active);
}

void SetButtonLabel(Engine::SceneObject* button, const std::string& text) {
    if (auto* label = UICommonMethod::FindComponent<Engine::UI::Label>(button, "Label"))
        label->set_text(text);
}

}  // namespace

void TipsControl::FindBaseWidgets(int gridSlots) {
    Engine::SceneObject* root = sceneObject();
    m_isEquip = UICommonMethod::FindGameObject(root, "IsEquip");
    m_Btn1 = UICommonMethod::FindGameObject(root, "Btn1");
    m_Btn2 = UICommonMethod::FindGameObject(root, "Btn2");
    m_Btn3 = UICommonMethod::FindGameObject(root, "Btn3");
    m_BtnGrid = UICommonMethod::FindComponent<Engine::UI::Grid>(root, "ButtonGrid");
    m_BtnGridBtn.clear();
    for (int i = 1; i <= gridSlots; ++i)
        m_BtnGridBtn.emplace_back(UICommonMethod::FindGameObject(root, "ButtonGrid/Btn" + std::to_string(i)));
}

void TipsControl::OnShow() {
    if (Engine::SceneObject* o = sceneObject())
        o->set_active(true);
}

void TipsControl::OnHide() {
    if (Engine::SceneObject* o = sceneObject())
        o->set_active(false);
}

void TipsControl::SetIsEquip(bool show) {
    if (Engine::SceneObject* mark = m_isEquip.Get())
        UICommonMethod::SetActive(mark, show, false);
}

void TipsControl::ResetBtns() {
    SetActive(m_Btn1, false);
    SetActive(m_Btn2, false);
    SetActive(m_Btn3, false);
    if (Engine::UI::Grid* grid = m_BtnGrid.Get())
        grid->sceneObject()->set_active(false);
}

void TipsControl::ChangeBtnShow(int count) {
    SetActive(m_Btn1, count >= 2);
    SetActive(m_Btn2, count >= 2);
    SetActive(m_Btn3, count == 1);
    if (count < 3)
        return;
    if (Engine::SceneObject* more = m_Btn2.Get()) {
        SetButtonLabel(more, GameHelpers::Language(800030));
        Engine::Ref<TipsControl> self(this);
        UICommonMethod::SetUiEventListenerClick(more, [self](Engine::SceneObject* sender) {
            if (TipsControl* view = self.Get())
                view->MoreBtnCallBack(sender);
        });
    }
}

void TipsControl::SetBtnClick(const GoodsTipsBtn& tipsBtn, Engine::SceneObject* button, const ItemPtr& item) {
    if (!button)
        return;
    SetButtonLabel(button, tipsBtn.BtnName);
    UICommonMethod::SetUiEventListenerClick(button, [tipsBtn, item](Engine::SceneObject*) {
        // The compared item is read at the tap: the compare view's hand switch may have changed it.
        if (tipsBtn.BtnUseItem)
            tipsBtn.BtnUseItem(GoodsTipsControl::m_CurrentStyle, item, CompartGoodsTip::m_CurrentItem);
        if (tipsBtn.OnClick)
            tipsBtn.OnClick(item);
        if (tipsBtn.OnClickExtra)
            tipsBtn.OnClickExtra(tipsBtn.type, item);
    });
}

void TipsControl::SetBtnStateWithChange(const ItemPtr& item, const std::vector<GoodsTipsBtn>* extraBtn) {
    const std::optional<std::vector<GoodsTipsBtn>> itemBtns =
        GoodsTipsManager::instance().GetIetmBtnState(item);
    if (!itemBtns)
        return;
    std::vector<GoodsTipsBtn> ordered;
    if (extraBtn && !extraBtn->empty()) {
        ordered.push_back(extraBtn->front());
        ordered.insert(ordered.end(), itemBtns->rbegin(), itemBtns->rend());
        ordered.insert(ordered.end(), extraBtn->begin() + 1, extraBtn->end());
    } else if (itemBtns->size() < 2) {
        ordered = *itemBtns;
    } else {
        ordered.push_back(itemBtns->front());
        ordered.insert(ordered.end(), itemBtns->rbegin(), itemBtns->rend() - 1);
    }
    if (ordered.empty())
        return;
    const int n = static_cast<int>(ordered.size());
    ChangeBtnShow(n);
    for (int k = 0; k < static_cast<int>(m_BtnGridBtn.size()); ++k)
        SetActive(m_BtnGridBtn[k], k <= n - 2);
    if (n == 1) {
        SetBtnClick(ordered[0], m_Btn3.Get(), item);
        return;
    }
    SetBtnClick(ordered[0], m_Btn1.Get(), item);
    if (n == 2) {
        SetBtnClick(ordered[1], m_Btn2.Get(), item);
        return;
    }
    // Past the grid's slots there is nowhere to put a button.
    for (int k = 1; k < n && k - 1 < static_cast<int>(m_BtnGridBtn.size()); ++k)
        SetBtnClick(ordered[k], m_BtnGridBtn[k - 1].Get(), item);
}

void TipsControl::HideGridButtons() {
    for (const auto& button : m_BtnGridBtn)
        SetActive(button, false);
}

void TipsControl::SingleButton(const GoodsTipsBtn* btn, const ItemPtr& item) {
    if (!btn)
        return;
    HideGridButtons();
    ChangeBtnShow(1);
    SetBtnClick(*btn, m_Btn3.Get(), item);
}

void TipsControl::SetBtnShowWhput(const ItemPtr& item) {
    const GoodsTipsBtn btn = GoodsTipsManager::instance().ShowWhputList();
    SingleButton(&btn, item);
}

void TipsControl::SetBtnShowHget(const ItemPtr& item) {
    const GoodsTipsBtn btn = GoodsTipsManager::instance().ShowWhegtList(GoodsTipsControl::m_CurrentStyle);
    SingleButton(&btn, item);
}

void TipsControl::SetBtnShowDragon(const ItemPtr& item) {
    SetBtnShowHget(item);
}

void TipsControl::SetShenQiEquipGet(const ItemPtr& item) {
    const GoodsTipsBtn btn = GoodsTipsManager::instance().ShowShenQiBtn();
    SingleButton(&btn, item);
}

void TipsControl::SetBtnShowWhegt(const ItemPtr& item) {
    GoodsTipsManager& manager = GoodsTipsManager::instance();
    const GoodsTipsBtn take = manager.ShowWhegtList(GoodsTipsControl::m_CurrentStyle);
    if (!GuildInfo::instance().checkLeagueLeader()) {
        SingleButton(&take, item);
        return;
    }
    HideGridButtons();
    ChangeBtnShow(2);
    SetBtnClick(take, m_Btn1.Get(), item);
    GoodsTipsBtn del = manager.ShowWhegtList(eShowGoodTipsType::SHOW_WHDEL);
    del.BtnName = GameHelpers::Language(30042);
    SetBtnClick(del, m_Btn2.Get(), item);
}

void TipsControl::SetBtnShowPreview(const ItemPtr& item) {
    (void)item;
    ChangeBtnShow(0);
    HideGridButtons();
}

void TipsControl::MoreBtnCallBack(Engine::SceneObject* sender) {
    (void)sender;
    Engine::UI::Grid* grid = m_BtnGrid.Get();
    if (!grid)
        return;
    const bool open = !grid->sceneObject()->active();
    grid->sceneObject()->set_active(open);
    grid->set_repositionNow(open);
    Engine::Ref<TipsControl> self(this);
    Invoke("ResetBtnGrid", Engine::Time::delta(), [self] {
        if (TipsControl* view = self.Get())
            view->ResetBtnGrid();
    });
}

void TipsControl::ResetBtnGrid() {
    if (Engine::UI::Grid* grid = m_BtnGrid.Get())
        grid->set_repositionNow(true);
}
