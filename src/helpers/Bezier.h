#pragma once

#include "platform/Vector.h"

// A quadratic curve from a start to an end whose middle control point is pushed sideways, run
// through by frame time.
class Bezier {
public:
    enum class AXIS { X = 0, Y = 1, Z = 2 };
    enum class OffsetDir { Left = 0, Right = 1, Left_Right = 2 };

    Bezier(Engine::Vector3 start, Engine::Vector3 end, float speed, AXIS axis, Engine::Vector2 MidOffset,
           OffsetDir offsetDir);

    void Reset();
    // Advances by the frame's delta; the end point once the curve has been run through.
    Engine::Vector3 UpdatePos();
    Engine::Vector3 BezierPos(Engine::Vector3 startPoint, Engine::Vector3 midPoint, Engine::Vector3 endPoint,
                              float time);

    Engine::Vector3 bezStartPosition;
    Engine::Vector3 bezMidPosition;
    Engine::Vector3 bezEndPosition;
    Engine::Vector3 result;
    float bezTime = 0;
    bool useSmooth = true;
    float speed = 0.5f;
    bool bEnd = false;
    AXIS axis = AXIS::X;
    OffsetDir offsetDir = OffsetDir::Left_Right;
    Engine::Vector2 MidOffset{0.5f, 0.5f};
};
