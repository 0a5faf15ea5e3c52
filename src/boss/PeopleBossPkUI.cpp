/*
 * Shows one people-boss group at a time, with its bosses, rewards and a single button that fights
 * or claims. The shown group is the 1-based m_curIndex in PeopleBossPkMgr; the arrows, swipes and
 * RefCurChoose change it and then raise PeopleBossRef, which redraws through BossInfos. Clicks on
 * boss heads and on the button also travel as events back to handlers of this page. OnCreate
 * subscribes to these events and OnDestroy removes them, while OnInit must have found the widgets
 * before a draw can show anything.
 */
#include "boss/PeopleBossPkUI.h"

#include "activity/hub/ActivityManager.h"
#include "activity/operate/UIOpenServerActivity.h"
#include "boss/BossTabChildren.h"
#include "boss/PeopleBossPkMgr.h"
#include "boss/UIWorldBoss.h"
#include "boss/WorldBossManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "core/audio/AudioManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/WidgetSet.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_320xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<PeopleBossPkUI> PeopleBossPkUI::s_class =
    Engine::ClassInfo<PeopleBossPkUI>("PeopleBossPkUI");

namespace {

constexpr int kSlots = 4;
// This and kFieldBoss are values of m_monster_type that GoPkOnCilck compares; it is unrelated to
// kSlots, though both are 4.
constexpr int kBossHomeBoss = 4;
constexpr int kFieldBoss = 6;
constexpr int kGoKillText = 301701005;

using BossData = ProtoNetWorkMessage::people_boss_data;

PeopleBossPkMgr& Mgr() {
    return PeopleBossPkMgr::instance();
}

using WidgetSet::Active;

}  // namespace

void PeopleBossPkUI::OnCreate() {
    UIEventManager& ui = UIEM::instance();
    // The three handlers with arguments are lambdas, registered with a null method pointer.
    // OnDestroy has to name the same event, argument types and owner, again with null, to take
    // them off.
    ui.AddEvent<BossData, Engine::SceneObject*>(
        UIEventEnum::PeopleBossInfos, this, nullptr,
        [this](const BossData& boss, Engine::SceneObject* slot) { BossHeadOnClick(boss, slot); });
    ui.AddEvent<std::int32_t>(UIEventEnum::PeopleBossGoPk, this, nullptr,
                              [this](std::int32_t id) { GoPkOnCilck(id); });
    ui.AddEvent<std::int32_t>(UIEventEnum::PeopleBossGetRewards, this, nullptr,
                              [this](std::int32_t id) { GetRewardsOnClick(id); });
    ui.AddEvent(UIEventEnum::PeopleBossRef, this, &PeopleBossPkUI::BossInfos);
    ui.AddEvent(UIEventEnum::PeopleBossRewardsBtnState, this, &PeopleBossPkUI::SetRewardsBtnState);
    ui.AddEvent(UIEventEnum::PeopleBossSetCur, this, &PeopleBossPkUI::RefCurChoose);
    m_subscribed = true;
    Engine::UI::EventListener* listener = Engine::UI::EventListener::Get(sceneObject());
    listener->onDrag = [this](Engine::SceneObject*, Engine::Vector2 delta) { OnDrag(delta); };
    // The press callback comes for both pressing and releasing; only the release ends a swipe.
    listener->onPress = [this](Engine::SceneObject*, bool pressed) {
        if (!pressed)
            OnPressEnd();
    };
}

void PeopleBossPkUI::OnDestroy() {
    // Nothing is removed if OnCreate never subscribed or if the event manager is already gone at
    // shutdown.
    if (!m_subscribed || !UIEM::HasInstance())
        return;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent<BossData, Engine::SceneObject*>(UIEventEnum::PeopleBossInfos, this, nullptr);
    ui.RemoveEvent<std::int32_t>(UIEventEnum::PeopleBossGoPk, this, nullptr);
    ui.RemoveEvent<std::int32_t>(UIEventEnum::PeopleBossGetRewards, this, nullptr);
    ui.RemoveEvent(UIEventEnum::PeopleBossRef, this, &PeopleBossPkUI::BossInfos);
    ui.RemoveEvent(UIEventEnum::PeopleBossRewardsBtnState, this, &PeopleBossPkUI::SetRewardsBtnState);
    ui.RemoveEvent(UIEventEnum::PeopleBossSetCur, this, &PeopleBossPkUI::RefCurChoose);
}

void PeopleBossPkUI::OnInit() {
    Engine::SceneObject* root = sceneObject();
    m_TimeLabel = BossTabChildren::Find<Engine::UI::Label>(root, "TitleInfos/Time/TimeLab");
    m_Tips = BossTabChildren::Find<Engine::UI::Label>(root, "TitleInfos/Activity/ActiveTips");
    m_TitleName = BossTabChildren::Find<Engine::UI::Label>(root, "TitleInfos/TitleName");
    m_RewardsName = BossTabChildren::Find<Engine::UI::Label>(root, "TitleInfos/RewardsName");
    m_NextButton = BossTabChildren::Object(root, "NextButton");
    m_LastButton = BossTabChildren::Object(root, "LastButton");
    m_PKBtn = BossTabChildren::Object(root, "BossTeamInfos/PKBtn");
    m_BossGrid = Engine::Ref<Engine::UI::Grid>(
        UICommonMethod::FindComponent<Engine::UI::Grid>(root, "BossTeamInfos/BossGrid"));
    m_BossItems.clear();
    // An entry is added for each slot even when its object is not found, so the list index stays
    // equal to the slot number; BossInfos skips the empty ones.
    for (int i = 0; i < kSlots; ++i)
        m_BossItems.emplace_back(UICommonMethod::FindGameObject(
            m_BossGrid ? m_BossGrid->sceneObject() : nullptr, "BossItem_" + std::to_string(i)));
    m_RewardsGrid = Engine::Ref<Engine::UI::Grid>(
        UICommonMethod::FindComponent<Engine::UI::Grid>(root, "BossTeamInfos/RewardsGrid"));
    m_RewardsItem =
        Engine::Ref<Prop>(UICommonMethod::FindComponent<Prop>(root, "BossTeamInfos/RewardsGrid/RewardsItem"));
    // This item is the template from which BossInfos builds the reward list, so it is hidden
    // itself.
    if (m_RewardsItem)
        m_RewardsItem->sceneObject()->set_active(false);
    if (m_NextButton)
        UICommonMethod::SetUiEventListenerClick(m_NextButton.Get(),
                                                [this](Engine::SceneObject* o) { NextBtnOnClick(o); });
    if (m_LastButton)
        UICommonMethod::SetUiEventListenerClick(m_LastButton.Get(),
                                                [this](Engine::SceneObject* o) { LastbtnOnClick(o); });
}

void PeopleBossPkUI::OnEnable() {
    // Only the position is chosen here; drawing waits for OnShow, which calls Refresh.
    SetCurIndex();
}

void PeopleBossPkUI::OnShow() {
    OpenServerActivity::OnShow();
    Refresh();
}

void PeopleBossPkUI::OnHide() {
    OpenServerActivity::OnHide();
}

void PeopleBossPkUI::Refresh() {
    TitleInfosData();
    // The draw goes through the event instead of a direct call to BossInfos, so other listeners of
    // PeopleBossRef are refreshed along with it. It needs the subscription made in OnCreate.
    UIEM::instance().OnEvent(UIEventEnum::PeopleBossRef);
    SetBtnShow();
}

void PeopleBossPkUI::TitleInfosData() {
    if (m_TimeLabel)
        m_TimeLabel->set_text(Mgr().GetTime());
    if (m_Tips)
        m_Tips->set_text(Mgr().GetTips());
}

void PeopleBossPkUI::SetCurIndex() {
    const auto& teams = Mgr().TeamDataList();
    // Picks the first group whose reward is not yet claimed: states 2, 2, 1, 0 give position 3.
    // When no group is in state 0 or 1, the position stays as it was.
    for (std::size_t i = 0; i < teams.size(); ++i)
        if (teams[i].isgetrewards() == 0 || teams[i].isgetrewards() == 1) {
            Mgr().m_curIndex = static_cast<std::int32_t>(i) + 1;
            return;
        }
}

void PeopleBossPkUI::SetBtnShow() {
    // Both arrows are shown again first, since an earlier call may have hidden one. With three
    // groups, position 1 hides the last button, 3 hides the next button and 2 leaves both.
    Active(m_NextButton.Get(), true);
    Active(m_LastButton.Get(), true);
    const std::int32_t index = Mgr().m_curIndex;
    if (index < 2)
        Active(m_LastButton.Get(), false);
    else if (index >= static_cast<std::int32_t>(Mgr().TeamDataList().size()))
        Active(m_NextButton.Get(), false);
}

void PeopleBossPkUI::MoveBy(int step) {
    const auto count = static_cast<std::int32_t>(Mgr().TeamDataList().size());
    // This is a reference, so the steps below write straight into the manager's position.
    std::int32_t& index = Mgr().m_curIndex;
    // The position stops at both ends and does not wrap: a step forward at 3 of 3 stays at 3. Only
    // the sign of the step counts, and a step of 0 moves nothing but still redraws.
    if (step > 0 && index < count)
        ++index;
    else if (step < 0 && index > 1)
        --index;
    UIEM::instance().OnEvent(UIEventEnum::PeopleBossRef);
    SetBtnShow();
}

void PeopleBossPkUI::NextBtnOnClick(Engine::SceneObject*) {
    MoveBy(1);
}

void PeopleBossPkUI::LastbtnOnClick(Engine::SceneObject*) {
    MoveBy(-1);
}

void PeopleBossPkUI::OnDrag(Engine::Vector2 delta) {
    swipe.OnDrag(delta);
}

void PeopleBossPkUI::OnPressEnd() {
    MoveBy(swipe.Release());
}

void PeopleBossPkUI::BossInfos() {
    // The manager's position starts at 1 and the lookup at 0. An empty list gives null here, and
    // the panel keeps what it showed.
    const auto* team = Mgr().GetPeopleBossTeamData(Mgr().m_curIndex - 1);
    if (!team)
        return;
    const std::string name = GameHelpers::Language(team->name_id());
    if (m_TitleName)
        m_TitleName->set_text(name);
    if (m_RewardsName)
        m_RewardsName->set_text(Format(GameHelpers::Language(301702002), name));
    bool selected = false;
    for (int i = 0; i < kSlots && i < static_cast<int>(m_BossItems.size()); ++i) {
        Engine::SceneObject* slot = m_BossItems[static_cast<std::size_t>(i)].Get();
        if (!slot)
            continue;
        // A group may have fewer bosses than there are slots: with two bosses, slots 0 and 1 are
        // filled and 2 and 3 are hidden.
        if (i >= team->bossdata_size()) {
            slot->set_active(false);
            continue;
        }
        const BossData& boss = team->bossdata(i);
        const MonsterPropertyDef* monster =
            MonsterPropertyDefManagerInstance::instance().GetDataByID(boss.id());
        if (!monster)
            return;
        slot->set_active(true);
        if (auto* label = UICommonMethod::FindComponent<Engine::UI::Label>(slot, "Name"))
            label->set_text(std::string(monster->m_name));
        if (auto* icon = UICommonMethod::FindComponent<Engine::UI::Sprite>(slot, "Icon"))
            icon->set_spriteName(std::string(monster->m_head));
        Active(UICommonMethod::FindGameObject(slot, "KillSprite"), boss.state() != 0);
        Engine::SceneObject* mark = UICommonMethod::FindGameObject(slot, "SelectSprite");
        // The mark is cleared on each draw, or the choice made in the previous group would remain
        // visible beside the new one.
        Active(mark, false);
        // The click handler outlives this draw, while the team list can be replaced by the next
        // server message. It therefore captures a copy of the boss data and a Ref to the slot, not
        // references into the list.
        const BossData data = boss;
        Engine::Ref<Engine::SceneObject> slotRef(slot);
        UICommonMethod::SetUiEventListenerClick(slot, [data, slotRef](Engine::SceneObject*) {
            UIEM::instance().OnEvent<BossData, Engine::SceneObject*>(UIEventEnum::PeopleBossInfos, data,
                                                                     slotRef.Get());
        });
        // The first boss with state 0, one not yet killed, becomes the target: states 1, 0, 0
        // select slot 1. Later living bosses are left unmarked.
        if (!selected && boss.state() == 0) {
            selected = true;
            m_curGoPKId = boss.id();
            Active(mark, true);
        }
    }
    if (m_BossGrid)
        m_BossGrid->Reposition();
    // When no living boss was found, the first one is chosen, so that m_curGoPKId belongs to this
    // group and not to the one shown before.
    if (!selected && team->bossdata_size() > 0) {
        m_curGoPKId = team->bossdata(0).id();
        if (!m_BossItems.empty())
            Active(UICommonMethod::FindGameObject(m_BossItems.front().Get(), "SelectSprite"), true);
    }

    const std::vector<std::string> parts = GameHelpers::NormalDecode(team->rewards());
    if (m_RewardsItem)
        GameHelpers::Constitute(m_ListRewards, static_cast<int>(parts.size()), m_RewardsItem.Get(),
                                m_RewardsGrid ? m_RewardsGrid->transform() : nullptr, true);
    for (std::size_t i = 0; i < parts.size() && i < m_ListRewards.size(); ++i) {
        // Each part is a pair split by a comma: "1001,5" becomes PropData(1001, 5, false). A part
        // with fewer than two numbers does not set its prop.
        const std::vector<std::int32_t> pair = GameHelpers::NormalDecodeToInt(parts[i], ',');
        if (Prop* prop = m_ListRewards[i].Get(); prop && pair.size() >= 2)
            prop->Set(PropData(pair[0], pair[1], false));
    }
    if (m_RewardsGrid)
        m_RewardsGrid->Reposition();

    Engine::SceneObject* button = m_PKBtn.Get();
    auto* face = button ? button->GetComponent<Engine::UI::Button>() : nullptr;
    auto* caption = button ? UICommonMethod::FindComponent<Engine::UI::Label>(button, "Label") : nullptr;
    // The same button serves all the groups, so it is enabled again before the state is read;
    // otherwise the disabling done for a claimed group would carry over to the next one.
    if (face)
        face->set_isEnabled(true);
    const std::int32_t id = team->id();
    // State 2 is claimed, 1 is ready to claim and 0 is still to be fought. Other values leave the
    // caption and the click handler from the previous draw in place.
    switch (team->isgetrewards()) {
        case 2:
            if (caption)
                caption->set_text(GameHelpers::Language(301701004));
            if (face)
                face->set_isEnabled(false);
            break;
        case 1:
            if (caption)
                caption->set_text(GameHelpers::Language(301701003));
            if (button)
                UICommonMethod::SetUiEventListenerClick(button, [id](Engine::SceneObject*) {
                    UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::PeopleBossGetRewards, id);
                });
            break;
        case 0:
            if (caption)
                // What the button does, not the HUD's 'a boss is up' that the same row once read.
                caption->set_text(GameHelpers::Language(kGoKillText));
            if (button) {
                // The target is read from the page at the moment of the click, not captured now.
                // Choosing another boss head after this draw therefore changes where the button
                // leads without setting a new handler.
                Engine::Ref<PeopleBossPkUI> self(this);
                UICommonMethod::SetUiEventListenerClick(button, [self](Engine::SceneObject*) {
                    if (PeopleBossPkUI* page = self.Get())
                        UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::PeopleBossGoPk,
                                                               page->m_curGoPKId);
                });
            }
            break;
        default:
            break;
    }
    // The default choice is published at each draw; GoPkOnCilck writes the field again with the
    // boss actually asked for.
    WorldBossManager::instance().m_OpenByBossId = m_curGoPKId;
}

void PeopleBossPkUI::SetBossSelect() {
    for (const auto& slot : m_BossItems)
        Active(UICommonMethod::FindGameObject(slot.Get(), "SelectSprite"), false);
}

void PeopleBossPkUI::BossHeadOnClick(const BossData& boss, Engine::SceneObject* slot) {
    m_curGoPKId = boss.id();
    // All marks are cleared before the clicked one is set; in the reverse order the new mark would
    // be wiped as well.
    SetBossSelect();
    Active(UICommonMethod::FindGameObject(slot, "SelectSprite"), true);
}

void PeopleBossPkUI::GoPkOnCilck(std::int32_t id) {
    UIManager& windows = UIManager::instance();
    windows.CloseUI<UIOpenServerActivity>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    // The id is stored before any window opens, so it is already in place for code that reads it
    // while opening.
    WorldBossManager::instance().m_OpenByBossId = id;
    const MonsterPropertyDef* monster = MonsterPropertyDefManagerInstance::instance().GetDataByID(id);
    // By now the activity window is closed, so an id without a monster row ends with no new
    // window.
    if (!monster)
        return;
    // Type 4 leads to the boss-home tab of the daily activities and type 6 to the world-boss
    // window. Other types open nothing.
    if (monster->m_monster_type == kBossHomeBoss) {
        windows.ClearState();
        AudioPlayHelper::PlaySFX(std::string("SFX_OpenUI"));
        ActivityManager::instance().SkipToDailyActivity(eActivityTabType::DailyActivity,
                                                        eActivityType::BossHome);
    } else if (monster->m_monster_type == kFieldBoss) {
        windows.OpenUI<UIWorldBoss>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
    }
}

void PeopleBossPkUI::GetRewardsOnClick(std::int32_t id) {
    // The request goes through the manager because it must remember the id for the mark made when
    // the claim succeeds.
    Mgr().RequestAward(id);
}

// Gives the button the look BossInfos uses for state 2 without a full redraw, so the chosen boss
// and the lists stay untouched. The click handler remains attached; disabling the button is what
// stops further claims.
void PeopleBossPkUI::SetRewardsBtnState() {
    Engine::SceneObject* button = m_PKBtn.Get();
    if (!button)
        return;
    if (auto* caption = UICommonMethod::FindComponent<Engine::UI::Label>(button, "Label"))
        caption->set_text(GameHelpers::Language(301701004));
    if (auto* face = button->GetComponent<Engine::UI::Button>())
        face->set_isEnabled(false);
}

void PeopleBossPkUI::RefCurChoose() {
    // The position must be chosen first, because both the arrows and the redraw read it. After a
    // claim that leaves states 2, 2, 0, the panel moves to position 3.
    SetCurIndex();
    SetBtnShow();
    UIEM::instance().OnEvent(UIEventEnum::PeopleBossRef);
}
