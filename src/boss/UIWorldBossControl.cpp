/*
 * Runs the world boss tab: a carousel with one card per boss group, and below it the places,
 * rewards and go button of the selected boss. The selection lives in WorldBossManager as m_curItem
 * and m_worldIndex, and the tab keeps its own copy of the record in m_worldBossInfo, so the code
 * that changes one sets the other too. OnEnable picks a boss by requested id or by player level
 * and then fills the cards; SelectAt changes the selection, and RefeshCurInfos redraws the tab
 * from it.
 */
#include "boss/UIWorldBossControl.h"

#include <algorithm>

#include "boss/BossPages.h"
#include "boss/WorldBossManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/tables/Bosses.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/TasksGuide.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Prop.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "ui/framework/UIEventManager.h"
#include "world/auto/AutoRealize.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<UIWorldBossNode> UIWorldBossNode::s_class = Describe("UIWorldBossNode");

const Engine::ClassInfo<UIWorldBossControl> UIWorldBossControl::s_class =
    Engine::ClassInfo<UIWorldBossControl>("UIWorldBossControl");

namespace {

WorldBossManager& Bosses() {
    return WorldBossManager::instance();
}

}  // namespace

// --- the card ---

void UIWorldBossNode::SetInfo(WorldBossInfo* record) {
    m_worldBossInfo = record;
    if (!record || !record->m_def)
        return;
    ShowBossRow(*record->m_def);
    SetBlack(record);
    SetBossConut();
}

void UIWorldBossNode::SetBlack(const WorldBossInfo* record) {
    // The dark cover is off only on the card whose record is the selected object itself. Comparing
    // pointers works because WorldBossManager hands out the same record for an id each time.
    UICommonMethod::SetActive(m_blackBg.Get(), record != Bosses().m_curItem);
}

void UIWorldBossNode::SetBossConut() {
    if (m_worldBossInfo && m_worldBossInfo->m_def)
        UICommonMethod::SetLabel(m_time.Get(),
                                 GameHelpers::Language(1011674) + m_worldBossInfo->m_def->m_freshtime.str());
    SetFrames();
}

// With moments 43200 and 72000, the result at 13:00 is 20:00 in text 300402002. At 21:00 nothing
// is left today, so the first moment, 12:00, is given in text 300402003.
std::string UIWorldBossNode::GetNextRefreshTimeSer() const {
    if (!m_worldBossInfo || !m_worldBossInfo->m_def)
        return {};
    const auto& times = Bosses().m_BossOpenTime;
    const auto entry = times.find(m_worldBossInfo->m_def->m_id);
    if (entry == times.end() || entry->second.empty())
        return {};
    const DateTime now = GameHelpers::DTServerTime();
    const DateTime midnight = now.Date();
    const auto text = [](int languageId, DateTime at) {
        return Format(GameHelpers::Language(languageId), BossPages::TwoDigits(at.Hour()),
                      BossPages::TwoDigits(at.Minute()));
    };
    // The first moment ahead in list order wins, so the list has to be ascending for it to be the
    // nearest. A moment equal to now counts as past.
    for (std::int32_t moment : entry->second)
        if (midnight.AddSeconds(moment) > now)
            return text(300402002, midnight.AddSeconds(moment));
    return text(300402003, midnight.AddSeconds(entry->second.front()));
}

std::int32_t& UIWorldBossNode::SwipeIndex() {
    return Bosses().m_worldIndex;
}

int UIWorldBossNode::SwipeCount() {
    return static_cast<int>(Bosses().GetIndexData().size());
}

// --- the tab ---

UIWorldBossControl::UIWorldBossControl()
    : BossCarouselTab({UIEventEnum::Ref_WorldRef, UIEventEnum::WorldBOSSDrag, UIEventEnum::WorldBOSSInfos}) {}

// Compares group ids by a linear scan; a record without a table row matches nothing.
bool UIWorldBossControl::CheckIsOverrid(const std::vector<WorldBossInfo*>& checkList,
                                        const WorldBossInfo* info) {
    return std::any_of(checkList.begin(), checkList.end(), [&](const WorldBossInfo* f) {
        return f->m_def && info->m_def && f->m_def->m_groupid == info->m_def->m_groupid;
    });
}

// Keeps the first boss met of each group: rows with groups 1, 1, 2, 1, 3 give the first, third and
// fifth record. Entries in the result have a table row, which SelectAt relies on.
std::vector<WorldBossInfo*> UIWorldBossControl::SearchTypeBoss() {
    std::vector<WorldBossInfo*> firsts;
    for (WorldBossInfo* boss : Bosses().GetList())
        if (boss->m_def && !CheckIsOverrid(firsts, boss))
            firsts.push_back(boss);
    return firsts;
}

// Returns a reference into the manager, the same number the card's SwipeIndex changes, so card and
// tab share one position and it outlives the tab.
std::int32_t& UIWorldBossControl::CarouselIndex() {
    return Bosses().m_worldIndex;
}

WorldBossInfo* UIWorldBossControl::Choose(const std::vector<WorldBossInfo*>& bosses, std::int32_t level) {
    return ChooseByLevel(bosses, level);
}

void UIWorldBossControl::OnCreate() {
    BossCarouselTab::OnCreate();
    Engine::SceneObject* root = sceneObject();
    m_levelGrid = UICommonMethod::FindComponent<Engine::UI::Grid>(root, "BottomInfos/LevelGrid");
    m_levelPrefab = UICommonMethod::FindGameObject(root, "BottomInfos/LevelGrid/Place");
    // The template is entered as the first row, so LayPlaceRows receives a list that already holds
    // it.
    if (m_levelPrefab)
        m_levelList.push_back(m_levelPrefab);
}

void UIWorldBossControl::OnEnable() {
    // A non-zero m_OpenByBossId is a request to show that boss; otherwise the level decides. The
    // selection is settled before Ref fills the cards, since a card's SetInfo compares its record
    // with m_curItem.
    if (Bosses().m_OpenByBossId != 0)
        OpenById();
    else
        Init();
    Ref();
}

void UIWorldBossControl::Init() {
    list = SearchTypeBoss();
    if (list.empty())
        return;
    WorldBossInfo* choice = Choose(list, GameHelpers::level());
    Bosses().m_curItem = choice;
    m_worldBossInfo = choice;
    // Positions count from 1, and 0 means the record is not in the list; m_worldIndex then keeps
    // its old value.
    if (const std::int32_t at = PositionOf(list, choice)) {
        Bosses().m_worldIndex = at;
        sceneObject()->set_active(true);
        RefreshNextFrame();
    }
    SetBottomInfos();
}

void UIWorldBossControl::OpenById() {
    WorldBossManager& m = Bosses();
    if (m.m_OpenByBossId == 0)
        return;
    if (WorldBossInfo* found = m.GetData(m.m_OpenByBossId)) {
        m.m_curItem = found;
        m_worldBossInfo = found;
        // This must run before PositionOf, because it also rebuilds list, which may still be empty
        // when the tab is first opened by id.
        SetBottomInfos();
        if (const std::int32_t at = PositionOf(list, found)) {
            m.m_worldIndex = at;
            RefreshNextFrame();
        }
    }
    // The request is used up even when no boss has that id, so the next OnEnable chooses by level
    // again.
    m.m_OpenByBossId = 0;
}

void UIWorldBossControl::Ref() {
    list = SearchTypeBoss();
    FillCards(list);
}

bool UIWorldBossControl::SelectAt(std::int32_t index) {
    list = SearchTypeBoss();
    // The index is 1-based: 1 selects list[0]. Anything outside 1 to the list size returns false
    // and leaves the selection as it was.
    if (index < 1 || index > static_cast<std::int32_t>(list.size()))
        return false;
    WorldBossInfo* record = Bosses().GetData(list[static_cast<std::size_t>(index - 1)]->m_def->m_id);
    if (!record)
        return false;
    Bosses().m_curItem = record;
    m_worldBossInfo = record;
    return true;
}

void UIWorldBossControl::SetBottomInfos() {
    list = SearchTypeBoss();
    const WorldBossInfo* boss = m_worldBossInfo;
    if (!boss || !boss->m_def)
        return;
    const WorldBossDef& row = *boss->m_def;
    typeLsit.clear();
    // Collects the selected boss's whole group, itself included, in table order. The row needs no
    // null check because WorldBossManager's constructor gives each record one.
    for (const WorldBossInfo* other : Bosses().GetList())
        if (other->m_def->m_groupid == row.m_groupid)
            typeLsit.push_back(other->m_def);
    LayPlaceRows(m_levelList, m_levelPrefab.Get(), m_levelGrid.Get(), typeLsit.size(),
                 [this](Engine::SceneObject* place, std::size_t k) {
                     UICommonMethod::SetLabel(place, GameHelpers::Language(typeLsit[k]->m_place));
                 });
    // The sprite only shows whether the boss is alive; GoOnClick makes its own check.
    if (Engine::UI::Button* go = m_GoPKButton.Get())
        go->set_normalSprite(boss->m_bAlive ? "ui_common_btn_401" : "ui_common_btn_102");
    UICommonMethod::SetLabel(m_fight.Get(), std::to_string(row.m_power));
    BossPages::SetRewards(row.m_dropshow, m_ListRewards,
                          m_RewardItem ? m_RewardItem->GetComponent<Prop>() : nullptr, m_RewardsGrid.Get());
}

void UIWorldBossControl::RefeshCurInfos() {
    // Takes over the shared selection first, as the texts, the card and the bottom panel below are
    // drawn from m_worldBossInfo.
    m_worldBossInfo = Bosses().m_curItem;
    ShowArrows();
    const WorldBossInfo* boss = m_worldBossInfo;
    if (!boss || !boss->m_def)
        return;
    ShowInfoTexts(*boss->m_def);
    if (UIWorldBossNode* card = m_WorldBossNode.Get())
        card->SetInfo(m_worldBossInfo);
    SetBottomInfos();
    SetTweenPosition(0);
}

void UIWorldBossControl::GoOnClick(Engine::SceneObject*) {
    const WorldBossInfo* boss = m_worldBossInfo;
    // A dead boss has no place to fly to; its card shows when it is back.
    if (!boss || !boss->m_bAlive)
        return;
    // CanFly checks neither the transmit condition nor whether the boss is alive, so both tests
    // have to come before it.
    if (BossPages::CheckTransmit())
        CanFly();
}

void UIWorldBossControl::CanFly() {
    const WorldBossInfo* boss = m_worldBossInfo;
    if (!boss || !boss->m_def)
        return;
    const WorldBossDef& row = *boss->m_def;
    // The boss stands on its transfer map, as the beatable tab flies there too; the entry
    // conditions are the boss map's. A row without a transfer map keeps the boss map.
    const std::int32_t target = row.m_tranmapID != 0 ? row.m_tranmapID : row.m_mapID;
    // With m_tranmapID 0 and m_mapID 301, both map fields are 301; with m_tranmapID 305 the flight
    // goes to 305 while the last field stays 301.
    FlyAndClose({target, BossPages::Wire(row.m_posX), BossPages::Wire(row.m_posY),
                 static_cast<int>(eShoesUseType::GoBoss), 0, boss->m_line, row.m_mapID});
}
