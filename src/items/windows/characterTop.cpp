/*
 * Runs the bar above the bag: it shows money and cell counts and sends the player on to other
 * windows. Money labels are refreshed by an event, while the cell counts are compared on each late
 * update. The sort button and its countdown work on the same ChangeOk and time, which are handed
 * to SortCountdown. The shop and resolve buttons first check the VIP level and offer a hint with
 * other ways on when it is too low.
 */
#include "items/windows/characterTop.h"

#include <memory>
#include <string>
#include <vector>

#include "config/NpcDefManager.h"
#include "config/tables/GlobalTunables.h"
#include "core/GameGlobalData.h"
#include "core/SystemControlManager.h"
#include "core/TrackEventManager.h"
#include "core/audio/AudioManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "items/model/Item.h"
#include "items/store/ItemManager.h"
#include "items/windows/SortCountdown.h"
#include "items/windows/UIBag.h"
#include "items/windows/UIWareHouse.h"
#include "pay/UIFirstPay.h"
#include "pay/UIVipPrepaid.h"
#include "platform/ClassRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shop/UIResolveShop.h"
#include "shop/UIShop.h"
#include "shop/UIShopData.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<characterTop> characterTop::s_class =
    Engine::ClassInfo<characterTop>("characterTop")
        .Field("m_bindgold", &characterTop::m_bindgold)
        .Field("m_shoe", &characterTop::m_shoe)
        .Field("m_bindshoe", &characterTop::m_bindshoe)
        .Field("m_BagNum", &characterTop::m_BagNum)
        .Field("m_SortBtn", &characterTop::m_SortBtn)
        .Field("m_SortLabel", &characterTop::m_SortLabel)
        .Method("ClostBtnCallBack", &characterTop::ClostBtnCallBack)
        .Method("ShopBtnCallBack", &characterTop::ShopBtnCallBack)
        .Method("SortBtnCallBack", &characterTop::SortBtnCallBack)
        .Method("WHouseBtn", &characterTop::WHouseBtn)
        .Method("ResolveBtn", &characterTop::ResolveBtn)
        .Method("ChangeTime", &characterTop::ChangeTime);

// The event reports only later changes, so the labels are filled once by hand here. The shop's NPC
// is also looked up once, so changing m_shopID afterwards has no effect on def.
void characterTop::OnStart() {
    UIEM::instance().AddEvent(UIEventEnum::MainPlayerMoneyChange, this, &characterTop::OnMoneyChange);
    m_subscribed = true;
    SetMoney();
    def = NpcDefManagerInstance::instance().GetDataByID(m_shopID);
}

// The registration was made with this object, so it must be removed before the object goes. The
// flag covers a bar destroyed before OnStart ran.
void characterTop::OnDestroy() {
    if (m_subscribed)
        UIEM::instance().RemoveEvent(UIEventEnum::MainPlayerMoneyChange, this, &characterTop::OnMoneyChange);
    m_subscribed = false;
}

void characterTop::OnMoneyChange(PlayerData*) {
    SetMoney();
}

// The field names don't match the helpers: m_bindgold shows GetBindCoin, m_shoe shows GetGold and
// m_bindshoe shows GetBindGold.
void characterTop::SetMoney() {
    if (Engine::UI::Label* l = m_bindgold.Get())
        l->set_text(UIHelper::GetBindCoin(false));
    if (Engine::UI::Label* l = m_shoe.Get())
        l->set_text(UIHelper::GetGold(false));
    if (Engine::UI::Label* l = m_bindshoe.Get())
        l->set_text(UIHelper::GetBindGold(false));
}

// Text is formatted only when a count differs from the last one seen: going from 30 of 50 to 31 of
// 50 rewrites the label once, and the next frames return early. Both numbers start at 0, so a bag
// reporting 0 of 0 leaves the label's first text in place.
void characterTop::OnLateUpdate() {
    const ItemManager& bag = GameGlobalData::instance().playerData().m_items;
    if (bag.ItemCount() == numberNow && bag.CurGridNum() == numberAll)
        return;
    numberNow = bag.ItemCount();
    numberAll = bag.CurGridNum();
    if (Engine::UI::Label* l = m_BagNum.Get())
        l->set_text(Format(GameHelpers::Language(303701001), numberNow, numberAll));
}

void characterTop::ClostBtnCallBack() {
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::Skill);
    UIManager::instance().CloseUI<UIBag>();
}

void characterTop::SortBtnCallBack() {
    SortCountdown::Press(*this, 1, ChangeOk, time, m_SortBtn.Get(), m_SortLabel.Get());
}

// Passes the same state, button and label as SortBtnCallBack, so a tick continues the cooldown
// that the press began.
void characterTop::ChangeTime() {
    SortCountdown::Tick(*this, 800019, ChangeOk, time, m_SortBtn.Get(), m_SortLabel.Get());
}

void characterTop::ShopBtnCallBack() {
    const PlayerData& player = GameGlobalData::instance().playerData();
    const GlobalVariableDef* global = GameHelpers::globalVariable();
    // Without the global table the required level is 0. With a requirement of 4, level 3 gets the
    // hint and level 4 goes on to the shop.
    const std::int32_t vip = global ? global->m_shopself_viplevel : 0;
    if (player.m_vipLevel < vip) {
        UICommonHint* hint = UIManager::instance().OpenUI<UICommonHint>();
        if (!hint)
            return;
        hint->SetHint(
            HintType::Both | HintType::Text,
            Format(GameHelpers::Language(902305), vip) + GameHelpers::Language(304702001),
            GameHelpers::Language(304701001),
            [] {
                // The VIP window is opened last because CloseAllUI would otherwise close it too.
                // The callback captures nothing, so it doesn't depend on this bar still existing.
                UIManager& ui = UIManager::instance();
                ui.CloseAllUI();
                ui.CloseUI<UICommonHint>();
                ui.ClearState();
                if (UIVipPrepaid* vipWindow = ui.OpenUI<UIVipPrepaid>())
                    vipWindow->ShowVIPPanel(VIPShowType::Prepaid);
            },
            GameHelpers::Language(70002), [] { UIManager::instance().CloseUI<UICommonHint>(); });
        return;
    }
    // When OnStart found no NPC for the shop, the button does nothing.
    if (!def)
        return;
    // The goods are put into UIShopData before the window opens, so they are in place when it
    // starts up.
    UIShopData::SetNpcGoods(*def, 3);
    UIManager::instance().OpenUI<UIShop>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void characterTop::WHouseBtn() {
    // Set before the warehouse opens, so code run by the opening already sees the flag.
    GameGlobalData::instance().IsOpenWareHouse = true;
    UIManager::instance().OpenUI<UIWareHouse>(ePanelShowStyle::CenterScaleBigNomal);
    UIManager::instance().CloseUI<UIBag>();
}

// Any VIP level above 0 opens the resolve window directly; level 0 gets a hint that offers a walk
// to an NPC or the first-payment window.
void characterTop::ResolveBtn() {
    if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::EquipResolvee, true))
        return;
    if (GameGlobalData::instance().playerData().m_vipLevel > 0) {
        UIShopData::m_CurrentType = 2;
        UIManager::instance().OpenUI<UIResolveShop>();
        return;
    }
    UICommonHint* hint = UIManager::instance().OpenUI<UICommonHint>();
    if (!hint)
        return;
    hint->SetHint(
        HintType::Both | HintType::Text | HintType::Exit, GameHelpers::Language(223470423),
        GameHelpers::Language(40037),
        [] { GameHelpers::GotoNPC(NpcDefManagerInstance::instance().getNpcByFunc(51)); },
        GameHelpers::Language(223470422),
        [] {
            UIManager& ui = UIManager::instance();
            ui.CloseUI<UICommonHint>();
            ui.CloseUI<UIBag>();
            // The hint and the bag are already closed at this point, so when first payment is not
            // open the player gets only a message.
            if (!SystemControlManager::IsOpen_ShouChong()) {
                UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(70426));
                return;
            }
            AudioPlayHelper::PlaySFX("SFX_OpenUI");
            ui.OpenUI<UIFirstPay>();
            // These strings are data for the event tracker and are not shown to the player, so
            // they don't go through the language table.
            TrackEM::instance().OnEvent(TrackEventEnum::FirstPay, std::string("首充"),
                                        std::string("PayMainUIBtn"),
                                        GameGlobalData::instance().playerData().m_info.m_ID);
        });
}
