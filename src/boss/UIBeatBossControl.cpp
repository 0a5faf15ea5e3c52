/*
 * Drives a carousel with one card per boss group and, below it, a row for each boss of the chosen
 * group with its respawn countdown and a flight button. SearchCanBeatBoss builds the group list
 * from the manager's records, and Init or OpenById picks the starting boss. Cards and tab share
 * the choice through the manager's m_curItem and m_beatIndex; m_worldBossInfo is the tab's own
 * pointer to it and must be set before SetBottomInfos reads it. While the tab is enabled, a timer
 * task rewrites the countdowns. A flight from a row leaves an NPC id that a later talk event uses
 * once.
 */
#include "boss/UIBeatBossControl.h"

#include <algorithm>
#include <charconv>

#include "boss/BossPages.h"
#include "boss/UIWorldBossControl.h"
#include "boss/WorldBossManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/tables/Bosses.h"
#include "config/tables/TasksGuide.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Prop.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "ui/framework/UIEventManager.h"
#include "world/auto/AutoRealize.h"
#include "world/units/NPCBase.h"
#include "world/units/NpcManager.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<UICanBeatBossNode> UICanBeatBossNode::s_class =
    Describe("UICanBeatBossNode")
        .Field("m_titleBg", &UICanBeatBossNode::m_titleBg)
        .Field("m_diBg", &UICanBeatBossNode::m_diBg)
        .Field("m_kill", &UICanBeatBossNode::m_kill);

const Engine::ClassInfo<UIBeatBossControl> UIBeatBossControl::s_class =
    Engine::ClassInfo<UIBeatBossControl>("UIBeatBossControl");

namespace {

WorldBossManager& Bosses() {
    return WorldBossManager::instance();
}

// Both records must have a def row, because neither m_def is checked here.
bool SameGroup(const WorldBossInfo* a, const WorldBossInfo* b) {
    return a->m_def->m_groupid == b->m_def->m_groupid;
}

}  // namespace

// --- the card ---

void UICanBeatBossNode::SetInfo(WorldBossInfo* info) {
    // Cleared first, so a card given no boss or a boss without a def row reads as not beatable;
    // its sprites and labels then stay as they were.
    canBeat = false;
    m_worldBossInfo = info;
    if (!info || !info->m_def)
        return;
    ShowBossRow(*info->m_def);
    _WorldBossDataInfos = Bosses().GetList();
    // The card stands for its whole group: one living boss is enough, even when the boss passed in
    // is dead. This goes by m_bAlive, whereas the order of the cards goes by m_cd through allDie.
    canBeat = std::any_of(_WorldBossDataInfos.begin(), _WorldBossDataInfos.end(),
                          [&](const WorldBossInfo* b) { return SameGroup(b, info) && b->m_bAlive; });
    UICommonMethod::SetSprite(m_titleBg.Get(), canBeat ? m_title : m_title_death);
    UICommonMethod::SetSprite(m_diBg.Get(), canBeat ? m_di : m_di_death);
    UICommonMethod::SetLabel(m_time.Get(), canBeat ? GameHelpers::Language(304502020) : std::string());
    if (m_kill)
        m_kill->sceneObject()->set_active(!canBeat);
    SetBlack(info);
    SetBossConut();
}

void UICanBeatBossNode::SetBlack(const WorldBossInfo* info) {
    // The black cover lies on every card but the chosen one. Records are compared by pointer, so
    // m_curItem has to be up to date before the cards are filled.
    UICommonMethod::SetActive(m_blackBg.Get(), info != Bosses().m_curItem);
}

void UICanBeatBossNode::SetBossConut() {
    if (m_worldBossInfo)
        SetFrames();
}

void UICanBeatBossNode::BossClick() {
    if (!m_worldBossInfo || !m_worldBossInfo->m_def)
        return;
    Bosses().m_curItem = m_worldBossInfo;
    // Stays 0 when the manager's index data does not hold this boss's id; the event is raised only
    // if the position found equals the manager's m_curIndex.
    std::int32_t position = 0;
    for (const auto& [index, id] : Bosses().GetIndexData())
        if (id == m_worldBossInfo->m_def->m_id)
            position = index;
    if (position == Bosses().m_curIndex)
        UIEM::instance().OnEvent(UIEventEnum::WorldBOSSInfos);
}

void UICanBeatBossNode::HandlePress(bool pressed) {
    // A plain tap on the card already chosen opens its boss's story; any other tap or swipe moves
    // the choice, as on the other tabs' cards.
    const bool opens =
        !pressed && !m_swipe.isTouch && m_worldBossInfo && m_worldBossInfo == Bosses().m_curItem;
    // The base handler may change both the choice and the swipe state, so the test above has to be
    // made before this call. Made afterwards, a tap that has just chosen this card would pass for
    // a tap on a card already chosen.
    BossCarouselCard::HandlePress(pressed);
    if (opens)
        if (UIBeatBossControl* tab = sceneObject()->GetComponentInParent<UIBeatBossControl>())
            tab->RefeshCurInfos();
}

// Returns a reference to the same manager field as the tab's CarouselIndex, so a swipe on a card
// and the tab's own moves change one position.
std::int32_t& UICanBeatBossNode::SwipeIndex() {
    return Bosses().m_beatIndex;
}

int UICanBeatBossNode::SwipeCount() {
    // Rebuilds the group list on each call instead of reading the tab's copy, which also refreshes
    // allDie on the manager's records.
    return static_cast<int>(UIBeatBossControl::SearchCanBeatBoss().size());
}

// --- the tab ---

UIBeatBossControl::UIBeatBossControl()
    : BossCarouselTab({UIEventEnum::Ref_WorldRef, UIEventEnum::BeatBossDrag, std::nullopt}) {}

std::int32_t& UIBeatBossControl::CarouselIndex() {
    return Bosses().m_beatIndex;
}

// Compares allDie first and the group id second. Groups 3 (allDie 1), 5 (allDie 0) and 4 (allDie
// 0) come out as 4, 5, 3.
std::int32_t UIBeatBossControl::SortMoreCondition(const WorldBossInfo* a, const WorldBossInfo* b) {
    if (a->allDie != b->allDie)
        return a->allDie < b->allDie ? -1 : 1;
    const std::int32_t ga = a->m_def->m_groupid, gb = b->m_def->m_groupid;
    return ga < gb ? -1 : ga > gb ? 1 : 0;
}

bool UIBeatBossControl::CheckIsOverrid(const std::vector<WorldBossInfo*>& checkList,
                                       const WorldBossInfo* info) {
    // Uses the world boss tab's own test, so a change there also changes which bosses get a card
    // here.
    return UIWorldBossControl::CheckIsOverrid(checkList, info);
}

void UIBeatBossControl::UpdateBossState(const std::vector<WorldBossInfo*>& allboss) {
    // Gives every boss of a group the same allDie: 0 if at least one of them has m_cd 0, else 1.
    // The result is written into the manager's shared records, not into copies.
    for (WorldBossInfo* entry : allboss)
        entry->allDie =
            std::any_of(allboss.begin(), allboss.end(),
                        [&](const WorldBossInfo* b) { return SameGroup(b, entry) && b->m_cd == 0; })
                ? 0
                : 1;
}

std::vector<WorldBossInfo*> UIBeatBossControl::SearchCanBeatBoss() {
    const std::vector<WorldBossInfo*> all = Bosses().GetList();
    std::vector<WorldBossInfo*> firsts;
    // Keeps the first boss met of each group, in the manager's order. Records without a def row
    // are dropped here, which lets the users of the list read m_def unchecked.
    for (WorldBossInfo* boss : all)
        if (boss->m_def && !CheckIsOverrid(firsts, boss))
            firsts.push_back(boss);
    // Has to run before the sort, whose comparison reads allDie. It takes all records, not just
    // the first ones, because a group's first boss may be waiting while another of the group is
    // free.
    UpdateBossState(all);
    std::sort(firsts.begin(), firsts.end(),
              [](const WorldBossInfo* a, const WorldBossInfo* b) { return SortMoreCondition(a, b) < 0; });
    return firsts;
}

WorldBossInfo* UIBeatBossControl::Choose(const std::vector<WorldBossInfo*>& bosses, std::int32_t level,
                                         std::int32_t searchBossId) {
    // The searched boss's group wins over the level rule, both the boss below and the one above.
    WorldBossInfo* choice = ChooseByLevel(bosses, level);
    // An id of -1 means no search. The match is by group because the list holds one boss per
    // group: searching for a group's third boss selects the one that has the card. An unknown id,
    // or a group without a card, leaves the level choice standing.
    if (searchBossId != -1)
        if (const WorldBossDef* searched = WorldBossDefManagerInstance::instance().GetDataByID(searchBossId))
            for (WorldBossInfo* boss : bosses)
                if (boss->m_def->m_groupid == searched->m_groupid) {
                    choice = boss;
                    break;
                }
    return choice;
}

std::string UIBeatBossControl::CountDownText(std::int64_t seconds) {
    // For 3725 seconds the parts are 3725 / 3600 = 1 hour, 125 / 60 = 2 minutes and 125 % 60 = 5
    // seconds.
    return BossPages::TwoDigits(seconds / 3600) + ":" + BossPages::TwoDigits(seconds % 3600 / 60) + ":" +
           BossPages::TwoDigits(seconds % 3600 % 60);
}

std::map<std::int32_t, std::int32_t> UIBeatBossControl::GetIndexData() const {
    std::map<std::int32_t, std::int32_t> positions;
    // Positions count from 1, leaving 0 free for "not in the list". Bosses with ids 40 and 52 give
    // 1 -> 40 and 2 -> 52.
    for (std::size_t k = 0; k < list.size(); ++k)
        positions[static_cast<std::int32_t>(k) + 1] = list[k]->m_def->m_id;
    return positions;
}

void UIBeatBossControl::OnCreate() {
    Engine::SceneObject* root = sceneObject();
    m_NoBossTip = UICommonMethod::FindGameObject(root, "NoBossTip");
    m_HaveBoss = UICommonMethod::FindGameObject(root, "HaveBoss");
    CreateCarousel(m_HaveBoss.Get());
    if (m_HaveBoss) {
        m_levelGrid =
            UICommonMethod::FindComponent<Engine::UI::Grid>(m_HaveBoss.Get(), "BottomInfos/LevelGrid");
        m_levelPrefab = UICommonMethod::FindGameObject(m_HaveBoss.Get(), "BottomInfos/LevelGrid/levelPrefab");
    }
    // The template is itself the first row of the list, so a group with a single boss can use it
    // directly.
    if (m_levelPrefab)
        m_levelList.push_back(m_levelPrefab);
    UIEM::instance().AddEvent(UIEventEnum::WorldBossTalkToNPC, this, &UIBeatBossControl::TalkToTargetNPC);
}

void UIBeatBossControl::OnDestroy() {
    StopTimer();
    BossCarouselTab::OnDestroy();
    // The manager may already be gone at shutdown, hence the test before asking for it.
    if (UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::WorldBossTalkToNPC, this,
                                     &UIBeatBossControl::TalkToTargetNPC);
}

void UIBeatBossControl::OnEnable() {
    // StopTimer empties m_task, so each enable adds one task and a second enable without a disable
    // adds none. The callback tests its Ref before use, so a tick that comes after the tab is
    // destroyed does nothing.
    if (!m_task) {
        Engine::Ref<UIBeatBossControl> self(this);
        m_task = TimeTaskManager::instance().AddTask(
            [self](const std::any&) {
                if (UIBeatBossControl* tab = self.Get())
                    tab->UpdateTime();
            },
            0, 1, std::any());
    }
    if (Bosses().m_OpenByBossId != 0)
        OpenById();
    else
        Init();
    // Runs after either path, to fill the cards and to drop an NPC talk left over from an earlier
    // flight.
    Ref();
}

void UIBeatBossControl::OnDisable() {
    StopTimer();
}

void UIBeatBossControl::StopTimer() {
    // Called on disable and again on destroy; the second call finds m_task empty and removes
    // nothing.
    if (m_task && TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(m_task);
    m_task.reset();
}

void UIBeatBossControl::Init() {
    list = SearchCanBeatBoss();
    const bool empty = list.empty();
    UICommonMethod::SetActive(m_NoBossTip.Get(), empty);
    UICommonMethod::SetActive(m_HaveBoss.Get(), !empty);
    if (empty)
        return;
    WorldBossInfo* choice = Choose(list, GameHelpers::level(), Bosses().m_searchBossId);
    // Both pointers are set before SetBottomInfos, which takes the group to show from
    // m_worldBossInfo.
    Bosses().m_curItem = choice;
    m_worldBossInfo = choice;
    SetBottomInfos();
    Bosses().m_beatIndex = PositionOf(list, choice);
    sceneObject()->set_active(true);
    RefreshNextFrame();
}

void UIBeatBossControl::OpenById() {
    WorldBossManager& m = Bosses();
    const std::vector<WorldBossInfo*> all = m.GetList();
    if (all.empty())
        return;
    const auto found = std::find_if(all.begin(), all.end(), [&](const WorldBossInfo* b) {
        return b->m_def && b->m_def->m_id == m.m_OpenByBossId;
    });
    if (found != all.end()) {
        m.m_curItem = *found;
        m_worldBossInfo = *found;
        // Also refills list, which PositionOf searches below; on a first opening list would still
        // be empty without this call.
        SetBottomInfos();
        // Position 0 means the boss is not in the list; the carousel then keeps its index.
        if (const std::int32_t at = PositionOf(list, *found)) {
            m.m_beatIndex = at;
            RefreshNextFrame();
        }
    }
    // The request is used up even if no boss has that id. With no records at all the method
    // returns earlier and the request stays set.
    m.m_OpenByBossId = 0;
}

void UIBeatBossControl::Ref() {
    // A refresh between a flight and its landing cancels the NPC talk.
    m_targetTalkNpc = 0;
    list = SearchCanBeatBoss();
    if (list.empty())
        return;
    FillCards(list);
}

bool UIBeatBossControl::SelectAt(std::int32_t index) {
    // The position leads to a boss id and the id to the manager's record. An index outside 1 to
    // the list's size, or an id without a record, returns false and leaves the choice as it was.
    const std::map<std::int32_t, std::int32_t> positions = GetIndexData();
    const auto entry = positions.find(index);
    if (entry == positions.end())
        return false;
    WorldBossInfo* record = Bosses().GetData(entry->second);
    if (!record)
        return false;
    Bosses().m_curItem = record;
    m_worldBossInfo = record;
    return true;
}

void UIBeatBossControl::SetBottomInfos() {
    list = SearchCanBeatBoss();
    const WorldBossInfo* boss = m_worldBossInfo;
    if (list.empty() || !boss || !boss->m_def)
        return;
    const WorldBossDef& row = *boss->m_def;
    // Filled in step with typeLsit: index k in both is the same boss, and the row callback below
    // relies on it.
    std::vector<const WorldBossInfo*> records;
    typeLsit.clear();
    for (const WorldBossInfo* other : Bosses().GetList())
        if (other->m_def && other->m_def->m_groupid == row.m_groupid) {
            typeLsit.push_back(other->m_def);
            records.push_back(other);
        }
    // Drops the labels of the rows shown before, so that UpdateTime does not write old countdowns
    // into rows now given to other bosses.
    m_countDownDic.clear();
    const std::int64_t now = GameHelpers::serverTime();
    LayPlaceRows(m_levelList, m_levelPrefab.Get(), m_levelGrid.Get(), typeLsit.size(),
                 [&](Engine::SceneObject* place, std::size_t k) {
                     // The row's object name carries the boss id; GoOnClick reads it back when the
                     // row's button is tapped.
                     place->set_name(std::to_string(typeLsit[k]->m_id));
                     UICommonMethod::SetLabel(
                         UICommonMethod::FindComponent<Engine::UI::Label>(place, "levelItem"),
                         GameHelpers::Language(typeLsit[k]->m_place));
                     auto* time = UICommonMethod::FindComponent<Engine::UI::Label>(place, "time");
                     Engine::SceneObject* tips = UICommonMethod::FindGameObject(place, "time/tips");
                     // Rows are reused, so each starts in the state of a boss that is not waiting,
                     // and the branch below changes it only where needed.
                     UICommonMethod::SetLabel(time, "");
                     UICommonMethod::SetActive(tips, true);
                     const std::int64_t cd = records[k]->m_cd;
                     // m_cd is a moment in server seconds, not a duration: with m_cd 1000 and now
                     // 940 the boss waits 60 more seconds. The label stays empty until the next
                     // UpdateTime writes the text.
                     if (cd != 0 && cd > now) {
                         UICommonMethod::SetActive(tips, false);
                         m_countDownDic.emplace_back(cd, Engine::Ref<Engine::UI::Label>(time));
                     }
                     if (Engine::SceneObject* go = UICommonMethod::FindGameObject(place, "GoBtn")) {
                         Engine::Ref<UIBeatBossControl> self(this);
                         Engine::UI::EventListener::Get(go)->onClick = [self, place](Engine::SceneObject*) {
                             if (UIBeatBossControl* tab = self.Get())
                                 tab->GoOnClick(place);
                         };
                     }
                 });
    UICommonMethod::SetLabel(m_fight.Get(), std::to_string(row.m_power));
    BossPages::SetRewards(row.m_dropshow, m_ListRewards,
                          m_RewardItem ? m_RewardItem->GetComponent<Prop>() : nullptr, m_RewardsGrid.Get());
}

void UIBeatBossControl::UpdateTime() {
    if (m_countDownDic.empty())
        return;
    const std::int64_t now = GameHelpers::serverTime();
    // Rows still waiting are collected into a new list, which replaces the old one at the end, so
    // nothing is erased during the loop. A row whose moment equals now counts as finished, gets
    // its tips back and is not visited again.
    std::vector<std::pair<std::int64_t, Engine::Ref<Engine::UI::Label>>> counting;
    for (auto& [end, label] : m_countDownDic) {
        Engine::UI::Label* text = label.Get();
        if (end <= now) {
            UICommonMethod::SetLabel(text, "");
            if (text)
                UICommonMethod::SetActive(UICommonMethod::FindGameObject(text->sceneObject(), "tips"), true);
            continue;
        }
        UICommonMethod::SetLabel(text, CountDownText(end - now));
        counting.emplace_back(end, label);
    }
    m_countDownDic = std::move(counting);
}

void UIBeatBossControl::RefeshCurInfos() {
    // Taken over from the manager first, since the calls below work on m_worldBossInfo.
    m_worldBossInfo = Bosses().m_curItem;
    ShowArrows();
    SetWorldBossInfos();
    SetBottomInfos();
    SetTweenPosition(0);
}

void UIBeatBossControl::SetWorldBossInfos() {
    const WorldBossInfo* boss = m_worldBossInfo;
    if (!boss || !boss->m_def)
        return;
    ShowInfoTexts(*boss->m_def);
    if (UICanBeatBossNode* card = m_canBeatBossNode.Get())
        card->SetInfo(m_worldBossInfo);
}

void UIBeatBossControl::GoOnClick(Engine::SceneObject* row) {
    if (!row)
        return;
    const std::string& name = row->name();
    std::int32_t id = 0;
    // The whole name must be a number that fits: "1203" gives 1203, while "12a" stops early and
    // "levelPrefab" fails at once, and neither starts a flight.
    const auto parsed = std::from_chars(name.data(), name.data() + name.size(), id);
    if (parsed.ec != std::errc() || parsed.ptr != name.data() + name.size())
        return;
    JumpToWorldBossPlace(id);
}

void UIBeatBossControl::JumpToWorldBossPlace(std::int32_t levelid) {
    if (GameHelpers::RestrictTeleport())
        return;
    if (BossPages::CheckTransmit())
        CanFly(levelid);
}

void UIBeatBossControl::CanFly(std::int32_t LevelId) {
    const WorldBossDef* row = WorldBossDefManagerInstance::instance().GetDataByID(LevelId);
    const WorldBossInfo* boss = m_worldBossInfo;
    if (!row || !boss || !boss->m_def)
        return;
    // The NPC is remembered only when FlyAndClose returns true, so a flight that did not start
    // leaves no talk pending.
    if (FlyAndClose({row->m_tranmapID, BossPages::Wire(boss->m_def->m_posX),
                     BossPages::Wire(boss->m_def->m_posY), static_cast<int>(eShoesUseType::GoBoss), LevelId,
                     boss->m_line, row->m_mapID}))
        m_targetTalkNpc = row->m_npcid;
}

void UIBeatBossControl::TalkToTargetNPC() {
    // The talk waits a tenth of a second after the event; waitTalk reads the target only then, so
    // a refresh in between still cancels it.
    Invoke("waitTalk", 0.1f, [this] { waitTalk(); });
}

void UIBeatBossControl::waitTalk() {
    if (m_targetTalkNpc == 0)
        return;
    if (NpcManager::HasInstance())
        if (NPCBase* npc = NpcManager::instance().Find(m_targetTalkNpc))
            npc->OnClick();
    // Cleared whether or not the NPC was found, so a flight gets one attempt and later talk events
    // do nothing.
    m_targetTalkNpc = 0;
}
