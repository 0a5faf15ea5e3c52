#pragma once

#include "world/units/MessageCharacterController.h"

// A pet's or a hero's unit.
class PetBase : public MessageCharacterController {
public:
    void Move(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
              std::int64_t endTime) override;
    void Stop(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
              std::int64_t endTime) override;
    // The appearing show of a pet that has just come out, now or once its model is in place.
    void SetGrow();
    // Grow (pets only, not heroes), the pet's appearing effect, idle after 2 s.
    void PetGrow();
    void ShowMesh(bool b);
    void SetClothesOver(bool complete, Engine::SceneObject* obj) override;
    void CreateBindHead();

    std::int64_t m_masterId = 0;
    std::int32_t m_petType = 0;
    bool m_bShowMesh = true;
    // The appearing show waits for the model.
    bool m_grow = false;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    TimeTaskManager::TaskPtr m_idleTask;
};
