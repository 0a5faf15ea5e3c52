/*
 * Runs the map window: it draws the current map's picture with its markers, fills the menu lists
 * and turns taps and list clicks into walks. Opening the current map tab runs Init, which works
 * out the picture size, the scales and HalfMap; GetMapPoint, ScreenToWorld and the markers placed
 * by setFilterItemMap all rest on these. Walk targets go to AutoRealize, and bIsDrawPath asks the
 * next OnUpdate to redraw the route from the corners AutoRealize holds. The window listens to UI
 * events between OnCreate and OnDestroy.
 */
#include "world/scene/MapCurrent.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string_view>
#include <utility>

#include "config/MonsterPropertyDefManager.h"
#include "config/NpcDefManager.h"
#include "config/TableHelper.h"
#include "config/XmlConfigMap.h"
#include "config/eConstDefine.h"
#include "config/tables/MapsWorld.h"
#include "core/AppEntry.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/Camera.h"
#include "platform/ClassRegistry.h"
#include "platform/Device.h"
#include "platform/Layers.h"
#include "platform/NavMesh.h"
#include "platform/Quaternion.h"
#include "platform/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "world/auto/AutoRealize.h"
#include "world/player/MainCharacter.h"
#include "world/scene/MapData.h"
#include "world/scene/MapPopList.h"
#include "world/scene/MenuWorldMap.h"
#include "world/scene/SceneGroup.h"
#include "world/scene/SceneHelper.h"
#include "world/scene/SceneHooks.h"
#include "world/scene/SceneServices.h"
#include "world/scene/UIMap.h"

using UICommon::UICommonMethod;

// The strings are the names the members are registered under. They are separate from the C++
// identifiers, so a renamed member must keep its string for lookups by name to go on working.
ORRIN_CLASS(MapCurrent, "MapCurrent")
    .Field("mMapObj", &MapCurrent::mMapObj)
    .Field("mMainFlag", &MapCurrent::mMainFlag)
    .Field("mMainFlagQua", &MapCurrent::mMainFlagQua)
    .Field("mMainFlagpos", &MapCurrent::mMainFlagpos)
    .Field("mTargetFlag", &MapCurrent::mTargetFlag)
    .Field("mTargetFlaggpos", &MapCurrent::mTargetFlaggpos)
    .Field("mMonsterFlag", &MapCurrent::mMonsterFlag)
    .Field("CurrentMapBtn", &MapCurrent::CurrentMapBtn)
    .Field("WorldMapBtn", &MapCurrent::WorldMapBtn)
    .Field("CurrentMapObj", &MapCurrent::CurrentMapObj)
    .Field("WorldMapObj", &MapCurrent::WorldMapObj)
    .Field("CurrentMapName", &MapCurrent::CurrentMapName)
    .Field("MenuObj", &MapCurrent::MenuObj)
    .Field("MenuLists2", &MapCurrent::MenuLists2)
    .Field("m_Table", &MapCurrent::m_Table)
    .Field("m_popList", &MapCurrent::m_popList)
    .Field("m_NpcFlag", &MapCurrent::m_NpcFlag)
    .Field("m_MonsterFlag", &MapCurrent::m_MonsterFlag)
    .Field("m_BossFlag", &MapCurrent::m_BossFlag)
    .Field("m_SpeBossFlag", &MapCurrent::m_SpeBossFlag)
    .Field("m_TransFlag", &MapCurrent::m_TransFlag)
    .Method("CurrentMapBtnCallBack", &MapCurrent::CurrentMapBtnCallBack)
    .Method("WorldMapBtnCallBack", &MapCurrent::WorldMapBtnCallBack)
    .Method("Close", &MapCurrent::Close);

namespace {

constexpr std::string_view kBossFlag = "BossFlag";

constexpr float kTourRange = 15;
// How far from a tapped point, in world units, OnTouch looks for walkable ground.
constexpr float kNearestWalkable = 20;
constexpr int kAllAreas = 255;
// 180 divided by pi: atan2 answers in radians, while the rotations here are given in degrees.
constexpr float kRadToDeg = 57.29578f;
constexpr const char* kPictureFolder = "Texture/NewMapSpriteBg/";

// The navigation mesh's nearest walkable point within maxDistance over the areas of the mask; none
// when the scene has no navigation mesh.
std::optional<Engine::Vector3> NearestWalkable(Engine::Vector3 candidate, float maxDistance, int areaMask) {
    if (std::optional<Engine::NavPoint> hit =
            Engine::NavMesh::SampleNearest(candidate, maxDistance, areaMask))
        return hit->position;
    return std::nullopt;
}

// May be null; both callers test it before asking for a section.
const XmlConfigMap* CurrentMapConfig() {
    return GameGlobalData::instance().mapData().m_mapData;
}

// Also switches the marker on, which is what undoes HideAll for the markers a new fill needs.
void PlaceOnPicture(Engine::Transform* marker, Engine::Vector2 at) {
    marker->set_localPosition({at.x, at.y, 0});
    marker->sceneObject()->set_active(true);
}

// Marker i of the list, copied from marker i - 1 when the layout has fewer.
template <class T>
T* MarkerAt(std::vector<Engine::Ref<T>>& list, std::size_t i) {
    // Grows one copy at a time: asking for index 5 of a list of 3 adds entries 3, 4 and 5. With an
    // empty list or a destroyed last marker there is nothing to copy, and the caller gets null.
    while (list.size() <= i) {
        if (list.empty())
            return nullptr;
        T* last = list.back().Get();
        if (!last)
            return nullptr;
        Engine::SceneObject* copy = UICommonMethod::CreateNewObj(last->sceneObject());
        // A transform is taken from the object itself; other marker types are looked up as
        // components on the copy.
        if constexpr (std::is_same_v<T, Engine::Transform>)
            list.emplace_back(copy->transform());
        else
            list.emplace_back(copy->template GetComponent<T>());
    }
    return list[i].Get();
}

// Markers are hidden rather than destroyed, so the next fill can use them again and copies only
// what is lacking.
template <class T>
void HideAll(const std::vector<Engine::Ref<T>>& list) {
    for (const Engine::Ref<T>& ref : list)
        if (T* marker = ref.Get())
            marker->sceneObject()->set_active(false);
}

void WalkTo(Engine::Vector3 target, bool fight) {
    // A running auto fight is ended before the walk is ordered, so the two do not both steer the
    // character.
    if (AutoRealize::instance().AutoFightState())
        AutoRealize::instance().BeginAutoFight(false, kTourRange);
    const AutoTarget to(GameGlobalData::instance().mapData().m_mapID, target);
    if (fight)
        AutoRealize::instance().BeginFindWayAndReachTargetAutoFight(to);
    else
        AutoRealize::instance().BeginFindWay(to);
}

// The whole text must be a number: "12.5" passes, while "12a" and an empty text fail. A failed
// parse may still have written to out ("12a" leaves 12 there), so callers must look at the result
// before using the value.
bool ParseFloat(const std::string& text, float& out) {
    if (text.empty())
        return false;
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return end && *end == '\0';
}

}  // namespace

void MapCurrent::OnCreate() {
    for (const Engine::Ref<Engine::UI::Sprite>& ref : m_BossFlag) {
        Engine::UI::Sprite* sprite = ref.Get();
        // The three side lists run parallel to m_BossFlag: each sprite adds one entry to each,
        // null where the part is missing. setFilterItemMap reads them by the same index, so no
        // entry may be skipped.
        m_BossFlaglab.emplace_back(
            sprite ? UICommonMethod::FindComponent<Engine::UI::Label>(sprite->sceneObject(), "Label")
                   : nullptr);
        m_BossFlaglevel.emplace_back(
            sprite ? UICommonMethod::FindComponent<Engine::UI::Label>(sprite->sceneObject(), "level")
                   : nullptr);
        m_BossDeath.emplace_back(sprite ? sprite->sceneObject()->GetComponent(kBossFlag) : nullptr);
    }
    pathList.clear();
    UIEventManager& ui = UIEM::instance();
    // Each handler added here has its matching RemoveEvent in OnDestroy; a new one needs both.
    ui.AddEvent(UIEventEnum::MapTouchPress, this, &MapCurrent::OnTouch);
    ui.AddEvent(UIEventEnum::MapCurrentMenusClick, this, &MapCurrent::SetDrawPath);
    ui.AddEvent(UIEventEnum::FindWayShow, this, &MapCurrent::Ref);
    m_subscribed = true;
    // A press on the picture is a tap to walk there, by finger or mouse: the press's own point.
    if (Engine::SceneObject* map = mMapObj.Get())
        Engine::UI::EventListener::Get(map)->onPress = [](Engine::SceneObject*, bool pressed) {
            // The handler is told of the release as well, and acting on both would order the walk
            // twice.
            if (!pressed)
                return;
            const Engine::UI::TouchState* touch = Engine::UI::EventCamera::currentTouch();
            // Raises the event instead of calling OnTouch, so the handler holds no pointer to this
            // window; the subscription above brings the point back to it.
            UIEM::instance().OnEvent(UIEventEnum::MapTouchPress,
                                     touch ? touch->position : Engine::UI::EventCamera::lastEventPosition());
        };
    // Comes last because it fills the markers at once and may append boss copies. Run before the
    // loop above, it would have those copies entered in the side lists a second time.
    CurrentMapBtnCallBack();
}

void MapCurrent::OnDestroy() {
    // Nothing to remove when OnCreate did not get as far as subscribing; the flag also makes a
    // second call harmless.
    if (!m_subscribed)
        return;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::MapTouchPress, this, &MapCurrent::OnTouch);
    ui.RemoveEvent(UIEventEnum::MapCurrentMenusClick, this, &MapCurrent::SetDrawPath);
    ui.RemoveEvent(UIEventEnum::FindWayShow, this, &MapCurrent::Ref);
    m_subscribed = false;
}

void MapCurrent::OnStart() {
    const std::string npc = GameHelpers::GetConstString(eConstDefine::CarriageNpc);
    if (!npc.empty()) {
        const std::vector<std::string> parts = GameHelpers::NormalDecode(npc);
        std::int32_t id = 0;
        // Text that is no integer gives 0, which OnItemClick reads as having no special NPC.
        SpeNpcId = !parts.empty() && TableHelper::TryParseInt32(parts[0], id) ? id : 0;
    }
    const std::vector<std::string> points =
        GameHelpers::NormalDecode(GameHelpers::GetConstString(eConstDefine::CarriageStartEndPos));
    // Two points are required although only the first is used. With fewer, SpeNpcPos keeps its
    // value.
    if (points.size() < 2)
        return;
    std::vector<std::string> first;
    // Cuts the first point at its commas and keeps empty pieces: "10,,20" gives three, the middle
    // one empty. ParseFloat then refuses an empty piece.
    for (std::size_t start = 0;;) {
        const std::size_t comma = points[0].find(',', start);
        first.push_back(
            points[0].substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (first.size() < 2)
        return;
    float x = 0, z = 0;
    // Both numbers must parse or the position stays as it was. The pair is x and z on the ground
    // with a fixed height of 5, so "120,85" becomes (120, 5, 85).
    if (ParseFloat(first[0], x) && ParseFloat(first[1], z))
        SpeNpcPos = {x, 5, z};
}

// Each press on this tab goes through Init again, so the picture, the lists and the markers are
// rebuilt for the map the player is on now.
void MapCurrent::CurrentMapBtnCallBack() {
    SetTagle(CurrentMapBtn.Get());
    UICommonMethod::Hide(WorldMapObj.Get());
    UICommonMethod::Show(CurrentMapObj.Get());
    Init();
}

// Only swaps the two panels; the current map's markers and scales stay as they are underneath.
void MapCurrent::WorldMapBtnCallBack() {
    SetTagle(WorldMapBtn.Get());
    UICommonMethod::Show(WorldMapObj.Get());
    UICommonMethod::Hide(CurrentMapObj.Get());
}

void MapCurrent::SetTagle(Engine::SceneObject* sender) {
    const GameHelpers& helpers = GameHelpers::instance();
    auto look = [](Engine::SceneObject* button, bool chosen, const Engine::Color& color) {
        if (!button)
            return;
        // The chosen tab's button is disabled, so it cannot be pressed again while its own panel
        // is showing.
        if (auto* b = button->GetComponent<Engine::UI::Button>())
            b->set_isEnabled(!chosen);
        if (auto* bg = UICommonMethod::FindComponent<Engine::UI::Sprite>(button, "Background")) {
            // The sprite is changed first, so that the pixel fit works on the new picture and not
            // on the old one.
            bg->set_spriteName(chosen ? CHOOSE : NOCHOOSE);
            bg->MakePixelPerfect();
        }
        if (auto* label = UICommonMethod::FindComponent<Engine::UI::Label>(button, "Label"))
            label->set_color(color);
    };
    // Both tabs are first put back to the plain look and the sender is marked last. The order
    // matters, since the sender is one of the two and the last call decides its look.
    look(CurrentMapBtn.Get(), false, helpers.RightDarkColor);
    look(WorldMapBtn.Get(), false, helpers.RightDarkColor);
    look(sender, true, helpers.RightBrightColor);
}

void MapCurrent::Init() {
    MainCharacter* main = MainCharacter::instance();
    MainCharacterController* player = main ? main->m_control.Get() : nullptr;
    // Without a character this is null, and OnUpdate then leaves the player's marker and
    // coordinates alone.
    tplayer = player ? player->transform() : nullptr;
    mapID = GameGlobalData::instance().mapData().m_mapID;
    Engine::UI::Texture* picture = mMapObj ? mMapObj->GetComponent<Engine::UI::Texture>() : nullptr;
    const std::string path = kPictureFolder + SceneGroupInstance::instance().Get(mapID);
    const bool loaded = static_cast<bool>(Engine::Resources::Load(path));
    if (picture) {
        if (loaded)
            picture->set_mainTexture(path, picture->width(), picture->height());
        else
            picture->set_mainTexture({}, 0, 0);
    }
    const MapconfigDef* row = MapconfigDefManagerInstance::instance().GetDataByID(mapID);
    if (!row) {
        // Without a table row there is no map size to scale by, so the method ends here: the
        // scales, the lists and the markers stay as they were before the call.
        DebugHelper::LogError(DebugTypeEnum::RunningLog, "mapconfig is null id:" + std::to_string(mapID),
                              false);
        return;
    }
    UICommonMethod::SetLabel(CurrentMapName.Get(), GameHelpers::Language(row->m_mapName));
    realWidth = static_cast<int>(row->m_mapWidth);
    realHeight = static_cast<int>(row->m_mapHight);
    // The height test guards the division below. Without a picture the sizes and scales of an
    // earlier map remain in use.
    if (loaded && realHeight != 0) {
        const float a = static_cast<float>(realWidth) / static_cast<float>(realHeight);
        // The longer side is at least the texture size and the other follows from the ratio. A 300
        // by 200 map has a = 1.5; if m_TextureWidth were 500, the picture would be 500 wide and
        // 333 high, the fraction being cut off.
        if (a > 1) {
            mapTextureWidth = std::max(realWidth, m_TextureWidth);
            mapTextureHeight = static_cast<int>(static_cast<float>(mapTextureWidth) / a);
        } else {
            mapTextureHeight = std::max(realHeight, m_TextureHeight);
            mapTextureWidth = static_cast<int>(a * static_cast<float>(mapTextureHeight));
        }
        // A picture of no size would make every marker infinite: the scales stay as they were.
        if (mapTextureWidth > 0 && mapTextureHeight > 0) {
            // World units per picture unit, one for each axis because the cut to whole numbers can
            // make them differ: 300/500 is 0.6, but 200/333 is about 0.6006.
            mapScaleWhidt = static_cast<float>(realWidth) / static_cast<float>(mapTextureWidth);
            mapScaleHight = static_cast<float>(realHeight) / static_cast<float>(mapTextureHeight);
        }
        realScale = 1;
        if (mMapObj)
            mMapObj->transform()->set_localScale(Engine::Vector3::One());
    }
    Engine::Vector3 scale = Engine::Vector3::One();
    if (picture) {
        picture->set_width(mapTextureWidth);
        picture->set_height(mapTextureHeight);
        scale = picture->transform()->localScale();
    }
    // Half the picture's size, which moves the origin from the lower left corner of the map to the
    // centre of the picture.
    HalfMap = {static_cast<float>(mapTextureWidth) * scale.x * 0.5f,
               static_cast<float>(mapTextureHeight) * scale.y * 0.5f, 0};
    // Must follow the scales and HalfMap: marker positions are worked out once here, not in every
    // frame, so a later change of scale would leave them in the wrong place.
    setFilterItemMap();
    bIsDrawPath = true;
}

// From world to picture units; the height is ignored. With scales of 0.5 and HalfMap (300, 200),
// world (150, 100) lands at (0, 0), the centre, and world (0, 0) at (-300, -200), the lower left
// corner. ScreenToWorld has to stay the inverse of this.
Engine::Vector2 MapCurrent::GetMapPoint(float x, float, float z) const {
    return {x / mapScaleWhidt - HalfMap.x, z / mapScaleHight - HalfMap.y};
}

void MapCurrent::OnUpdate() {
    if (Engine::SceneObject* map = mMapObj.Get()) {
        // A negative number means the layer is not defined, and the map then keeps its own. The
        // test runs every frame, so a layer changed elsewhere is put back.
        const int special = Engine::Layers::FromName("SpecialUI");
        if (special >= 0 && map->layer() != special)
            map->set_layer(special);
    }
    if (Engine::Transform* player = tplayer.Get()) {
        if (Engine::Transform* flag = mMainFlag.Get()) {
            const Engine::Vector2 at = GetMapPoint(player->localPosition());
            flag->set_localPosition({at.x, at.y, 0});
        }
        const Engine::Vector3 forward = player->forward();
        // The angle between two directions has no sign, 0 to 180, so forward.x tells the side.
        // Facing +x gives 90, turned into 270, and the arrow is set to 450, the same as 90. Facing
        // -x keeps 90 and gives 270; facing +z gives 180.
        float alpha = Engine::Vector3::Angle(forward, {0, 0, 1});
        if (forward.x > 0)
            alpha = 360 - alpha;
        if (Engine::Transform* arrow = mMainFlagQua.Get())
            arrow->set_localRotation(Engine::Quaternion::Euler(0, 0, alpha + 180));
        const Engine::Vector3 at = player->position();
        UICommonMethod::SetLabel(mMainFlagpos.Get(),
                                 Format("{0},{1}", static_cast<int>(at.x), static_cast<int>(at.z)));
    }
    // The route is rebuilt only on request, since it touches every segment; the player's marker
    // above moves in every frame.
    if (bIsDrawPath)
        DrawPath();
}

// Takes a world position. The label shows whole units with the fraction dropped, so 12.9 reads as
// 12.
void MapCurrent::SetTargetFlag(Engine::Vector3 v) {
    if (Engine::Transform* flag = mTargetFlag.Get())
        PlaceOnPicture(flag, GetMapPoint(v));
    UICommonMethod::SetLabel(mTargetFlaggpos.Get(),
                             Format("{0},{1}", static_cast<int>(v.x), static_cast<int>(v.z)));
}

// Shows the flag at the clicked place at once. The next OnUpdate draws the route, and DrawPath
// then moves the flag to the route's last corner.
void MapCurrent::SetDrawPath(Engine::Vector3 position) {
    bIsDrawPath = true;
    SetTargetFlag(position);
}

void MapCurrent::Ref(bool show) {
    // Only a false value asks for a redraw; true changes nothing here.
    if (!show)
        bIsDrawPath = true;
}

void MapCurrent::DrawPath() {
    // Cleared first, so one request gives one redraw.
    bIsDrawPath = false;
    const std::vector<Engine::Vector3>& corners = AutoRealize::instance().NavPath().corners;
    const std::size_t n = corners.size();
    // The last corner is where the walk ends. A route without corners hides the flag.
    if (n >= 1)
        SetTargetFlag(corners.back());
    else if (Engine::Transform* flag = mTargetFlag.Get())
        flag->sceneObject()->set_active(false);
    // Segments left from a longer route stay hidden and are kept for reuse. Four corners need
    // three segments, so with five in the list two remain off.
    HideAll(pathList);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Engine::Vector2 a = GetMapPoint(corners[i]);
        const Engine::Vector2 b = GetMapPoint(corners[i + 1]);
        const float length = Engine::Vector2::Distance(a, b);
        const Engine::Vector2 mid = (a + b) * 0.5f;
        const float angle = std::atan2(b.y - a.y, b.x - a.x) * kRadToDeg;
        Engine::Transform* segment = nullptr;
        if (i < pathList.size()) {
            segment = pathList[i].Get();
        } else if (Engine::Transform* templ = mMonsterFlag.Get(); templ && mMapObj) {
            // Created under the picture, so that its local position is in the units GetMapPoint
            // returns. Without a template or a picture this segment is left out.
            Engine::SceneObject* copy =
                Engine::SceneObject::Instantiate(*templ->sceneObject(), mMapObj->transform());
            segment = copy->transform();
            segment->set_localScale(Engine::Vector3::One());
            segment->set_localPosition({a.x, a.y, 0});
            pathList.emplace_back(segment);
        }
        if (!segment)
            continue;
        segment->sceneObject()->set_active(true);
        if (auto* sprite = segment->sceneObject()->GetComponent<Engine::UI::Sprite>())
            sprite->set_height(static_cast<int>(length));
        segment->set_localPosition({mid.x, mid.y, 0});
        // The sprite is stretched along its height, so a quarter turn is added to the line's
        // direction. From (0, 0) to (100, 0) the direction is 0: the sprite gets height 100, sits
        // at (50, 0) and is turned by 90 degrees.
        segment->set_localRotation(Engine::Quaternion::Euler(0, 0, angle + 90));
    }
}

Engine::Vector3 MapCurrent::ScreenToWorld(Engine::Vector2 p) {
    Engine::Vector2 c{};
    UIRootInstrance* root = UIRootInstrance::HasInstance() ? UIRootInstrance::instance() : nullptr;
    Engine::Camera* camera = root ? root->UICamera.Get() : nullptr;
    // Without a camera or a picture, the centre stays at the screen's origin.
    if (camera && mMapObj) {
        const Engine::Vector3 screen = camera->WorldToScreenPoint(mMapObj->transform()->position());
        c = {screen.x, screen.y};
    }
    // Screen pixels per UI unit, as the entry object computes it.
    const float s = static_cast<float>(Engine::Device::Instance().ScreenHeight()) / AppEntry::NormalHeight;
    // The picture's lower left corner in screen pixels. With the centre at (960, 540), HalfMap
    // (300, 200) and s = 2 it is (360, 140).
    LeftBottom = {c.x - HalfMap.x * s, c.y - HalfMap.y * s};
    const Engine::Vector2 d = GameHelpers::RotatePoint(c, 0, p) - LeftBottom;
    // The divisions below need s; a screen height of 0 gives the world's origin instead.
    if (s == 0)
        return {};
    // Continuing those numbers with scales of 0.5, a tap at (960, 540) lies (600, 400) from the
    // corner, which gives world (150, 100). The height is 0 because a tap carries none; OnTouch
    // takes it from the walkable ground it finds.
    return {d.x * mapScaleWhidt / s, 0, d.y * mapScaleHight / s};
}

void MapCurrent::OnTouch(Engine::Vector2 p) {
    const Engine::Vector3 candidate = ScreenToWorld(p);
    // A tap belongs to no list entry, so the kind and id left by an earlier list click are wiped
    // before the walk begins.
    AutoRealize::instance().m_useType = eShoesUseType::None;
    AutoRealize::instance().m_useId = 0;
    bIsDrawPath = true;
    if (AutoRealize::instance().AutoFightState())
        AutoRealize::instance().BeginAutoFight(false, kTourRange);
    // With no walkable ground in reach the tapped point itself is handed on, and finding a way
    // there is left to AutoRealize.
    const Engine::Vector3 target =
        NearestWalkable(candidate, kNearestWalkable, kAllAreas).value_or(candidate);
    AutoRealize::instance().BeginFindWay(AutoTarget(GameGlobalData::instance().mapData().m_mapID, target));
}

void MapCurrent::OnItemClick(int kind, int id) {
    const XmlConfigMap* config = CurrentMapConfig();
    // Stays empty until the id is found in the section of its kind. The kinds are those
    // setFilterItemMap gives to AddItem: 1 for NPCs, 2 for monsters and 3 for portals; the two
    // places must agree.
    std::optional<Engine::Vector3> target;
    eShoesUseType use = eShoesUseType::None;
    if (kind == 3) {
        const PortalXmlConfig* portals = config ? config->Get<PortalXmlConfig>() : nullptr;
        if (const PortalInfo* portal = portals ? portals->Get(id) : nullptr) {
            use = eShoesUseType::TransferDoor;
            target = portal->position;
        }
    } else if (kind == 2) {
        const MonsterXmlConfig* monsters = config ? config->Get<MonsterXmlConfig>() : nullptr;
        // Several spawns may share an id; the first one in the section is the target.
        if (monsters)
            for (const MonsterInfo& spawn : monsters->Data())
                if (spawn.id == id) {
                    use = eShoesUseType::Monster;
                    target = spawn.position;
                    break;
                }
    } else if (kind == 1) {
        const NpcXmlConfig* npcs = config ? config->Get<NpcXmlConfig>() : nullptr;
        if (const NpcInfo* npc = npcs ? npcs->Get(id) : nullptr) {
            use = eShoesUseType::NPC;
            // The special NPC is walked to at the position read in OnStart instead of the one in
            // the map's section. The test against 0 keeps the rule off when no such NPC is
            // configured.
            target = SpeNpcId != 0 && SpeNpcId == id ? SpeNpcPos : npc->position;
        }
    }
    // Written before the early return, so that a stale id also clears what the previous click left
    // behind.
    AutoRealize::instance().m_useType = target ? use : eShoesUseType::None;
    AutoRealize::instance().m_useId = target ? id : 0;
    // An id the map's sections no longer hold does nothing.
    if (!target)
        return;
    // Only a monster target asks for a fight on arrival. The event that follows brings SetDrawPath
    // the target, for the flag and the new route.
    WalkTo(*target, use == eShoesUseType::Monster);
    UIEM::instance().OnEvent(UIEventEnum::MapCurrentMenusClick, *target);
}

// The open argument says what the next click on the header will do, not the list's present state.
// Opening or closing a list must call this again with the other value, or the header would repeat
// the same action.
void MapCurrent::SetHeaderClick(int index, bool open) {
    if (index < 0 || static_cast<std::size_t>(index) >= MenuObj.size())
        return;
    // The handler keeps a reference that is tested at the time of the click, so a click arriving
    // after the window is gone does nothing.
    Engine::Ref<MapCurrent> self(this);
    UICommonMethod::SetUiEventListenerClick(MenuObj[static_cast<std::size_t>(index)].Get(),
                                            [self, index, open](Engine::SceneObject*) {
                                                if (MapCurrent* map = self.Get()) {
                                                    if (open)
                                                        map->OnClickMenuItem(index);
                                                    else
                                                        map->OnClickCloseMenuItem(index);
                                                }
                                            });
}

void MapCurrent::OnClickMenuItem(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= MenuLists2.size())
        return;
    if (MenuWorldMap* list = MenuLists2[static_cast<std::size_t>(index)].Get())
        list->Show(1);
    SetHeaderClick(index, false);
    // The list's height has just changed, so the table has to lay out the headers below it again.
    if (Engine::UI::Table* table = m_Table.Get())
        table->Reposition();
}

// The counterpart of OnClickMenuItem: it folds the list and sets the header to open it next time.
void MapCurrent::OnClickCloseMenuItem(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= MenuLists2.size())
        return;
    if (MenuWorldMap* list = MenuLists2[static_cast<std::size_t>(index)].Get())
        list->Close();
    SetHeaderClick(index, true);
    if (Engine::UI::Table* table = m_Table.Get())
        table->Reposition();
}

void MapCurrent::setFilterItemMap() {
    // Emptied first, since the sections below only add: a second Init would otherwise list
    // everything twice.
    for (const Engine::Ref<MenuWorldMap>& ref : MenuLists2)
        if (MenuWorldMap* list = ref.Get()) {
            list->Clear();
            list->Close();
        }
    // The index is shared by lists and headers: 0 for NPCs, 1 for monsters, 2 for portals. A
    // layout with fewer lists gives null, and that section still places its markers.
    auto list = [this](std::size_t i) { return i < MenuLists2.size() ? MenuLists2[i].Get() : nullptr; };
    Engine::Ref<MapCurrent> self(this);
    auto click = [self](int kind, int id) {
        if (MapCurrent* map = self.Get())
            map->OnItemClick(kind, id);
    };
    const XmlConfigMap* config = CurrentMapConfig();

    // NPCs, in file order.
    HideAll(m_NpcFlag);
    // Without a section the markers stay hidden and the list stays empty, so nothing of an earlier
    // map remains.
    if (const NpcXmlConfig* npcs = config ? config->Get<NpcXmlConfig>() : nullptr) {
        std::size_t i = 0;
        for (std::int32_t id : npcs->Order()) {
            const NpcInfo* npc = npcs->Get(id);
            if (!npc)
                continue;
            if (MenuWorldMap* menu = list(0))
                menu->AddItem(1, id, click);
            if (Engine::Transform* marker = MarkerAt(m_NpcFlag, i)) {
                PlaceOnPicture(marker, GetMapPoint(npc->position));
                // A dot says only that someone stands there: the marker is named as the list names it.
                if (auto* label =
                        UICommonMethod::FindComponent<Engine::UI::Label>(marker->sceneObject(), "Label")) {
                    const NpcDef* row = NpcDefManagerInstance::instance().GetDataByID(id);
                    label->set_text(row ? std::string(row->m_name) : std::string());
                }
            }
            // Counts only NPCs that were found, so an unknown id leaves no unused marker in
            // between.
            ++i;
        }
    }
    // The lists were closed above, so each header starts with a click that opens.
    SetHeaderClick(0, true);

    // Monsters: one record per id, at the place of its first spawn with its last spawn's position.
    std::vector<MapMonster> records;
    std::map<std::int32_t, std::size_t> at;
    if (const MonsterXmlConfig* monsters = config ? config->Get<MonsterXmlConfig>() : nullptr)
        for (const MonsterInfo& spawn : monsters->Data()) {
            const MonsterPropertyDef* row =
                MonsterPropertyDefManagerInstance::instance().GetDataByID(spawn.id);
            // A spawn without a table row, or of type 17, appears neither in the list nor on the
            // picture.
            if (!row || row->m_monster_type == 17)
                continue;
            // The row is kept only for a monster to be shown as a boss; a null def marks an
            // ordinary one and decides the kind of marker below.
            MapMonster record{spawn, GameHelpers::GetIsMapOrDropItmeShowBoss(*row) ? row : nullptr};
            // Spawns 5, 8, 5 give two records: 5 first, carrying the third spawn's position, then
            // 8.
            if (auto it = at.find(spawn.id); it != at.end())
                records[it->second] = record;
            else {
                at.emplace(spawn.id, records.size());
                records.push_back(record);
            }
        }
    for (const MapMonster& record : records)
        if (MenuWorldMap* menu = list(1))
            menu->AddItem(2, record.info.id, click);
    SetHeaderClick(1, true);
    HideAll(m_MonsterFlag);
    HideAll(m_BossFlag);
    HideAll(m_SpeBossFlag);
    // Each kind of marker has its own counter, since each list is filled from its start: j for
    // ordinary monsters, h for bosses and k for elite ones.
    std::size_t j = 0, h = 0, k = 0;
    for (const MapMonster& record : records) {
        const Engine::Vector2 point = GetMapPoint(record.info.position);
        if (record.def && GameHelpers::GetIsEliteMonster(record.def->m_id)) {
            if (Engine::Transform* marker = MarkerAt(m_SpeBossFlag, k))
                PlaceOnPicture(marker, point);
            ++k;
        } else if (record.def) {
            // Adds to all four boss lists together, which keeps them parallel. One copy is enough
            // because h rises by one for each boss. Without a first sprite nothing is copied, and
            // the bosses are only in the menu list.
            if (h >= m_BossFlag.size() && !m_BossFlag.empty() && m_BossFlag[0]) {
                Engine::SceneObject* copy = UICommonMethod::CreateNewObj(m_BossFlag[0]->sceneObject());
                m_BossFlag.emplace_back(copy->GetComponent<Engine::UI::Sprite>());
                m_BossFlaglab.emplace_back(UICommonMethod::FindComponent<Engine::UI::Label>(copy, "Label"));
                m_BossFlaglevel.emplace_back(UICommonMethod::FindComponent<Engine::UI::Label>(copy, "level"));
                m_BossDeath.emplace_back(copy->GetComponent(kBossFlag));
            }
            if (h < m_BossFlag.size()) {
                if (Engine::UI::Sprite* sprite = m_BossFlag[h].Get()) {
                    PlaceOnPicture(sprite->transform(), point);
                    sprite->set_spriteName(std::string(record.def->m_head));
                }
                UICommonMethod::SetLabel(h < m_BossFlaglab.size() ? m_BossFlaglab[h].Get() : nullptr,
                                         std::string(record.def->m_name));
                UICommonMethod::SetLabel(h < m_BossFlaglevel.size() ? m_BossFlaglevel[h].Get() : nullptr,
                                         "(" + std::to_string(record.def->m_level) + ")级");
                // Passes the boss's id to the marker's own component through the hook; a marker
                // without that component is skipped.
                if (Engine::Component* flag = h < m_BossDeath.size() ? m_BossDeath[h].Get() : nullptr)
                    SceneHooks::SetBossMarkerId()(flag, record.def->m_id);
            }
            ++h;
        } else {
            if (Engine::Transform* marker = MarkerAt(m_MonsterFlag, j)) {
                PlaceOnPicture(marker, point);
                // Named as the monster list names it.
                if (auto* label =
                        UICommonMethod::FindComponent<Engine::UI::Label>(marker->sceneObject(), "Label"))
                    if (const MonsterPropertyDef* row =
                            MonsterPropertyDefManagerInstance::instance().GetDataByID(record.info.id))
                        label->set_text(std::string(row->m_name));
            }
            ++j;
        }
    }

    // Portals: on a transmigration map all of them once the trial is won, else those with a radius.
    std::vector<const PortalInfo*> portals;
    if (const PortalXmlConfig* section = config ? config->Get<PortalXmlConfig>() : nullptr) {
        const bool transmigration = SceneHelper::s_currentMapType == Map_Type::Transmigration_Map;
        const auto& succeeded = Scene::SceneServices::instance().copies.transportSucceeded;
        // On a transmigration map an unset callback counts as not won, and no portal is shown.
        // Elsewhere the callback is not asked, and a portal with radius 0 is left out.
        if (!transmigration || (succeeded && succeeded()))
            for (std::int32_t id : section->Order())
                if (const PortalInfo* portal = section->Get(id);
                    portal && (transmigration || portal->radius != 0))
                    portals.push_back(portal);
    }
    for (const PortalInfo* portal : portals)
        if (MenuWorldMap* menu = list(2))
            menu->AddItem(3, portal->id, click);
    SetHeaderClick(2, true);
    // Gets the same filtered portals as the list, under the same kind number 3, so the two agree
    // on what can be chosen.
    if (MapPopList* pop = m_popList.Get()) {
        std::vector<std::pair<std::int32_t, Engine::Vector3>> exits;
        exits.reserve(portals.size());
        for (const PortalInfo* portal : portals)
            exits.emplace_back(portal->id, portal->position);
        pop->SetPop(3, exits);
    }
    // These markers are not copied as the others are. With 5 portals and 3 markers the last two
    // portals are only in the lists; with fewer portals the spare markers are hidden.
    for (std::size_t n = 0; n < m_TransFlag.size(); ++n) {
        Engine::Transform* marker = m_TransFlag[n].Get();
        if (!marker)
            continue;
        if (n >= portals.size()) {
            marker->sceneObject()->set_active(false);
            continue;
        }
        PlaceOnPicture(marker, GetMapPoint(portals[n]->position));
        auto* label = UICommonMethod::FindComponent<Engine::UI::Label>(marker->sceneObject(), "Label");
        const TransdoorsDef* row = TransdoorsDefManagerInstance::instance().GetDataByID(portals[n]->id);
        if (!label || !row)
            continue;
        const std::string name = GameHelpers::GetLanguageString(row->m_desLanguage);
        label->set_text(name);
        // These two names get label places of their own; for other names the position is not
        // touched. The test is on the displayed text, so it stops matching if the wording changes.
        if (name == "白日城")
            label->transform()->set_localPosition({-15, 30, 0});
        else if (name == "沙巴克城")
            label->transform()->set_localPosition({15, 15, 0});
    }

    // Has to come after all markers are placed and shown, because it reads their positions and
    // whether they are active.
    PlaceMarkerNames();

    if (Engine::UI::Table* table = m_Table.Get()) {
        if (Engine::Transform* parent = table->transform()->parent())
            if (auto* scroll = parent->sceneObject()->GetComponent<Engine::UI::ScrollView>())
                scroll->ResetPosition();
        table->Reposition();
    }
}

namespace {

// A box on the map picture, in its units: centre and half sizes.
struct Box {
    float x, y, hw, hh;
    // Boxes that merely touch do not meet. With half widths 10 and 5, centres 15 apart are clear
    // and 14 apart overlap, provided they overlap in height as well.
    bool Meets(const Box& o) const { return std::abs(x - o.x) < hw + o.hw && std::abs(y - o.y) < hh + o.hh; }
};

// Adds up the local positions from t up to the picture. Scale and rotation of the parents in
// between are not counted, so the result holds only where they have none.
Engine::Vector2 OnPicture(Engine::Transform* t, Engine::Transform* picture) {
    float x = 0, y = 0;
    for (; t && t != picture; t = t->parent()) {
        const Engine::Vector3 p = t->localPosition();
        x += p.x;
        y += p.y;
    }
    return {x, y};
}

}  // namespace

// The NPCs of a town stand close together: each name (an NPC's, then a monster's) goes on the first
// side of its marker where it covers no other name or marker and stays on the picture; a name with
// no such side is left off (the lists name every one).
void MapCurrent::PlaceMarkerNames() {
    Engine::SceneObject* pictureObj = mMapObj.Get();
    if (!pictureObj)
        return;
    Engine::Transform* picture = pictureObj->transform();
    std::vector<Box> taken;
    auto widgetBox = [&](Engine::UI::Widget* w) {
        const Engine::Vector2 at = OnPicture(w->transform(), picture);
        // A label is measured by its printed text, since its widget may be larger than the words.
        // The box is centred on the widget's position, which presumes a pivot in the middle.
        Engine::Vector2 size = w->localSize();
        if (auto* label = dynamic_cast<Engine::UI::Label*>(w))
            size = label->printedSize();
        return Box{at.x, at.y, size.x / 2, size.y / 2};
    };
    // Claims the room of a marker with its child widgets. Hidden markers claim none, so leftovers
    // of an earlier map do not push names away.
    auto takeShown = [&](Engine::Transform* t) {
        if (!t || !t->sceneObject()->activeInHierarchy())
            return;
        for (auto* w : t->sceneObject()->GetComponentsInChildren<Engine::UI::Widget>(false))
            taken.push_back(widgetBox(w));
    };
    // Boss, elite and portal markers keep their labels where they are, so their boxes are taken
    // before any name is tried.
    for (const auto& m : m_BossFlag)
        if (Engine::UI::Sprite* s = m.Get())
            takeShown(s->transform());
    for (const auto& m : m_SpeBossFlag)
        takeShown(m.Get());
    for (const auto& m : m_TransFlag)
        takeShown(m.Get());
    // The player's own marker and coordinates, where they stand now (the frame puts them there
    // before the names are drawn).
    if (Engine::Transform* player = tplayer.Get()) {
        if (Engine::Transform* flag = mMainFlag.Get()) {
            const Engine::Vector2 at = GetMapPoint(player->localPosition());
            flag->set_localPosition({at.x, at.y, 0});
        }
        const Engine::Vector3 at = player->position();
        UICommonMethod::SetLabel(mMainFlagpos.Get(),
                                 Format("{0},{1}", static_cast<int>(at.x), static_cast<int>(at.z)));
    }
    takeShown(mMainFlag.Get());
    std::vector<Engine::Transform*> named;
    // The order gives NPC names the first choice of room, then monster names.
    for (const auto* list : {&m_NpcFlag, &m_MonsterFlag})
        for (const auto& m : *list)
            if (Engine::Transform* t = m.Get(); t && t->sceneObject()->activeInHierarchy()) {
                named.push_back(t);
                // All the dots are entered before the first name is placed, so no name can cover a
                // marker that comes later. Only the dot counts here, as the place of its label is
                // still open.
                if (auto* dot = t->sceneObject()->GetComponent<Engine::UI::Widget>())
                    taken.push_back(widgetBox(dot));
            }
    const float halfW = static_cast<float>(mapTextureWidth) / 2,
                halfH = static_cast<float>(mapTextureHeight) / 2;
    for (Engine::Transform* t : named) {
        auto* label = UICommonMethod::FindComponent<Engine::UI::Label>(t->sceneObject(), "Label");
        if (!label)
            continue;
        // An earlier run may have switched the label off for want of room, so each run starts with
        // it on.
        label->sceneObject()->set_active(true);
        const Engine::Vector2 size = label->printedSize();
        const Engine::Vector3 at = t->localPosition();
        // 8 stands for half a dot in both directions. For a name 60 by 20, w is 30 and h is 10:
        // the first offset is (0, 20), the one to the right (42, 0), and the first of the farther
        // ones (0, 42).
        const float dotW = 8, dotH = 8, w = size.x / 2, h = size.y / 2;
        // Beside the marker first, then a line farther out.
        const Engine::Vector2 sides[] = {
            {0, dotH + h + 2},           {0, -(dotH + h + 2)},          {dotW + w + 4, 0},
            {-(dotW + w + 4), 0},        {dotW + w, dotH + h},          {-(dotW + w), dotH + h},
            {dotW + w, -(dotH + h)},     {-(dotW + w), -(dotH + h)},    {0, dotH + 3 * h + 4},
            {0, -(dotH + 3 * h + 4)},    {dotW + w, dotH + 3 * h},      {-(dotW + w), dotH + 3 * h},
            {dotW + w, -(dotH + 3 * h)}, {-(dotW + w), -(dotH + 3 * h)}};
        bool placed = false;
        for (const Engine::Vector2& side : sides) {
            const Box box{at.x + side.x, at.y + side.y, w, h};
            // The whole name must fit: on a picture 600 wide, a name with w = 30 may have its
            // centre at most 270 from the middle. A picture without a width skips this test.
            if (mapTextureWidth > 0 && (std::abs(box.x) + w > halfW || std::abs(box.y) + h > halfH))
                continue;
            if (std::any_of(taken.begin(), taken.end(), [&](const Box& o) { return box.Meets(o); }))
                continue;
            // The offset is from the marker, whose child the label is, while the box is in picture
            // units. Entering it in taken makes the following names keep clear of this one.
            label->transform()->set_localPosition({side.x, side.y, 0});
            taken.push_back(box);
            placed = true;
            break;
        }
        if (!placed)
            label->sceneObject()->set_active(false);
    }
}

void MapCurrent::Close() {
    UIManager::instance().CloseUIPopState<UIMap>(ePanelShowStyle::Nomal);
}
