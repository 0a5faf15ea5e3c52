/*
 * Drives the ancient boss tab: a carousel of cards, and a bottom panel for the current boss.
 * WorldBossManager holds the shared selection, as m_curItemOld for the record and m_curIndexOld
 * for its place, and both the cards and the tab write to it. Enabling the tab picks a boss, either
 * the one asked for by id or one that suits the player's level, and then fills the cards. The
 * panel switches between a live and a dead layout, and the go button starts a flight to the boss's
 * last known position.
 */
#include "boss/UIAncientBossUI.h"

#include <algorithm>

#include "boss/BossPages.h"
#include "boss/WorldBossManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/tables/Bosses.h"
#include "config/tables/MapsWorld.h"
#include "config/tables/TasksGuide.h"
#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Prop.h"
#include "platform/Collider.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "ui/framework/UIEventManager.h"
#include "world/auto/AutoRealize.h"
#include "world/scene/MapData.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<UIWorldBossOldNode> UIWorldBossOldNode::s_class =
    Describe("UIWorldBossOldNode").Field("m_copyName", &UIWorldBossOldNode::m_copyName);

const Engine::ClassInfo<UIAncientBossUI> UIAncientBossUI::s_class =
    Engine::ClassInfo<UIAncientBossUI>("UIAncientBossUI");

namespace {

WorldBossManager& Bosses() {
    return WorldBossManager::instance();
}

// Counts the same position map that SelectAt looks up, so the carousel's range and its lookups
// agree.
int OldCount() {
    return static_cast<int>(Bosses().GetIndexOldData().size());
}

}  // namespace

// --- the card ---

void UIWorldBossOldNode::SetInfo(OldWorldBossInfo* info) {
    // Stored before the check, so the card no longer refers to its earlier boss even when the new
    // record is null or has no row.
    m_worldBossInfo = info;
    if (!info || !info->m_def)
        return;
    ShowBossRow(*info->m_def);
    if (info->mapIdx != 0 && info->mapid != 0) {
        if (const MapDef* map = MapDefManagerInstance::instance().GetDataByID(info->mapid))
            UICommonMethod::SetLabel(m_copyName.Get(), Format(GameHelpers::Language(1011603),
                                                              GameHelpers::Language(map->m_mapName)));
    } else {
        UICommonMethod::SetLabel(m_copyName.Get(), GameHelpers::Language(1011210));
    }
    SetBlack(info);
    SetBossConut();
}

// Shows the dark cover on a card that isn't the current one. Records are compared by address, so
// the card must hold the manager's own record and not a copy.
void UIWorldBossOldNode::SetBlack(const OldWorldBossInfo* info) {
    UICommonMethod::SetActive(m_blackBg.Get(), info != Bosses().m_curItemOld);
}

void UIWorldBossOldNode::SetBossConut() {
    if (!m_worldBossInfo)
        return;
    UICommonMethod::SetLabel(m_time.Get(), m_worldBossInfo->m_bAlive ? GameHelpers::Language(300402001) : "");
    SetFrames();
}

// Makes this boss current, then asks for its info only if its card already stands at the
// carousel's current place. Clicking a card to the side therefore selects the boss without raising
// OldBossInfos.
void UIWorldBossOldNode::BossClick() {
    if (!m_worldBossInfo || !m_worldBossInfo->m_def)
        return;
    Bosses().m_curItemOld = m_worldBossInfo;
    // Places count from 1, as OpenById sets them, so 0 means the boss was not found.
    std::int32_t position = 0;
    for (const auto& [index, id] : Bosses().GetIndexOldData())
        if (id == m_worldBossInfo->m_def->m_id)
            position = index;
    if (position == Bosses().m_curIndexOld)
        UIEM::instance().OnEvent(UIEventEnum::OldBossInfos);
}

// Returned by reference, so a swipe on a card moves the same index that the tab exposes through
// CarouselIndex.
std::int32_t& UIWorldBossOldNode::SwipeIndex() {
    return Bosses().m_curIndexOld;
}

int UIWorldBossOldNode::SwipeCount() {
    return OldCount();
}

// --- the tab ---

UIAncientBossUI::UIAncientBossUI()
    : BossCarouselTab({UIEventEnum::Ref_OldBoss, UIEventEnum::OldBossDrag, UIEventEnum::OldBossInfos}) {}

std::int32_t& UIAncientBossUI::CarouselIndex() {
    return Bosses().m_curIndexOld;
}

int UIAncientBossUI::CarouselCount() {
    return OldCount();
}

// Entries must not be null. Records without a config row are left out in both passes, and dead
// bosses enter only when no live one was found.
OldWorldBossInfo* UIAncientBossUI::Choose(const std::vector<OldWorldBossInfo*>& bosses, std::int32_t level) {
    std::vector<OldWorldBossInfo*> pool;
    for (OldWorldBossInfo* boss : bosses)
        if (boss->m_def && boss->m_bAlive)
            pool.push_back(boss);
    if (pool.empty())
        for (OldWorldBossInfo* boss : bosses)
            if (boss->m_def)
                pool.push_back(boss);
    return ChooseByLevel(pool, level);
}

std::string UIAncientBossUI::RefreshCount(std::int32_t freshCount, std::int32_t percent) {
    // Rounds up, so a refresh that has begun counts as done: 25% of 10 is (250 + 99) / 100 = 3,
    // shown as "3/10", while exactly 20% gives 2. The product is taken in 64 bits so that a large
    // count can't overflow.
    const std::int64_t done = (std::int64_t{freshCount} * percent + 99) / 100;
    return std::to_string(done) + "/" + std::to_string(freshCount);
}

void UIAncientBossUI::OnCreate() {
    BossCarouselTab::OnCreate();
    Engine::SceneObject* root = sceneObject();
    m_ProcessSlider = UICommonMethod::FindComponent<Engine::UI::Slider>(root, "OldBossRefreshSlider");
    m_ProcessNameLab =
        UICommonMethod::FindComponent<Engine::UI::Label>(root, "OldBossRefreshSlider/SliderName");
    m_ProcessLab = UICommonMethod::FindComponent<Engine::UI::Label>(root, "OldBossRefreshSlider/SliderValue");
    m_Show = UICommonMethod::FindGameObject(root, "Show");
    m_ShowSliderName = UICommonMethod::FindComponent<Engine::UI::Label>(root, "Show/SliderName");
}

// An id left in m_OpenByOldBossId takes precedence over the choice by level. Ref comes last
// because both paths set the index that the cards are laid out around.
void UIAncientBossUI::OnEnable() {
    if (Bosses().m_OpenByOldBossId != 0)
        OpenById();
    else
        Init();
    Ref();
}

void UIAncientBossUI::Init() {
    list = Bosses().GetOldList();
    if (list.empty())
        return;
    OldWorldBossInfo* choice = Choose(list, GameHelpers::level());
    Bosses().m_curItemOld = choice;
    m_worldBossInfo = choice;
    SetBottomInfos();
    // Record and index must name the same boss, since clicks compare against the index and the
    // panel reads the record.
    Bosses().m_curIndexOld = PositionOf(list, choice);
    sceneObject()->set_active(true);
    RefreshNextFrame();
}

void UIAncientBossUI::OpenById() {
    WorldBossManager& m = Bosses();
    list = m.GetOldList();
    if (list.empty())
        return;
    const auto found = std::find_if(list.begin(), list.end(), [&](const OldWorldBossInfo* b) {
        return b->m_def && b->m_def->m_id == m.m_OpenByOldBossId;
    });
    // If the id isn't in the list, the earlier selection stays as it is.
    if (found != list.end()) {
        m.m_curItemOld = *found;
        m_worldBossInfo = *found;
        SetBottomInfos();
        // From offset to place: the third entry has offset 2 and becomes 3.
        m.m_curIndexOld = static_cast<std::int32_t>(found - list.begin()) + 1;
        RefreshNextFrame();
    }
    // Used up, so the next enable goes through Init. The early return on an empty list skips this
    // and keeps the request for a later enable.
    m.m_OpenByOldBossId = 0;
}

void UIAncientBossUI::Ref() {
    list = Bosses().GetOldList();
    if (list.empty())
        return;
    FillCards(list);
}

// Goes from place to boss id to record. On false nothing has been changed, so the previous boss
// stays selected.
bool UIAncientBossUI::SelectAt(std::int32_t index) {
    const std::map<std::int32_t, std::int32_t> positions = Bosses().GetIndexOldData();
    const auto entry = positions.find(index);
    if (entry == positions.end())
        return false;
    OldWorldBossInfo* record = Bosses().GetOldData(entry->second);
    if (!record)
        return false;
    Bosses().m_curItemOld = record;
    m_worldBossInfo = record;
    return true;
}

void UIAncientBossUI::RefeshCurInfos() {
    // The manager's record is the source here, because a click on a card writes only there and not
    // to the tab.
    m_worldBossInfo = Bosses().m_curItemOld;
    ShowArrows();
    SetBottomInfos();
}

void UIAncientBossUI::SetWorldBossInfos() {
    const OldWorldBossInfo* boss = m_worldBossInfo;
    if (!boss || !boss->m_def)
        return;
    ShowInfoTexts(*boss->m_def);
    if (UIWorldBossOldNode* card = m_WorldBossNode.Get())
        card->SetInfo(m_worldBossInfo);
}

void UIAncientBossUI::CloseInfoOnClick(Engine::SceneObject*) {
    HideInfosLater();
}

void UIAncientBossUI::SetBottomInfos() {
    const OldWorldBossInfo* boss = m_worldBossInfo;
    if (!boss || !boss->m_def)
        return;
    const WorldBossoldDef& row = *boss->m_def;
    // The sprite and the collider change together, so a dead boss's button looks inactive and
    // takes no clicks. GoOnClick still tests m_bAlive, as the state may have changed since this
    // was drawn.
    if (Engine::UI::Button* go = m_GoPKButton.Get()) {
        go->set_normalSprite(boss->m_bAlive ? "ui_common_btn_401" : "ui_common_btn_102");
        if (auto* collider = go->sceneObject()->GetComponent<Engine::Collider>())
            collider->set_enabled(boss->m_bAlive);
    }
    BossPages::SetRewards(row.m_dropshow, m_ListRewards,
                          m_RewardItem ? m_RewardItem->GetComponent<Prop>() : nullptr, m_RewardsGrid.Get());
    // m_Show and the progress slider are alternatives: the first for a live boss, the second for
    // one still refreshing.
    UICommonMethod::SetActive(m_Show.Get(), boss->m_bAlive);
    if (m_ProcessSlider)
        m_ProcessSlider->sceneObject()->set_active(!boss->m_bAlive);
    if (!boss->m_bAlive) {
        // The slider takes a fraction, so a percent of 25 becomes 0.25.
        if (m_ProcessSlider)
            m_ProcessSlider->set_value(static_cast<float>(boss->percent) / 100.f);
        UICommonMethod::SetLabel(m_ProcessNameLab.Get(),
                                 Format(GameHelpers::Language(400019), boss->m_worldBossname));
        UICommonMethod::SetLabel(m_ProcessLab.Get(), RefreshCount(row.m_boss_fresh_count, boss->percent));
    }
    UICommonMethod::SetLabel(m_ShowSliderName.Get(),
                             Format(GameHelpers::Language(10113), row.m_bosslevelshow));
    UICommonMethod::SetLabel(m_fight.Get(), std::to_string(row.m_fight));
}

void UIAncientBossUI::GoOnClick(Engine::SceneObject*) {
    if (m_worldBossInfo && m_worldBossInfo->m_bAlive)
        JumpToWorldBossPlace();
    else
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1013226));
}

void UIAncientBossUI::JumpToWorldBossPlace() {
    if (BossPages::CheckTransmit())
        CanFly();
}

void UIAncientBossUI::CanFly() {
    const OldWorldBossInfo* boss = m_worldBossInfo;
    if (!boss || !boss->m_def)
        return;
    // No flight starts during a map change or while teleporting is restricted.
    if (GameGlobalData::instance().mapData().m_isChangingMap() || GameHelpers::RestrictTeleport())
        return;
    // Without a known refresh position there is nowhere to fly: the walk goes on untouched.
    if (boss->mapIdx == 0) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011391));
        return;
    }
    // The record's coordinates pass through BossPages::Wire, and its line goes along with the map.
    FlyAndClose({boss->mapid, BossPages::Wire(boss->x), BossPages::Wire(boss->y),
                 static_cast<int>(eShoesUseType::OldBoss), boss->m_def->m_id, boss->m_line});
}
