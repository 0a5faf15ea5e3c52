/*
 * Runs the bar of buttons at the bottom of the screen and the reminder dots on them. OnStart ties
 * buttons to handlers and red dot conditions to dots, then hides the bar. Showing and hiding go
 * through BottomBtnsCallBack, which sets the root's flag, plays the tweens and leaves the rest to
 * Close; a button that opens a window from there hands the opening over as an action, run when the
 * bar has folded. The reminder lists are static, so they outlast one bar and are cleared by the
 * next one as it is set up.
 */
#include "ui/hud/BottomButton.h"

#include <algorithm>

#include "config/tables/GlobalTunables.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/DebugHelper.h"
#include "core/TimeTaskManager.h"
#include "core/audio/AudioManager.h"
#include "equip/ZRedDotEquipReminders.h"
#include "equip/compose/EquipComposeManager.h"
#include "equip/forge/UIForge.h"
#include "equip/suits/UIEquipHandbook.h"
#include "equip/suits/UIEquipHandbookDataMgr.h"
#include "growth/ZRedDotGrowthReminders.h"
#include "growth/artifact/ArtifactMgr.h"
#include "growth/artifact/UIArtifact.h"
#include "growth/character/UIMainCharacter.h"
#include "growth/hero/UIHero.h"
#include "growth/rings/UISpecialRing.h"
#include "growth/rings/UISpecialRingDataMgr.h"
#include "growth/treasure/UICimelia.h"
#include "growth/warsoul/FightSoulMgr.h"
#include "growth/warsoul/UIFightSoul.h"
#include "growth/wings/UIWing.h"
#include "guild/GuildInfo.h"
#include "guild/ZRedDotGuildReminders.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "items/windows/UIBag.h"
#include "net/MapServer.h"
#include "pay/UIVipPrepaid.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Tween.h"
#include "protocol/block_321xx.pb.h"
#include "shop/UIActionHouse.h"
#include "social/FriendManager.h"
#include "social/UISocial.h"
#include "tasks/ChengJiuManager.h"
#include "tasks/UGuideData.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "ui/widgets/UICommonHint.h"
#include "world/auto/ClickCheck.h"
#include "world/player/PlayerData.h"
#include "world/scene/SceneHelper.h"

// Registers two fields and four methods under fixed names. OnStart hooks none of these four
// methods to a button, so the strings are what a lookup by name depends on; keep them when
// renaming the C++ members.
const Engine::ClassInfo<BottomButton> BottomButton::s_class =
    Engine::ClassInfo<BottomButton>("BottomButton")
        .Field("m_tp", &BottomButton::m_tp)
        .Field("m_Tweens", &BottomButton::m_Tweens)
        .Method("OtherBtnCallBack", &BottomButton::OtherBtnCallBack)
        .Method("ActionShopBtnCallBack", &BottomButton::ActionShopBtnCallBack)
        .Method("OpenMedia", &BottomButton::OpenMedia)
        .Method("OnCloseCallBackHandler", &BottomButton::OnCloseCallBackHandler);

// The dots that count as a reminder for the whole bar, filled at the end of OnStart. An entry may
// be null when its path finds nothing, so readers check each one.
std::vector<Engine::Ref<Engine::SceneObject>> BottomButton::m_ReminderList;
// Dots CheckTips has reported already. Entries are added there and dropped together in OnCreate.
std::vector<Engine::Ref<Engine::SceneObject>> BottomButton::m_doneCheckList;
// The current bar's transform, set in OnCreate, by which CheckTips tells whether the bar is on
// screen.
Engine::Ref<Engine::Transform> BottomButton::trans;
// Result of the last CheckTips that got past its check for an open bar.
bool BottomButton::show = false;

using namespace RedDot;

namespace {

// These paths start at the bar's own transform, where Dot looks them up.
constexpr const char* kRoleDot = "GameObject/RoleButton/Reminder";
constexpr const char* kWingDot = "GameObject/Wing/Reminder";
constexpr const char* kHandbookDot = "GameObject/AchievementBtn/Reminder";
constexpr const char* kSocialDot = "GameObject/SocialButton/Reminder";

// The three conditions that share the role button's dot. The values index the rows of kOthers in
// RoleDot, so a change of order here must be made there too.
enum Role { kSkill = 0, kTianFu = 1, kBaEquip = 2 };

// Asks a condition afresh through a temporary red dot object with no callback. It is not handed to
// ZRedDotMgr, so asking changes nothing on the bar. kBaEquip is answered by the default branch.
bool RoleCondition(int which) {
    switch (which) {
        case kSkill:
            return ZRedDotSkill(ZRedDotEnum::Skill, nullptr).CheckDotState();
        case kTianFu:
            return ZRedDotTianFuReminder(ZRedDotEnum::TianFu, nullptr).CheckDotState();
        default:
            return ZRedDotBaEquip(ZRedDotEnum::NONE, nullptr).CheckDotState();
    }
}

// "id,count;id,count" with empty entries skipped; an entry that is not two numbers is skipped too.
std::vector<std::pair<std::int32_t, std::int32_t>> CostItems(const std::string& text) {
    std::vector<std::pair<std::int32_t, std::int32_t>> items;
    for (const std::string& entry : GameHelpers::NormalDecode(text)) {
        const std::vector<std::int32_t> parts = GameHelpers::NormalDecodeToInt(entry, ',');
        // An entry with more than two numbers still counts, by its first two.
        if (parts.size() >= 2)
            items.emplace_back(parts[0], parts[1]);
    }
    return items;
}

using FloatingText::Post;

}  // namespace

// Subscribes the bar to the hub; each AddEvent here has its RemoveEvent in OnDestroy, and a new
// one needs the same. Clearing the list of reported dots lets CheckTips announce them again for a
// new bar.
void BottomButton::OnCreate() {
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::BottomBtns, this, &BottomButton::BottomBtnsCallBack);
    hub.AddEvent(UIEventEnum::WingReminder, this, &BottomButton::WingReminder);
    hub.AddEvent(UIEventEnum::TriggerNextGuide, this, &BottomButton::ForGuideWork);
    hub.AddEvent(UIEventEnum::OnBottomChengJiuBtn, this, &BottomButton::ChengJiuDotShow);
    hub.AddEvent(UIEventEnum::BaEquipBttomBtnRedFresh, this, &BottomButton::BaEquipRedDot);
    m_doneCheckList.clear();
    trans = transform();
}

// Undoes what OnCreate and OnStart set up outside the bar: hub subscriptions, the pending
// auto-hide task and the red dot registrations. A red dot key added to OnStart belongs in the list
// below as well.
void BottomButton::OnDestroy() {
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::BottomBtns, this, &BottomButton::BottomBtnsCallBack);
    hub.RemoveEvent(UIEventEnum::WingReminder, this, &BottomButton::WingReminder);
    hub.RemoveEvent(UIEventEnum::TriggerNextGuide, this, &BottomButton::ForGuideWork);
    hub.RemoveEvent(UIEventEnum::OnBottomChengJiuBtn, this, &BottomButton::ChengJiuDotShow);
    hub.RemoveEvent(UIEventEnum::BaEquipBttomBtnRedFresh, this, &BottomButton::BaEquipRedDot);
    TimeTaskManager::instance().RemoveTask(m_HideBottomButtonTimeTask);
    m_HideBottomButtonTimeTask.reset();
    ZRedDotMgr& dots = ZRedDotMgr::instance();
    for (ZRedDotEnum key :
         {ZRedDotEnum::Skill, ZRedDotEnum::Guild, ZRedDotEnum::SpecialRingFun, ZRedDotEnum::EquipForge,
          ZRedDotEnum::CimeliaFun, ZRedDotEnum::Achieve, ZRedDotEnum::Hero, ZRedDotEnum::RebirthReminder,
          ZRedDotEnum::Artifact, ZRedDotEnum::FightSoul, ZRedDotEnum::TianFu})
        dots.RemoveRedDot(key);
}

// Finds a child by path, buttons as well as dots (Hook uses it too). Returns null when the path
// leads nowhere, which callers must check.
Engine::SceneObject* BottomButton::Dot(const char* path) const {
    Engine::Transform* found = transform()->Find(path);
    return found ? found->sceneObject() : nullptr;
}

// Switches one dot. With raise set, HPMPReminder goes out even when the dot is missing or already
// had that state. Callers that send their own event, or set the dot in several steps, pass false.
void BottomButton::SetDot(const char* path, bool on, bool raise) {
    if (Engine::SceneObject* dot = Dot(path))
        dot->set_active(on);
    if (raise)
        UIEM::instance().OnEvent(UIEventEnum::HPMPReminder);
}

// Assigns the click handler rather than adding one, so hooking the same button twice keeps the
// later method. A path that finds no button is passed over.
void BottomButton::Hook(const char* path, void (BottomButton::*click)()) {
    if (Engine::SceneObject* button = Dot(path))
        Engine::UI::EventListener::Get(button)->onClick = [this, click](Engine::SceneObject*) {
            (this->*click)();
        };
}

// Sets the role button's dot, which three conditions share. If the reporting one holds, the dot is
// lit at once; if it has lapsed, the other two are asked, so that its going out doesn't hide a
// reminder still due. For example, kTianFu reporting false asks kSkill, then kBaEquip if the dot
// is still off. No event is raised here; the callers send theirs once the dot is settled.
void BottomButton::RoleDot(bool own, int which) {
    if (own) {
        SetDot(kRoleDot, true, false);
        return;
    }
    // The other two conditions, in the order each callback asks them.
    static constexpr int kOthers[3][2] = {{kTianFu, kBaEquip}, {kSkill, kBaEquip}, {kTianFu, kSkill}};
    SetDot(kRoleDot, RoleCondition(kOthers[which][0]), false);
    Engine::SceneObject* dot = Dot(kRoleDot);
    // The dot's own state serves as the first answer, so the second condition is not worked out
    // when the first has lit it.
    if (dot && !dot->active())
        SetDot(kRoleDot, RoleCondition(kOthers[which][1]), false);
}

// Joins the bottom anchor, hooks the buttons, registers the red dots, then hides the bar and sends
// the first requests. The reminder list is built last.
void BottomButton::OnStart() {
    if (UIRootInstrance* root = UIRootInstrance::instance())
        root->JoinPanel(sceneObject(), eAnchorType::Bottom, true);
    Hook("GameObject/RoleButton", &BottomButton::OpenMainCharacter);
    Hook("GameObject/BagButton", &BottomButton::MainPlayerBtnCallBack);
    Hook("GameObject/ForgeButton", &BottomButton::ForgeBtnCallBack);
    Hook("GameObject/ShenQiButton", &BottomButton::ArtifactCallBack);
    Hook("GameObject/LeagueButton", &BottomButton::LeagueBtnCallBack);
    Hook("GameObject/FightSoul", &BottomButton::FightSoulCallBack);
    Hook("GameObject/CompouseBtn", &BottomButton::ComPouse);
    Hook("GameObject/TreasureButton", &BottomButton::TreasureBtnCallBack);
    Hook("GameObject/Wing", &BottomButton::WingBtnCallBack);
    Hook("GameObject/HeroBtn", &BottomButton::OpenHeroCallBack);
    Hook("GameObject/AchievementBtn", &BottomButton::OpenEquipHandbook);
    Hook("GameObject/SpecialRingBtn", &BottomButton::SpecialRingBtnOnClick);
    Hook("GameObject/SocialButton", &BottomButton::SocialBtnCallBack);
    // Listens on the bar's own object, so this drag handler is apart from the clicks hooked on its
    // children.
    if (Engine::SceneObject* self = sceneObject())
        Engine::UI::EventListener::Get(self)->onDrag = [this](Engine::SceneObject* go,
                                                              Engine::Vector2 delta) { OnDrag(go, delta); };

    ZRedDotMgr& dots = ZRedDotMgr::instance();
    // The red dot callbacks are kept beyond this method, so they hold a Ref and test it on each
    // call instead of using a bare pointer to the bar.
    Engine::Ref<BottomButton> self(this);
    // For conditions that do no more than switch one dot: make builds the red dot type, and the
    // callback passes its state to SetDot. Those written out in full below need an extra step.
    auto simple = [&](ZRedDotEnum key, const char* path, auto make) {
        dots.InitRedDot(make(key,
                             [self, path](bool on) {
                                 if (BottomButton* bar = self.Get())
                                     bar->SetDot(path, on);
                             }),
                        this);
    };
    // Goes through OnSkillBookCanUse and so RoleDot, because the role dot is shared; setting it
    // straight from here would put out the reminder of another condition.
    dots.InitRedDot(std::make_shared<ZRedDotSkill>(ZRedDotEnum::Skill,
                                                   [self](bool on) {
                                                       if (BottomButton* bar = self.Get())
                                                           bar->OnSkillBookCanUse(on);
                                                   }),
                    this);
    simple(ZRedDotEnum::Guild, "GameObject/LeagueButton/Reminder",
           [](ZRedDotEnum k, auto f) { return std::make_shared<ZRedDotGuild>(k, f); });
    simple(ZRedDotEnum::SpecialRingFun, "GameObject/SpecialRingBtn/Reminder",
           [](ZRedDotEnum k, auto f) { return std::make_shared<ZRedDotSpecialRing>(k, f); });
    dots.InitRedDot(std::make_shared<ZRedDotRebirthReminder>(
                        ZRedDotEnum::RebirthReminder,
                        [self](bool on) {
                            if (BottomButton* bar = self.Get()) {
                                // Rebirth has a dot of its own on the role button, beside the
                                // shared one. It passes false because ReBirthReminder, with the
                                // state, is the event sent for it.
                                bar->SetDot("GameObject/RoleButton/RebirthReminder", on, false);
                                UIEM::instance().OnEvent(UIEventEnum::ReBirthReminder, on);
                            }
                        }),
                    this);
    dots.InitRedDot(std::make_shared<ZRedDotForge>(
                        ZRedDotEnum::EquipForge,
                        [self](bool on) {
                            // The forge dot also needs its function unlocked. That is asked when
                            // the callback runs with on set, so an unlock that comes later shows
                            // at the next callback, not by itself.
                            if (BottomButton* bar = self.Get())
                                bar->SetDot("GameObject/ForgeButton/Reminder",
                                            on && UnlockFunctionManager::IsUnlockByFunctionType(
                                                      Function_Type::Strong_Fun, false));
                        }),
                    this);
    dots.InitRedDot(
        std::make_shared<ZRedDotCimelia>(
            ZRedDotEnum::CimeliaFun,
            [self](bool on) {
                BottomButton* bar = self.Get();
                if (!bar)
                    return;
                // SetDot passes over a missing dot without a word; this lookup is there to leave a
                // log line when debug errors are on.
                if (!bar->Dot("GameObject/TreasureButton/Reminder") && DebugHelper::m_debugError)
                    DebugHelper::LogError(
                        DebugTypeEnum::UI,
                        "这里可能有bug. 返回角色选择 再进游戏这里会为NULL. 可能是初始化逻辑的bug.");
                bar->SetDot("GameObject/TreasureButton/Reminder", on);
            }),
        this);
    simple(ZRedDotEnum::Hero, "GameObject/HeroBtn/Reminder",
           [](ZRedDotEnum k, auto f) { return std::make_shared<ZRedDotHero>(k, f); });
    simple(ZRedDotEnum::Artifact, "GameObject/ShenQiButton/Reminder",
           [](ZRedDotEnum k, auto f) { return std::make_shared<ZRedDotArtifact>(k, f); });
    simple(ZRedDotEnum::FightSoul, "GameObject/FightSoul/Reminder",
           [](ZRedDotEnum k, auto f) { return std::make_shared<ZRedDotFightSoul>(k, f); });
    dots.InitRedDot(std::make_shared<ZRedDotTianFuReminder>(ZRedDotEnum::TianFu,
                                                            [self](bool on) {
                                                                if (BottomButton* bar = self.Get())
                                                                    bar->OnTianFuCanLvUp(on);
                                                            }),
                    this);

    // Two sources light the handbook dot, and here they are joined for its first state. Later
    // OnBottomChengJiuBtn events set it to the value they carry.
    SetDot(kHandbookDot, ChengJiuManager::instance().isDotShow || UIEquipHandbookDataMgr::instance().IsRed(),
           false);
    // The bar starts folded; BottomBtnsCallBack(true) makes it active again.
    sceneObject()->set_active(false);
    FriendManager::instance().FirstRequestInit();
    GuildInfo::instance().SendMsgGetApplyInfo(0);
    GuildInfo::instance().SendOpenCopyLeagueMsg();
    // The wing dot has no red dot registered above, so its state is worked out here, on the
    // WingReminder event, and after an action in Close.
    WingReminder();
    // The list is static and may still hold the dots of an earlier bar, so it is emptied before it
    // is filled. The rebirth and social dots are not in it and therefore don't count in
    // CheckHpMpReminderShow or CheckTips.
    m_ReminderList.clear();
    for (const char* path :
         {kRoleDot, "GameObject/ForgeButton/Reminder", "GameObject/TreasureButton/Reminder", kWingDot,
          "GameObject/SpecialRingBtn/Reminder", "GameObject/HeroBtn/Reminder", kHandbookDot,
          "GameObject/ShenQiButton/Reminder", "GameObject/FightSoul/Reminder",
          "GameObject/LeagueButton/Reminder"})
        m_ReminderList.emplace_back(Dot(path));
}

// Asks the server for the achievement info each time the bar is enabled again. An enabling before
// OnStart has run sends nothing.
void BottomButton::OnEnable() {
    if (!started())
        return;
    ProtoNetWorkMessage::c2gs_get_achieve_info req;
    MapServer::instance().Send(&req, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_achieve_info);
}

// Reads the root's flag, not the object's active state: while the bar folds, the object is still
// active but this is already false. Without a root the bar counts as not shown.
bool BottomButton::IsShown() const {
    UIRootInstrance* root = UIRootInstrance::instance();
    return root && root->bIsBottomFlag;
}

// Shows or hides the bar and runs action, if given, at the end. The root's flag and OnBottomBtns
// change at once, while Close waits for the alpha tween. Hiding therefore leaves the object active
// until the tween is over; switching it off here would stop the tween from playing.
void BottomButton::BottomBtnsCallBack(bool pShow, Action action) {
    if (Engine::UI::TweenAlpha* tp = m_tp.Get())
        tp->set_enabled(true);
    UIRootInstrance* root = UIRootInstrance::instance();
    if (pShow) {
        if (root) {
            root->bIsBottomFlag = true;
            root->ShieldUIByBottomBtns(false);
        }
        sceneObject()->set_active(true);
        ZRedDotMgr::instance().UpdateRedDot(ZRedDotEnum::Hero);
    } else if (root) {
        root->bIsBottomFlag = false;
        root->ShieldUIByBottomBtns(true);
    }
    UIEM::instance().OnEvent(UIEventEnum::OnBottomBtns, pShow);
    Engine::UI::TweenAlpha* tp = m_tp.Get();
    // Asked after set_active above, so when showing, this branch is taken only if there is no
    // tween or the tween's object is still inactive in the hierarchy.
    if (!tp || !tp->sceneObject()->activeInHierarchy()) {
        // Without a tween that plays (the bar hidden already) the close step comes at once;
        // waiting for it would drop the action. A step still waiting on the tween is stale now:
        // left there, it would run its action (close every window, open its own) when the bar
        // next finishes a tween.
        if (tp)
            tp->SetOnFinished({});
        Close(pShow, action);
        return;
    }
    Engine::Ref<BottomButton> self(this);
    // Captures pShow and action by value, since this method has returned long before the tween
    // ends.
    tp->SetOnFinished([self, pShow, action] {
        if (BottomButton* bar = self.Get())
            bar->Close(pShow, action);
    });
    // The tweens in m_Tweens run alongside for looks; it is the end of m_tp alone that leads to
    // Close.
    if (!pShow) {
        tp->PlayReverse();
        for (const auto& tween : m_Tweens)
            if (Engine::UI::Tweener* t = tween.Get())
                t->PlayReverse();
        return;
    }
    tp->PlayForward();
    // Each showing starts the auto-hide delay anew. While a guide is running the argument is
    // false, which cancels a pending task, so the bar stays for the guide.
    AutoHideBottomButton(!UGuideData::instance().IsGuideIng);
    for (const auto& tween : m_Tweens)
        if (Engine::UI::Tweener* t = tween.Get())
            t->PlayForward();
}

// Last step of showing or hiding. Open windows are closed before action runs, because action
// usually opens one and the reverse order would close it again. The wing dot is then worked out
// afresh.
void BottomButton::Close(bool pShow, const Action& action) {
    if (action) {
        UIManager::instance().CloseAllUI();
        action();
        WingReminder();
    }
    if (!pShow) {
        // The flag is asked again because action has run in between and may have brought the bar
        // back; in that case the object stays active. With no root the object is switched off.
        if (!IsShown())
            sceneObject()->set_active(false);
        AutoHideBottomButton(false);
    }
}

// Tells whether any listed dot is lit. It reads each dot's own active state, so dots count while
// the bar around them is hidden.
bool BottomButton::CheckHpMpReminderShow() {
    return std::any_of(m_ReminderList.begin(), m_ReminderList.end(),
                       [](const auto& dot) { return dot && dot->active(); });
}

// Tells whether a dot has lit up that was not reported before, while the bar is folded. With the
// role and wing dots lit, the first call returns true and the second false; if the hero dot then
// lights, the next returns true. A dot that goes out and lights again stays known until OnCreate
// clears the list.
bool BottomButton::CheckTips() {
    // With the bar open the dots can be seen, so nothing is reported or recorded, and new ones
    // remain to be announced after it folds. The static show keeps its earlier value here.
    if (trans && trans->sceneObject()->activeInHierarchy() && UIRootInstrance::instance() &&
        UIRootInstrance::instance()->bIsBottomFlag)
        return false;
    show = false;
    for (const auto& dot : m_ReminderList) {
        if (!dot || !dot->active())
            continue;
        const bool known = std::any_of(m_doneCheckList.begin(), m_doneCheckList.end(),
                                       [&](const auto& done) { return done.Get() == dot.Get(); });
        if (!known) {
            // The loop goes on after the first find, so all dots new at this moment are recorded
            // together and make one report, not one per call.
            m_doneCheckList.push_back(dot);
            show = true;
        }
    }
    return show;
}

// Restarts the auto-hide delay, or with bAdd false just cancels it. The old task is removed first
// in both cases, so one task at most is pending and an earlier delay can't fold a bar that was
// shown again.
void BottomButton::AutoHideBottomButton(bool bAdd) {
    TimeTaskManager& timers = TimeTaskManager::instance();
    timers.RemoveTask(m_HideBottomButtonTimeTask);
    m_HideBottomButtonTimeTask.reset();
    if (!bAdd)
        return;
    Engine::Ref<BottomButton> self(this);
    m_HideBottomButtonTimeTask = timers.AddTask(
        [self](const std::any&) {
            if (BottomButton* bar = self.Get())
                bar->HideBottomButton();
        },
        6.0f);
}

// Run by the auto-hide task. The handle is dropped first, as its task has fired. When NeedCheck
// says no, the bar stays and no new delay is started here. The hiding goes through the hub, where
// BottomBtnsCallBack is subscribed.
void BottomButton::HideBottomButton() {
    m_HideBottomButtonTimeTask.reset();
    if (ClickCheck::NeedCheck())
        UIEM::instance().OnEvent(UIEventEnum::BottomBtns, false, Action());
}

// Opens the bar for the next guide step; if it is shown already, its tweens and auto-hide delay
// are left alone.
void BottomButton::ForGuideWork() {
    if (!IsShown())
        BottomBtnsCallBack(true, Action());
}

// Lights the wing dot when the next wing level can be paid for in full. No wing (id 0), an unknown
// id or a last level (no next id) leaves it off. With a cost of "101,5;102,3", holding 5 and 2
// fails at the second item; holding 5 and 3 goes on to the bound coins, which must reach
// m_cost_coin. With an empty item list the coins alone decide.
void BottomButton::WingReminder() {
    bool on = false;
    const std::int32_t wing = GameHelpers::playerInfo().m_wings;
    const WingDef* row = wing != 0 ? WingDefManagerInstance::instance().GetDataByID(wing) : nullptr;
    if (row && row->m_next_id != 0) {
        on = true;
        for (const auto& [item, count] : CostItems(row->m_cost_item))
            if (UIHelper::GetItemNumber(item) < count) {
                on = false;
                break;
            }
        if (on)
            on = GameHelpers::playerData().m_bindCoin >= row->m_cost_coin;
    }
    SetDot(kWingDot, on);
}

void BottomButton::ChengJiuDotShow(bool on) {
    SetDot(kHandbookDot, on);
}

// Not one of the dots in m_ReminderList, so a change here can't alter the overall reminder and
// raises no HPMPReminder.
void BottomButton::SocialReminder(bool on) {
    SetDot(kSocialDot, on, false);
}

// RoleDot sets the dot without an event, so HPMPReminder is sent here, after the shared dot has
// its final state.
void BottomButton::OnSkillBookCanUse(bool on) {
    RoleDot(on, kSkill);
    UIEM::instance().OnEvent(UIEventEnum::HPMPReminder);
}

// Sends its own event with this condition's state, which may be false while the role dot stays lit
// for another reason.
void BottomButton::OnTianFuCanLvUp(bool on) {
    RoleDot(on, kTianFu);
    UIEM::instance().OnEvent(UIEventEnum::TianFu_Reminder, on);
}

void BottomButton::BaEquipRedDot(bool on) {
    RoleDot(on, kBaEquip);
    UIEM::instance().OnEvent(UIEventEnum::HPMPReminder);
}

// --- buttons ---

void BottomButton::OpenMainCharacter() {
    // Refused on this map type before anything is changed: the player gets a message and the bar
    // stays open.
    if (SceneHelper::s_currentMapType == Map_Type::FightLand) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::GetLanguageString(800015));
        return;
    }
    AudioPlayHelper::PlaySFX(4001);
    // The window opens in the action, after the bar has folded and Close has shut the other
    // windows. The buttons below that pass an action work the same way.
    BottomBtnsCallBack(false, [] {
        if (UIMainCharacter* window = UIManager::instance().OpenUI<UIMainCharacter>(
                ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal))
            window->ShowAttribute();
    });
}

// Hooked to BagButton in OnStart: what it opens is the bag.
void BottomButton::MainPlayerBtnCallBack() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    BottomBtnsCallBack(
        false, [] { UIManager::instance().OpenUI<UIBag>(ePanelShowStyle::Nomal, EUICameraType::Normal); });
}

void BottomButton::ForgeBtnCallBack() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    // The sound has played by now, so a locked button is still heard; returning here leaves the
    // bar open.
    if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Strong_Fun, true))
        return;
    BottomBtnsCallBack(false, [] {
        UIManager::instance().OpenUI<UIForge>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
    });
}

void BottomButton::OtherBtnCallBack() {
    Post(301900027);
}

void BottomButton::OnCloseCallBackHandler() {
    AudioPlayHelper::PlaySFX(4001);
    UIEM::instance().OnEvent(UIEventEnum::BottomBtns, false, Action());
}

// Neither the object nor the distance is looked at: any drag on the bar folds it, with no action
// to follow.
void BottomButton::OnDrag(Engine::SceneObject*, Engine::Vector2) {
    BottomBtnsCallBack(false, Action());
}

void BottomButton::ArtifactCallBack() {
    if (!ArtifactMgr::instance().IsOpen) {
        Post(8808007);
        return;
    }
    // Opened directly, not as an action of the bar, so the bar stays as it is and Close doesn't
    // shut the other windows.
    UIManager::instance().OpenUI<UIArtifact>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void BottomButton::LeagueBtnCallBack() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    if (!GuildInfo::instance().GetIsUnLock(true))
        return;
    // The action opens no window itself; it asks for the guild info once the bar has folded.
    BottomBtnsCallBack(false, [] { GuildInfo::instance().SendMsgToGetGuildInfo(true, ""); });
}

void BottomButton::FightSoulCallBack() {
    if (!FightSoulMgr::instance().isOpen) {
        Post(4040001);
        return;
    }
    UIManager::instance().OpenUI<UIFightSoul>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void BottomButton::ComPouse() {
    EquipComposeManager::instance().RequestEquipComposeData();
}

void BottomButton::TreasureBtnCallBack() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::BloodJade_Fun, true))
        return;
    BottomBtnsCallBack(false, [] {
        UIManager::instance().OpenUI<UICimelia>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
    });
}

void BottomButton::WingBtnCallBack() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Wing_Fun, true))
        return;
    BottomBtnsCallBack(false, [] {
        UIManager::instance().OpenUI<UIWing>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
    });
}

// Unlike the forge or wing button, this one checks the lock before the sound, and opens its window
// without folding the bar.
void BottomButton::OpenHeroCallBack() {
    if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Hero_Fun, true))
        return;
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    if (UIHero* hero = UIManager::instance().OpenUI<UIHero>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        hero->SetCommand("3");
    UIEM::instance().OnEvent(UIEventEnum::OpenHeroPanel);
}

void BottomButton::SocialBtnCallBack() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    BottomBtnsCallBack(false, [] {
        UIManager::instance().OpenUI<UISocial>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
    });
}

void BottomButton::OpenEquipHandbook() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    BottomBtnsCallBack(false, [] {
        UIManager::instance().OpenUI<UIEquipHandbook>(ePanelShowStyle::CenterScaleBigNomal,
                                                      EUICameraType::Normal);
    });
}

void BottomButton::SpecialRingBtnOnClick() {
    if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Specialring_Fun, true))
        return;
    UIManager::instance().ClearState();
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    UISpecialRingDataMgr& rings = UISpecialRingDataMgr::instance();
    // The data is requested when none is held yet; the window is opened either way, without
    // waiting for an answer.
    if (rings.SpecialRingInfoDic.empty())
        rings.ReqSRActivateData();
    UIManager::instance().OpenUI<UISpecialRing>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
}

// Opens the auction house if the player meets the VIP level or the character level of the rule,
// otherwise offers the recharge window. With a rule of 3 and 60, a VIP 0 player gets in at level
// 60 and sees the hint at level 59.
void BottomButton::ActionShopBtnCallBack() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    try {
        const GlobalVariableDef* globals = GlobalVariableDefManagerInstance::instance().GetDataByID(1);
        const std::vector<std::int32_t> rule =
            globals ? GameHelpers::NormalDecodeToInt(globals->m_auctionHouseOpen)
                    : std::vector<std::int32_t>();
        // A missing row or number counts as 0, a bar that no level of 0 or more falls below, so
        // the shop then opens for everyone.
        const std::int32_t vip = rule.size() > 0 ? rule[0] : 0;
        const std::int32_t level = rule.size() > 1 ? rule[1] : 0;
        const GamePlayerInfo& info = GameHelpers::playerInfo();
        if (info.m_vipLevel < vip && info.m_level < level) {
            UIManager& ui = UIManager::instance();
            UICommonHint* hint = ui.OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
            if (!hint)
                return;
            hint->SetHint(
                static_cast<HintType>(40),
                Format(GameHelpers::Language(900122), vip, level) + GameHelpers::Language(304702001),
                GameHelpers::Language(304701001),
                [] {
                    UIManager& windows = UIManager::instance();
                    // Closing comes before opening: after the VIP window is open, CloseAllUI would
                    // take it down with the rest.
                    windows.CloseAllUI();
                    windows.CloseUI<UICommonHint>();
                    windows.ClearState();
                    if (UIVipPrepaid* vipWindow =
                            windows.Open<UIVipPrepaid>(false, false, ePanelShowStyle::Nomal))
                        vipWindow->ShowVIPPanel(VIPShowType::Prepaid);
                },
                GameHelpers::Language(70002), [] { UIManager::instance().CloseUI<UICommonHint>(); });
            return;
        }
        BottomBtnsCallBack(false, [] {
            UIManager::instance().OpenUI<UIActionHouse>(ePanelShowStyle::CenterScaleBigNomal,
                                                        EUICameraType::Normal);
        });
    } catch (const std::exception& e) {
        // An exception ends the click here, with a log line if debug errors are on, and goes no
        // further into the event code.
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::UI, e.what());
    }
}

void BottomButton::OpenMedia() {
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    if (!UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Medal_Fun, true))
        return;
    // The forge holds no medal page: the button opens the handbook on its 勋章 tab, the medal page
    // a player has, also when the handbook's layout is still loading.
    BottomBtnsCallBack(false, [] {
        if (UIEquipHandbook* handbook = UIManager::instance().OpenUI<UIEquipHandbook>(
                ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal))
            handbook->SetCommand("2");
    });
}
