/*
 * Runs the hunt page: it checks the owned hunt items, plays the effect, sends the request and
 * shows the souls found. A click sets m_buyType, which ShowEffectAndBuy sends and
 * ShowBuyResultPanel reads for its label, so it has to last from the click to the reply. The souls
 * themselves come from FightSoulMgr's m_BuyListId when BuyFightSoulResult is raised. Nothing is
 * deducted here; the count is read from the player data.
 */
#include "growth/warsoul/ShootSoul.h"

#include <string>

#include "config/ItemDefManager.h"
#include "growth/warsoul/FightSoulMgr.h"
#include "growth/warsoul/UIFightSoul.h"
#include "growth/warsoul/fightSoulItem.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "net/MapServer.h"
#include "pay/UIVipPrepaid.h"
#include "platform/Animator.h"
#include "platform/ParticleSystem.h"
#include "platform/Routine.h"
#include "platform/Time.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_321xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<ShootSoul> ShootSoul::s_class =
    Engine::ClassInfo<ShootSoul>("ShootSoul")
        .Field("m_Ani", &ShootSoul::m_Ani)
        .Field("m_PS", &ShootSoul::m_PS)
        .Field("m_currentOwn", &ShootSoul::m_currentOwn)
        .Field("m_resultTitle", &ShootSoul::m_resultTitle)
        .Field("tryonebuyItem", &ShootSoul::tryonebuyItem)
        .Field("costItemIcon", &ShootSoul::costItemIcon)
        .Field("tryoneItemIcon", &ShootSoul::tryoneItemIcon)
        .Field("m_resultObj", &ShootSoul::m_resultObj)
        .Field("m_grid", &ShootSoul::m_grid)
        .Field("m_itemList", &ShootSoul::m_itemList)
        .Method("OnClickOne", &ShootSoul::OnClickOne)
        .Method("OnClickTen", &ShootSoul::OnClickTen)
        .Method("OnClickAgain", &ShootSoul::OnClickAgain)
        .Method("OnClickOk", &ShootSoul::OnClickOk)
        .Method("CZBtnClick", &ShootSoul::CZBtnClick);

using UICommon::UICommonMethod;

namespace {

std::int32_t HuntItem() {
    return GameHelpers::GetConstInt(static_cast<eConstDefine>(82));
}

// The package total is 64-bit, so it is capped at INT32_MAX instead of wrapping in the cast.
std::int32_t OwnedHuntItems() {
    const std::int64_t n = GameHelpers::playerData().m_items.GetPackageIDItemNum(HuntItem());
    return n > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(n);
}

}  // namespace

// Subscribed from creation to destruction rather than while enabled; OnDestroy must remove the
// same pairs.
void ShootSoul::OnCreate() {
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::FightSoul_ItemCount, this, &ShootSoul::UpdateItemCount);
    hub.AddEvent(UIEventEnum::BuyFightSoulResult, this, &ShootSoul::ShowBuyResultPanel);
}

void ShootSoul::OnDestroy() {
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::FightSoul_ItemCount, this, &ShootSoul::UpdateItemCount);
    hub.RemoveEvent(UIEventEnum::BuyFightSoulResult, this, &ShootSoul::ShowBuyResultPanel);
}

void ShootSoul::OnEnable() {
    UpdateItemCount();
}

void ShootSoul::OnStart() {
    UICommonMethod::SetLabel(m_resultTitle.Get(), GameHelpers::Language(4040004));
    // Needs UpdateItemCount to have run first, as OnEnable does, since m_costItemId is 0 until
    // then. With no matching row the icons are left as they are.
    if (const ItemDef* row = ItemDefManagerInstance::instance().GetDataByID(m_costItemId)) {
        UICommonMethod::SetSprite(costItemIcon.Get(), std::string(row->m_bagicon));
        UICommonMethod::SetSprite(tryoneItemIcon.Get(), std::string(row->m_bagicon));
    }
}

void ShootSoul::UpdateItemCount() {
    m_costItemId = HuntItem();
    itemCount = OwnedHuntItems();
    UICommonMethod::SetLabel(m_currentOwn.Get(), std::to_string(itemCount));
}

// Stores the type even when it answers no, so OnClickAgain repeats the last type tried. Type 1
// counts the items afresh and needs one; type 2 needs ten by the itemCount already held; other
// types pass.
bool ShootSoul::CheckCanBuy(int type) {
    m_buyType = type;
    if (type == 1) {
        itemCount = OwnedHuntItems();
        return itemCount > 0;
    }
    if (type == 2)
        return itemCount >= 10;
    return true;
}

bool ShootSoul::Guarded() {
    const float now = Engine::Time::realTime();
    if (now - lastTime < kClickGuard)
        return true;
    lastTime = now;
    return false;
}

void ShootSoul::OnClickOne() {
    if (Guarded())
        return;
    if (CheckCanBuy(1))
        StartRoutine(ShowEffectAndBuy());
    else
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011666));
}

void ShootSoul::OnClickTen() {
    if (Guarded())
        return;
    m_buyType = 2;
    if (itemCount > 9)
        StartRoutine(ShowEffectAndBuy());
    else
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011666));
}

void ShootSoul::OnClickAgain() {
    UICommonMethod::SetActive(m_resultObj.Get(), false);
    // With too few items the panel just closes, without the message the other two buttons give.
    if (CheckCanBuy(m_buyType))
        StartRoutine(ShowEffectAndBuy());
}

void ShootSoul::OnClickOk() {
    UICommonMethod::SetActive(m_resultObj.Get(), false);
}

Engine::Routine ShootSoul::ShowEffectAndBuy() {
    if (Engine::Animator* ani = m_Ani.Get())
        ani->Play("Take");
    if (Engine::ParticleSystem* ps = m_PS.Get())
        ps->Play();
    co_await Engine::Seconds{1.2f};
    ProtoNetWorkMessage::c2gs_war_soul_find request;
    // Read after the wait, so the request carries the type held at this moment, not the one at the
    // start of the effect.
    request.set_type(m_buyType);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_war_soul_find);
}

void ShootSoul::ShowBuyResultPanel() {
    UICommonMethod::SetActive(m_resultObj.Get(), true);
    // The label follows the type asked for, not the number of souls received.
    UICommonMethod::SetLabel(tryonebuyItem.Get(), m_buyType == 1 ? "1" : "10");
    const auto& found = FightSoulMgr::instance().m_BuyListId;
    GameHelpers::Constitute(m_itemList, static_cast<int>(found.size()), false);
    // Cells past the result are hidden, so a single hunt after a ten hunt shows one soul: cell 0
    // is filled and cells 1 to 9 are hidden.
    for (std::size_t i = 0; i < m_itemList.size(); ++i) {
        fightSoulItem* cell = m_itemList[i].Get();
        if (!cell)
            continue;
        if (i < found.size())
            cell->Init(found[i], 1);
        else
            cell->Hide();
    }
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
}

void ShootSoul::CZBtnClick() {
    if (UIVipPrepaid* pay =
            UIManager::instance().OpenUI<UIVipPrepaid>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        pay->ShowVIPPanel(VIPShowType::Prepaid);
    // The window holding this page closes last, and does so even if the prepaid panel did not
    // open.
    UIManager::instance().CloseUI<UIFightSoul>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}
