/*
 * Runs the on-hook window: the player picks a level, starts, watches time and estimated earnings
 * grow, and collects them. The level, the elapsed time and the current buff live in
 * UIOnhookRewardDataMgr, while the window keeps widgets, reward lists and two repeating tasks, one
 * for on-hook time and one for the buff's countdown. SetData is the central redraw, reached from
 * OnEnable, from events and from the time task. OnCreate has to find the widgets before anything
 * else runs, and OnEnable has to choose curDef before the reward lists are built. Starting,
 * collecting and moving to the safe map are requests sent to the map server.
 */
#include "world/auto/ui/UIOnhookReward.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/TableHelper.h"
#include "config/eConstDefine.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/Items.h"
#include "config/tables/PaymentShops.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/audio/AudioManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/Vector3SCChange.h"
#include "helpers/WidgetSet.h"
#include "items/model/Item.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "protocol/GameCode.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_321xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "ui/widgets/UIRuleTips.h"
#include "world/auto/AutoHooks.h"
#include "world/auto/AutoRealize.h"
#include "world/auto/UIOnhookRewardDataMgr.h"
#include "world/auto/ui/ExpBookNode.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"

const Engine::ClassInfo<UIOnhookReward> UIOnhookReward::s_class =
    Engine::ClassInfo<UIOnhookReward>("UIOnhookReward");
const Engine::ClassInfo<UIOnhookRewardWindow> UIOnhookRewardWindow::s_class =
    Engine::ClassInfo<UIOnhookRewardWindow>("UIOnhookRewardWindow");

void UIOnhookReward::OnStart() {
    LoadLayout(Name, ResName);
}

namespace {

constexpr std::int32_t kExpBuffType = 30;
constexpr std::int32_t kBookType = 4;
constexpr std::int32_t kBookDetail = 7;
constexpr std::int32_t kBookUse = 1;
constexpr HintType kTwoButtons = HintType::Both | HintType::Text;
// Skills that never earn proficiency on hook.
constexpr std::int32_t kNoProficiency[] = {100101, 120001, 110000, 120000, 130000};
// What a skill's cell reads where it earns nothing: at its top level, or its proficiency full
// until it is levelled up.
constexpr std::int32_t kSkillMaxed = 1094551;
constexpr std::int32_t kProficiencyFull = 1094552;

// A path the layout does not have gives an empty Ref, as does an object without the component.
// That is why the code using these fields tests Get() before it touches a widget.
template <class T>
Engine::Ref<T> Find(Engine::Transform* root, const char* path) {
    Engine::Transform* t = root->Find(path);
    return Engine::Ref<T>(t ? t->sceneObject()->GetComponent<T>() : nullptr);
}

Engine::Ref<Engine::SceneObject> FindObject(Engine::Transform* root, const char* path) {
    Engine::Transform* t = root->Find(path);
    return Engine::Ref<Engine::SceneObject>(t ? t->sceneObject() : nullptr);
}

using WidgetSet::SetText;

// A row's line with nothing to say (no skill reward, not the level on hook now) is not shown.
void SetChildText(Engine::SceneObject* row, const char* path, const std::string& text) {
    if (Engine::Transform* t = row->transform()->Find(path))
        if (auto* l = t->sceneObject()->GetComponent<Engine::UI::Label>()) {
            l->set_text(text);
            // The child that holds the label is switched, not the row. A later text that is not
            // empty switches it on again, so reused rows need no reset.
            t->sceneObject()->set_active(!text.empty());
        }
}

// The row texts, the default choice in SetNeedIndex and the check before a start request all
// compare this value with m_condition, so they agree on which levels are open.
std::int32_t FightPower() {
    return GameHelpers::playerInfo().m_fightIngcapacity;
}

UIOnhookRewardDataMgr& Data() {
    return UIOnhookRewardDataMgr::instance();
}

using HintWindow::CloseHint;

// "[C8B68C]caption" with the value in green.
std::string RewardText(int captionId, std::int32_t value) {
    // Formatting takes two passes: the first puts the colour in front of the caption, the second
    // fills the placeholder inside the caption itself. A caption of "Exp {0}" with the value 50
    // becomes "[C8B68C]Exp [49CA42]50[-]".
    const std::string caption = Format("[C8B68C]{0}", GameHelpers::Language(captionId));
    return Format(caption, Format("[49CA42]{0}[-]", value));
}

}  // namespace

// Ties a button to a member function. The handler is assigned, not added, so binding a button
// again replaces its earlier action. A button missing from the layout is skipped.
void UIOnhookRewardWindow::Bind(const Engine::Ref<Engine::SceneObject>& button,
                                void (UIOnhookRewardWindow::*method)()) {
    Engine::SceneObject* o = button.Get();
    if (!o)
        return;
    // The click handler belongs to the button's listener, not to the window, so it holds a Ref and
    // tests it when the click comes.
    Engine::UI::EventListener::Get(o)->onClick = [self = Engine::Ref<UIOnhookRewardWindow>(this),
                                                  method](Engine::SceneObject*) {
        if (UIOnhookRewardWindow* w = self.Get())
            (w->*method)();
    };
}

// Fills the widget fields first, because the Bind calls below read them. Events are hooked here
// and not in OnEnable, so the window hears them while it is disabled too; a handler must not
// assume the window is on screen.
void UIOnhookRewardWindow::OnCreate() {
    Engine::Transform* root = transform();
    m_RuleBtn = FindObject(root, "RuleBtn");
    m_CloseBtn = FindObject(root, "PanelFrame/BtnClose");
    m_TitleLabel = Find<Engine::UI::Label>(root, "PanelFrame/title");
    m_Button = FindObject(root, "Button");
    m_Label = Find<Engine::UI::Label>(root, "Button/Label");
    m_TipsVIP = Find<Engine::UI::Label>(root, "AdditionInfos/TipsVIP");
    m_Tips = Find<Engine::UI::Label>(root, "AdditionInfos/Tips");
    m_OnhookInfoScrollView = Find<Engine::UI::ScrollView>(root, "OnhookInfos/OnhookInfoScrollView");
    m_OnhookInfoGrid = Find<Engine::UI::Grid>(root, "OnhookInfos/OnhookInfoScrollView/OnhookInfoGrid");
    m_OnhookLvInfo = FindObject(root, "OnhookInfos/OnhookLvInfo");
    m_ListOnhookLvInfos.reserve(5);
    m_EarningsItem = FindObject(root, "AdditionInfos/EarningsItem");
    m_ListEarningsItem.reserve(10);
    m_EarningsGrid = Find<Engine::UI::Grid>(root, "AdditionInfos/EarningsGrid");
    m_ManyTimesLabel = Find<Engine::UI::Label>(root, "AdditionInfos/EXpEarnings/ManyTimesLabel");
    m_UseLabel = Find<Engine::UI::Label>(root, "AdditionInfos/EXpEarnings/UseLabel");
    m_ExpButton = FindObject(root, "AdditionInfos/EXpEarnings/ExpButton");
    // The item cell's type is known to the hook alone, so it is kept as a plain Component and
    // handed back to ShowInItemCell when its item changes.
    m_ExpItem = Engine::Ref<Engine::Component>(
        AutoHooks::FindItemCell()(FindObject(root, "AdditionInfos/EXpEarnings/ExpItem").Get()));
    m_UIExpBookList = FindObject(root, "UIExpBookList");
    m_tishi = FindObject(root, "UIExpBookList/tishi");
    m_view = Find<Engine::UI::ScrollView>(root, "UIExpBookList/List");
    m_ItemNode = Find<ExpBookNode>(root, "UIExpBookList/ItemNode");
    m_Grid = Find<Engine::UI::Grid>(root, "UIExpBookList/List/Grid");
    m_createNode.reserve(16);
    m_BackBtn = FindObject(root, "UIExpBookList/BackBtn");
    skillList.reserve(10);
    otherRewards.reserve(10);

    Bind(m_RuleBtn, &UIOnhookRewardWindow::RuleOnclick);
    Bind(m_CloseBtn, &UIOnhookRewardWindow::CloseBtnOnclick);
    Bind(m_Button, &UIOnhookRewardWindow::ButtonOnClick);
    Bind(m_ExpButton, &UIOnhookRewardWindow::GetUseExpBook);
    Bind(m_BackBtn, &UIOnhookRewardWindow::BackBtnOnClick);
    SetText(m_TitleLabel, GameHelpers::Language(304600001));
    SetText(m_Tips, Format(GameHelpers::Language(304602011),
                           GameHelpers::GetConstInt(eConstDefine::OnhookLimitTime)));
    // In the same unit as OnhookTime, which grows by one per tick. It is kept as a float for the
    // comparison in SetData and the fmod in DelayReq.
    intensifyInterval = static_cast<float>(GameHelpers::GetConstInt(eConstDefine::OnhookEarningsRate));

    // Each pair of event and method added here is removed again in OnDestroy. A new handler has to
    // be entered in both places, or the hub would keep calling a destroyed window.
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::OnhookLvItemChoose, this, &UIOnhookRewardWindow::OnhookLvItemChoose);
    hub.AddEvent(UIEventEnum::OnhookExpBookUse, this, &UIOnhookRewardWindow::RefUseExpBook);
    hub.AddEvent(UIEventEnum::OnhookRef, this, &UIOnhookRewardWindow::SetData);
    hub.AddEvent(UIEventEnum::OnhookEXPBookItemList, this, &UIOnhookRewardWindow::Refresh);
    hub.AddEvent(UIEventEnum::OnhookExpBookItemListRef, this, &UIOnhookRewardWindow::RefItemBook);
    hub.AddEvent(UIEventEnum::OnhookBuffRef, this, &UIOnhookRewardWindow::StartBuff);
    hub.AddEvent(UIEventEnum::Refresh_Buff, this, &UIOnhookRewardWindow::RefreshBuff);
}

void UIOnhookRewardWindow::OnDestroy() {
    // At shutdown the managers may go before the window does, so each one is asked for before it
    // is used.
    if (UIEM::HasInstance()) {
        UIEventManager& hub = UIEM::instance();
        hub.RemoveEvent(UIEventEnum::OnhookLvItemChoose, this, &UIOnhookRewardWindow::OnhookLvItemChoose);
        hub.RemoveEvent(UIEventEnum::OnhookExpBookUse, this, &UIOnhookRewardWindow::RefUseExpBook);
        hub.RemoveEvent(UIEventEnum::OnhookRef, this, &UIOnhookRewardWindow::SetData);
        hub.RemoveEvent(UIEventEnum::OnhookEXPBookItemList, this, &UIOnhookRewardWindow::Refresh);
        hub.RemoveEvent(UIEventEnum::OnhookExpBookItemListRef, this, &UIOnhookRewardWindow::RefItemBook);
        hub.RemoveEvent(UIEventEnum::OnhookBuffRef, this, &UIOnhookRewardWindow::StartBuff);
        hub.RemoveEvent(UIEventEnum::Refresh_Buff, this, &UIOnhookRewardWindow::RefreshBuff);
    }
    if (TimeTaskManager::HasInstance()) {
        TimeTaskManager::instance().RemoveTask(m_TaskDelayReq);
        TimeTaskManager::instance().RemoveTask(m_TaskBufTime);
    }
    m_TaskDelayReq.reset();
    m_TaskBufTime.reset();
}

// The order matters: curDef is set before SetOtherRewardsList reads it, and SetData comes last
// because it draws from VipTimes, curDef and both lists.
void UIOnhookRewardWindow::OnEnable() {
    VipTimes = UIOnhookRewardDataMgr::VipFactor();
    SetText(m_TipsVIP, Format(GameHelpers::Language(304602005), GameHelpers::VIPLevel(), VipTimes));
    curDef = OfflineExpDefManagerInstance::instance().GetDataByID(Data().OnhookLevel());
    // Reaches StartBuff through the hub, which looks up the buff and starts its countdown.
    UIEM::instance().OnEvent(UIEventEnum::OnhookBuffRef);
    SetLeftOnhookLvItemList();
    SetSkillList();
    SetOtherRewardsList();
    StartOnhook();
    SetData();
}

// Levels.

void UIOnhookRewardWindow::SetLeftOnhookLvItemList() {
    // Rebuilds the level rows and then selects one. While not on hook, the selection made through
    // OnhookLvItemChoose also stores that row's level as the one the next start request will use.
    const std::vector<const OfflineExpDef*>& levels = Data().OnhookExpdef();
    Engine::UI::Grid* grid = m_OnhookInfoGrid.Get();
    GameHelpers::Constitute(m_ListOnhookLvInfos, static_cast<int>(levels.size()), m_OnhookLvInfo.Get(),
                            grid ? grid->transform() : nullptr, true);
    const std::int32_t power = FightPower();
    std::int32_t current = -1;
    for (std::size_t i = 0; i < levels.size() && i < m_ListOnhookLvInfos.size(); ++i) {
        Engine::SceneObject* row = m_ListOnhookLvInfos[i].Get();
        const OfflineExpDef* level = levels[i];
        if (!row || !level)
            continue;
        // Having exactly the required power is enough: a condition of 500 is met at 500 and not at
        // 499.
        const bool met = power >= level->m_condition;
        SetChildText(row, "name", level->m_name);
        SetChildText(row, "RewardsTipsLabel_1",
                     level->m_expreward >= 1 ? RewardText(304602009, level->m_expreward) : std::string());
        SetChildText(row, "RewardsTipsLabel_2",
                     level->m_skillreward > 0 ? RewardText(304602010, level->m_skillreward) : std::string());
        SetChildText(row, "condition",
                     Format(GameHelpers::Language(met ? 1013251 : 1013250), level->m_condition));
        // At most one row is expected to pass this, since it compares the row's id with the one
        // running level. Its index becomes the selection below.
        const bool onThis = met && Data().IsOnhook() && level->m_id == Data().OnhookLevel();
        SetChildText(row, "TipsLabel", onThis ? GameHelpers::Language(304602007) : std::string());
        if (onThis)
            current = static_cast<std::int32_t>(i);
        const std::int32_t index = static_cast<std::int32_t>(i);
        // The handler captures the index alone and sends an event, so it holds no pointer to the
        // window or to the level. OnhookLvItemChoose checks the index again when the event
        // arrives.
        Engine::UI::EventListener::Get(row)->onClick = [index](Engine::SceneObject* o) {
            UIEM::instance().OnEvent(UIEventEnum::OnhookLvItemChoose, o, index);
        };
    }
    // The running level wins over the strongest one the player could take. The index also sets the
    // scroll position below: index 2 of 5 rows gives 2 / 4 = 0.5, and the last row gives 1.
    const std::int32_t select = current >= 0 ? current : SetNeedIndex();
    OnhookLvItemChoose(nullptr, select);
    if (grid)
        grid->Reposition();
    // A single row has nowhere to scroll.
    if (Engine::UI::ScrollView* view = m_OnhookInfoScrollView.Get())
        view->SetDragAmount(
            0, levels.size() > 1 ? static_cast<float>(select) / static_cast<float>(levels.size() - 1) : 0.0f,
            false);
}

// Gives the index of the level with the highest condition the player's power meets, whatever the
// order of the list. With power 500 and conditions 100, 800 and 300 it gives 2. On equal
// conditions the earlier row stays, and index 0 is returned when no level is met, even for an
// empty list, so callers must check the range.
std::int32_t UIOnhookRewardWindow::SetNeedIndex() const {
    const std::vector<const OfflineExpDef*>& levels = Data().OnhookExpdef();
    const std::int32_t power = FightPower();
    std::int32_t best = -1;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const OfflineExpDef* level = levels[i];
        if (!level || level->m_condition > power)
            continue;
        if (best < 0 || level->m_condition > levels[static_cast<std::size_t>(best)]->m_condition)
            best = static_cast<std::int32_t>(i);
    }
    return best < 0 ? 0 : best;
}

// Serves both the row clicks, through the event, and the list rebuild, which passes a null object.
// An index out of range or an empty entry changes nothing.
void UIOnhookRewardWindow::OnhookLvItemChoose(Engine::SceneObject* obj, std::int32_t iIndex) {
    (void)obj;
    const std::vector<const OfflineExpDef*>& levels = Data().OnhookExpdef();
    if (iIndex < 0 || static_cast<std::size_t>(iIndex) >= levels.size() ||
        !levels[static_cast<std::size_t>(iIndex)])
        return;
    const OfflineExpDef* level = levels[static_cast<std::size_t>(iIndex)];
    // The level is fixed while on hook: the running row may be marked again, but a click on
    // another row changes neither the mark nor the stored level.
    if (Data().IsOnhook()) {
        if (level->m_id == Data().OnhookLevel())
            SetOnhookLvitemState(iIndex);
        return;
    }
    SetOnhookLvitemState(iIndex);
    // The stored level and curDef change together, because the start request sends the first and
    // checks the power against the second.
    Data().set_OnhookLevel(level->m_id);
    curDef = level;
}

// Clears the mark on each row before setting the new one, so two rows are never left marked. It
// relies on the grid's child i being the row of level i. An index out of range leaves no row
// marked.
void UIOnhookRewardWindow::SetOnhookLvitemState(std::int32_t iIndex) {
    Engine::UI::Grid* grid = m_OnhookInfoGrid.Get();
    if (!grid)
        return;
    Engine::Transform* t = grid->transform();
    const int count = static_cast<int>(t->childCount());
    for (int i = count - 1; i >= 0; --i)
        if (Engine::Transform* select = t->GetChild(i)->Find("Select"))
            select->sceneObject()->set_active(false);
    if (iIndex >= 0 && iIndex < count)
        if (Engine::Transform* select = t->GetChild(iIndex)->Find("Select"))
            select->sceneObject()->set_active(true);
}

// Rewards.

void UIOnhookRewardWindow::SetSkillList() {
    // Keeps the learned active skills that have table data, leaving out the ids in kNoProficiency.
    // The test of m_info matters beyond this loop, since SetData reads through that pointer
    // unchecked.
    skillList.clear();
    if (!MainCharacterSkills::HasInstance())
        return;
    for (const auto& [key, skill] : MainCharacterSkills::instance().Myskills) {
        if (skill.IsPassivitySkill() || !skill.IsLearn() || !skill.m_info)
            continue;
        if (std::find(std::begin(kNoProficiency), std::end(kNoProficiency), skill.m_info->m_id) !=
            std::end(kNoProficiency))
            continue;
        skillList.push_back(skill);
    }
}

// Needs curDef, so it has to run after a level is chosen; without one the list stays empty. Exp
// goes in before coins, which is also their order in the grid.
void UIOnhookRewardWindow::SetOtherRewardsList() {
    otherRewards.clear();
    if (!curDef)
        return;
    if (curDef->m_expreward > 0)
        otherRewards.push_back(std::make_shared<Item>(kExpItem));
    if (curDef->m_coinreward > 0)
        otherRewards.push_back(std::make_shared<Item>(kCoinItem));
}

// Rebuilds both lists without drawing them; the cells change at the next SetData.
void UIOnhookRewardWindow::SetRewardsPre() {
    SetSkillList();
    SetOtherRewardsList();
}

// Redraws the levels, the main button and the earnings from the current state. It starts or stops
// the ticker first, so that when the player is no longer on hook the time is back to zero before
// it is read. The reward lists are used as they stand and not rebuilt here.
void UIOnhookRewardWindow::SetData() {
    StartOnhook();
    SetLeftOnhookLvItemList();
    UIOnhookRewardDataMgr& data = Data();
    // Nothing has been earned until one full interval has passed. With an interval of 60, a time
    // of 59 still hides the earnings and 60 shows them along with the other button text.
    const bool earned = static_cast<float>(data.OnhookTime()) >= intensifyInterval;
    if (!data.IsOnhook())
        SetText(m_Label, GameHelpers::Language(304601001));
    else
        SetText(m_Label, GameHelpers::Language(earned ? 304601003 : 304601002));

    // The same number of cells is asked for whatever there is to show; those without a reward have
    // their content hidden.
    Engine::UI::Grid* grid = m_EarningsGrid.Get();
    GameHelpers::Constitute(m_ListEarningsItem, ItemCount, m_EarningsItem.Get(),
                            grid ? grid->transform() : nullptr, true);
    const std::size_t entries = skillList.size() + otherRewards.size();
    const std::int32_t rate = static_cast<std::int32_t>(intensifyInterval);
    for (std::size_t k = 0; k < m_ListEarningsItem.size() && k < static_cast<std::size_t>(ItemCount); ++k) {
        Engine::SceneObject* cell = m_ListEarningsItem[k].Get();
        // GetChild(0) below needs a child to exist, so a cell without one is passed over.
        if (!cell || cell->transform()->childCount() == 0)
            continue;
        Engine::SceneObject* content = cell->transform()->GetChild(0)->sceneObject();
        // Hides the content inside the cell and not the cell, which therefore keeps its place in
        // the grid.
        const bool shown = k < entries && earned && data.IsOnhook();
        content->set_active(shown);
        if (!shown || !curDef)
            continue;
        Engine::UI::Sprite* icon = nullptr;
        if (Engine::Transform* t = content->transform()->Find("IconInfos/icon"))
            icon = t->sceneObject()->GetComponent<Engine::UI::Sprite>();
        float number = 0;
        // Skills fill the first cells and the other rewards follow. With three skills and two
        // others, cell 3 takes otherRewards[0], cell 4 takes otherRewards[1] and cell 5 is hidden.
        if (k < skillList.size()) {
            const Skill& skill = skillList[k];
            if (icon) {
                icon->set_atlas("GUI_Atlas/Ui_Skill");
                icon->set_spriteName(skill.m_info->m_icon);
            }
            // What the skill can still take at its present level: 500 needed with 480 earned
            // leaves 20, which is passed on to SkillProficiency. At 500 of 500 the result is 0 and
            // the cell shows a text instead.
            const std::int32_t stillNeeded = skill.m_info->m_proficiency - skill.exp();
            // A skill that can earn no more says why, rather than a bare 0.
            if (skill.IsMaxLevel() || stillNeeded <= 0) {
                SetChildText(content, "IconInfos/Num",
                             GameHelpers::Language(skill.IsMaxLevel() ? kSkillMaxed : kProficiencyFull));
                continue;
            }
            number = UIOnhookRewardDataMgr::SkillProficiency(*curDef, data.OnhookTime(), rate, VipTimes,
                                                             stillNeeded);
        } else {
            const Item& item = *otherRewards[k - skillList.size()];
            if (icon) {
                icon->set_atlas("GUI_Atlas/Ui_GM");
                icon->set_spriteName(item.Icon());
            }
            if (item.ItemID() == kCoinItem)
                number = UIOnhookRewardDataMgr::Coins(*curDef, data.OnhookTime(), rate, VipTimes);
            else if (item.ItemID() == kExpItem)
                number = data.Exp(*curDef, data.OnhookTime(), VipTimes);
        }
        SetChildText(content, "IconInfos/Num", TableHelper::GetNumberString(number));
    }
    if (grid)
        grid->Reposition();
}

// The on-hook ticker.

void UIOnhookRewardWindow::StartOnhook() {
    // Safe to call again and again, as each SetData does: an existing task is set to work instead
    // of being added twice, which would make the time run at double speed.
    if (!Data().IsOnhook()) {
        StopOnhook();
        return;
    }
    if (m_TaskDelayReq) {
        m_TaskDelayReq->Work();
        return;
    }
    // The task is held by TimeTaskManager as well, so it carries a Ref and does nothing once the
    // window is gone.
    Engine::Ref<UIOnhookRewardWindow> self(this);
    m_TaskDelayReq = TimeTaskManager::instance().AddTask(
        [self](const std::any&) {
            if (UIOnhookRewardWindow* w = self.Get())
                w->DelayReq();
        },
        0, 1, {});
}

// Pauses the task but keeps its handle, so that StartOnhook can wake it later. The time goes back
// to zero here, but not when no task was ever started.
void UIOnhookRewardWindow::StopOnhook() {
    if (!m_TaskDelayReq)
        return;
    m_TaskDelayReq->Stop();
    Data().set_OnhookTime(0);
}

void UIOnhookRewardWindow::DelayReq() {
    UIOnhookRewardDataMgr& data = Data();
    // The limit is configured in hours and the time is counted in seconds, so a limit of 12 gives
    // 43200.
    const std::int32_t cap = GameHelpers::GetConstInt(eConstDefine::OnhookLimitTime) * 3600;
    if (data.OnhookTime() < cap) {
        data.set_OnhookTime(data.OnhookTime() + 1);
        // The window is redrawn once per interval and not on each tick, since the earnings are
        // worked out per interval. With 60 that is at 60, 120 and so on. The first test keeps a
        // zero interval away from fmod, which would give NaN.
        if (intensifyInterval > 0 &&
            std::fmod(static_cast<float>(data.OnhookTime()), intensifyInterval) == 0.0f)
            SetData();
        return;
    }
    data.set_OnhookTime(cap);
    if (m_TaskDelayReq)
        m_TaskDelayReq->Stop();
    SetData();
}

// The buff area.

void UIOnhookRewardWindow::RefreshBuff() {
    // The buff is looked up again even while the window is hidden, because the stored pointer
    // refers to an entry of the buff list; the costlier redraw waits until the window is visible.
    StartBuff();
    if (sceneObject()->activeInHierarchy())
        SetData();
}

void UIOnhookRewardWindow::StartBuff() {
    // Has to come first: it sets CurBuff, which the next test reads to decide whether there is
    // anything to count down.
    SetBufferInfos();
    if (!Data().CurBuff()) {
        Stopbuff();
        return;
    }
    // A countdown from an earlier buff is removed before a new one is added, so two tasks never
    // write to the same label.
    if (m_TaskBufTime) {
        m_TaskBufTime->Stop();
        TimeTaskManager::instance().RemoveTask(m_TaskBufTime);
    }
    Engine::Ref<UIOnhookRewardWindow> self(this);
    m_TaskBufTime = TimeTaskManager::instance().AddTask(
        [self](const std::any&) {
            if (UIOnhookRewardWindow* w = self.Get())
                w->SetTime();
        },
        0, 1, {});
}

void UIOnhookRewardWindow::ShowNoBuff() {
    SetText(m_ManyTimesLabel, GameHelpers::Language(304601006));
    SetText(m_UseLabel, GameHelpers::Language(304601005));
}

void UIOnhookRewardWindow::SetBufferInfos() {
    UIOnhookRewardDataMgr& data = Data();
    // The manager keeps this pointer between calls, so it is cleared before the search; otherwise
    // a buff that has ended would still count as the current one.
    data.set_CurBuff(nullptr);
    // The loop does not stop at the first match, so with several buffs of this type the last in
    // the list is used. The pointer is to the list's own entry, not to a copy.
    if (MainCharacterBuffs::HasInstance())
        for (Buff& buff : MainCharacterBuffs::instance().GetBuffList())
            if (buff.HasBuffType(kExpBuffType))
                data.set_CurBuff(&buff);
    // CurBuff must be settled before this call, and CurBuffItem is read after it.
    data.GetBuffItem();
    std::shared_ptr<Item> shown;
    // Needs both the buff and the book behind it. The item is built from the id alone, for
    // display, and is not one from the player's bag.
    if (data.CurBuff() && data.CurBuffItem()) {
        shown = std::make_shared<Item>(data.CurBuffItem()->ItemID());
        SetText(m_ManyTimesLabel, shown->Name());
    } else {
        // A buff no book gives is shown as no buff: the window has no book to name.
        ShowNoBuff();
        shown = std::make_shared<Item>(kDefaultBook);
    }
    if (Engine::Component* cell = m_ExpItem.Get())
        AutoHooks::ShowInItemCell()(cell, shown);
}

void UIOnhookRewardWindow::SetTime() {
    const Buff* buff = Data().CurBuff();
    if (!buff)
        return;
    // The cast drops the fraction, so a remaining time of 0.9 counts as 0 and ends the countdown,
    // while 1.9 is shown as 1.
    const std::int32_t left = static_cast<std::int32_t>(buff->GetTime());
    if (left < 1) {
        Stopbuff();
        return;
    }
    SetText(m_UseLabel, GameHelpers::ShowTimeDes(left));
}

// Removes the task and clears its handle, unlike StopOnhook, because StartBuff makes a new task
// for each buff. The labels are reset even if no countdown was running.
void UIOnhookRewardWindow::Stopbuff() {
    if (m_TaskBufTime) {
        m_TaskBufTime->Stop();
        TimeTaskManager::instance().RemoveTask(m_TaskBufTime);
        m_TaskBufTime.reset();
    }
    ShowNoBuff();
}

// The book list.

void UIOnhookRewardWindow::GetUseExpBook() {
    // The list is shown first and filled by events: this one runs RefItemBook, which gathers the
    // books and sends them on to Refresh.
    if (Engine::SceneObject* list = m_UIExpBookList.Get())
        list->set_active(true);
    UIEM::instance().OnEvent(UIEventEnum::OnhookExpBookItemListRef);
}

void UIOnhookRewardWindow::RefItemBook() {
    std::vector<std::shared_ptr<Item>>& books = Data().AllExpTimeBookList();
    // A reference to the manager's own list, so clearing and filling it here changes what other
    // users of that list see.
    books.clear();
    if (GameGlobalData::HasInstance())
        books = GameGlobalData::instance().playerData().m_items.GetPackageTypeItem(
            static_cast<eItemType>(kBookType), kBookDetail, static_cast<eItemUseType>(kBookUse));
    // Adds an entry for each configured book the player does not hold, so the list offers those
    // too. With books A, B and C configured and just B held, the result is B, A, C.
    for (const ItemDef* row : Data().ExpTimesBookList()) {
        if (!row)
            continue;
        const bool held = std::any_of(books.begin(), books.end(), [row](const std::shared_ptr<Item>& b) {
            return b && b->ItemID() == row->m_id;
        });
        if (!held)
            books.push_back(std::make_shared<Item>(row->m_id));
    }
    UIEM::instance().OnEvent(UIEventEnum::OnhookEXPBookItemList, books);
}

// Draws the given books into reused nodes. Without a template node nothing can be made, so the
// list is left as it was.
void UIOnhookRewardWindow::Refresh(std::vector<std::shared_ptr<Item>> list) {
    ExpBookNode* templ = m_ItemNode.Get();
    if (!templ)
        return;
    // An empty list shows the hint and asks for zero nodes, then returns before the scroll view
    // and the grid are touched.
    if (list.empty()) {
        if (Engine::SceneObject* hint = m_tishi.Get())
            hint->set_active(true);
        GameHelpers::Constitute(m_createNode, 0, templ, m_Grid ? m_Grid->transform() : nullptr, true);
        return;
    }
    if (Engine::SceneObject* hint = m_tishi.Get())
        hint->set_active(false);
    const int count = static_cast<int>(list.size());
    GameHelpers::Constitute(m_createNode, count, templ, m_Grid ? m_Grid->transform() : nullptr, true);
    for (int i = 0; i < count && i < static_cast<int>(m_createNode.size()); ++i)
        if (ExpBookNode* node = m_createNode[static_cast<std::size_t>(i)].Get()) {
            node->sceneObject()->set_active(true);
            // Filled from the back, so the last book comes first: for B, A, C the nodes show C, A,
            // B. RefItemBook puts the held books at the front of its list, which places them at
            // the end here.
            node->SetNode(list[static_cast<std::size_t>(count - 1 - i)]);
        }
    // Nodes left from a longer list are hidden and kept for later. After five books and then
    // three, nodes 3 and 4 are switched off.
    for (std::size_t i = static_cast<std::size_t>(count); i < m_createNode.size(); ++i)
        if (ExpBookNode* node = m_createNode[i].Get())
            node->sceneObject()->set_active(false);
    if (Engine::UI::ScrollView* view = m_view.Get())
        view->ResetPosition();
    if (Engine::UI::Grid* grid = m_Grid.Get())
        grid->Reposition();
}

void UIOnhookRewardWindow::BackBtnOnClick() {
    if (Engine::SceneObject* list = m_UIExpBookList.Get())
        list->set_active(false);
}

void UIOnhookRewardWindow::RefUseExpBook() {
    BackBtnOnClick();
}

// Buttons.

void UIOnhookRewardWindow::ButtonOnClick() {
    // Branches on the same flag that picks the button's text in SetData, so the action matches
    // what the button says.
    if (Data().IsOnhook())
        OnhookRewardReceive();
    else
        ReqOnhookOnclick();
}

// The request has no fields, and nothing is reset here; the on-hook flag is left as it is.
void UIOnhookRewardWindow::OnhookRewardReceive() {
    ProtoNetWorkMessage::c2gs_get_onhook_exp msg;
    MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_onhook_exp);
}

void UIOnhookRewardWindow::ReqOnhookOnclick() {
    // Comes before the checks, so the character stops even if the request is then refused.
    Data().StopMove();
    if (!curDef)
        return;
    if (FightPower() < curDef->m_condition) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(304602003));
        return;
    }
    // The level is sent straight away inside a safe area. Elsewhere the player is first offered a
    // transfer, and accepting it sends that transfer alone, without an on-hook request.
    if (GameHelpers::playerInfo().m_bInSafeArea) {
        ProtoNetWorkMessage::c2gs_onhook_req msg;
        msg.set_onhook_level(Data().OnhookLevel());
        MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_onhook_req);
        return;
    }
    Engine::Ref<UIOnhookRewardWindow> self(this);
    // OpenUI can give null, in which case no question is asked and nothing is sent.
    if (UICommonHint* hint =
            UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        hint->SetHint(kTwoButtons, GameHelpers::Language(304602004), GameHelpers::Language(70002), &CloseHint,
                      GameHelpers::Language(70001), [self] {
                          CloseHint();
                          // Set before FlyToSafeAreas, which copies the use type into its message.
                          AutoRealize::instance().m_useType = eShoesUseType::NewTrans;
                          if (UIOnhookRewardWindow* w = self.Get())
                              w->FlyToSafeAreas();
                      });
}

void UIOnhookRewardWindow::FlyToSafeAreas() {
    MapData& map = GameGlobalData::instance().mapData();
    // Ends a repeated attempt while a map change is already under way, and any attempt where
    // teleporting is restricted.
    if (map.m_isChangingMap() || GameHelpers::RestrictTeleport())
        return;
    const PlayerData& player = GameGlobalData::instance().playerData();
    if (GameHelpers::instance().CanTransferToMap(kSafeMap, player.m_info.m_level, player.m_zsLevel)) {
        // Raised before the message goes out, so that a further tap meets the check above and does
        // not send a second request.
        map.set_m_isChangingMap(true);
        const AutoRealize& autoPlay = AutoRealize::instance();
        ProtoNetWorkMessage::c2gs_pre_transfer_shoes msg;
        // Only the map is named here; unlike the route button's request, no position is filled in.
        msg.set_map_data_id(kSafeMap);
        msg.set_use_type(static_cast<std::int32_t>(autoPlay.m_useType));
        msg.set_use_id(autoPlay.m_useId);
        if (DebugHelper::m_debug)
            DebugHelper::Log(DebugTypeEnum::MsgLog,
                             "(int)AutoManager.instance.m_useType " +
                                 std::to_string(static_cast<std::int32_t>(autoPlay.m_useType)) +
                                 "AutoManager.instance.m_useId" + std::to_string(autoPlay.m_useId));
        MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_transfer_shoes);
        CloseHint();
        AudioPlayHelper::PlaySFX(kFlySound);
    }
    Data().StopMove();
}

void UIOnhookRewardWindow::RuleOnclick() {
    if (UIRuleTips* rules =
            UIManager::instance().OpenUI<UIRuleTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        rules->SetRuleLabel(GameHelpers::Language(304602001), GameHelpers::Language(304600002));
}

// Closes and then deletes the UIOnhookReward panel, which is the type UIManager is asked for, not
// this component. The callers stop the tasks first.
void UIOnhookRewardWindow::CloseAndDelete() {
    UIManager::instance().CloseUI<UIOnhookReward>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    UIManager::instance().DelUI<UIOnhookReward>();
}

void UIOnhookRewardWindow::CloseBtnOnclick() {
    // With no on-hook run there is nothing to collect, so the window closes without asking.
    if (!Data().IsOnhook()) {
        StopAllTask();
        CloseAndDelete();
        return;
    }
    Engine::Ref<UIOnhookRewardWindow> self(this);
    if (UICommonHint* hint =
            UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        hint->SetHint(kTwoButtons, GameHelpers::Language(304602002), GameHelpers::Language(70002), &CloseHint,
                      GameHelpers::Language(70001), [self] {
                          CloseHint();
                          // The window may have gone while the question was open. If it is still
                          // there, the rewards are requested first, then the tasks are stopped,
                          // and the panel is deleted last so that no step works on a window
                          // already removed.
                          if (UIOnhookRewardWindow* w = self.Get()) {
                              w->OnhookRewardReceive();
                              w->StopAllTask();
                              w->CloseAndDelete();
                          }
                      });
}

// Ends the buff countdown and pauses the on-hook ticker, which also sets the time back to zero if
// the ticker was ever started.
void UIOnhookRewardWindow::StopAllTask() {
    Stopbuff();
    StopOnhook();
}
