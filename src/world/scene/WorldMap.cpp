/*
 * Fills the world map with icons from the map-icon table and turns a click on one into a teleport
 * request. WorldMap grows its list by copying the first icon and gives each used entry a row id;
 * set() then looks up the icon row and its target map and lays the icon out. A click passes the
 * checks in SendMapMsg, then a confirmation window, and ends in Fly, which marks the map change as
 * under way before it sends.
 */
#include "world/scene/WorldMap.h"

#include "config/TableHelper.h"
#include "config/tables/MapsWorld.h"
#include "config/tables/TasksGuide.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_12xxx.pb.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/auto/AutoRealize.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"
#include "world/scene/SceneHooks.h"
#include "world/scene/UIMap.h"

ORRIN_CLASS(MapMaxVantle, "MapMaxVantle")
    .Field("m_icon", &MapMaxVantle::m_icon)
    .Field("m_label", &MapMaxVantle::m_label)
    .Field("m_name", &MapMaxVantle::m_name)
    .Method("SendMapMsg", &MapMaxVantle::SendMapMsg);
ORRIN_CLASS(WorldMap, "WorldMap").Field("m_List", &WorldMap::m_List).Field("m_root", &WorldMap::m_root);

namespace {

using HintWindow::CloseHint;

using FloatingText::Floating;

}  // namespace

void MapMaxVantle::OnCreate() {
    ok = GameHelpers::Language(70001);
    c = GameHelpers::Language(70002);
    // The click handler keeps a Ref and tests it on each click instead of holding a bare pointer
    // to the icon.
    Engine::Ref<MapMaxVantle> self(this);
    Engine::UI::EventListener::Get(sceneObject())->onClick = [self](Engine::SceneObject*) {
        if (MapMaxVantle* icon = self.Get())
            icon->SendMapMsg();
    };
}

void MapMaxVantle::set(int id) {
    m_id = id;
    const MapiconConfigureDef* icon = MapiconConfigureDefManagerInstance::instance().GetDataByID(id);
    if (!icon) {
        DebugHelper::LogError(DebugTypeEnum::RunningLog,
                              "错误的地图 MapiconConfigureDef ID = " + std::to_string(id), false);
        return;
    }
    // Both rows must be found before mapDef, TargetMapID, the position or the labels are touched;
    // a missing one is logged and ends the setup there.
    const MapDef* map = MapDefManagerInstance::instance().GetDataByID(icon->m_target_id);
    if (!map) {
        DebugHelper::LogError(DebugTypeEnum::RunningLog,
                              "错误的地图 MapDefManagerInstance ID = " + std::to_string(icon->m_target_id),
                              false);
        return;
    }
    mapiconConfigureDef = icon;
    mapDef = map;
    TargetMapID = icon->m_target_id;
    // The table holds positions in tenths: an m_pos_x of 1234 becomes 123.4.
    m_pos = {static_cast<float>(icon->m_pos_x) / 10, static_cast<float>(icon->m_pos_y) / 10, 0};
    // The two minimums choose the text. A level of 0 with m_minZhuansheng 2 takes text 1011753,
    // level 80 with 2 takes 1011752, and level 80 with 0 takes 1011754. When both are set, only
    // the m_minZhuansheng pair is filled in, not the level.
    if (map->m_minLevel == 0 && map->m_minZhuansheng > 0)
        m_limitLabel = Format(GameHelpers::Language(1011753), map->m_minZhuansheng, map->m_maxshowZhuansheng);
    else if (map->m_minLevel > 0 && map->m_minZhuansheng > 0)
        m_limitLabel = Format(GameHelpers::Language(1011752), map->m_minZhuansheng, map->m_maxshowZhuansheng);
    else if (map->m_minLevel > 0)
        m_limitLabel = Format(GameHelpers::Language(1011754), map->m_minLevel, map->m_maxshowLevel);
    const PlayerData& player = GameGlobalData::instance().playerData();
    // Both minimums have to be met: against 80 and 2, a player of level 90 with m_zsLevel 1 gets
    // kNotMet.
    m_limitOutline =
        player.m_info.m_level >= map->m_minLevel && player.m_zsLevel >= map->m_minZhuansheng ? kMet : kNotMet;
    if (Engine::UI::Sprite* sprite = m_icon.Get()) {
        // The table writes "empty" for an icon without a picture; the sprite's object is then
        // switched off instead of being given a sprite name.
        if (std::string_view(icon->m_icon_name) != "empty") {
            sprite->sceneObject()->set_active(true);
            sprite->set_spriteName(std::string(icon->m_icon_name));
            sprite->MakePixelPerfect();
        } else {
            sprite->sceneObject()->set_active(false);
        }
        sprite->transform()->set_localScale(Engine::Vector3::One());
    }
    // The first part of m_front is the name and the second, if there is one, its font size. A size
    // that is absent or does not parse leaves the label's font size as it was.
    const std::vector<std::string> front = GameHelpers::NormalDecode(std::string(icon->m_front));
    if (Engine::UI::Label* name = m_name.Get()) {
        if (!front.empty())
            name->set_text(front[0]);
        std::int32_t size = 0;
        if (front.size() > 1 && TableHelper::TryParseInt32(front[1], size))
            name->set_fontSize(size);
    }
    sceneObject()->set_name(std::to_string(id));
    transform()->set_localPosition(m_pos);
}

// Needs the row that set() stored and does nothing before that. The colour is put in front of the
// text as markup while m_limitLabel stays plain, so repeated calls do not pile up prefixes.
void MapMaxVantle::UpdateLabelColor() {
    if (!mapDef)
        return;
    const PlayerData& player = GameGlobalData::instance().playerData();
    const bool met =
        player.m_info.m_level >= mapDef->m_minLevel && player.m_zsLevel >= mapDef->m_minZhuansheng;
    if (Engine::UI::Label* label = m_label.Get())
        // A red that reads on the window's dark face.
        label->set_text((met ? "[5BC436]" : "[FF6B6B]") + m_limitLabel);
    m_limitOutline = met ? kMet : kNotMet;
}

void MapMaxVantle::SendMapMsg() {
    if (GameHelpers::RestrictTeleport())
        return;
    // -1 is the field's starting value and gets a message, while 0 ends the click without a word.
    if (TargetMapID == -1) {
        Floating(GameHelpers::Language(901501));
        return;
    }
    if (TargetMapID == 0)
        return;
    // TransmitUnlocked() hands back a callable, hence the second pair of parentheses. If unlock
    // row 29 is absent, the message shows level 0.
    if (!SceneHooks::TransmitUnlocked()()) {
        const UnlockDef* unlock = UnlockDefManagerInstance::instance().GetDataByID(29);
        Floating(Format(GameHelpers::Language(1011646), unlock ? unlock->m_level : 0));
        return;
    }
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    // The answer may come when the icon is gone, so the callback tests the Ref first; the hint is
    // closed in either case. Icon 8 asks for the NPC kind of transfer, the others for the
    // world-map kind.
    Engine::Ref<MapMaxVantle> self(this);
    hint->SetHint(HintType::Both | HintType::Text, GameHelpers::Language(302702009), c, CloseHint, ok,
                  [self] {
                      if (MapMaxVantle* icon = self.Get()) {
                          if (icon->m_id == kNpcIcon)
                              icon->FlyToNpc();
                          else
                              icon->CanFly();
                      }
                      CloseHint();
                  });
}

void MapMaxVantle::CanFly() {
    Fly(static_cast<int>(eShoesUseType::WorldMap), 0);
}

void MapMaxVantle::FlyToNpc() {
    Fly(static_cast<int>(eShoesUseType::NPC), kIconNpc);
}

// The conditions are tested here, after the confirmation, because the state may have changed while
// the hint was open. A change already under way or a refusal by CanTransferToMap ends the call
// before any state is altered.
void MapMaxVantle::Fly(int useType, int useId) {
    MapData& map = GameGlobalData::instance().mapData();
    if (map.m_isChangingMap())
        return;
    const PlayerData& player = GameGlobalData::instance().playerData();
    if (!GameHelpers::instance().CanTransferToMap(TargetMapID, player.m_info.m_level, player.m_zsLevel))
        return;
    AutoRealize::instance().m_useType = eShoesUseType::None;
    // Set before the request goes out, so that another Fly call meets the check at the top and
    // returns.
    map.set_m_isChangingMap(true);
    ProtoNetWorkMessage::c2gs_pre_transfer_shoes request;
    request.set_map_data_id(TargetMapID);
    request.set_use_type(useType);
    // The field is left unset for 0: CanFly passes 0, FlyToNpc passes kIconNpc.
    if (useId != 0)
        request.set_use_id(useId);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_transfer_shoes);
    UIManager::instance().CloseUI<UIMap>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

Engine::Routine MapMaxVantle::Open() {
    co_await Engine::Seconds{0.2f};
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        co_return;
    hint->SetHint(HintType::Both | HintType::Text, GameHelpers::Language(10061), c, CloseHint,
                  GameHelpers::Language(300202001), [] {
                      // The callback captures nothing, so it does not depend on the icon. It
                      // closes the hint and the map window before the mall hook runs.
                      CloseHint();
                      UIManager& ui = UIManager::instance();
                      ui.CloseUI<UIMap>(ePanelShowStyle::Nomal, EUICameraType::Normal);
                      SceneHooks::OpenMallOverMap()();
                  });
}

void WorldMap::OnCreate() {
    InitList();
}

// Level and m_zsLevel may have risen while the tab was hidden, so the limits are coloured anew
// each time it is enabled.
void WorldMap::OnEnable() {
    for (const Engine::Ref<MapMaxVantle>& ref : m_List)
        if (MapMaxVantle* icon = ref.Get())
            icon->UpdateLabelColor();
}

void WorldMap::InitList() {
    const int n = static_cast<int>(MapiconConfigureDefManagerInstance::instance().data().size());
    MapMaxVantle* first = m_List.empty() ? nullptr : m_List.front().Get();
    Engine::Transform* root = m_root.Get();
    // The first icon is the template for the copies; without it there is nothing to clone and the
    // list stays as it is.
    if (!first)
        return;
    // With one icon in the list and 12 rows, eleven copies are added. Position and scale are reset
    // on each, since a copy starts with the template's own.
    while (static_cast<int>(m_List.size()) < n) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(
            *first->sceneObject(), root ? root : first->transform()->parent());
        copy->transform()->set_localPosition(Engine::Vector3{});
        copy->transform()->set_localScale(Engine::Vector3::One());
        m_List.emplace_back(copy->GetComponent<MapMaxVantle>());
    }
    // Row ids are taken to run from 1 to n without a gap: index 0 shows row 1 and index n - 1
    // shows row n. Entries beyond n are switched off, not deleted.
    for (int i = 0; i < static_cast<int>(m_List.size()); ++i)
        if (MapMaxVantle* icon = m_List[static_cast<std::size_t>(i)].Get()) {
            icon->sceneObject()->set_active(i < n);
            if (i < n)
                icon->set(i + 1);
        }
}
