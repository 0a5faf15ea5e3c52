#pragma once

#include <cstdint>

#include "world/units/MessageCharacterController.h"

class NpcDef;

// An NPC unit in the world. A click walks the player to it and opens its dialogue.
class NPCBase : public MessageCharacterController {
public:
    bool MoodsWhileStanding() const noexcept override { return true; }
    // Its NpcDef row, from the start step on.
    const NpcDef* m_def = nullptr;
    // The NPC function number before the first "," of the row's functions.
    std::int32_t npcfunc = 0;

    // Near (within 4): the service at once; farther: the player walks there first.
    void OnClick() override;
    // The service of the NPC's function, once the player stands by it.
    void ClickHandle();
    // This NPC is talked to; the player's walk stops.
    void Prepare();
    // A task to take or hand in waits at this NPC.
    bool TasksHere() const;
    void SetClothesOver(bool complete, Engine::SceneObject* obj) override;
    void CreateBindHead();
    // The task mark over the NPC, as the player's tasks give it.
    void SetState();

    std::int32_t m_state = 0;

protected:
    void OnStart() override;

private:
    void DefaultService();
    // A 1.5 s progress bar for an accepted gathering task here, then the gather request.
    void Gather();
    // Main tasks waiting here first, else the day's task window by its state, once the bottom
    // bar has folded.
    void DailyTask();
};

// A mine: an NPC that players dig at.
class NPCMine : public NPCBase {
public:
    // A mine stands still.
    bool MoodsWhileStanding() const noexcept override { return false; }
    void OnClick() override;
    void OnDead(std::int64_t casterID) override;
    void OnRefresh();
    void HideSelf();

    std::int32_t Mine_hp() const { return mine_hp; }
    void set_Mine_hp(std::int32_t v) { mine_hp = v; }

    std::int32_t mine_hp = 0;
    float mDistance = 0;

private:
    TimeTaskManager::TaskPtr m_hideTask;
};

// An NPC that carries the player away: the player standing idle beside it asks for the transport.
class NPCTransport : public NPCBase {
public:
    // It watches the player's own unit every frame.
    NPCTransport() { m_mayRest = false; }

protected:
    void OnUpdate() override;
};
