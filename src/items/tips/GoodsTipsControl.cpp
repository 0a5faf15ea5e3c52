/*
 * Runs the item tips window: an OpenGoodsTips event brings a show type and an item, the views are
 * reset, and the item then goes to the equipment view, the other-item view, or the equipment and
 * compare views side by side. The show type is kept in a static that the button code reads, so it
 * is stored before a view is filled. Views are held by reference and tested before use.
 */
#include "items/tips/GoodsTipsControl.h"

#include <vector>

#include "helpers/UICommonMethod.h"
#include "items/model/eItemType.h"
#include "items/tips/CompartGoodsTip.h"
#include "items/tips/EquipGoodsTip.h"
#include "items/tips/GoodsTipsManager.h"
#include "items/tips/OtherGoodsTip.h"
#include "items/tips/UIGoodsTips.h"
#include "platform/SelfBuiltClasses.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<GoodsTipsControl> GoodsTipsControl::s_class =
    Engine::ClassInfo<GoodsTipsControl>("GoodsTipsControl").Base<UIPanelControl>();
ORRIN_BUILDS_ITSELF("GoodsTipsControl");

namespace {

// The item types shown in the other-item view; every other type counts as equipment-like.
bool IsOtherType(eItemType type) {
    switch (type) {
        case eItemType::NORMAL_ITEM:
        case eItemType::GEM_ITEM:
        case eItemType::EXPEND_ITEM:
        case eItemType::DRUG_ITEM:
        case eItemType::TASK_ITEM:
        case eItemType::CHEST_ITEM:
        case eItemType::COIN_ITEM:
        case eItemType::VALUE_ITEM:
        case eItemType::SUMMON_ITEM:
            return true;
        default:
            return false;
    }
}

// Accepts a null view, so callers can pass a reference's pointer straight in.
void Place(TipsControl* view, float x) {
    if (view)
        view->transform()->set_localPosition({x, 0, 0});
}

}  // namespace

void GoodsTipsControl::OnCreate() {
    UIPanelControl::OnCreate();
    Engine::SceneObject* root = sceneObject();
    mequipGoodsTip = UICommonMethod::FindComponent<EquipGoodsTip>(root, "EquipGoodsTips");
    mcompartGoodsTip = UICommonMethod::FindComponent<CompartGoodsTip>(root, "CompartGoodsTips");
    motherGoodsTip = UICommonMethod::FindComponent<OtherGoodsTip>(root, "OtherGoodsTips");
    if (EquipGoodsTip* v = mequipGoodsTip.Get())
        v->OnInit();
    if (CompartGoodsTip* v = mcompartGoodsTip.Get())
        v->OnInit();
    if (OtherGoodsTip* v = motherGoodsTip.Get())
        v->OnInit();
    // Subscribed only after the views are initialised, so an event cannot reach a view before its
    // OnInit.
    UIEM::instance().AddEvent(UIEventEnum::OpenGoodsTips, this, &GoodsTipsControl::ShowEquipGoodsTips);
    UICommonMethod::SetUiEventListenerClick(root, [](Engine::SceneObject*) {
        UIManager::instance().CloseUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    });
}

void GoodsTipsControl::OnDestroy() {
    // Must name the same event, object and method as the AddEvent in OnCreate; a subscription left
    // behind would call into a destroyed control.
    UIEM::instance().RemoveEvent(UIEventEnum::OpenGoodsTips, this, &GoodsTipsControl::ShowEquipGoodsTips);
    mequipGoodsTip = nullptr;
    mcompartGoodsTip = nullptr;
    motherGoodsTip = nullptr;
    UIPanelControl::OnDestroy();
}

void GoodsTipsControl::ResetViews() {
    EquipGoodsTip* equip = mequipGoodsTip.Get();
    CompartGoodsTip* compare = mcompartGoodsTip.Get();
    OtherGoodsTip* other = motherGoodsTip.Get();
    // The braced list needs one common pointer type, hence the casts; a null view stays null
    // through them and is skipped.
    for (TipsControl* view : {static_cast<TipsControl*>(equip), static_cast<TipsControl*>(compare),
                              static_cast<TipsControl*>(other)})
        if (view)
            view->OnHide();
    // This item is static, so it is not tied to a view's lifetime and has to be cleared
    // explicitly.
    CompartGoodsTip::m_CurrentItem = nullptr;
    if (equip) {
        equip->SetIsEquip(false);
        equip->ResetBtns();
    }
    if (compare)
        compare->SetIsEquip(true);
    if (other)
        other->ResetBtns();
}

void GoodsTipsControl::ShowSingle(const std::vector<GoodsTipsBtn>* extraBtn) {
    if (EquipGoodsTip* equip = mequipGoodsTip.Get()) {
        equip->ShowTips(m_CurrentItem, extraBtn);
        // Recentres the view, which an earlier comparison may have left at 212.
        Place(equip, 0);
    }
}

void GoodsTipsControl::ShowOther() {
    if (OtherGoodsTip* other = motherGoodsTip.Get())
        other->ShowTips(m_CurrentItem);
}

void GoodsTipsControl::ShowEquipGoodsTips(eShowGoodTipsType _style, std::shared_ptr<Item> _item,
                                          bool otherPlayerTips) {
    (void)otherPlayerTips;
    m_CurrentStyle = _style;
    m_CurrentItem = std::move(_item);
    // Runs before the null test, so an event without an item still clears the previous tips.
    ResetViews();
    if (!m_CurrentItem)
        return;
    const eItemType type = m_CurrentItem->ItemType();
    const bool other = IsOtherType(type);
    using S = eShowGoodTipsType;
    switch (_style) {
        case S::SHOW_COMPER:
        case S::SHOW_PACKAGE: {
            if (other) {
                ShowOther();
                break;
            }
            ShowSingle(nullptr);
            // Only EQUIP_ITEM is compared; a BA_EQUIP piece, for example, stays alone in the
            // centre.
            if (type != eItemType::EQUIP_ITEM)
                break;
            bool isRight = true;
            const std::shared_ptr<Item> worn =
                GoodsTipsManager::instance().CheckCompareItem(*m_CurrentItem, isRight);
            if (!worn)
                break;
            if (CompartGoodsTip* compare = mcompartGoodsTip.Get()) {
                compare->ShowTips(worn, isRight);
                Place(compare, -kPairOffset);
            }
            // ShowSingle left this view at 0; now it sits at 212 and the compare view at -212, 424
            // apart.
            Place(mequipGoodsTip.Get(), kPairOffset);
            break;
        }
        case S::SHOW_EQUIP: {
            const std::vector<GoodsTipsBtn> extra = GoodsTipsManager::instance().GetExtraBtn(m_CurrentItem);
            ShowSingle(&extra);
            // ResetViews cleared the worn mark, so it is set again for each worn item.
            if (EquipGoodsTip* equip = mequipGoodsTip.Get())
                equip->SetIsEquip(true);
            break;
        }
        case S::SHOW_OTHER:
        case S::SHOW_NOTHING:
            other ? ShowOther() : ShowSingle(nullptr);
            break;
        case S::SHOW_WHPUT:
        case S::SHOW_WHGET:
        case S::SHOW_GOLDEGG:
        case S::SHOW_SPECIALLOTTERY:
            // Tests for equipment directly instead of using IsOtherType, so a type on neither list
            // goes to the other-item view here but to the equipment view under SHOW_OTHER.
            if (type == eItemType::EQUIP_ITEM || type == eItemType::BA_EQUIP ||
                type == eItemType::LunHui_EQUIP)
                ShowSingle(nullptr);
            else
                ShowOther();
            break;
        case S::SHOW_GUILDWHPUT:
        case S::SHOW_GUILDWHGET:
        case S::SHOW_LOTTERYWHGET:
        case S::SHOW_SMRITIPREVIEW:
            // Narrower than the group above: BA_EQUIP and LunHui_EQUIP go to the other-item view
            // here.
            type == eItemType::EQUIP_ITEM ? ShowSingle(nullptr) : ShowOther();
            break;
        case S::SHOW_EXPBALL:
            ShowOther();
            break;
        case S::SHOW_SHENQIGET:
            ShowSingle(nullptr);
            break;
        default:
            // Relies on the declaration order of the enum: a value inserted between these two ends
            // also lands here unless it has its own case.
            if (_style >= S::SHOW_BAEQUIPTAKEOFF && _style <= S::SHOW_MOHUNEQUIPTAKEINFENJIE) {
                ShowSingle(nullptr);
                if (EquipGoodsTip* equip = mequipGoodsTip.Get(); equip && m_CurrentItem->Equipment() == 10)
                    equip->SetIsEquip(true);
            }
            // The shop, guild-delete, treasure and artifact-put types, and unknown ones, show no view.
            break;
    }
}
