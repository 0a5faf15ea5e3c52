#pragma once

#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Routine.h"
#include "world/scene/SceneState.h"

namespace Scene {

// The map-change steps in their order; each queues the next one and sets the loading progress
// when it is released.

// 1: closes the windows and opens the loading window.
class OpenLoading : public SceneState {
public:
    void Enter(SceneStateDataPtr data) override;
    void Update(SceneStateDataPtr data) override;
    void Release(SceneStateDataPtr data) override;
};

// 2: the old map's units, drops and traps go.
class ClearSceneStep : public SceneState {
public:
    void Enter(SceneStateDataPtr data) override;
    void Update(SceneStateDataPtr data) override;
    void Release(SceneStateDataPtr data) override;
};

// 3: loads the map's scene (not again when it is the active one) and its configuration.
class LoadMap : public SceneState, public std::enable_shared_from_this<LoadMap> {
public:
    void Enter(SceneStateDataPtr data) override;
    void Update(SceneStateDataPtr data) override;
    void Release(SceneStateDataPtr) override {}

    void LoadComplete();
    void CacheMonsters();

    // The fallback scene of a map the scene list does not name.
    static constexpr const char* kFallbackScene = "LYC-100301";

    bool isOver = false;
    SceneStateDataPtr m_Data;
    // The map had no map-table row: the change cannot go on.
    bool m_failed = false;
};

// 4: the player's new unit.
class CreatMainCharacter : public SceneState {
public:
    void Enter(SceneStateDataPtr data) override;
    void Update(SceneStateDataPtr data) override;
    void Release(SceneStateDataPtr data) override;

    bool m_over = false;
};

// 5: the follow camera on the new unit.
class CreatFollowCamera : public SceneState {
public:
    void Enter(SceneStateDataPtr data) override;
    void Update(SceneStateDataPtr data) override;
    void Release(SceneStateDataPtr data) override;
};

// 6: the map's portal marks.
class CreateMapThing : public SceneState {
public:
    void Enter(SceneStateDataPtr data) override;
    void Update(SceneStateDataPtr data) override;
    void Release(SceneStateDataPtr data) override;
};

// 7: sends the commit of the change's kind and waits for the server's confirmation, at most 8 s
// of real time.
class MapChangeOverSendMessage : public SceneState {
public:
    static constexpr float kTimeOutSeconds = 8.0f;

    ~MapChangeOverSendMessage() override;
    void Enter(SceneStateDataPtr data) override;
    void Update(SceneStateDataPtr data) override;
    void Release(SceneStateDataPtr data) override;
    // The confirmation arrived.
    void Over();

    SceneStateDataPtr m_data;
    bool m_isOver = false;
    bool m_CheckTimeOut = false;
    float m_CheckTime = 0;

private:
    void Unsubscribe();
    bool m_subscribed = false;
};

// 8: the arrival work; its routines run on the entry object and finish it over the next frames.
class SceneChangeOperationOver : public SceneState {
public:
    void Enter(SceneStateDataPtr data) override;
    void Update(SceneStateDataPtr) override {}
    void Release(SceneStateDataPtr) override {}

    static Engine::Routine RefreshPveBoss(float delayTime);
    static Engine::Routine Close(float delayTime, SceneStateDataPtr data);
    static Engine::Routine CheckGoToRewardNPC(float delayTime);

    // Stops every arrival routine still running (leaving the world).
    static void StopRoutines();

    SceneStateDataPtr m_data;
};

}  // namespace Scene
