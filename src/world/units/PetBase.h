#pragma once

#include "world/units/MessageCharacterController.h"

// A pet's or a hero's unit.
class PetBase : public MessageCharacterController {
public:
    void Move(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
              std::int64_t endTime) override;
    void Stop(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
              std::int64_t endTime) override;
    // The grow-in presentation of a pet that has just come out: grow, then idle after 2 s.
    void SetGrow();
    void ShowMesh(bool b);
    void SetClothesOver(bool complete, Engine::SceneObject* obj) override;
    void CreateBindHead();

    std::int64_t m_masterId = 0;
    std::int32_t m_petType = 0;
    bool m_bShowMesh = true;

protected:
    void OnStart() override;
};
