#pragma once

#include <memory>

#include "helpers/Bezier.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

// Flies its object along a curve from StartPoint to EndPoint, then after a target if it has one,
// and destroys the object on arrival.
class HelperCurve : public Engine::Behaviour {
public:
    using AXIS = Bezier::AXIS;
    using OffsetDir = Bezier::OffsetDir;
    enum class TYPE { Bezier = 0 };

    // Starts again from StartPoint on a new curve.
    void Reset();

    Engine::Vector2 MidOffset{0.5f, 0.5f};
    Engine::Vector3 StartPoint;
    Engine::Vector3 EndPoint;
    AXIS axis = AXIS::X;
    OffsetDir offsetDir = OffsetDir::Left_Right;
    float Speed = 2;
    bool RemoveOnEnd = false;
    std::unique_ptr<Bezier> bezier;
    Engine::Ref<Engine::Transform> myTran;
    bool isEnd = false;
    Engine::Ref<Engine::Transform> tragetTran;
    Engine::Vector3 AddV3{0, 0.8f, 0};

protected:
    void OnStart() override;
    void OnFixedUpdate() override;
};
