/*
 * Offers the brave trial's entry window at an NPC, fills it from the hub's activity and lets the
 * player in. A registered NPC service opens the panel, which raises ShowUIBraveTrailNpc after its
 * layout has loaded and on each Show; the content, BraveTrailNpc, answers with SetUI. Enter either
 * sends the entry request and closes the window or posts the reason for refusal. The reward cells
 * are drawn by BraveTrailCells::Fill, which the in-map window uses as well.
 */
#include "instance/UIBraveTrailNPC.h"

#include "activity/hub/ActivityManager.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "instance/BraveTrialsActivityData.h"
#include "items/model/Prop.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "protocol/block_31xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/auto/AutoRealize.h"
#include "world/player/PlayerData.h"
#include "world/units/UnitHooks.h"

const Engine::ClassInfo<UIBraveTrailNPC> UIBraveTrailNPC::s_class =
    Engine::ClassInfo<UIBraveTrailNPC>("UIBraveTrailNPC");

const Engine::ClassInfo<BraveTrailNpc> BraveTrailNpc::s_class =
    Engine::ClassInfo<BraveTrailNpc>("BraveTrailNpc")
        .Field("m_uiTitle", &BraveTrailNpc::m_uiTitle)
        .Field("m_close", &BraveTrailNpc::m_close)
        .Field("m_actTime", &BraveTrailNpc::m_actTime)
        .Field("m_actLevel", &BraveTrailNpc::m_actLevel)
        .Field("m_rules", &BraveTrailNpc::m_rules)
        .Field("m_rewards", &BraveTrailNpc::m_rewards)
        .Field("m_grid", &BraveTrailNpc::m_grid)
        .Field("m_entrance", &BraveTrailNpc::m_entrance)
        .Method("Enter", &BraveTrailNpc::Enter)
        .Method("Close", &BraveTrailNpc::Close);

namespace {

constexpr int kLevelTooLow = 70151;
constexpr int kNotOpen = 1011521;

void Raise() {
    UIEM::instance().OnEvent(UIEventEnum::ShowUIBraveTrailNpc);
}

using WidgetSet::SetText;

}  // namespace

namespace BraveTrailCells {

void Fill(std::vector<Engine::Ref<Prop>>& cells, const std::vector<PropData>& props, Engine::UI::Grid* grid) {
    // Asks for as many cells as there are entries. The loop still checks both sizes, so a shorter
    // cell list is not overrun.
    GameHelpers::Constitute(cells, static_cast<int>(props.size()), false);
    for (std::size_t i = 0; i < props.size() && i < cells.size(); ++i)
        if (Prop* cell = cells[i].Get())
            cell->Set(props[i]);
    // The grid is optional; it is laid out last, when the number of cells is final.
    if (grid)
        grid->Reposition();
}

}  // namespace BraveTrailCells

void UIBraveTrailNPC::OnStart() {
    LoadLayout(Name, Name, [](bool ok, Engine::SceneObject*) {
        // BraveTrailNpc subscribes in OnCreate, so the event has to wait for the layout.
        if (ok)
            Raise();
    });
}

void UIBraveTrailNPC::Show() {
    UIPanelBase::Show();
    Raise();
}

// Looks the activity up anew on each call instead of keeping a pointer. Null is an ordinary result
// here, also before the hub's manager exists, so callers test it and return.
BraveTrialsActivityData* BraveTrailNpc::Activity() {
    if (!ActivityManager::HasInstance())
        return nullptr;
    return ActivityManager::instance().GetActivityAs<BraveTrialsActivityData>(eActivityType::BraveTrials);
}

void BraveTrailNpc::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::ShowUIBraveTrailNpc, this, &BraveTrailNpc::SetUI);
}

void BraveTrailNpc::OnDestroy() {
    if (UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::ShowUIBraveTrailNpc, this, &BraveTrailNpc::SetUI);
}

void BraveTrailNpc::SetUI() {
    const BraveTrialsActivityData* activity = Activity();
    if (!activity)
        return;
    SetText(m_uiTitle, activity->name());
    SetText(m_actTime, activity->activityTime());
    SetText(m_actLevel, std::to_string(activity->level()));
    SetText(m_rules, activity->details());
    BraveTrailCells::Fill(m_rewards, activity->props(), m_grid.Get());
}

void BraveTrailNpc::Enter() {
    const BraveTrialsActivityData* activity = Activity();
    if (!activity)
        return;
    // Kept apart from the level test because it also picks the message: a closed activity reports
    // that it is not open whatever the level, an open one reports the level. With level 60
    // required, 60 enters and 59 is refused.
    const bool open = activity->state == eActivityStateType::Open;
    if (open && GameGlobalData::instance().playerData().m_info.m_level >= activity->level()) {
        ProtoNetWorkMessage::c2gs_pre_enter_map_activity request;
        request.set_activity_id(activity->id());
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_map_activity);
        // Follows the request at once, without waiting for an answer. A refused player skips this
        // and Close, so the window stays open under the message.
        RoleAutoAction::AutoRealize::instance().BeginAutoFight(false, 15);
        Close();
        return;
    }
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(open ? kLevelTooLow : kNotOpen));
}

void BraveTrailNpc::Close() {
    UIManager::instance().CloseUI<UIBraveTrailNPC>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

// Ties service number 44 to this window, so the NPC side can open it without knowing the class.
ORRIN_REGISTER {
    UnitHooks::NpcService().Set(44, [] {
        UIManager::instance().OpenUI<UIBraveTrailNPC>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    });
}
