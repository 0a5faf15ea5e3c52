/*
 * Fills the boss list of the current map and keeps its rows current. Ref picks the map's monster
 * entries of two types, sizes the row pool to fit and hands each used row its monster, and the
 * grid then orders the rows through BossItem::Sort. After that only the live state changes: a
 * one-second routine and the refresh event rewrite the countdowns, while the init event also sorts
 * again. Rows store no times but ask BossHomeData, which the sort reads as well.
 */
#include "boss/UICopyBossHomeInfo.h"

#include "boss/BossHomeData.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/XmlConfigMap.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/Color.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "ui/framework/UIEventManager.h"
#include "world/auto/AutoRealize.h"
#include "world/scene/MapData.h"

const Engine::ClassInfo<BossItem> BossItem::s_class = Engine::ClassInfo<BossItem>("BossItem")
                                                          .Field("bossName", &BossItem::bossName)
                                                          .Field("info", &BossItem::info)
                                                          .Field("m_cd", &BossItem::m_cd);

const Engine::ClassInfo<UICopyBossHomeInfo> UICopyBossHomeInfo::s_class =
    Engine::ClassInfo<UICopyBossHomeInfo>("UICopyBossHomeInfo")
        .Field("m_BossScroll", &UICopyBossHomeInfo::m_BossScroll)
        .Field("m_BossGrid", &UICopyBossHomeInfo::m_BossGrid)
        .Field("nameList", &UICopyBossHomeInfo::nameList);

namespace {

constexpr int kBossHomeBoss = 4;
constexpr int kFieldBoss = 6;
constexpr float kStopAutoRange = 15;

}  // namespace

// --- a row ---

void BossItem::Set(const MonsterInfo& monster) {
    m_monster = monster;
    m_has = true;
    // Ref passes only monsters that have a definition. For another caller, a missing one leaves
    // the name label as it was, and Sort counts the level as 0.
    def = MonsterPropertyDefManagerInstance::instance().GetDataByID(monster.id);
    if (def)
        SetName("[fff225]Lv" + std::to_string(def->m_level) + "[-] [d5d5d5]" + std::string(def->m_name) +
                "[-]");
    RefreshLiveState();
    SetClick();
}

void BossItem::SetName(const std::string& text) {
    if (bossName)
        bossName->set_text(text);
}

void BossItem::RefreshLiveState() {
    // Both labels go off first, so a row that changes state never shows the countdown and the
    // refreshed text together.
    if (m_cd)
        m_cd->sceneObject()->set_active(false);
    if (info)
        info->sceneObject()->set_active(false);
    // Empty text means there is no countdown to show, and that selects the green text instead.
    const std::string left = BossHomeData::instance().getRefreshTime(m_monster.id);
    if (!left.empty()) {
        if (m_cd) {
            m_cd->sceneObject()->set_active(true);
            m_cd->set_text(left);
        }
    } else if (info) {
        info->sceneObject()->set_active(true);
        info->set_text("[u] " + GameHelpers::Language(300900011) + " [/u]");
        info->set_color({0, 1, 0, 1});
    }
}

void BossItem::SetClick() {
    if (bossName)
        UICommon::UICommonMethod::SetUiEventListenerClick(
            bossName->sceneObject(), [this](Engine::SceneObject* sender) { OnBossClick(sender); });
}

void BossItem::OnBossClick(Engine::SceneObject*) {
    // A running auto fight is ended before the walk to the new target starts. The position is read
    // from m_monster at click time, so a reused row leads to the boss it holds now.
    AutoRealize& autoPlay = AutoRealize::instance();
    if (autoPlay.AutoFightState())
        autoPlay.BeginAutoFight(false, kStopAutoRange);
    autoPlay.BeginFindWayAndReachTargetAutoFight(
        AutoTarget(GameGlobalData::instance().mapData().m_mapID, m_monster.position));
}

void BossItem::SetEnabled(bool enabled) {
    sceneObject()->set_active(enabled);
}

bool BossItem::Sort(Engine::Transform* a, Engine::Transform* b) {
    const BossItem* x = a ? a->sceneObject()->GetComponent<BossItem>() : nullptr;
    const BossItem* y = b ? b->sceneObject()->GetComponent<BossItem>() : nullptr;
    // A transform without a row goes last, and two such transforms count as equal, which keeps the
    // ordering consistent.
    if (!x || !y)
        return x && !y;
    const BossHomeData& home = BossHomeData::instance();
    const bool aliveX = home.IsAlive(x->m_monster.id), aliveY = home.IsAlive(y->m_monster.id);
    // Being alive outweighs level: an alive level 80 boss comes before a dead level 60 one, while
    // of two alive bosses the level 60 one comes first.
    if (aliveX != aliveY)
        return aliveX;
    const int levelX = x->def ? x->def->m_level : 0, levelY = y->def ? y->def->m_level : 0;
    if (levelX != levelY)
        return levelX < levelY;
    return x->m_monster.id < y->m_monster.id;
}

// --- the list ---

void UICopyBossHomeInfo::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::CopyMap_BossHomeInit, this,
                              &UICopyBossHomeInfo::RefreshMonsterState);
    UIEM::instance().AddEvent(UIEventEnum::CopyMap_BossHomeRefreshMonster, this,
                              &UICopyBossHomeInfo::RefreshMonsterTime);
    // Lets OnDestroy remove the handlers only if they were added.
    m_subscribed = true;
}

void UICopyBossHomeInfo::OnDestroy() {
    if (!m_subscribed || !UIEM::HasInstance())
        return;
    UIEM::instance().RemoveEvent(UIEventEnum::CopyMap_BossHomeInit, this,
                                 &UICopyBossHomeInfo::RefreshMonsterState);
    UIEM::instance().RemoveEvent(UIEventEnum::CopyMap_BossHomeRefreshMonster, this,
                                 &UICopyBossHomeInfo::RefreshMonsterTime);
}

void UICopyBossHomeInfo::OnEnable() {
    UIEM::instance().OnEvent(UIEventEnum::EnableSeleteLineButton, false);
    StartRoutine(Tick());
}

Engine::Routine UICopyBossHomeInfo::Tick() {
    // Stops with the list: a disabled behaviour ends its routines.
    for (;;) {
        co_await Engine::Seconds{1.0f};
        RefreshMonsterTime();
    }
}

void UICopyBossHomeInfo::Ref() {
    if (m_BossScroll)
        m_BossScroll->ResetPosition();
    monsterList.clear();
    const XmlConfigMap* map = GameGlobalData::instance().mapData().m_mapData;
    const MonsterXmlConfig* monsters = map ? map->Get<MonsterXmlConfig>() : nullptr;
    if (monsters)
        for (const MonsterInfo& entry : monsters->Data()) {
            const MonsterPropertyDef* def =
                MonsterPropertyDefManagerInstance::instance().GetDataByID(entry.id);
            // Entries without a definition are dropped here along with those of other monster
            // types.
            if (def && (def->m_monster_type == kBossHomeBoss || def->m_monster_type == kFieldBoss))
                monsterList.push_back(entry);
        }
    GameHelpers::Constitute(nameList, static_cast<int>(monsterList.size()), false);
    // The loop runs over the pool, not the bosses: with 3 bosses and 5 rows, rows 0 to 2 are
    // filled and rows 3 and 4 are switched off.
    for (std::size_t i = 0; i < nameList.size(); ++i) {
        BossItem* row = nameList[i].Get();
        if (!row)
            continue;
        if (i < monsterList.size()) {
            row->SetEnabled(true);
            row->Set(monsterList[i]);
        } else {
            row->SetEnabled(false);
        }
    }
    // Sorting comes last because the comparison reads the monster and level that Set has just
    // stored in the rows.
    SortGrid();
}

void UICopyBossHomeInfo::SortGrid() {
    if (Engine::UI::Grid* grid = m_BossGrid.Get()) {
        grid->set_sorting(Engine::UI::ChildSorting::Custom);
        grid->onCustomSort = &BossItem::Sort;
        grid->Reposition();
    }
}

void UICopyBossHomeInfo::RefreshMonsterState() {
    if (!m_BossGrid)
        return;
    // A change in who is alive can move rows, so the order is rebuilt here, not just the texts.
    SortGrid();
    RefreshMonsterTime();
}

void UICopyBossHomeInfo::RefreshMonsterTime() {
    for (const auto& ref : nameList)
        if (BossItem* row = ref.Get(); row && row->HasMonster())
            row->RefreshLiveState();
}
