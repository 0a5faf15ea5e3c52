/*
 * Moves a point along a quadratic curve by frame time. Reset derives the middle control point from
 * the public endpoints and offsets, so changing those takes effect there only after another Reset,
 * which also restarts the run.
 */
#include "helpers/Bezier.h"

#include <algorithm>
#include <random>

#include "platform/Time.h"

Bezier::Bezier(Engine::Vector3 start, Engine::Vector3 end, float speed_, AXIS axis_,
               Engine::Vector2 midOffset, OffsetDir offsetDir_)
    : bezStartPosition(start),
      bezEndPosition(end),
      speed(speed_),
      axis(axis_),
      offsetDir(offsetDir_),
      MidOffset(midOffset) {
    Reset();
}

void Bezier::Reset() {
    const Engine::Vector3 d = bezEndPosition - bezStartPosition;
    const float length = d.magnitude();
    bezMidPosition = bezStartPosition + d * MidOffset.x;
    float sign = 1;
    if (offsetDir == OffsetDir::Left) {
        sign = -1;
    } else if (offsetDir == OffsetDir::Left_Right) {
        static std::minstd_rand random{std::random_device{}()};
        // Both bounds are inclusive, so the draw is -1 or 0 with equal chance, and 0 stands for
        // the right side.
        sign = std::uniform_int_distribution<int>(-1, 0)(random) == -1 ? -1.0f : 1.0f;
    }
    const Engine::Vector3 axisVector = axis == AXIS::X   ? Engine::Vector3::Right()
                                       : axis == AXIS::Y ? Engine::Vector3::Up()
                                                         : Engine::Vector3::Forward();
    // From (0,0,0) to (10,0,0) with axis Y and offsets 0.5 and 0.5, the middle point is (5,0,5),
    // or (5,0,-5) for Left.
    const Engine::Vector3 side = Engine::Vector3::Cross(d, axisVector) * sign;
    bezMidPosition += side.normalized() * length * MidOffset.y;
    bezTime = 0;
    bEnd = false;
}

Engine::Vector3 Bezier::UpdatePos() {
    bezTime += Engine::Time::delta() * speed;
    if (bezTime > 1) {
        bEnd = true;
        return bezEndPosition;
    }
    // Times above 1 have already returned, so the clamp matters only below 0, as with a negative
    // speed.
    const float t = useSmooth ? std::clamp(bezTime, 0.0f, 1.0f) : bezTime;
    return BezierPos(bezStartPosition, bezMidPosition, bezEndPosition, t);
}

Engine::Vector3 Bezier::BezierPos(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2, float t) {
    const float u = 1 - t;
    result = p0 * (u * u) + p1 * (2 * t * u) + p2 * (t * t);
    return result;
}
