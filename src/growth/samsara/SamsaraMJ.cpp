/*
 * Fills the secret-realm tab from two sources: realm rows sorted once at creation, and the
 * dead-map list held by SamsaraMgr, which is null until the server has answered. The page's
 * FreshData runs when the page is shown and again on the manager's fresh event, handing one row to
 * each cell and choosing which button is visible. A cell works out its own boss state, and can
 * redo just that part when the item-state event fires. The change button gathers the living
 * realms, draws one at random and asks the server to enter it, so nothing here moves the player
 * directly.
 */
#include "growth/samsara/SamsaraMJ.h"

#include <algorithm>

#include "activity/hub/ActivityManager.h"
#include "config/CellSplit.h"
#include "config/TableHelper.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "growth/samsara/SamsaraMgr.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "protocol/block_31xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/scene/MapData.h"

const Engine::ClassInfo<SamsaraMJItemCell> SamsaraMJItemCell::s_class =
    Engine::ClassInfo<SamsaraMJItemCell>("SamsaraMJItemCell")
        .Field("m_name", &SamsaraMJItemCell::m_name)
        .Field("m_bossState", &SamsaraMJItemCell::m_bossState)
        .Field("m_props", &SamsaraMJItemCell::m_props);

const Engine::ClassInfo<SamsaraMJ> SamsaraMJ::s_class =
    Engine::ClassInfo<SamsaraMJ>("SamsaraMJ")
        .Field("m_lists", &SamsaraMJ::m_lists)
        .Field("m_rule", &SamsaraMJ::m_rule)
        .Field("m_time", &SamsaraMJ::m_time)
        .Field("m_changleBtn", &SamsaraMJ::m_changleBtn)
        .Field("m_noBtn", &SamsaraMJ::m_noBtn)
        .Field("m_effect", &SamsaraMJ::m_effect)
        .Method("OnClickChangeBtn", &SamsaraMJ::OnClickChangeBtn);

namespace {

using WidgetSet::SetText;

using WidgetSet::SetActive;

// Answers false both for a living boss and when the info has not arrived, so a caller that must
// tell these apart has to test m_samsaraMjInfo itself, as UpdateState does.
bool Dead(std::int32_t mapId) {
    const auto& info = SamsaraMgr::instance().m_samsaraMjInfo;
    if (!info)
        return false;
    const auto& dead = info->dead_map_ids();
    return std::find(dead.begin(), dead.end(), mapId) != dead.end();
}

bool Running(const ActivityDataBase* activity) {
    return activity && activity->state == eActivityStateType::Open;
}

}  // namespace

void SamsaraMJItemCell::OnCreate() {
    m_notOpen = "[e5223e]" + GameHelpers::Language(1011210) + "[-]";
    m_alive = "[63e74d]" + GameHelpers::Language(9101008) + "[-]";
    UIEM::instance().AddEvent(UIEventEnum::SamsaraMjItemStateFresn, this, &SamsaraMJItemCell::UpdateState);
}

void SamsaraMJItemCell::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::SamsaraMjItemStateFresn, this, &SamsaraMJItemCell::UpdateState);
}

// A null row is valid and blanks the cell: no name, no rewards and the not-open text. FreshData
// passes null to cells beyond the last table row.
void SamsaraMJItemCell::InitShow(const SamsaraSecretDef* row) {
    m_row = row;
    m_activity = row ? ActivityManager::instance().GetActivity(row->m_activityId) : nullptr;
    SetText(m_name, row ? std::string(row->m_name) : std::string());
    // Every reward slot is cleared first, since the new row may list fewer ids than the one shown
    // before.
    for (const auto& prop : m_props)
        if (Prop* p = prop.Get())
            p->Reset();
    // The cell holds item ids split by ';'. With four ids and three slots the fourth is dropped,
    // while an id that fails to parse leaves its own slot empty without shifting the later ones.
    if (row && !std::string_view(row->m_rewardDisplay).empty()) {
        const auto ids = SplitCell(row->m_rewardDisplay, ';');
        for (std::size_t k = 0; k < ids.size() && k < m_props.size(); ++k) {
            std::int32_t id = 0;
            if (TableHelper::TryParseInt32(ids[k], id))
                if (Prop* p = m_props[k].Get())
                    p->Set(PropData(id, 1, false));
        }
    }
    UpdateState();
}

// Death is tested before the activity's state, so a killed boss reads as dead even while its
// activity is still open. Without info, or without an activity, the not-open text stays.
void SamsaraMJItemCell::UpdateState() {
    const bool info = SamsaraMgr::instance().m_samsaraMjInfo != nullptr;
    std::string text = m_notOpen;
    if (info && m_row && Dead(m_row->m_mapId))
        text = "[e5223e]" + GameHelpers::Language(1013627) + "[-]";
    else if (info && m_activity)
        text = Running(m_activity) ? m_alive : m_notOpen;
    SetText(m_bossState, text);
}

std::mt19937& SamsaraMJ::Random() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}

void SamsaraMJ::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::SamsaraMjFresh, this, &SamsaraMJ::FreshData);
    UIEM::instance().AddEvent(UIEventEnum::SamsaraMjEffectTips, this, &SamsaraMJ::ShowEffect);
    SetText(m_rule, GameHelpers::Language(8780803));
    SetText(m_time, GameHelpers::Language(8780804));
    m_rows.clear();
    for (const auto& [key, row] : SamsaraSecretDefManagerInstance::instance().data())
        m_rows.push_back(&row);
    // Cells take rows by position, so this order decides which realm each cell shows. Rows with
    // equal activity ids keep their table order.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const auto* a, const auto* b) { return a->m_activityId < b->m_activityId; });
}

void SamsaraMJ::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::SamsaraMjFresh, this, &SamsaraMJ::FreshData);
    UIEM::instance().RemoveEvent(UIEventEnum::SamsaraMjEffectTips, this, &SamsaraMJ::ShowEffect);
}

void SamsaraMJ::InitData() {
    m_activity = ActivityManager::instance().GetActivity(kMasterActivity);
    sceneObject()->set_active(true);
    // The effect is switched off first, so a missing master activity leaves it hidden; otherwise
    // its state decides once the cells are filled.
    SetActive(m_effect, false);
    FreshData();
    if (m_activity)
        SetActive(m_effect, Running(m_activity));
}

void SamsaraMJ::FreshData() {
    for (std::size_t i = 0; i < m_lists.size(); ++i)
        if (SamsaraMJItemCell* cell = m_lists[i].Get())
            cell->InitShow(i < m_rows.size() ? m_rows[i] : nullptr);
    // Both buttons go off before the info is tested, so neither shows while the reply is awaited.
    // Afterwards just one does: five dead maps still give the change button, six give the other.
    SetActive(m_changleBtn, false);
    SetActive(m_noBtn, false);
    const auto& info = SamsaraMgr::instance().m_samsaraMjInfo;
    if (!info)
        return;
    if (info->dead_map_ids_size() < kRealms)
        SetActive(m_changleBtn, true);
    else
        SetActive(m_noBtn, true);
}

void SamsaraMJ::ShowEffect(bool show) {
    SetActive(m_effect, show);
}

// Once a boss has died, living realms are found by matching table rows against the dead maps. With
// no info or no deaths the table is not consulted, and the ids 57 to 62 are offered as they stand.
std::vector<std::int32_t> SamsaraMJ::Candidates() const {
    std::vector<std::int32_t> out;
    const auto& info = SamsaraMgr::instance().m_samsaraMjInfo;
    if (info && info->dead_map_ids_size() > 0) {
        for (const auto& [key, row] : SamsaraSecretDefManagerInstance::instance().data())
            if (!Dead(row.m_mapId))
                out.push_back(row.m_activityId);
        return out;
    }
    for (std::int32_t id = kMasterActivity; id < kMasterActivity + kRealms; ++id)
        out.push_back(id);
    return out;
}

void SamsaraMJ::OnClickChangeBtn() {
    if (!Running(ActivityManager::instance().GetActivity(kMasterActivity))) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(9909436));
        return;
    }
    const std::int32_t map = GameGlobalData::instance().mapData().m_mapID;
    // Both ends count: a player already on one of these six map ids gets a message and no request
    // is sent.
    if (map >= 884801 && map <= 884806) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011149));
        return;
    }
    const std::vector<std::int32_t> candidates = Candidates();
    // Realm rows and dead maps that disagree leave no realm to go to: nothing is sent.
    if (candidates.empty()) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::UI, "no living secret realm to enter", false);
        return;
    }
    // The distribution includes both bounds, hence the minus one. An empty list would wrap that
    // bound around, so the early return above has to stay ahead of it.
    std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
    ProtoNetWorkMessage::c2gs_pre_enter_map_activity request;
    request.set_activity_id(candidates[pick(Random())]);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_map_activity);
}
