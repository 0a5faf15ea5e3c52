/*
 * Turns finger touches into selecting a unit or walking to a point on the ground. Each frame the
 * touch step records finger positions and passes a new touch to the handler, which tests interface
 * windows first, then blockers, then units and last the walkable ground. The order matters,
 * because the first layer that claims a touch keeps it from those behind. Walks are handed to the
 * shared auto-play object, whose running auto fight has to be ended by a second tap before a touch
 * reaches the world.
 */
#include "world/auto/ClickCheck.h"

#include "core/GameGlobalData.h"
#include "core/PoolManager.h"
#include "core/StoreReviewSwitch.h"
#include "core/TimeTaskManager.h"
#include "helpers/GameHelpers.h"
#include "platform/Camera.h"
#include "platform/ClassRegistry.h"
#include "platform/Collider.h"
#include "platform/Input.h"
#include "platform/NavMesh.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "world/auto/AutoRealize.h"
#include "world/combat/effects/ParticleSystemBase.h"
#include "world/scene/MapData.h"
#include "world/units/MessageCharacterController.h"

const Engine::ClassInfo<ClickCheck> ClickCheck::s_class = Engine::ClassInfo<ClickCheck>("ClickCheck");

namespace {

// Distances along the camera ray at which the ground search begins; the smaller one replaces the
// caller's start while the review switch is on.
constexpr float kGroundStart = 23;
constexpr float kReviewGroundStart = 3;
constexpr int kGroundSamples = 10;

Engine::Camera* UICamera() {
    // The root may not exist yet or may hold no camera, so both cases fall through to a lookup by
    // layer, which callers still check for null.
    if (UIRootInstrance::HasInstance())
        if (Engine::Camera* camera = UIRootInstrance::instance()->UICamera.Get())
            return camera;
    return Engine::Camera::FindCameraForLayer(5);
}

}  // namespace

// Approximates a ray cast by sampling the navigation mesh in spheres strung along the ray. Centres
// lie two radii apart, so neighbouring spheres just touch: with start 23, radius 1 and ten samples
// they sit at 23, 25 and so on up to 41. The first sphere that finds mesh wins, which favours
// ground nearer the camera.
std::optional<Engine::Vector3> ClickCheck::NavMeshRaycast(const Engine::Ray& ray, float startPosition,
                                                          int maxSerachTimes, float radius) {
    const float start = StoreReviewSwitch::IsInReview ? kReviewGroundStart : startPosition;
    for (int i = 0; i < maxSerachTimes; ++i) {
        const Engine::Vector3 p = ray.GetPoint(start + 2 * radius * static_cast<float>(i));
        if (const auto hit = Engine::NavMesh::SampleNearest(p, radius))
            return hit->position;
    }
    return std::nullopt;
}

Engine::SceneObject* ClickCheck::WindowAt(Engine::Vector2 screen) {
    Engine::Camera* ui = UICamera();
    if (!ui)
        return nullptr;
    // An object with the excluded name is passed over without ending the search, so a real window
    // on the same ray still counts.
    for (const Engine::Collider::Hit& hit :
         Engine::Collider::RaycastEvery(ui->ScreenPointToRay(screen), kRayLength, kUILayerMask, true))
        if (hit.collider->sceneObject()->name() != kNotAWindow)
            return hit.collider->sceneObject();
    return nullptr;
}

MessageCharacterController* ClickCheck::UnitAt(Engine::Vector2 screen) {
    Engine::Camera* main = Engine::Camera::main();
    if (!main)
        return nullptr;
    MessageCharacterController* unit = nullptr;
    MessageCharacterController* npc = nullptr;
    for (const Engine::Collider::Hit& hit :
         Engine::Collider::RaycastEvery(main->ScreenPointToRay(screen), kRayLength, kUnitLayerMask, true)) {
        unit = hit.collider->sceneObject()->GetComponent<MessageCharacterController>();
        // An NPC on the ray is preferred to other units, so a crowd around it can't take the tap.
        if (unit && unit->Info().m_objType == eObjectType::NTYPE_NPC)
            npc = unit;
    }
    return npc ? npc : unit;
}

Engine::SceneObject* ClickCheck::BlockerAt(Engine::Vector2 screen) {
    Engine::Camera* ui = UICamera();
    if (!ui)
        return nullptr;
    const auto hits =
        Engine::Collider::RaycastEvery(ui->ScreenPointToRay(screen), kRayLength, kBlockerLayerMask, true);
    return hits.empty() ? nullptr : hits.front().collider->sceneObject();
}

// False means a window has the touch and the caller stops for this frame; true means the touch is
// dealt with, even if nothing happened.
bool ClickCheck::HandleTouch(Engine::Vector2 screen) {
    if (WindowAt(screen))
        return false;
    if (BlockerAt(screen))
        return true;
    AutoRealize& autoPlay = AutoRealize::instance();
    if (autoPlay.AutoFightState()) {
        const double now = Engine::Time::realTimeAsDouble();
        // With the default interval of 3 seconds, a tap at 10.0 only posts the message, one at
        // 12.5 ends auto fight, and one at 13.5 would ask again. The flag is needed because a zero
        // time alone would make a tap 2 seconds after start-up look like a second one.
        if (!autoPlay.firstClickSet || now - autoPlay.firstClick > autoPlay.firstInterval) {
            autoPlay.firstClick = now;
            autoPlay.firstClickSet = true;
            UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011127));
            return true;
        }
        // There is no return here, so the confirming tap also selects or walks.
        autoPlay.BeginAutoFight(false, 15);
    }
    Engine::Camera* main = Engine::Camera::main();
    if (!main)
        return true;
    const Engine::Ray ray = main->ScreenPointToRay(screen);
    if (MessageCharacterController* unit = UnitAt(screen)) {
        // A dead unit still consumes the tap, so the role doesn't walk to the ground behind it.
        if (unit->m_bDead)
            return true;
        GameGlobalData& global = GameGlobalData::instance();
        // The selection is in place before the unit's click handler runs.
        global.set_m_seleteChatacter(Engine::Ref<MessageCharacterController>(unit));
        global.set_CheckSelectChar(true);
        unit->OnClick();
        return true;
    }
    const std::optional<Engine::Vector3> ground =
        NavMeshRaycast(ray, kGroundStart, kGroundSamples, searchRadius);
    if (!ground)
        return true;
    if (UIRootInstrance::HasInstance())
        UIRootInstrance::instance()->bIsBottomFlag = false;
    UIEM::instance().OnEvent<bool, std::function<void()>>(UIEventEnum::BottomBtns, false, {});
    // The click ring where the walk goes, back in its pool a second later.
    using Common::Pool::Orrin::PoolManager;
    if (ParticleSystemBase* ring = PoolManager::instance().Spawn<ParticleSystemBase>(kClickRing)) {
        ring->transform()->set_position(*ground);
        TimeTaskManager::instance().AddTask(
            [targetCircle = Engine::Ref<ParticleSystemBase>(ring)](const std::any&) {
                // The ring or the pool may be gone when the task fires, so both are checked then.
                if (ParticleSystemBase* circle = targetCircle.Get(); circle && PoolManager::HasInstance())
                    PoolManager::instance().Free(kClickRing, circle);
            },
            kClickRingSeconds);
    }
    autoPlay.set_ClickMove(true);
    autoPlay.BeginFindWay(AutoTarget(GameGlobalData::instance().mapData().m_mapID, *ground));
    UIEM::instance().OnEvent(UIEventEnum::TaskFindWayBreakOff);
    return true;
}

void ClickCheck::OnUpdate() {
    if (!m_bNeedCheck)
        return;
    const int count = Engine::Input::touchCount();
    // Only the first two touches are followed, which keeps the slot index at 0 or 1.
    for (int i = 0; i < count && i < 2; ++i) {
        const Engine::Touch touch = Engine::Input::GetTouch(i);
        const Engine::Vector3 at(touch.position.x, touch.position.y, 0);
        const auto slot = static_cast<std::size_t>(i);
        switch (touch.phase) {
            case Engine::TouchPhase::Moved:
                // The older position moves over before the new one is stored, so the pair spans
                // the latest step: from x 100 to 110, last holds 100 and down holds 110.
                m_lastPos[slot] = m_downPos[slot];
                m_downPos[slot] = at;
                break;
            case Engine::TouchPhase::Ended:
                m_downPos = {};
                m_lastPos = {};
                break;
            case Engine::TouchPhase::Began:
                m_downPos[slot] = at;
                if (!HandleTouch(touch.position))
                    return;
                break;
            default:
                break;
        }
    }
}
