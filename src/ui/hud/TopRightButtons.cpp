/*
 * Runs the button cluster in the top-right corner of the HUD: which entries appear, which red dots
 * light up and whether the panel is open or folded. OnCreate subscribes to UI events, applies the
 * server switches and registers the first red dots; OnStart adds the rest, and OnDestroy takes the
 * events and dot keys back. The flag m_is is true while the panel is folded. OpenBtnCallBack flips
 * it, after which SetBreath and the delayed HideEffect read it to choose what is visible. Grids do
 * not follow visibility by themselves, so the code repositions them after changes.
 */
#include "ui/hud/TopRightButtons.h"

#include "ui/hud/TopRightButtonsDetail.h"

using UICommon::UICommonMethod;
using namespace RedDot;
using namespace TopRightDetail;

// Ties each name string to a member pointer. The compiler checks the pointer but not the string,
// so a mistyped name still builds, and renaming a member does not rename its entry. Handlers such
// as LotteryOnClick and DaBaoOnClick are not in the table; Click attaches them by member pointer
// instead.
const Engine::ClassInfo<TopRightButtons> TopRightButtons::s_class =
    Engine::ClassInfo<TopRightButtons>("TopRightButtons")
        .Field("m_back", &TopRightButtons::m_back)
        .Field("m_downBtn", &TopRightButtons::m_downBtn)
        .Field("m_grid", &TopRightButtons::m_grid)
        .Field("m_worldBossBtn", &TopRightButtons::m_worldBossBtn)
        .Field("m_breath", &TopRightButtons::m_breath)
        .Field("m_remindList", &TopRightButtons::m_remindList)
        .Field("m_breathTipTa", &TopRightButtons::m_breathTipTa)
        .Field("m_rewaBtn", &TopRightButtons::m_rewaBtn)
        .Field("m_rewardActivityReminder", &TopRightButtons::m_rewardActivityReminder)
        .Field("m_salebag", &TopRightButtons::m_salebag)
        .Field("m_quanfu", &TopRightButtons::m_quanfu)
        .Field("m_quanfureminder", &TopRightButtons::m_quanfureminder)
        .Field("m_shabake", &TopRightButtons::m_shabake)
        .Field("m_ObjNewShaBaKe", &TopRightButtons::m_ObjNewShaBaKe)
        .Field("m_sbkRed", &TopRightButtons::m_sbkRed)
        .Field("m_prayBtn", &TopRightButtons::m_prayBtn)
        .Field("m_LotteryBtn", &TopRightButtons::m_LotteryBtn)
        .Field("m_ShenLianBtn", &TopRightButtons::m_ShenLianBtn)
        .Field("m_ShenLianRed", &TopRightButtons::m_ShenLianRed)
        .Field("m_SamsaraObj", &TopRightButtons::m_SamsaraObj)
        .Field("m_SamsaraRed", &TopRightButtons::m_SamsaraRed)
        .Field("m_MoHunObj", &TopRightButtons::m_MoHunObj)
        .Field("m_MoHunRed", &TopRightButtons::m_MoHunRed)
        .Field("m_BaEquipRoad", &TopRightButtons::m_BaEquipRoad)
        .Field("m_BaEquipRoadRed", &TopRightButtons::m_BaEquipRoadRed)
        .Field("m_SpecialLotteryObj", &TopRightButtons::m_SpecialLotteryObj)
        .Field("m_eliteTaskBtn", &TopRightButtons::m_eliteTaskBtn)
        .Field("m_eliteTaskBtnReminder", &TopRightButtons::m_eliteTaskBtnReminder)
        .Field("m_activityMallBtn", &TopRightButtons::m_activityMallBtn)
        .Field("m_activityBtnSprite", &TopRightButtons::m_activityBtnSprite)
        .Field("m_activityMallBtnReminder", &TopRightButtons::m_activityMallBtnReminder)
        .Field("m_timeLimitActivityBtn", &TopRightButtons::m_timeLimitActivityBtn)
        .Field("m_timeLimitActivityBtnReminder", &TopRightButtons::m_timeLimitActivityBtnReminder)
        .Field("m_godDragonBtn", &TopRightButtons::m_godDragonBtn)
        .Field("m_godDragonBtnReminder", &TopRightButtons::m_godDragonBtnReminder)
        .Field("m_MergeActivity", &TopRightButtons::m_MergeActivity)
        .Field("m_MergeActivityRed", &TopRightButtons::m_MergeActivityRed)
        .Field("m_worldBossTime", &TopRightButtons::m_worldBossTime)
        .Field("m_worldBossRedDot", &TopRightButtons::m_worldBossRedDot)
        .Field("m_DaBao", &TopRightButtons::m_DaBao)
        .Field("m_UnKnowMoYu", &TopRightButtons::m_UnKnowMoYu)
        .Field("m_vipCardRed", &TopRightButtons::m_vipCardRed)
        .Field("m_dailygoalsReminder", &TopRightButtons::m_dailygoalsReminder)
        .Field("m_allPlayActivityReminder", &TopRightButtons::m_allPlayActivityReminder)
        .Field("fckParticle1", &TopRightButtons::fckParticle1)
        .Field("fckParticle12", &TopRightButtons::fckParticle12)
        .Field("fckParticle13", &TopRightButtons::fckParticle13)
        .Field("fckParticle2", &TopRightButtons::fckParticle2)
        .Field("m_firstPay", &TopRightButtons::m_firstPay)
        .Field("m_firstPayIcon", &TopRightButtons::m_firstPayIcon)
        .Field("m_firstPayReminder", &TopRightButtons::m_firstPayReminder)
        .Field("m_firtpayParticle", &TopRightButtons::m_firtpayParticle)
        .Field("m_DailyPay", &TopRightButtons::m_DailyPay)
        .Field("m_DailyPayreminder", &TopRightButtons::m_DailyPayreminder)
        .Field("m_DailyParticle", &TopRightButtons::m_DailyParticle)
        .Field("m_rechargeBtn", &TopRightButtons::m_rechargeBtn)
        .Field("m_rechargeBtnReminder", &TopRightButtons::m_rechargeBtnReminder)
        .Field("m_rechargeParticle", &TopRightButtons::m_rechargeParticle)
        .Field("m_MagicBing", &TopRightButtons::m_MagicBing)
        .Field("m_MagicBingRed", &TopRightButtons::m_MagicBingRed)
        .Field("m_MagicJia", &TopRightButtons::m_MagicJia)
        .Field("m_MagicJiaRed", &TopRightButtons::m_MagicJiaRed)
        .Field("m_currentActivi", &TopRightButtons::m_currentActivi)
        .Field("m_currentTip", &TopRightButtons::m_currentTip)
        .Field("m_array", &TopRightButtons::m_array)
        .Field("TimeOut", &TopRightButtons::TimeOut)
        .Method("TagBtnClick", &TopRightButtons::TagBtnClick)
        .Method("JLBtnCallBack", &TopRightButtons::JLBtnCallBack)
        .Method("SaleBagBtnCallBack", &TopRightButtons::SaleBagBtnCallBack)
        .Method("QuanFuBtnCallBack", &TopRightButtons::QuanFuBtnCallBack)
        .Method("NewShaBaKeOnClick", &TopRightButtons::NewShaBaKeOnClick)
        .Method("PrayBtnOnClick", &TopRightButtons::PrayBtnOnClick)
        .Method("OnClickShenLian", &TopRightButtons::OnClickShenLian)
        .Method("OnClickSamsara", &TopRightButtons::OnClickSamsara)
        .Method("OnClickMoHun", &TopRightButtons::OnClickMoHun)
        .Method("OnclickBaEquipRoad", &TopRightButtons::OnclickBaEquipRoad)
        .Method("OnClickSpecialLotteryBtn", &TopRightButtons::OnClickSpecialLotteryBtn)
        .Method("OnClickGodDragon", &TopRightButtons::OnClickGodDragon)
        .Method("DownloadPrice", &TopRightButtons::DownloadPrice)
        .Method("WorldBossOnClick", &TopRightButtons::WorldBossOnClick)
        .Method("OnclickVipCard", &TopRightButtons::OnclickVipCard)
        .Method("AllPlayerActivityOnClick", &TopRightButtons::AllPlayerActivityOnClick)
        .Method("ActivityLobbyOnClick", &TopRightButtons::ActivityLobbyOnClick)
        .Method("RewardHallOnClick", &TopRightButtons::RewardHallOnClick)
        .Method("DiscountBtnCallBack", &TopRightButtons::DiscountBtnCallBack)
        .Method("ChangeStrongOnClick", &TopRightButtons::ChangeStrongOnClick)
        .Method("Fight", &TopRightButtons::Fight)
        .Method("FightTower", &TopRightButtons::FightTower)
        .Method("HeroOnClick", &TopRightButtons::HeroOnClick)
        .Method("ButtonOnClick", &TopRightButtons::ButtonOnClick)
        .Method("LimitTimeOnClick", &TopRightButtons::LimitTimeOnClick)
        .Method("SignInOnClick", &TopRightButtons::SignInOnClick)
        .Method("VIPChatBtnCallBack", &TopRightButtons::VIPChatBtnCallBack)
        .Method("SCOnClick", &TopRightButtons::SCOnClick)
        .Method("DailyPayOnClick", &TopRightButtons::DailyPayOnClick)
        .Method("CZBtnCallBack", &TopRightButtons::CZBtnCallBack)
        .Method("OnClickHuanBing", &TopRightButtons::OnClickHuanBing)
        .Method("OnClickHuanJia", &TopRightButtons::OnClickHuanJia)
        .Method("OnePayOnClick", &TopRightButtons::OnePayOnClick);

// Calls a static method of kHotFixClass with this corner as its single argument. The same value is
// also left in the shared sPara1[0], where the next caller overwrites it. The reference is
// borrowed, so it does not keep the corner alive.
void TopRightButtons::CallHotFix(const char* method) {
    const Engine::Module::Value self(Engine::Module::ObjectRef::Borrow(this));
    HotFixManager::sPara1[0] = self;
    const Engine::Module::Value args[1] = {self};
    HotFixManager::CallStaticMethod(kHotFixClass, method, args);
}

void TopRightButtons::Register(std::shared_ptr<ZRedDot> node) {
    // The copy goes into m_nodes first because the next line moves node away. OnDestroy needs
    // these pointers to tell which red-dot keys still belong to this corner.
    m_nodes.push_back(node);
    ZRedDotMgr::instance().InitRedDot(std::move(node), this);
}

void TopRightButtons::Click(const Engine::Ref<Engine::SceneObject>& button,
                            void (TopRightButtons::*method)()) {
    // An empty ref is accepted and simply leaves nothing wired, so callers need not test whether
    // the layout has the button.
    Engine::SceneObject* obj = button.Get();
    if (!obj)
        return;
    Engine::Ref<TopRightButtons> self(this);
    // This assigns onClick and does not add to it, so a second Click on the same object replaces
    // the first handler. The corner is looked up again when the click comes, and nothing runs if
    // it is gone.
    Engine::UI::EventListener::Get(obj)->onClick = [self, method](Engine::SceneObject*) {
        if (TopRightButtons* corner = self.Get())
            (corner->*method)();
    };
}

void TopRightButtons::OnCreate() {
    // Each event added here or in OnStart has a RemoveEvent in OnDestroy with the same key,
    // receiver and method. Keep the two lists in step, or the event system would go on holding a
    // callback into a destroyed corner.
    UIEventManager& ui = UIEM::instance();
    // 1. Events.
    ui.AddEvent(UIEventEnum::ActivityTimingTaskWillOpenLabel, this, &TopRightButtons::StrTime);
    ui.AddEvent(UIEventEnum::TopRightOpen, this, &TopRightButtons::RightOpenHandler);
    ui.AddEvent(UIEventEnum::ArenaTopRightTimeOut, this, &TopRightButtons::ArenaTopRightTimeOut);
    ui.AddEvent(UIEventEnum::FirstPayStateChange, this, &TopRightButtons::FirstPayChange);
    // The receiver here is the CarriageManager singleton, not the corner. The corner only decides
    // how long the subscription lasts, so the removal must name the same singleton.
    ui.AddEvent(UIEventEnum::EscortCarriage, &CarriageManager::instance(),
                &CarriageManager::EscortCarriageOnClick);
    ui.AddEvent(UIEventEnum::EscortCarriageBtnBlack, this, &TopRightButtons::CarriageStateBtn);
    ui.AddEvent(UIEventEnum::CarriageButtonStateChange, this, &TopRightButtons::CarriageBtnChange);
    ui.AddEvent(UIEventEnum::TopRightButtons, this, &TopRightButtons::RePositionbtns);
    ui.AddEvent(UIEventEnum::ShowResultEffect, this, &TopRightButtons::ShowParticle);
    ui.AddEvent(UIEventEnum::ShowChallengeResultPre, this, &TopRightButtons::ShowResultPre);
    ui.AddEvent(UIEventEnum::TriggerNextGuide, this, &TopRightButtons::ForGuideWork);
    ui.AddEvent(UIEventEnum::LotteryRed, this, &TopRightButtons::ShowLotteryReminder);
    ui.AddEvent(UIEventEnum::TopRightButtonHideOrShowHandler, this, &TopRightButtons::RightHideOrShowHandler);
    ui.AddEvent(UIEventEnum::MergeActivity_State, this, &TopRightButtons::OnMergeActivityState);
    ui.AddEvent(UIEventEnum::MergeActivity_Red, this, &TopRightButtons::OnMergeActivityRed);
    ui.AddEvent(UIEventEnum::EliteChallengeTimeChange, this, &TopRightButtons::SetEliteChallengeBtnState);
    ui.AddEvent(UIEventEnum::BaEquipRoadOpen, this, &TopRightButtons::ShowHideBaEquipRed);
    ui.AddEvent(UIEventEnum::SL_UpdateRed, this, &TopRightButtons::ShenLianReminder);

    // 2. The lottery click and the particles.
    Click(m_LotteryBtn, &TopRightButtons::LotteryOnClick);
    for (const auto* p : {&fckParticle1, &fckParticle12, &fckParticle13, &fckParticle2})
        Show(*p, false);

    // 3. The social and settings row.
    m_ObjFriend = ChildOf(sceneObject(), "Settings/Friend");
    m_ObjMail = ChildOf(sceneObject(), "Settings/Mail");
    m_ObjRank = ChildOf(sceneObject(), "Settings/Rank");
    m_ObjSetting = ChildOf(sceneObject(), "Settings/SettingButton");
    // A child that is not found leaves its ref empty, and Click then returns early, so a layout
    // without one of these four buttons still gets the others wired.
    Click(m_ObjFriend, &TopRightButtons::FriendBtn);
    Click(m_ObjMail, &TopRightButtons::MailBtn);
    Click(m_ObjRank, &TopRightButtons::RankBtn);
    Click(m_ObjSetting, &TopRightButtons::SetButton);
    if (!SystemControlManager::IsOpen_PaiHangBang())
        Show(m_ObjRank, false);

    // 4. Download gift and merge activity.
    Click(m_downBtn, &TopRightButtons::DownBtnClick);
    Click(m_MergeActivity, &TopRightButtons::MergeActivityBtnClick);
    // The limit is strict: a RestTime of 10 hides the button and 11 shows it. OnMergeActivityState
    // is subscribed above for changes after creation.
    Show(m_MergeActivity, MergeActivityMgr::instance().RestTime > 10);

    // 5. Notice dot, glow and the reminders found by path.
    if (Engine::UI::Label* tip = m_currentTip.Get())
        if (Engine::Transform* parent = tip->transform()->parent())
            mObjActiviReminder = ChildOf(parent->sceneObject(), "Sprite");
    // The glow starts dark and is only lit by SetBreath, which needs both a folded panel and an
    // active reminder.
    Show(m_breath, false);
    m_salebagBtn_Reminder = ChildOf(m_salebag.Get(), "Sprite");
    SetStr();
    m_prayReminder = ChildOf(m_prayBtn.Get(), "Sprite");
    m_LotteryBtn_Reminder = ChildOf(m_LotteryBtn.Get(), "Red");

    // 6. The panel's scale tween.
    if (Engine::SceneObject* back = m_back.Get()) {
        m_bakcTweenScale = back->GetComponent<Engine::UI::TweenScale>();
        if (Engine::UI::TweenScale* tween = m_bakcTweenScale.Get()) {
            Engine::Ref<TopRightButtons> self(this);
            // A finished tween sets m_tweenState to -1, meaning that no scale change is pending.
            // CheckPlayTweenScale then has nothing to catch up on at the next enable.
            tween->AddOnFinished([self] {
                if (TopRightButtons* corner = self.Get())
                    corner->m_tweenState = -1;
            });
        }
    }

    // 7. Entries behind server switches and open checks.
    if (!SystemControlManager::IsOpen_MeiRiChongZhi())
        Show(m_DailyPay, false);
    // Unlike its neighbours, this button is hidden without asking a switch. Its click handler is
    // already attached, so showing the object is enough to make it usable.
    Show(m_downBtn, false);
    // The switches in this run can only hide. When one is open, the button keeps whatever state
    // the layout gave it.
    if (!SystemControlManager::IsOpen_KaiFuTeHui())
        Show(m_salebag, false);
    if (!SystemControlManager::IsOpen_ShouChong())
        Show(m_firstPay, false);
    if (!SystemControlManager::IsOpen_FuLiDaTing())
        Show(m_rewaBtn, false);
    if (!SystemControlManager::IsOpen_ShaChengZhengBa())
        Show(m_shabake, false);
    if (!SystemControlManager::IsOpen_QiFu())
        Show(m_prayBtn, false);
    // From here on the result is applied both ways, so an open check shows the object even if the
    // layout had it hidden.
    Show(m_ShenLianBtn, UIShenLianMgr::instance().CheckIsShenLianOpen(false));
    Show(m_SamsaraObj, SamsaraMgr::instance().isOpen(false));
    Show(m_MoHunObj, MoHunMgr::instance().isOpen(false));
    // The switch must be on and at least one of the three conditions must hold. With the switch
    // on, 5 merge days, 6 open days and no hunt, the button shows because 6 is below 7; with 7
    // open days it hides.
    Show(m_quanfu, SystemControlManager::IsOpen_QuanFuBiPin() &&
                       (GameHelpers::GetServerMergeDays() < 3 || GameHelpers::GetServerOpenDays() < 7 ||
                        HuntBossMgr::instance().isOpen));
    Show(m_BaEquipRoad, BaEquipRoadMgr::instance().isOpen());

    // 8. Hunt bosses and the breath tip.
    ui.AddEvent(UIEventEnum::HuntBossShow, this, &TopRightButtons::HuntBossShow);
    if (Engine::UI::TweenAlpha* tip = m_breathTipTa.Get()) {
        Engine::Ref<Engine::SceneObject> tipObject(tip->sceneObject());
        // The tip deactivates itself when its fade ends. OpenBtnCallBack therefore has to activate
        // the object again and rewind the tween before each replay.
        tip->AddOnFinished([tipObject] {
            if (Engine::SceneObject* o = tipObject.Get())
                o->set_active(false);
        });
        if (Engine::Transform* label = tip->transform()->Find("Label"))
            UICommonMethod::SetLabel(label->sceneObject(), GameHelpers::Language(4300028));
    }

    // 9. Token mall, time-limited activities, elite challenge and the ba-road dot.
    Click(m_activityMallBtn, &TopRightButtons::DaiBiBtnOnClick);
    Click(m_timeLimitActivityBtn, &TopRightButtons::TimeLimitActivityBtnOnClick);
    Click(m_eliteTaskBtn, &TopRightButtons::EliteTaskBtnOnClick);
    {
        // Both conditions are needed: some challenge is unfinished and the end time lies ahead. An
        // end time equal to the server time already hides the button.
        EliteChallengeManager& elite = EliteChallengeManager::instance();
        // Compared in seconds: the server's end time may be any number.
        Show(m_eliteTaskBtn, !elite.CheckFinishAllChallenge() && elite.m_endTime > GameHelpers::serverTime());
    }
    {
        const ActivityManager& activities = ActivityManager::instance();
        const ActivityDataBase* roads[] = {activities.GetActivity(53), activities.GetActivity(54),
                                           activities.GetActivity(55)};
        // The three pointers are tested first because the predicate below reads them without a
        // check. If one activity is missing, the dot keeps its present state; otherwise a single
        // open one, say 54 with 53 and 55 not open, is enough to light it.
        if (roads[0] && roads[1] && roads[2])
            Show(m_BaEquipRoadRed,
                 std::any_of(std::begin(roads), std::end(roads),
                             [](const ActivityDataBase* a) { return a->state == eActivityStateType::Open; }));
    }
    // Placed after the visibility checks above, so that the grid is laid out with the buttons that
    // are really showing.
    RepositionGridBtns();

    // 10. The token mall's state and the events of the late buttons.
    SetDaiBiBtnState(OperateActivityMgr::instance().DaiBiMallIsOpen());
    // The present state was applied directly just above; this subscription brings the later
    // changes.
    ui.AddEvent(UIEventEnum::DaiBiActivityState, this, &TopRightButtons::SetDaiBiBtnState);
    ui.AddEvent(UIEventEnum::TimeLimitActivityState, this, &TopRightButtons::SetTimeLimitBtnState);
    ui.AddEvent(UIEventEnum::SpecialLotteryState, this, &TopRightButtons::SetSpecialLotteryBtnState);
    ui.AddEvent(UIEventEnum::MagicJiaRed, this, &TopRightButtons::ShowHideMagicJiaRed);
    ui.AddEvent(UIEventEnum::ResetMagicWuBtn, this, &TopRightButtons::ResetMagicWu);

    // 11. Red dots of the creation.
    Engine::Ref<TopRightButtons> self(this);
    // Builds the callback for one red dot. It keeps a pointer to the member, not the object found
    // in it, so the field is read at each call and may be filled after the callback was made. With
    // breath set, the folded panel's glow is worked out again as well.
    auto dot = [self](Engine::Ref<Engine::SceneObject> TopRightButtons::*field, bool breath) {
        return [self, field, breath](bool show) {
            TopRightButtons* corner = self.Get();
            if (!corner)
                return;
            Show(corner->*field, show);
            if (breath)
                corner->SetBreath();
        };
    };
    Register(std::make_shared<ZRedDotEliteChallengeReminder>(
        ZRedDotEnum::EliteChallenge, dot(&TopRightButtons::m_eliteTaskBtnReminder, false)));
    Register(std::make_shared<ZRedDotActivityMall>(ZRedDotEnum::ActivityMall,
                                                   dot(&TopRightButtons::m_activityMallBtnReminder, false)));
    Register(std::make_shared<ZRedDotGodDragon>(ZRedDotEnum::GodDragon,
                                                dot(&TopRightButtons::m_godDragonBtnReminder, false)));
    // This dot goes through its own method instead of the shared helper, so what a change does is
    // decided in VipCardRed.
    Register(std::make_shared<ZRedDotVIPCardReminder>(ZRedDotEnum::VIPCard, [self](bool show) {
        if (TopRightButtons* corner = self.Get())
            corner->VipCardRed(show);
    }));
    Register(std::make_shared<ZRedDotShaBaKe>(ZRedDotEnum::ShaBaKe, dot(&TopRightButtons::m_sbkRed, true)));
    Register(
        std::make_shared<ZRedDotSamsara>(ZRedDotEnum::Samsara, dot(&TopRightButtons::m_SamsaraRed, true)));
    Register(std::make_shared<ZRedDotMoHun>(ZRedDotEnum::MoHunSys, dot(&TopRightButtons::m_MoHunRed, true)));
    // These refreshes must follow the Register calls, which hand the nodes for both keys to the
    // manager.
    ZRedDotMgr::instance().UpdateRedDot(ZRedDotEnum::GodDragon);
    ZRedDotMgr::instance().UpdateRedDot(ZRedDotEnum::ShaBaKe);

    // 12. The hot-update hook.
    CallHotFix("Awake");
    // A second layout pass, because the token mall state and the hook have run since the first one
    // and may have changed which buttons show.
    RepositionGridBtns();
}

void TopRightButtons::OnStart() {
    // 1. Under the top-right anchor.
    UIRootInstrance::instance()->JoinPanel(sceneObject(), eAnchorType::TopRight, true);

    // 2. Reward activities, all-play activities and field bosses.
    Engine::Ref<TopRightButtons> self(this);
    // This node is built empty, so its key and callback are filled in before Register passes it to
    // the manager. Registering first would hand over a node without either.
    auto reward = std::make_shared<ZRedDotRewardActivityReminder>();
    reward->mEdot = ZRedDotEnum::RewardActivityReminder;
    reward->ShowHideDot = [self](bool show) {
        if (TopRightButtons* corner = self.Get())
            corner->rewardActivityReminderShow(show);
    };
    Register(reward);
    Register(std::make_shared<ZRedDotAllPlayActivityReminder>([self](bool show) {
        if (TopRightButtons* corner = self.Get())
            corner->ActivityReminder(show);
    }));
    Register(std::make_shared<ZRedDotWorldBoss>(ZRedDotEnum::WorldBoss, [self](bool show) {
        if (TopRightButtons* corner = self.Get())
            corner->WorldBossRefresh(show);
    }));

    // 3. The recharge slot.
    FirstPayChange();

    // 4. The carriage button.
    m_ObjCarriageBtn = ChildOf(sceneObject(), "Buttons/Carriage");
    // This is the grid of the row that holds the carriage button, separate from m_grid. It stays
    // empty if the row or its component is missing, and both reposition methods test for that.
    if (Engine::SceneObject* row = ChildOf(sceneObject(), "Buttons"))
        m_test = row->GetComponent<Engine::UI::Grid>();
    Click(m_ObjCarriageBtn, &TopRightButtons::CarriageOnClick);
    // The change event was subscribed in OnCreate, but the button is only looked up here. Applying
    // the manager's current state now covers any change that came before the lookup.
    CarriageBtnChange(CarriageManager::instance().m_CarriageState);

    // 5. The new castle war.
    Click(m_ObjNewShaBaKe, &TopRightButtons::NewShaBaKeOnClick);
    // The label is found before the time event is subscribed, so the handler has its target from
    // the first update.
    if (Engine::SceneObject* time = ChildOf(m_ObjNewShaBaKe.Get(), "Time"))
        m_NewShaBaKeLab = time->GetComponent<Engine::UI::Label>();
    UIEM::instance().AddEvent(UIEventEnum::NewShaBakeTime, this, &TopRightButtons::ShowNewShaBaKeTime);
    // Called last in this step, when the label and the listener are both in place, so an update
    // raised from here can reach them.
    NewShaBaKeTime::UpdateTime();

    // 6. The NPC services and the magic gear.
    Click(m_DaBao, &TopRightButtons::DaBaoOnClick);
    // An id of 0 shows the matching button and any other id hides it: weapon_id 0 with armor_id 7
    // shows m_MagicBing and hides m_MagicJia. Without info, both keep their state.
    if (const auto& info = MagicWuMgr::instance().m_curMagicInfo) {
        Show(m_MagicBing, info->weapon_id() == 0);
        Show(m_MagicJia, info->armor_id() == 0);
    }
    Show(m_UnKnowMoYu, ActivityManager::instance().mergeServerTime > 0);
    Click(m_UnKnowMoYu, &TopRightButtons::UnKnowMoYuOnClick);

    // 7. Red dots of the start.
    auto dot = [self](Engine::Ref<Engine::SceneObject> TopRightButtons::*field) {
        // Unlike the helper in OnCreate, this one does not call SetBreath. A dot changed through
        // it affects the glow only when something else calls SetBreath, such as the next toggle of
        // the panel.
        return [self, field](bool show) {
            if (TopRightButtons* corner = self.Get())
                Show(corner->*field, show);
        };
    };
    Register(std::make_shared<ZRedDotVip>(ZRedDotEnum::RechargeVipReward, [self](bool show) {
        if (TopRightButtons* corner = self.Get())
            corner->ShowHideRechargeReminder(show);
    }));
    Register(std::make_shared<ZRedDotDailyPay>(ZRedDotEnum::RechargeDailyPay, [self](bool show) {
        if (TopRightButtons* corner = self.Get())
            corner->DailyReminder(show);
    }));
    Register(std::make_shared<ZRedDotPray>(ZRedDotEnum::PrayReminder, dot(&TopRightButtons::m_prayReminder)));
    Register(std::make_shared<ZRedDotShenLian>(ZRedDotEnum::ShenLian, dot(&TopRightButtons::m_ShenLianRed)));
    // The two reminder objects are looked up before their nodes are registered, so a callback that
    // arrives during registration already finds them.
    m_mailReminder = ChildOf(m_ObjMail.Get(), "Reminder");
    m_friendReminder = ChildOf(m_ObjFriend.Get(), "Reminder");
    Register(std::make_shared<ZRedDotMail>(ZRedDotEnum::MainMail, dot(&TopRightButtons::m_mailReminder)));
    Register(
        std::make_shared<ZRedDotFriend>(ZRedDotEnum::MainFriend, dot(&TopRightButtons::m_friendReminder)));
    Register(std::make_shared<ZRedDotOpenServerActivityReminder>(
        ZRedDotEnum::OpenServerActivityReminder, dot(&TopRightButtons::m_salebagBtn_Reminder)));
    Register(std::make_shared<ZRedDotOpenServerBiPinReminder>(ZRedDotEnum::OpenServerBiPinReminder,
                                                              dot(&TopRightButtons::m_quanfureminder)));
    Register(std::make_shared<ZRedDotTimeLimitActivityReminder>(
        ZRedDotEnum::TimeLimitActivity, dot(&TopRightButtons::m_timeLimitActivityBtnReminder)));

    // 8. The hot-update hook.
    CallHotFix("Start");
    // Both nodes were registered in OnCreate. They are refreshed again here, after the start hook
    // has run.
    ZRedDotMgr::instance().UpdateRedDot(ZRedDotEnum::Samsara);
    ZRedDotMgr::instance().UpdateRedDot(ZRedDotEnum::MoHunSys);
}

// Brings the corner up to date each time it is enabled, since it may have missed changes while
// hidden. The last call settles a fold or unfold that had not finished.
void TopRightButtons::OnEnable() {
    ShowLotteryReminder();
    ServerCompletitionManager::instance().RequestOpenServerData();
    ResetMagicWu();
    ShowHideMagicJiaRed();
    CheckPlayTweenScale();
}

void TopRightButtons::OnDestroy() {
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::TopRightOpen, this, &TopRightButtons::RightOpenHandler);
    ui.RemoveEvent(UIEventEnum::ArenaTopRightTimeOut, this, &TopRightButtons::ArenaTopRightTimeOut);
    ui.RemoveEvent(UIEventEnum::FirstPayStateChange, this, &TopRightButtons::FirstPayChange);
    // Every key it registered, the five that used to stay behind with callbacks into the destroyed
    // corner included; a key some newer owner took over is left to that owner.
    ZRedDotMgr& dots = ZRedDotMgr::instance();
    // A node is not asked for its key; each one is compared with the current holder of every key
    // in kOwnKeys. A key registered by this class but left out of that list would not be removed
    // here, so extend the list along with any new Register call.
    for (const std::shared_ptr<ZRedDot>& node : m_nodes)
        for (ZRedDotEnum key : kOwnKeys)
            if (dots.GetRedDot(key) == node.get())
                dots.RemoveRedDot(key);
    // Cleared only after the loop, which compares addresses and needs the nodes alive for that.
    m_nodes.clear();
    ui.RemoveEvent(UIEventEnum::ActivityTimingTaskWillOpenLabel, this, &TopRightButtons::StrTime);
    ui.RemoveEvent(UIEventEnum::EscortCarriage, &CarriageManager::instance(),
                   &CarriageManager::EscortCarriageOnClick);
    ui.RemoveEvent(UIEventEnum::EscortCarriageBtnBlack, this, &TopRightButtons::CarriageStateBtn);
    ui.RemoveEvent(UIEventEnum::CarriageButtonStateChange, this, &TopRightButtons::CarriageBtnChange);
    ui.RemoveEvent(UIEventEnum::TopRightButtons, this, &TopRightButtons::RePositionbtns);
    ui.RemoveEvent(UIEventEnum::ShowResultEffect, this, &TopRightButtons::ShowParticle);
    ui.RemoveEvent(UIEventEnum::ShowChallengeResultPre, this, &TopRightButtons::ShowResultPre);
    ui.RemoveEvent(UIEventEnum::TriggerNextGuide, this, &TopRightButtons::ForGuideWork);
    ui.RemoveEvent(UIEventEnum::LotteryRed, this, &TopRightButtons::ShowLotteryReminder);
    ui.RemoveEvent(UIEventEnum::TopRightButtonHideOrShowHandler, this,
                   &TopRightButtons::RightHideOrShowHandler);
    ui.RemoveEvent(UIEventEnum::MergeActivity_State, this, &TopRightButtons::OnMergeActivityState);
    ui.RemoveEvent(UIEventEnum::MergeActivity_Red, this, &TopRightButtons::OnMergeActivityRed);
    ui.RemoveEvent(UIEventEnum::EliteChallengeTimeChange, this, &TopRightButtons::SetEliteChallengeBtnState);
    ui.RemoveEvent(UIEventEnum::BaEquipRoadOpen, this, &TopRightButtons::ShowHideBaEquipRed);
    ui.RemoveEvent(UIEventEnum::SL_UpdateRed, this, &TopRightButtons::ShenLianReminder);
    ui.RemoveEvent(UIEventEnum::HuntBossShow, this, &TopRightButtons::HuntBossShow);
    ui.RemoveEvent(UIEventEnum::DaiBiActivityState, this, &TopRightButtons::SetDaiBiBtnState);
    ui.RemoveEvent(UIEventEnum::TimeLimitActivityState, this, &TopRightButtons::SetTimeLimitBtnState);
    ui.RemoveEvent(UIEventEnum::SpecialLotteryState, this, &TopRightButtons::SetSpecialLotteryBtnState);
    ui.RemoveEvent(UIEventEnum::MagicJiaRed, this, &TopRightButtons::ShowHideMagicJiaRed);
    ui.RemoveEvent(UIEventEnum::ResetMagicWuBtn, this, &TopRightButtons::ResetMagicWu);
    ui.RemoveEvent(UIEventEnum::NewShaBakeTime, this, &TopRightButtons::ShowNewShaBaKeTime);
    // The hook runs last, when the corner no longer receives UI events, but the object itself
    // still exists and can be passed as the argument.
    CallHotFix("OnDestroy");
}

void TopRightButtons::HideDownBtn() {
    Show(m_downBtn, false);
}

// --- grid ---

void TopRightButtons::RepositionGridBtns() {
    Engine::UI::Grid* grid = m_grid.Get();
    if (!grid)
        return;
    // The first pass is immediate and does not depend on the corner being active. Only the delayed
    // second pass below is skipped while it is hidden.
    grid->Reposition();
    if (!sceneObject()->activeInHierarchy())
        return;
    Engine::Ref<Engine::UI::Grid> ref(grid);
    // The grid is passed as a parameter and not captured. A coroutine keeps its parameters in its
    // own frame, while the captures of this temporary lambda would be gone after the first
    // suspension. The ref is read again after the wait because the grid may have been destroyed
    // meanwhile.
    StartRoutine([](Engine::Ref<Engine::UI::Grid> g) -> Engine::Routine {
        co_await Engine::Seconds{2.0f};
        if (Engine::UI::Grid* later = g.Get())
            later->Reposition();
    }(ref));
}

void TopRightButtons::RePositionbtns() {
    // m_test is empty until OnStart finds it, so an event raised before that lays out m_grid
    // alone.
    if (Engine::UI::Grid* grid = m_test.Get())
        grid->Reposition();
    // A button of the activity grid that shows or hides by itself (the activity notice, once the
    // server's clock is heard) raises this too: its own grid closes up round it.
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
}

void TopRightButtons::RePositionButtons() {
    // Checks at the end of each frame until the m_test grid is inactive, then repositions it once
    // and stops. A missing grid or a destroyed corner ends the routine as well.
    StartRoutine([](Engine::Ref<TopRightButtons> self) -> Engine::Routine {
        while (true) {
            // Both pointers are fetched anew on each pass, since either object can be destroyed
            // during the wait below.
            TopRightButtons* corner = self.Get();
            if (!corner)
                co_return;
            Engine::UI::Grid* grid = corner->m_test.Get();
            if (!grid || !grid->sceneObject()->activeInHierarchy()) {
                if (grid)
                    grid->Reposition();
                co_return;
            }
            co_await Engine::EndOfFrame{};
        }
    }(Engine::Ref<TopRightButtons>(this)));
}

void TopRightButtons::CalculateTrail(Engine::Vector3 startPos, Engine::Vector3 endPos) {
    // Guards the division below: interPol of 0 would divide by zero, and a negative value has no
    // points to make.
    if (interPol < 1)
        return;
    // Points are spaced evenly in x and alternate between 0.4 and 0.2 in y; the y of both
    // arguments is not used. With x from 0 to 10 and interPol 5 the step is 2, giving (0, 0.4),
    // (2, 0.2), (4, 0.4), (6, 0.2) and (8, 0.4). The end point itself is not added, and earlier
    // entries of trailPos stay.
    const float step = std::fabs(endPos.x - startPos.x) / static_cast<float>(interPol);
    for (int i = 0; i < interPol; ++i)
        trailPos.push_back(
            {startPos.x + step * static_cast<float>(i), 0.4f - 0.2f * static_cast<float>(i % 2), 0});
}

void TopRightButtons::activeReminderShow(bool show) {
    Engine::SceneObject* dot = m_allPlayActivityReminder.Get();
    // An unchanged state returns early, so the reminder list is only scanned again after a real
    // change.
    if (!dot || dot->active() == show)
        return;
    dot->set_active(show);
    SetBreath();
}

// --- collapse ---

void TopRightButtons::After(float seconds, void (TopRightButtons::*method)()) {
    // A delayed call, not a routine: it also lands when the toggle came while the corner was
    // hidden (an arrival under a hidden main view), so the buttons match the panel when it shows.
    Engine::Ref<TopRightButtons> self(this);
    // The method runs later and sees the corner's state at that moment, not the state when it was
    // scheduled. HideEffect relies on this.
    Invoke("TopRightButtons.After", seconds, [self, method] {
        if (TopRightButtons* corner = self.Get())
            (corner->*method)();
    });
}

void TopRightButtons::TweenBack(float scale, float duration) {
    // Scales all three axes alike: 1 is the open panel and 0 the folded one. The tween returned by
    // Begin replaces the stored ref.
    if (Engine::SceneObject* back = m_back.Get())
        m_bakcTweenScale = Engine::UI::TweenScale::Begin(back, duration, {scale, scale, scale});
}

void TopRightButtons::Turn(Engine::SceneObject* sender, float degrees) {
    // Without a sender the toggle's background is found by path, so callers that have no clicked
    // object can pass null. The callers here use 180 degrees for open and 0 for folded.
    Engine::Transform* target = sender ? sender->transform() : transform()->Find("tageBtn/Background");
    if (target)
        target->set_localRotation(Engine::Quaternion::Euler(0, 0, degrees));
}

void TopRightButtons::TagBtnClick() {
    Engine::Transform* toggle = transform()->Find("tageBtn/Background");
    OpenBtnCallBack(toggle ? toggle->sceneObject() : nullptr);
}

// Toggles the panel. On entry m_is tells the state being left: true means folded, so the first
// branch opens it and the second folds it.
void TopRightButtons::OpenBtnCallBack(Engine::SceneObject* sender) {
    // The first sender that is not null is kept for good, so that later toggles raised by events
    // can turn the same object.
    if (!mSender)
        mSender = sender;
    if (m_is) {
        // The contents come back after 0.1 seconds, halfway through the 0.2 second opening. When
        // folding, the wait is the full 0.2 seconds, so they do not vanish before the panel has
        // shrunk.
        After(0.1f, &TopRightButtons::HideEffect);
        TweenBack(1, 0.2f);
        // Records the scale being approached. If the corner is disabled before the tween ends,
        // CheckPlayTweenScale uses this value to finish the move.
        m_tweenState = 1;
        Turn(sender, 180);
        if (Engine::UI::TweenAlpha* tip = m_breathTipTa.Get())
            tip->sceneObject()->set_active(false);
    } else {
        TweenBack(0, 0.2f);
        m_tweenState = 0;
        Turn(sender, 0);
        After(0.2f, &TopRightButtons::HideEffect);
        // The tip runs as a routine and is skipped when the corner is hidden, whereas the fold
        // itself still goes through.
        if (sceneObject()->activeInHierarchy()) {
            StartRoutine([](Engine::Ref<TopRightButtons> self) -> Engine::Routine {
                co_await Engine::Seconds{3.0f};
                TopRightButtons* corner = self.Get();
                // canTip lets the tip play once. With folds at 0 and 2 seconds, the first routine
                // shows it at 3 and clears the flag, and the second finds it cleared at 5 and
                // leaves.
                if (!corner || !corner->canTip)
                    co_return;
                if (Engine::UI::TweenAlpha* tip = corner->m_breathTipTa.Get()) {
                    tip->sceneObject()->set_active(true);
                    tip->ResetToBeginning();
                    tip->PlayForward();
                }
                corner->canTip = false;
            }(Engine::Ref<TopRightButtons>(this)));
        }
    }
    // Flipped only after the branches have used the old value. SetBreath and the delayed
    // HideEffect both expect the new one, so the flip has to come before the call below.
    m_is = !m_is;
    SetBreath();
}

void TopRightButtons::RightOpenHandler() {
    // Opens a folded panel and never folds an open one. It does nothing until some toggle has
    // stored a sender.
    if (m_is && mSender)
        OpenBtnCallBack(mSender.Get());
}

void TopRightButtons::RightHideOrShowHandler(bool bShow) {
    // Toggles only when the wanted state differs from the present one: bShow true on a folded
    // panel opens it, bShow false on an open panel folds it, and the other two cases change
    // nothing. An empty mSender is fine, because Turn then looks the object up by path.
    if ((!m_is && !bShow) || (m_is && bShow))
        OpenBtnCallBack(mSender.Get());
}

void TopRightButtons::ArenaTopRightTimeOut(bool b, bool IsFight) {
    // Forcing m_is first fixes the direction of the toggle whatever the state was: b true opens
    // the panel and b false folds it. Afterwards m_is holds the opposite of b.
    m_is = b;
    OpenBtnCallBack(mSender.Get());
    if (!b && IsFight)
        TimeOutTest(false);
}

void TopRightButtons::ForGuideWork() {
    // An open panel is left alone. A folded one is opened directly, with m_is set to false before
    // HideEffect is scheduled, instead of going through the toggle.
    if (!m_is)
        return;
    m_is = false;
    After(0.1f, &TopRightButtons::HideEffect);
    if (Engine::SceneObject* back = m_back.Get())
        Engine::UI::TweenScale::Begin(back, 0.2f, Engine::Vector3::One());
    // There is no clicked object on this path, so null makes Turn find the toggle's background
    // itself.
    Turn(nullptr, 180);
}

void TopRightButtons::HideEffect() {
    // Reads m_is when it lands, so overlapping toggles agree. Fold at 0 seconds and reopen at
    // 0.05: the calls due at 0.15 and 0.2 both find m_is false and keep the contents visible.
    Show(m_worldBossBtn, !m_is);
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->sceneObject()->set_active(!m_is);
}

void TopRightButtons::SetBreath() {
    Engine::SceneObject* breath = m_breath.Get();
    if (!breath)
        return;
    bool lit = false;
    // Empty refs are skipped. A reminder counts only if its parents are active too, so one below a
    // hidden object does not light the glow. On a fold this scan runs before the delayed
    // HideEffect, while the grid has not yet been switched off by it.
    for (const auto& dot : m_remindList)
        if (Engine::SceneObject* o = dot.Get())
            lit = lit || o->activeInHierarchy();
    // The glow stands in for the dots while the panel is folded; an open panel keeps it off even
    // with reminders active.
    breath->set_active(m_is && lit);
}

void TopRightButtons::CheckPlayTweenScale() {
    // Repeats the pending scale with a duration of 0, so the panel goes to its target without
    // animating again. State 1 leads to full size and 0 to folded; -1, set when a tween finishes,
    // matches neither branch and leaves the scale as it is.
    if (m_tweenState == 1)
        TweenBack(1, 0);
    else if (m_tweenState == 0)
        TweenBack(0, 0);
}
