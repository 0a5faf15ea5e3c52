#pragma once

#include "world/units/MessageCharacterController.h"

class MonsterPropertyDef;

// A monster's unit.
class MonsterBase : public MessageCharacterController {
public:
    void Move(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
              std::int64_t endTime) override;
    void Stop(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
              std::int64_t endTime) override;

    void SetClothesOver(bool complete, Engine::SceneObject* obj) override;
    void CreateBindHead();
    // A monster drawn as a player: the players' bind, its name underlined red.
    void CreateBindHeadPlayer();
    // The model goes back to its pool.
    void Destroy() override;

    // Its MonsterPropertyDef row, from the start step on.
    const MonsterPropertyDef* m_def = nullptr;

protected:
    void OnStart() override;
};
