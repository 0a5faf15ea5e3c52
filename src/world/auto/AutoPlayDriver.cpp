#include "world/auto/AutoPlayDriver.h"

#include <cstdio>

#include "config/XmlConfigMapData.h"
#include "core/GameGlobalData.h"
#include "platform/Camera.h"
#include "platform/ClassRegistry.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/SceneObject.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/Widget.h"
#include "world/auto/AutoRealize.h"
#include "world/combat/effects/EffectManager.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/PlayerData.h"
#include "world/player/PlayerHooks.h"
#include "world/scene/MapData.h"

const Engine::ClassInfo<AutoPlayDriver> AutoPlayDriver::s_class =
    Engine::ClassInfo<AutoPlayDriver>("AutoPlayDriver");

AutoPlayTally& AutoPlayTally::instance() {
    static AutoPlayTally tally;
    return tally;
}

std::string AutoPlayTally::Summary(std::int32_t level) const {
    return "auto play: kills " + std::to_string(kills) + ", pick-ups " + std::to_string(pickUps) +
           ", potions " + std::to_string(potions) + ", deaths " + std::to_string(deaths) + ", level " +
           std::to_string(level);
}

namespace {

// Where the monsters of a map stand: its first monster group, else none.
std::optional<Engine::Vector3> MonstersOf(std::int32_t mapId) {
    const XmlConfigMap* config = XmlConfigMapDataInstance::instance().GetMapXml(std::to_string(mapId));
    const MonsterXmlConfig* monsters = config ? config->Get<MonsterXmlConfig>() : nullptr;
    if (!monsters || monsters->Data().empty())
        return std::nullopt;
    return monsters->Data().front().position;
}

// The buttons of the guide's pages that wait for the player, in the order they come, with their
// paths: looked for every frame while a guide is on.
struct GuideButton {
    const char* page;
    const char* path;
};
constexpr GuideButton kGuideButtons[] = {
    {"Birth/BeginBtn",
     "UIRootInstrance/UI Root/Camera/Anchor/Panel/Anchor(Center)/UIGuide/UIGuide(Clone)/Birth/BeginBtn"},
    {"NewGoods/UseBtn",
     "UIRootInstrance/UI Root/Camera/Anchor/Panel/Anchor(Center)/UIGuide/UIGuide(Clone)/NewGoods/UseBtn"}};
// How long a page is read before its button is tapped.
constexpr float kGuideReadSeconds = 2.5f;
// A finger of its own, apart from the ones an input script counts up from 0.
constexpr int kGuideFinger = 900000;

// The screen point at the centre of a shown widget, when a touch there reaches it.
bool TouchPoint(Engine::SceneObject* button, Engine::Vector2& point) {
    Engine::Camera* camera = Engine::Camera::FindCameraForLayer(button->layer());
    if (!camera)
        return false;
    Engine::Vector3 local{0, 0, 0};
    if (auto* widget = button->GetComponent<Engine::UI::Widget>()) {
        const auto corners = widget->localCorners();
        local = (corners[0] + corners[2]) * 0.5f;
    }
    const Engine::Vector3 p = camera->WorldToScreenPoint(button->transform()->TransformPoint(local));
    point = {p.x, p.y};
    Engine::SceneObject* hit = Engine::UI::EventCamera::Raycast(point);
    for (Engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (t->sceneObject() == button)
            return true;
    return false;
}

}  // namespace

bool AutoPlayDriver::s_playerStopped = false;

void AutoPlayDriver::PlayerSwitchedAutoFight(bool on) {
    if (s_playerStopped == !on)
        return;
    s_playerStopped = !on;
    Engine::Log::Message(on ? "auto play: the player switched auto fight on again"
                            : "auto play: the player switched auto fight off; it stays off");
}

std::int32_t AutoPlayDriver::TargetMap() const {
    const std::int64_t map = Engine::Settings::GetInt("autoMap", 0);
    return map > 0 ? static_cast<std::int32_t>(map) : m_entryMap;
}

void AutoPlayDriver::OnUpdate() {
    MainCharacter* own = MainCharacter::instance();
    MainCharacterController* role = own ? own->m_control.Get() : nullptr;
    if (!role || !GameGlobalData::HasInstance())
        return;
    AutoRealize& autoPlay = AutoRealize::instance();
    // The selected target's death stamps the time: one kill.
    if (autoPlay.m_TargetDeathTime > m_lastDeathTime) {
        const std::int32_t kills = ++AutoPlayTally::instance().kills;
        m_lastDeathTime = autoPlay.m_TargetDeathTime;
        const std::string& name = autoPlay.m_TargetDeathName;
        Engine::Log::Message("auto play: killed " + (name.empty() ? std::string("a monster") : name) +
                             " (kill " + std::to_string(kills) + ")");
    }
    const bool dead = role->m_dead || role->IsState(CharacterStateType::DEAD_STATE);
    if (dead && !m_wasDead)
        ++AutoPlayTally::instance().deaths;
    TellRoad(dead);
    m_wasDead = dead;
    if (PassGuidePage())
        return;
    if (Engine::Time::realTime() < m_next)
        return;
    m_next = Engine::Time::realTime() + kPause;
    // Nothing before the first map change has ended, nor while one runs.
    if (!autoPlay.m_bWork || GameGlobalData::instance().mapData().m_isChangingMap() || dead)
        return;
    if (m_entryMap == 0)
        m_entryMap = GameGlobalData::instance().mapData().m_mapID;
    Decide();
}

void AutoPlayDriver::Decide() {
    // Runs that steer the character themselves (an input script) walk the login road only.
    if (!Engine::Settings::GetBool("autoFight", true) || s_playerStopped)
        return;
    AutoRealize& autoPlay = AutoRealize::instance();
    const std::int32_t here = GameGlobalData::instance().mapData().m_mapID;
    const std::int32_t there = TargetMap();
    // Only a run that names the map to fight on walks to its monsters; one without fights where
    // it stands, and is never walked back.
    MainCharacterController* role =
        Engine::Settings::GetInt("autoMap", 0) > 0 ? MainCharacter::instance()->m_control.Get() : nullptr;
    if (autoPlay.AutoMoveState()) {
        m_strandedSince = -1;
        // Only the walk to the monsters (auto fight is off until it ends): a fight's own short
        // walks are left to it. On another map the route starts again from where the role stands.
        if (role && !autoPlay.AutoFightState() && WalkStalled(role->transform()->position())) {
            if (here == there)
                WalkBack();
            else if (const std::optional<Engine::Vector3> monsters = MonstersOf(there)) {
                Engine::Log::Message("auto play: routing to map " + std::to_string(there) + " again");
                autoPlay.BeginFindWayAndReachTargetAutoFight(AutoTarget(there, *monsters));
            }
        }
        return;
    }
    if (autoPlay.AutoFightState()) {
        if (role && here == there) {
            m_walkStillSince = -1;
            WalkBackIfStranded(role->transform()->position());
        } else if (role && WalkStalled(role->transform()->position()) &&
                   Engine::Time::realTime() - autoPlay.m_TargetDeathTime >= kStrandedSeconds) {
            // A page tapped on the way (the guide's first) can end the route and leave auto fight
            // on short of the run's map, where it finds nothing: the route starts again.
            if (const std::optional<Engine::Vector3> monsters = MonstersOf(there)) {
                Engine::Log::Message("auto play: routing to map " + std::to_string(there) + " again");
                autoPlay.BeginAutoFight(false, 15);
                autoPlay.BeginFindWayAndReachTargetAutoFight(AutoTarget(there, *monsters));
            }
        }
        return;
    }
    m_walkStillSince = -1;
    if (here == there) {
        autoPlay.BeginAutoFight(!autoPlay.AutoFightState(), 15);
        return;
    }
    const std::optional<Engine::Vector3> monsters = MonstersOf(there);
    if (!monsters) {
        Engine::Log::Warning("auto play: map " + std::to_string(there) + " lists no monsters; fighting here");
        autoPlay.BeginAutoFight(true, 15);
        return;
    }
    Engine::Log::Message("auto play: routing to map " + std::to_string(there));
    autoPlay.BeginFindWayAndReachTargetAutoFight(AutoTarget(there, *monsters));
}

void AutoPlayDriver::WalkBackIfStranded(const Engine::Vector3& at) {
    const std::int32_t here = GameGlobalData::instance().mapData().m_mapID;
    const std::optional<Engine::Vector3> monsters = MonstersOf(here);
    const float now = Engine::Time::realTime();
    AutoRealize& autoPlay = AutoRealize::instance();
    if (!monsters || Engine::Vector3::Distance(at, *monsters) <= kStrandedDistance ||
        autoPlay.m_TargetDeathTime > m_strandedSince) {
        m_strandedSince = monsters && Engine::Vector3::Distance(at, *monsters) > kStrandedDistance ? now : -1;
        return;
    }
    if (m_strandedSince < 0)
        m_strandedSince = now;
    if (now - m_strandedSince < kStrandedSeconds)
        return;
    m_strandedSince = -1;
    WalkBack();
}

bool AutoPlayDriver::WalkStalled(const Engine::Vector3& at) {
    const float now = Engine::Time::realTime();
    if (m_walkStillSince < 0 || Engine::Vector3::Distance(at, m_walkAt) > 0.5f) {
        m_walkAt = at;
        m_walkStillSince = now;
        return false;
    }
    if (now - m_walkStillSince < kStrandedSeconds)
        return false;
    m_walkStillSince = -1;
    return true;
}

void AutoPlayDriver::WalkBack() {
    const std::int32_t here = GameGlobalData::instance().mapData().m_mapID;
    const std::optional<Engine::Vector3> monsters = MonstersOf(here);
    if (!monsters)
        return;
    Engine::Log::Message("auto play: walking back to the monsters of map " + std::to_string(here));
    // Auto fight would end the walk when it finds nothing around: off, then on again on arrival.
    AutoRealize& autoPlay = AutoRealize::instance();
    autoPlay.BeginAutoFight(false, 15);
    autoPlay.BeginFindWayAndReachTargetAutoFight(AutoTarget(here, *monsters));
}

bool AutoPlayDriver::PassGuidePage() {
    if (m_guideTouch) {
        Engine::InputDriver::EndTouch(kGuideFinger);
        m_guideTouch = false;
        return true;
    }
    if (!PlayerHooks::Guiding()())
        return false;
    Engine::SceneObject* button = nullptr;
    std::string page;
    for (const GuideButton& guide : kGuideButtons) {
        Engine::SceneObject* found = Engine::SceneObject::Find(guide.path);
        if (found && found->activeInHierarchy()) {
            button = found;
            page = guide.page;
            break;
        }
    }
    if (!button) {
        // A later step frames a part of the main view; it is the player's (or its own end's).
        m_guidePage.clear();
        return false;
    }
    const float now = Engine::Time::realTime();
    if (page != m_guidePage) {
        m_guidePage = page;
        m_guideSince = now;
    }
    Engine::Vector2 point;
    if (now - m_guideSince < kGuideReadSeconds || !TouchPoint(button, point))
        return true;
    Engine::Log::Message("auto play: guide page, tapped " + page);
    Engine::InputDriver::BeginTouch(kGuideFinger, point);
    m_guideTouch = true;
    m_guidePage.clear();
    return true;
}

// The pick-ups, level ups, deaths and revives since the last frame, a line each.
void AutoPlayDriver::TellRoad(bool dead) {
    AutoPlayTally& tally = AutoPlayTally::instance();
    if (tally.pickUps > m_toldPickUps) {
        m_toldPickUps = tally.pickUps;
        Engine::Log::Message("auto play: picked up " +
                             (tally.lastPickUp.empty() ? std::string("an item") : tally.lastPickUp) +
                             " (pick-up " + std::to_string(tally.pickUps) + ")");
    }
    const std::int32_t level = GameGlobalData::instance().playerData().m_info.m_level;
    if (m_toldLevel > 0 && level > m_toldLevel)
        Engine::Log::Message("auto play: level up to " + std::to_string(level));
    if (level > 0)
        m_toldLevel = level;
    if (dead == m_wasDead)
        return;
    const std::string map = std::to_string(GameGlobalData::instance().mapData().m_mapID);
    if (dead)
        Engine::Log::Message("auto play: died on map " + map + " (death " + std::to_string(tally.deaths) +
                             ")");
    else
        Engine::Log::Message("auto play: revived on map " + map);
}

void AutoPlayDriver::PrintSummary() {
    if (m_printed)
        return;
    m_printed = true;
    const std::int32_t level =
        GameGlobalData::HasInstance() ? GameGlobalData::instance().playerData().m_info.m_level : 0;
    std::string line = AutoPlayTally::instance().Summary(level);
    // The hits a player saw land, and how many played from the packed list (every one after the
    // first of each kind loaded).
    if (EffectManager::HasInstance()) {
        const EffectManager::HitTally& hits = EffectManager::instance().hitTally();
        line += "; hit effects: " + std::to_string(hits.played) + " played, " + std::to_string(hits.packed) +
                " packed";
    }
    // What a steady frame cost, for anyone watching the client's footprint.
    if (const Engine::Loop::FrameCpu cpu = Engine::Loop::frameCpu(); cpu.frames > 0) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "; frame cpu: mean %.3f ms, p95 %.3f ms (main thread), %.3f ms (all threads) over %lld "
                      "frames after %g s",
                      cpu.meanMs, cpu.p95Ms, cpu.processMs, static_cast<long long>(cpu.frames),
                      cpu.afterSeconds);
        line += text;
        // Pictures are told apart: a PNG's encoding is no steady frame's cost.
        if (cpu.pictureFrames > 0) {
            std::snprintf(
                text, sizeof text,
                "; %lld frames that drew a picture: mean %.3f ms (main thread), %.3f ms (all threads)",
                static_cast<long long>(cpu.pictureFrames), cpu.pictureMeanMs, cpu.pictureProcessMs);
            line += text;
        }
    }
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

void AutoPlayDriver::OnQuit() {
    PrintSummary();
}

void AutoPlayDriver::OnDestroy() {
    PrintSummary();
}
