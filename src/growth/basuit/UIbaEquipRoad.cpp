/*
 * Draws the window listing the 'ba' roads and asks the server to take the player into one. The
 * window loads its layout and then talks to the page in it only through the BaEquipRoadShow event.
 * The page requests fresh road data and fills its rows from BaEquipRoadMgr, and BaEquipRoadFresh
 * makes it fill them again. Each row joins three sources: the table row, the activity from
 * ActivityManager and the server's counts for the map. Rows hold plain pointers to all three,
 * renewed by InitData.
 */
#include "growth/basuit/UIbaEquipRoad.h"

#include <algorithm>

#include "activity/hub/ActivityDataBase.h"
#include "activity/hub/ActivityManager.h"
#include "config/TableHelper.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "growth/basuit/BaEquipRoadMgr.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "protocol/block_31xxx.pb.h"
#include "protocol/block_323xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/scene/MapData.h"

const Engine::ClassInfo<UIbaEquipRoad> UIbaEquipRoad::s_class =
    Engine::ClassInfo<UIbaEquipRoad>("UIbaEquipRoad");

const Engine::ClassInfo<BaEquipRoadItem> BaEquipRoadItem::s_class =
    Engine::ClassInfo<BaEquipRoadItem>("BaEquipRoadItem")
        .Field("m_openTime", &BaEquipRoadItem::m_openTime)
        .Field("m_bossAllCount", &BaEquipRoadItem::m_bossAllCount)
        .Field("m_bossAliveCount", &BaEquipRoadItem::m_bossAliveCount)
        .Field("m_peopleCount", &BaEquipRoadItem::m_peopleCount)
        .Field("m_roadName", &BaEquipRoadItem::m_roadName)
        .Field("m_grid", &BaEquipRoadItem::m_grid)
        .Field("m_awardList", &BaEquipRoadItem::m_awardList)
        .Field("m_mask", &BaEquipRoadItem::m_mask)
        .Field("m_closelbl", &BaEquipRoadItem::m_closelbl)
        .Field("m_changleBtn", &BaEquipRoadItem::m_changleBtn)
        .Field("m_effect", &BaEquipRoadItem::m_effect)
        .Method("OnClickChangeBtn", &BaEquipRoadItem::OnClickChangeBtn);

const Engine::ClassInfo<BaEquipRoad> BaEquipRoad::s_class =
    Engine::ClassInfo<BaEquipRoad>("BaEquipRoad")
        .Field("m_showList", &BaEquipRoad::m_showList)
        .Field("m_tips", &BaEquipRoad::m_tips)
        .Method("OnclikClose", &BaEquipRoad::OnclikClose);

namespace {

using WidgetSet::SetActive;

using WidgetSet::SetText;

}  // namespace

// --- window ---

void UIbaEquipRoad::OnStart() {
    // The load may finish after the window is gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    Engine::Ref<UIbaEquipRoad> self(this);
    LoadLayout(Name, Name, [self](bool loaded, Engine::SceneObject* object) {
        if (UIbaEquipRoad* window = self.Get())
            window->MeshInitOver(loaded, object);
    });
}

// The page subscribes in its own OnCreate, so a show event raised before the layout exists does
// not reach it. Raising the event again here gives the first opening its data; a failed load
// raises nothing.
void UIbaEquipRoad::MeshInitOver(bool loaded, Engine::SceneObject*) {
    if (loaded)
        UIEM::instance().OnEvent(UIEventEnum::BaEquipRoadShow);
}

// Covers later openings, when the page already exists and is listening.
void UIbaEquipRoad::Show() {
    UIPanelBase::Show();
    UIEM::instance().OnEvent(UIEventEnum::BaEquipRoadShow);
}

// --- row ---

void BaEquipRoadItem::OnCreate() {
    // The handler captures a plain this, so OnDestroy has to remove it under the same event and
    // owner.
    UIEM::instance().AddEvent<std::int32_t>(UIEventEnum::BaEquuipRoadRedTips, this, nullptr,
                                            [this](std::int32_t id) { FreshEffect(id); });
}

void BaEquipRoadItem::OnDestroy() {
    UIEM::instance().RemoveEvent<std::int32_t>(UIEventEnum::BaEquuipRoadRedTips, this, nullptr);
}

// Rows are refilled in place, so the widgets that depend on state go back to their defaults first.
// Without that, a road masked on the last pass would stay masked after the player left the other
// road.
void BaEquipRoadItem::InitData(const BaRoadDef* def) {
    SetActive(m_effect, false);
    SetActive(m_mask, false);
    SetActive(m_closelbl, false);
    SetActive(m_changleBtn, true);
    // Stored before the null test, so a row given no road also has no _def and its travel button
    // does nothing.
    _def = def;
    if (!def)
        return;
    SetText(m_roadName, std::string(def->m_name.view()));
    // A null activity is allowed: the time is then blank and the state below counts as None.
    _curActivity = ActivityManager::instance().GetActivity(def->m_activityId);
    const std::string openTime = _curActivity ? _curActivity->activityTime() : std::string();
    SetText(m_openTime, openTime);
    // The time's word beside it (the row's TimeWord) stands only with a time to name.
    if (Engine::UI::Label* time = m_openTime.Get())
        if (Engine::Transform* row = time->transform()->parent())
            if (Engine::Transform* word = row->Find("TimeWord"))
                SetActive(word->sceneObject(), !openTime.empty());
    BaEquipRoadMgr& mgr = BaEquipRoadMgr::instance();
    // Name and time need only the table and the activity, so they are already set when the server
    // has no entry for this map. The counts, rewards, mask and effect are left out in that case.
    _roadInfo = mgr.GetServerRoadInfoByMapId(def->m_mapId);
    if (!_roadInfo) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::UI,
                                  "服务器没有该地图信息，mapID： " + std::to_string(def->m_mapId), false);
        return;
    }
    SetText(m_bossAllCount, std::to_string(def->m_bossNumber));
    SetText(m_peopleCount, std::to_string(_roadInfo->player_num()));
    SetText(m_bossAliveCount, std::to_string(_roadInfo->alive_monster_num()));
    const std::vector<std::int32_t> rewards = TableHelper::NormalDecodeToInt(def->m_rewardDisplay.view());
    // Walks the cells, not the rewards: with 3 rewards and 5 cells, cells 0 to 2 are set with a
    // count of 1 and cells 3 and 4 are reset. Rewards beyond the last cell are not shown.
    for (std::size_t i = 0; i < m_awardList.size(); ++i)
        if (Prop* prop = m_awardList[i].Get()) {
            if (i < rewards.size())
                prop->Set(PropData(rewards[i], 1, false));
            else
                prop->Reset();
        }
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->set_repositionNow(true);
    // 0 stands for no road entered, also while the manager has no info yet, and then no row is
    // masked.
    const std::int32_t entered = mgr._info ? mgr._info->activity_id() : 0;
    // None differs from Close, so a road whose activity is missing is masked too once another road
    // is entered.
    const eActivityStateType state = _curActivity ? _curActivity->state : eActivityStateType::None;
    // Once a road is entered, the other running roads show closed.
    if (entered != 0 && state != eActivityStateType::Close && def->m_activityId != entered) {
        SetActive(m_mask, true);
        SetActive(m_closelbl, true);
        SetActive(m_changleBtn, false);
    }
    if (state == eActivityStateType::Open)
        SetActive(m_effect, true);
}

// Only switches the effect on, and only for the row whose activity matches the id and is open.
// Switching it off is left to the next InitData.
void BaEquipRoadItem::FreshEffect(std::int32_t m_actId) {
    if (_curActivity && _curActivity->m_id == m_actId && _curActivity->state == eActivityStateType::Open)
        SetActive(m_effect, true);
}

void BaEquipRoadItem::OnClickChangeBtn() {
    if (!_def)
        return;
    // A player already on this road's map gets a message and no request is sent.
    if (GameGlobalData::instance().mapData().m_mapID == _def->m_mapId) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011149));
        return;
    }
    // Only asks to enter, by activity id; nothing on the row changes here.
    ProtoNetWorkMessage::c2gs_pre_enter_map_activity request;
    request.set_activity_id(_def->m_activityId);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_map_activity);
}

// --- page ---

void BaEquipRoad::OnCreate() {
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent<>(UIEventEnum::BaEquipRoadShow, this, nullptr, [this] { Show(); });
    hub.AddEvent<>(UIEventEnum::BaEquipRoadFresh, this, nullptr, [this] { FreshData(); });
    // The tip text comes from the first road and is set once, at creation; FreshData does not
    // touch it.
    const auto& roads = BaEquipRoadMgr::instance().GetCgList();
    if (!roads.empty())
        SetText(m_tips, std::string(roads.front()->m_describe.view()));
}

void BaEquipRoad::OnDestroy() {
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent<>(UIEventEnum::BaEquipRoadShow, this, nullptr);
    hub.RemoveEvent<>(UIEventEnum::BaEquipRoadFresh, this, nullptr);
}

// Draws at once from what the manager already holds, without waiting for the answer to the
// request. Later data is drawn through BaEquipRoadFresh, which calls FreshData alone and so sends
// no further request.
void BaEquipRoad::Show() {
    BaEquipRoadMgr::instance().ReqBaEquipRoadInfo();
    FreshData();
}

void BaEquipRoad::FreshData() {
    const auto& roads = BaEquipRoadMgr::instance().GetCgList();
    // The layout may hold fewer rows than the table: the extra roads are not shown.
    const std::size_t n = std::min(roads.size(), m_showList.size());
    for (std::size_t i = 0; i < n; ++i)
        if (BaEquipRoadItem* row = m_showList[i].Get())
            row->InitData(roads[i]);
}

void BaEquipRoad::OnclikClose() {
    UIManager::instance().CloseUI<UIbaEquipRoad>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}
