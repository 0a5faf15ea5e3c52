/*
 * Fills the god-king hall tab and sends the player into its activity. OnStart goes from a constant
 * row to the boss, then to its name, level, model and drops, and to the map id that OnClickGo
 * checks later. The model arrives through a callback that ends in CreateAction. OnEnable writes
 * the opening hours at each showing, and OnClickGo tests the same hours again before it asks the
 * server for entry.
 */
#include "growth/refine/UIShenWangDian.h"

#include "config/ActivityDefManager.h"
#include "config/ItemDefManager.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/tables/GlobalTunables.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "growth/refine/UIShenLianMgr.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/WindowFigure.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "protocol/block_31xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"

const Engine::ClassInfo<ShenWangDianModel> ShenWangDianModel::s_class =
    Engine::ClassInfo<ShenWangDianModel>("ShenWangDianModel");

const Engine::ClassInfo<UIShenWangDian> UIShenWangDian::s_class =
    Engine::ClassInfo<UIShenWangDian>("UIShenWangDian")
        .Field("m_ModelPos", &UIShenWangDian::m_ModelPos)
        .Field("m_Awards", &UIShenWangDian::m_Awards)
        .Field("m_OpenTime", &UIShenWangDian::m_OpenTime)
        .Field("m_BossName", &UIShenWangDian::m_BossName)
        .Field("m_BossLevel", &UIShenWangDian::m_BossLevel)
        .Field("m_Go", &UIShenWangDian::m_Go)
        .Field("m_NotGo", &UIShenWangDian::m_NotGo)
        .Field("m_Tips", &UIShenWangDian::m_Tips)
        .Method("OnClickGo", &UIShenWangDian::OnClickGo)
        .Method("OnClickNotGo", &UIShenWangDian::OnClickNotGo)
        .Method("OnClickWen", &UIShenWangDian::OnClickWen)
        .Method("OnClickClose", &UIShenWangDian::OnClickClose);

namespace {

void Text(const Engine::Ref<Engine::UI::Label>& label, std::string text) {
    if (Engine::UI::Label* l = label.Get())
        l->set_text(std::move(text));
}

// Shared by OnClickGo outside the window and by the button for the closed state.
void NotOpen() {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011216));
}

}  // namespace

void UIShenWangDian::OnStart() {
    const ConstDefineDef* row = ConstDefineDefManagerInstance::instance().GetDataByID(kConstRow);
    m_MonsterID = row ? row->m_value_int : 0;
    const MonsterPropertyDef* boss = MonsterPropertyDefManagerInstance::instance().GetDataByID(m_MonsterID);
    // Without a boss row the page stays unfilled and m_MapID keeps its initial 0.
    if (!boss) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::UI, "没有找到怪物信息 id = " + std::to_string(m_MonsterID));
        return;
    }
    Text(m_BossName, std::string(boss->m_name));
    Text(m_BossLevel, std::to_string(boss->m_level));
    if (ShenWangDianModel* holder = m_ModelPos.Get()) {
        // A figure already under the holder is removed first, so that two models do not stand in
        // the same spot.
        Engine::Transform* t = holder->transform();
        if (t->childCount() > 0)
            Engine::Destroy(t->GetChild(0)->sceneObject());
        // The boss's size goes on the holder, while CreateAction sets the model's own scale to 1.
        // The size shown therefore comes from the config row and not from the model's prefab.
        const float size = static_cast<float>(boss->m_modelShowSize);
        t->set_localScale({size, size, size});
        // The model may finish loading after the page is gone, so the callback goes through a Ref
        // and carries its own copy of the name.
        Engine::Ref<UIShenWangDian> self(this);
        holder->InitResource(std::string(boss->m_body_id),
                             [self, name = std::string(boss->m_name)](bool ok, Engine::SceneObject* obj) {
                                 if (UIShenWangDian* page = self.Get()) {
                                     page->CreateAction(ok, obj);
                                     if (ok && obj)
                                         WindowFigure::Show(obj, Engine::UnitMarker::Kind::Monster, name);
                                 }
                             });
    }
    const int career = GameHelpers::playerData().m_info.m_career;
    std::size_t slot = 0;
    // At most four drops are shown, or fewer when the layout has fewer icons.
    for (const std::int32_t id : GameHelpers::NormalDecodeToInt(boss->m_dropitem_list)) {
        if (slot > 3 || slot >= m_Awards.size())
            break;
        Prop* icon = m_Awards[slot].Get();
        if (!icon)
            break;
        icon->sceneObject()->set_active(true);
        const ItemDef* item = ItemDefManagerInstance::instance().GetDataByID(id);
        // Career 0 marks an item for everyone. The slot moves on only when an item was placed, so
        // skipped drops leave no gap: for career 2, drops of careers 0, 1 and 2 put the first and
        // third into slots 0 and 1.
        if (item && (item->m_usecareer == 0 || item->m_usecareer == career)) {
            icon->Set(PropData(id, 1, 1, false));
            ++slot;
        }
    }
    const std::vector<std::int32_t> list = GameHelpers::NormalDecodeToInt(row->m_value_list, ',');
    m_MapID = list.empty() ? 0 : list.front();
}

void UIShenWangDian::OnEnable() {
    // The activity hub keeps no time text of its own yet: the row's window is shown as "20:00-20:30".
    const ActivityDef* row = ActivityDefManagerInstance::instance().GetDataByID(kActivityId);
    const std::vector<std::int32_t> t =
        GameHelpers::NormalDecodeToInt(row ? std::string_view(row->m_times) : std::string_view(), ',');
    // Without an activity row the text is empty, and with fewer than four numbers the label keeps
    // what it had.
    if (t.size() < 4)
        return;
    // Pads to two digits: "9,5,10,30" is shown as "09:05-10:30".
    const auto two = [](std::int32_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    Text(m_OpenTime, two(t[0]) + ":" + two(t[1]) + "-" + two(t[2]) + ":" + two(t[3]));
}

void UIShenWangDian::CreateAction(bool b, Engine::SceneObject* obj) {
    if (!b || !obj)
        return;
    // Places the model at the holder's origin with a neutral scale, so the holder alone decides
    // where it stands and how large it is.
    obj->transform()->set_localPosition({0, 0, 0});
    obj->transform()->set_localScale({1, 1, 1});
    if (ShenWangDianModel* holder = m_ModelPos.Get())
        UICommon::UICommonMethod::SetLayer(holder->sceneObject(), 5);
    // No rim light in the window, and drawn over the page's own sprites.
    if (Engine::SkinnedMeshRenderer* skin = obj->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true)) {
        skin->material().SetFloat("_RimPower", 0);
        skin->material().SetFloat("_RimIntensity", 0);
        skin->material().set_renderQueue(3000);
    }
}

void UIShenWangDian::OnClickGo() {
    // The window is tested at the click because the page can stay open past the closing time.
    const ActivityDef* row = ActivityDefManagerInstance::instance().GetDataByID(kActivityId);
    if (!row || !Growth::InDailyWindow(row->m_times)) {
        NotOpen();
        return;
    }
    // A second click while the map is already changing is dropped without a message.
    if (GameGlobalData::instance().mapData().m_isChangingMap())
        return;
    if (GameHelpers::RestrictTeleport())
        return;
    const PlayerData& player = GameHelpers::playerData();
    if (!GameHelpers::instance().CanTransferToCopyMap(m_MapID, player.m_info.m_level, player.m_zsLevel, true))
        return;
    // The request names the activity, not the map; m_MapID serves the level check above.
    ProtoNetWorkMessage::c2gs_pre_enter_map_activity request;
    request.set_activity_id(kActivityId);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_map_activity);
}

void UIShenWangDian::OnClickNotGo() {
    NotOpen();
}

void UIShenWangDian::OnClickWen() {
    if (Engine::SceneObject* tips = m_Tips.Get())
        tips->set_active(true);
}

void UIShenWangDian::OnClickClose() {
    if (Engine::SceneObject* tips = m_Tips.Get())
        tips->set_active(false);
}
