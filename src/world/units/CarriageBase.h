#pragma once

#include "world/units/MessageCharacterController.h"
#include "world/units/OtherStates.h"

class MonsterPropertyDef;

// A carriage rolls toward the latest server point and turns toward it gradually.
class CarriageMoveState : public OtherMoveState {
public:
    // A carriage's animator walks on its "move" flag, as a monster's does.
    void Enter(MessageCharacterController* unit) override;
    void Update(MessageCharacterController* unit) override;
    // Ends where the carriage stands; it is not snapped to the last point.
    void Release(MessageCharacterController* unit) override;
    void CarriagePosNode(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t tStart,
                         std::int64_t tEnd, bool isCrack) {
        PosNode(startPos, endPos, tStart, tEnd, isCrack);
    }
};

// An escort carriage's unit.
class CarriageBase : public MessageCharacterController {
public:
    void Move(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
              std::int64_t endTime) override;
    void Stop(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
              std::int64_t endTime) override;

    void SetClothesOver(bool complete, Engine::SceneObject* obj) override;
    void CreateBindHead();

    const MonsterPropertyDef* m_def = nullptr;

protected:
    void OnStart() override;
};
