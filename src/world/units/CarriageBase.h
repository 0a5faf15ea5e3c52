#pragma once

#include "world/units/MessageCharacterController.h"

// An escort carriage's unit.
class CarriageBase : public MessageCharacterController {
public:
    void Move(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
              std::int64_t endTime) override;
    void Stop(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
              std::int64_t endTime) override;

protected:
    void OnStart() override;
};
