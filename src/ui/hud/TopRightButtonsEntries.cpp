/*
 * Answers taps on the corner's entries and applies outside state to its buttons. A tap handler
 * first passes its gate, if it has one (a server switch, an unlock or a level), and then opens a
 * window, sends a request or raises an event. Windows take few arguments, so several handlers hand
 * over their choice through static or manager fields, which must be set before the window opens.
 * The setters further down show or hide objects and, where the row changes, lay it out again; many
 * finish with SetBreath. FirstPayChange decides which of the recharge buttons takes the slot.
 */
#include "ui/hud/TopRightButtons.h"

#include "ui/hud/TopRightButtonsDetail.h"

using UICommon::UICommonMethod;
using namespace RedDot;
using namespace TopRightDetail;

// --- entry clicks ---

void TopRightButtons::JLBtnCallBack() {
    // The gate stands before ClearState, so a refused tap leaves the open windows as they were and
    // plays no sound.
    if (!Switch(SystemControlManager::IsOpen_FuLiDaTing()))
        return;
    Windows().ClearState();
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    OpenViaMain<UIRewardActivity>();
}

void TopRightButtons::SaleBagBtnCallBack() {
    Windows().ClearState();
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    // A static field is the way to tell the window where it was opened from. It keeps its last
    // value, so it has to be reset on this path before the window opens.
    UIOpenServerActivity::IsOpenByRewardActivity = false;
    OpenWindow<UIOpenServerActivity>(ePanelShowStyle::CenterScaleBigNomal);
}

void TopRightButtons::QuanFuBtnCallBack() {
    Windows().ClearState();
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    // Sets the flag on UIOpenServerActivity although a different window,
    // UIOpenServerBiPinActivity, is opened next.
    UIOpenServerActivity::IsOpenByRewardActivity = false;
    OpenWindow<UIOpenServerBiPinActivity>(ePanelShowStyle::CenterScaleBigNomal);
}

void TopRightButtons::NewShaBaKeOnClick() {
    if (Switch(SystemControlManager::IsOpen_ShaChengZhengBa()))
        OpenWindow<UINewShaBaKe>();
}

void TopRightButtons::PrayBtnOnClick() {
    if (!Switch(SystemControlManager::IsOpen_QiFu()))
        return;
    Windows().ClearState();
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    UIPrayDataMgr& pray = UIPrayDataMgr::instance();
    // The data is asked for just when none is held, so repeated taps don't repeat the request once
    // it has arrived. The window opens either way and must cope with an empty DicPrayData.
    if (pray.DicPrayData.empty())
        pray.ReqPrayData(PrayType::PrayFun);
    OpenWindow<UIPray>(ePanelShowStyle::CenterScaleBigNomal);
}

void TopRightButtons::LotteryOnClick() {
    Windows().ClearState();
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    OpenWindow<UINewLottery>();
}

void TopRightButtons::OnClickShenLian() {
    OpenWindow<UIShenLianPanel>();
}

void TopRightButtons::OnClickSamsara() {
    Windows().ClearState();
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    OpenWindow<UISamsara>(ePanelShowStyle::CenterScaleBigNomal);
}

void TopRightButtons::OnClickMoHun() {
    Windows().ClearState();
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    OpenWindow<UIMoHun>(ePanelShowStyle::CenterScaleBigNomal);
}

void TopRightButtons::OnclickBaEquipRoad() {
    // Level 80 is the first that passes; at 79 the player gets the message instead of the window.
    if (GameHelpers::playerInfo().m_level > 79)
        OpenWindow<UIbaEquipRoad>(ePanelShowStyle::CenterScaleBigNomal);
    else
        Post(302600408);
}

void TopRightButtons::OnClickSpecialLotteryBtn() {
    OpenWindow<UISpecialLotteryPanel>(ePanelShowStyle::CenterScaleBigNomal);
}

void TopRightButtons::EliteTaskBtnOnClick() {
    OpenWindow<UIEliteChallenge>();
}

void TopRightButtons::DaiBiBtnOnClick() {
    OpenWindow<UIActivityMall>();
}

void TopRightButtons::TimeLimitActivityBtnOnClick() {
    OpenWindow<UITimeLimitActivity>(ePanelShowStyle::CenterScaleBigNomal);
}

void TopRightButtons::OnClickGodDragon() {
    // Tested before CloseAllUI, so that a locked entry doesn't cost the player the windows already
    // open.
    if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::GodDragon, true))
        return;
    Windows().CloseAllUI();
    OpenWindow<UIGodDragon>();
}

void TopRightButtons::MergeActivityBtnClick() {
    if (MergeActivityMgr::instance().IsOpen())
        OpenWindow<UIMergeActivity>();
}

void TopRightButtons::DownBtnClick() {
    // OpenDownload() gives the opener and the second pair of parentheses runs it, so this file
    // needs no include for the window. OpenSettings in SetButton works the same way.
    if (Switch(SystemControlManager::IsOpen_XiaZaiYouLi()))
        AppWindows::OpenDownload()();
}

void TopRightButtons::DownloadPrice() {
    // Opens nothing: the tap is answered with one of two texts, depending on the same switch that
    // gates DownBtnClick.
    Post(SystemControlManager::IsOpen_XiaZaiYouLi() ? 1011429 : kSwitchOff);
}

void TopRightButtons::WorldBossOnClick() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    OpenWindow<UIWorldBoss>(ePanelShowStyle::CenterScaleBigNomal);
}

// Opens an NPC's service window without the player walking to the NPC. The character is stopped
// and other windows are closed first, so neither goes on behind the service window.
void TopRightButtons::OpenNpcService(std::int32_t npcId) {
    StopPlayer();
    Windows().CloseAllUI();
    NpcManager& npcs = NpcManager::instance();
    // The window is opened by name and gets no NPC as an argument. The definition and the type
    // wait in NpcManager for it, so both must be written before OpenUI.
    npcs._noNpcDef = NpcDefManagerInstance::instance().GetDataByID(npcId);
    npcs._noNpcType = kNpcServiceType;
    // The service window belongs to the NPC services; it is opened by its class name.
    Windows().OpenUI("UINpcFunc", ePanelShowStyle::Nomal);
}

void TopRightButtons::DaBaoOnClick() {
    OpenNpcService(kDaBaoNpc);
}

void TopRightButtons::UnKnowMoYuOnClick() {
    OpenNpcService(kMoYuNpc);
}

void TopRightButtons::CarriageOnClick() {
    // The corner decides nothing here; what the tap does is up to the listeners of the event.
    UIEM::instance().OnEvent(UIEventEnum::EscortCarriage);
}

void TopRightButtons::OnclickVipCard() {
    // The panel can be chosen just after the window exists, so the returned pointer is tested and
    // then used. CZBtnCallBack opens the same window on its Prepaid panel.
    if (UIVipPrepaid* vip = OpenWindow<UIVipPrepaid>())
        vip->ShowVIPPanel(VIPShowType::VipCard);
}

void TopRightButtons::AllPlayerActivityOnClick() {
    Windows().ClearState();
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    OpenViaMain<UIAllPlayActivity>();
}

void TopRightButtons::ActivityLobbyOnClick() {
    Windows().ClearState();
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    OpenViaMain<UILobbyActivity>();
}

void TopRightButtons::FriendBtn() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    // The opening is handed over as a callback with the BottomBtns event, so the window appears
    // when a listener runs it, not at the tap itself. The lambda captures nothing and may
    // therefore outlive the corner. It is wrapped explicitly so that the event carries a
    // std::function<void()> and not the closure's own type.
    UIEM::instance().OnEvent(UIEventEnum::BottomBtns, false, std::function<void()>([] {
                                 OpenWindow<UISocial>(ePanelShowStyle::CenterScaleBigNomal);
                             }));
}

void TopRightButtons::MailBtn() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    // m_SocialType is set inside the callback, right before the window opens. Set at the tap, it
    // could be changed by something else before the callback runs.
    UIEM::instance().OnEvent(UIEventEnum::BottomBtns, false, std::function<void()>([] {
                                 MailManager::m_SocialType = static_cast<int>(eSocialType::Mail);
                                 OpenWindow<UISocial>(ePanelShowStyle::CenterScaleBigNomal);
                             }));
}

void TopRightButtons::RankBtn() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    // The sound has already played at this point, so a tap on a locked entry is heard too. Fight
    // and FightTower keep the same order, while HeroOnClick tests the unlock first and stays
    // silent.
    if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Ranking_Fun, true))
        return;
    UIEM::instance().OnEvent(UIEventEnum::BottomBtns, false,
                             std::function<void()>([] { OpenViaMain<UIRankingList>(); }));
}

void TopRightButtons::SetButton() {
    if (!GameHelpers::instance().GetMapTypeCanHandle(true))
        return;
    AppWindows::OpenSettings()(SettingBtnType::BaseSetting);
}

void TopRightButtons::RewardHallOnClick() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    // The request has no fields to fill in. It is sent before the window opens, so the shop items
    // are already on order when UIMall comes up.
    const ProtoNetWorkMessage::c2gs_get_shop_items request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_shop_items);
    OpenWindow<UIMall>();
}

void TopRightButtons::DiscountBtnCallBack() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    // Just sends the request; no window is opened from here.
    ProtoNetWorkMessage::c2gs_discount_shop_op request;
    request.set_type(1);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_discount_shop_op);
}

void TopRightButtons::ChangeStrongOnClick() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    // UIStrong reads its starting position from static fields, so both are set before it opens.
    // They hold for later openings too, until something else writes them.
    UIStrong::m_rowIndex = 1;
    UIStrong::m_startIndex = 2;
    OpenWindow<UIStrong>();
}

void TopRightButtons::Fight() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    if (UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Fight_Fun, true))
        OpenWindow<UIArena>();
}

void TopRightButtons::FightTower() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Tower_Fun, true))
        return;
    Windows().ClearState();
    OpenViaMain<UIEndlessPurgatory>();
}

void TopRightButtons::HeroOnClick() {
    if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Hero_Fun, true))
        return;
    Windows().ClearState();
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    OpenWindow<UIHero>();
}

void TopRightButtons::ButtonOnClick() {
    Post(301900027);
}

void TopRightButtons::LimitTimeOnClick() {
    Windows().ClearState();
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
}

void TopRightButtons::SignInOnClick() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
}

void TopRightButtons::VIPChatBtnCallBack() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
}

// --- recharge ---

void TopRightButtons::FirstPayChange() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    // Picks one of three layouts for the recharge slot: first pay while a tier is pending, daily
    // pay while DailyPayData::MyTurn is set, and the plain recharge button otherwise. Each branch
    // also hides the other two buttons, because any of them may be left over from the last call.
    const FirstPayData* tier = VIPHelper::instance().FirstpayPrizeData();
    bool pending = false;
    if (tier) {
        // The icon follows the tier even if nothing is pending: tier 1 has its own picture, and
        // tiers from 2 up share the other one.
        UICommonMethod::SetSprite(m_firstPayIcon.Get(),
                                  tier->id > 1 ? "Ui_Main_Btn_Cichong" : "Ui_Main_Btn_Shouchong");
        // Pending means that the tier has data and its prize state has moved past Yet.
        // OnClickHuanBing applies the same test in reverse, so the two must change together.
        pending = tier->data && tier->prizeState != FistPayPrizeState_Type::Yet;
    }
    // Read once for both branches below. When the daily switch is closed, the button it governs is
    // not switched on but also not hidden, so it keeps the state it had.
    const bool daily = SystemControlManager::IsOpen_MeiRiChongZhi();
    if (pending) {
        if (SystemControlManager::IsOpen_ShouChong())
            Show(m_firstPay, true);
        Show(m_rechargeBtn, false);
        Show(m_DailyPay, false);
        // The dot needs a prize that can be taken now. The particle needs just a state other than
        // Yet, which this branch already guarantees. A tier with id 2 in state Can thus gets the
        // Cichong picture, the dot and the particle.
        Show(m_firstPayReminder, tier->prizeState == FistPayPrizeState_Type::Can);
        Show(m_firtpayParticle, tier->prizeState != FistPayPrizeState_Type::Yet);
    } else if (DailyPayData::MyTurn) {
        if (daily) {
            Show(m_DailyPay, true);
            Show(m_MagicBingRed, true);
        }
        Show(m_firstPay, false);
        Show(m_rechargeBtn, false);
    } else {
        Show(m_firstPay, false);
        if (daily) {
            Show(m_rechargeBtn, true);
            Show(m_MagicBingRed, true);
        }
        Show(m_DailyPay, false);
    }
    // Raised after the buttons have been switched, so that a layout done in answer to it sees the
    // final set.
    UIEM::instance().OnEvent(UIEventEnum::Ref_Grid, 0);
    SetBreath();
}

void TopRightButtons::ResetMagicWu() {
    const auto& info = MagicWuMgr::instance().m_curMagicInfo;
    // Without the current info there is nothing to decide from, so the buttons keep their state.
    // Both buttons must exist as well; if one is gone, the other isn't updated either.
    if (!m_MagicBing || !m_MagicJia || !info)
        return;
    // An id of 0 shows the button and any other id hides it, separately for weapon and armor. With
    // weapon id 0 and armor id 5, m_MagicBing stays and m_MagicJia goes.
    Show(m_MagicBing, info->weapon_id() == 0);
    Show(m_MagicJia, info->armor_id() == 0);
    RepositionGridBtns();
}

void TopRightButtons::ShowHideMagicJiaRed() {
    Show(m_MagicJiaRed, MagicWuMgr::instance().isShowJia);
}

void TopRightButtons::ShowHideRechargeReminder(bool show) {
    Show(m_rechargeBtnReminder, show);
    Show(m_rechargeParticle, show);
    SetBreath();
}

void TopRightButtons::DailyReminder(bool show) {
    Show(m_DailyPayreminder, show);
    Show(m_DailyParticle, show);
    SetBreath();
}

void TopRightButtons::SCOnClick() {
    if (!Switch(SystemControlManager::IsOpen_ShouChong()))
        return;
    StopPlayer();
    OpenFirstPay();
}

void TopRightButtons::DailyPayOnClick() {
    if (!Switch(SystemControlManager::IsOpen_MeiRiChongZhi()))
        return;
    StopPlayer();
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    // Asks for the daily data before the window opens, so that the request is on its way first.
    // The tracking event at the end adds the current level to the fields that the first-pay event
    // has.
    const ProtoNetWorkMessage::c2gs_daily_recharge_info request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_daily_recharge_info);
    OpenWindow<UIDailyPay>();
    TrackEM::instance().OnEvent(TrackEventEnum::DailyPay, std::string("每日充值"),
                                std::string("PayMainUIBtn"), RoleId(), DailyPayData::CurrentLevel);
}

void TopRightButtons::CZBtnCallBack() {
    Windows().ClearState();
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    if (UIVipPrepaid* vip = OpenWindow<UIVipPrepaid>())
        vip->ShowVIPPanel(VIPShowType::Prepaid);
}

void TopRightButtons::OnClickHuanBing() {
    const FirstPayData* tier = VIPHelper::instance().FirstpayPrizeData();
    // With no pending first-pay tier the tap leads to a panel of the forge. Otherwise it leads to
    // the first-pay window, but just while that switch is open; a closed switch gives no message
    // here, because Switch is not used.
    if (!tier || !tier->data || tier->prizeState == FistPayPrizeState_Type::Yet) {
        if (UIForge* forge = OpenWindow<UIForge>())
            forge->ShowThisPanel(13);
        return;
    }
    if (SystemControlManager::IsOpen_ShouChong())
        OpenFirstPay();
}

void TopRightButtons::OnClickHuanJia() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    OpenWindow<UIMagicJiaActive>(ePanelShowStyle::CenterScaleBigNomal);
}

void TopRightButtons::OnePayOnClick() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    OpenWindow<UIOnePay>();
}

// --- state setters ---

void TopRightButtons::SetEliteChallengeBtnState(bool show) {
    Show(m_eliteTaskBtn, show);
    RepositionGridBtns();
}

void TopRightButtons::SetDaiBiBtnState(bool show) {
    Show(m_activityMallBtn, show);
    RepositionGridBtns();
    if (!show)
        return;
    // The picture comes from the running mall activity. Without one the button is still shown,
    // with the sprite it already had.
    if (const auto* mall = OperateActivityMgr::instance().CurrentDaiBiMallAct())
        UICommonMethod::SetSprite(m_activityBtnSprite.Get(), mall->ui_resource_03());
}

void TopRightButtons::SetTimeLimitBtnState(bool show) {
    Show(m_timeLimitActivityBtn, show);
    RepositionGridBtns();
}

void TopRightButtons::SetSpecialLotteryBtnState(bool show) {
    Show(m_SpecialLotteryObj, show);
    RepositionGridBtns();
}

void TopRightButtons::HuntBossShow() {
    Show(m_quanfu, true);
    RepositionGridBtns();
}

void TopRightButtons::OnMergeActivityState(bool show) {
    Show(m_MergeActivity, show);
    // Lays out the grid directly. RepositionGridBtns, which the neighbouring setters use, also
    // starts a second layout later.
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
    OnMergeActivityRed();
}

void TopRightButtons::OnMergeActivityRed() {
    const MergeActivityMgr& merge = MergeActivityMgr::instance();
    // One dot stands for two reasons, so it goes out just when there is nothing to collect and
    // nothing to buy.
    Show(m_MergeActivityRed, merge.CheckCanPayGet() || merge.CheckCanShopBuy());
}

void TopRightButtons::ShowHideBaEquipRed(bool show) {
    Show(m_BaEquipRoadRed, show);
}

void TopRightButtons::ShenLianReminder(bool show) {
    Show(m_ShenLianRed, show);
}

void TopRightButtons::ShowNewShaBaKeTime(const std::string& text) {
    Engine::UI::Label* label = m_NewShaBaKeLab.Get();
    // The label is written just when the text differs, which spares a rebuild when a timer sends
    // the same string again.
    if (m_ObjNewShaBaKe && label && label->text() != text)
        label->set_text(text);
}

void TopRightButtons::CarriageBtnChange(eCarriageState state) {
    Engine::SceneObject* button = m_ObjCarriageBtn.Get();
    if (button) {
        // Both children are looked up by name and may be missing; Go is tested before each use.
        Engine::SceneObject* background = ChildOf(button, "Background");
        Engine::SceneObject* go = ChildOf(button, "Go");
        switch (state) {
            case eCarriageState::EscortCarriageEnd:
            case eCarriageState::End:
                button->set_active(true);
                UICommonMethod::SetSprite(background, "Ui_Main_Btn_Yunbiao_01");
                if (go)
                    go->set_active(true);
                break;
            case eCarriageState::EscortCarriage:
                button->set_active(true);
                // The sprite is set here first because CarriageStateBtn looks at the manager's
                // state, not at the one passed in. If the manager is not yet at EscortCarriage,
                // that call returns early and this picture stays. Otherwise it chooses between the
                // two pictures by whether the character is on its way to the carriage.
                UICommonMethod::SetSprite(background, "Ui_Main_Btn_Yunbiao_02");
                CarriageStateBtn(!AutoRealize::instance().AutoMoveToCarriageState());
                if (go)
                    go->set_active(false);
                break;
            case eCarriageState::None:
                button->set_active(false);
                break;
        }
    }
    // Raised even when the button is gone and for each state, so listeners hear of the change
    // regardless of what could be drawn.
    UIEM::instance().OnEvent(UIEventEnum::TopRightButtons);
}

void TopRightButtons::CarriageStateBtn(bool black) {
    // Outside an escort the picture belongs to CarriageBtnChange, so a late call must not repaint
    // it.
    if (CarriageManager::instance().m_CarriageState != eCarriageState::EscortCarriage)
        return;
    UICommonMethod::SetSprite(ChildOf(m_ObjCarriageBtn.Get(), "Background"),
                              black ? "Ui_Main_Btn_Yunbiao_01" : "Ui_Main_Btn_Yunbiao_02");
}

void TopRightButtons::ShowLotteryReminder() {
    // Items waiting in the warehouse are enough to light the dot. The bag is searched for the
    // lottery key just when the warehouse list is empty.
    bool lit = !LotteryManager::instance().GetWareHouseItemListRefresh().empty();
    if (!lit)
        lit = !GameHelpers::playerData()
                   .m_items.GetPackageIDItem(GameHelpers::GetConstInt(eConstDefine::LotteryKey))
                   .empty();
    Show(m_LotteryBtn_Reminder, lit);
    // The event's listeners take an activity; none is meant here.
    UIEM::instance().OnEvent(UIEventEnum::ActivityAwardOpen, static_cast<DailyActivityDataBase*>(nullptr));
}

void TopRightButtons::WorldBossRefresh(bool show) {
    Show(m_worldBossRedDot, show);
    UIEventManager& ui = UIEM::instance();
    // The boss reminders elsewhere are told to refresh whether the dot went on or off, since they
    // may have to go out as well.
    ui.OnEvent(UIEventEnum::PersonBossReminder);
    ui.OnEvent(UIEventEnum::VIPCardBossReminder);
    ui.OnEvent(UIEventEnum::OldBossReminder);
    ui.OnEvent(UIEventEnum::TianFuBossReminder);
    ui.OnEvent(UIEventEnum::SYBossReminder);
    SetBreath();
}

void TopRightButtons::VipCardRed(bool show) {
    Show(m_vipCardRed, show);
    // The same state is passed on over the VIP windows' own event channel, so an open window can
    // follow the corner's dot.
    UIVIPBE::instance().OnEvent(VIPBroadcast::VipCardRed, show);
}

void TopRightButtons::rewardActivityReminderShow(bool show) {
    if (!m_rewardActivityReminder)
        return;
    Show(m_rewardActivityReminder, show);
    SetBreath();
}

void TopRightButtons::ActivityReminder(bool show) {
    Engine::SceneObject* dot = m_dailygoalsReminder.Get();
    // Touches the object just on a real change, so repeated calls with the same value cost
    // nothing.
    if (dot && dot->active() != show)
        dot->set_active(show);
}
