#pragma once

#include <cstddef>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/NavMesh.h"
#include "platform/Vector.h"

namespace Engine {

template <class T>
class ClassInfo;

// Walks its object along a path of the current navigation mesh: each frame, while enabled and not
// stopped, the transform moves `speed` world units per second of scaled time towards the next
// corner, turning to face along the leg, until it is within `stoppingDistance` of the last one.
// An agent of speed 0 never moves its object (units that the server places keep one as a marker).
class NavAgent : public Behaviour {
public:
    float speed() const noexcept { return m_speed; }
    void set_speed(float value) noexcept {
        m_speed = value < 0 ? 0 : value;
        RefreshUpdateIdle();
    }
    float radius() const noexcept { return m_radius; }
    void set_radius(float value) noexcept { m_radius = value < 0 ? 0 : value; }
    // Kept for the units that set it; agents here never steer round each other.
    bool obstacleAvoidance() const noexcept { return m_obstacleAvoidance; }
    void set_obstacleAvoidance(bool value) noexcept { m_obstacleAvoidance = value; }
    float stoppingDistance() const noexcept { return m_stoppingDistance; }
    void set_stoppingDistance(float value) noexcept { m_stoppingDistance = value < 0 ? 0 : value; }
    int areaMask() const noexcept { return m_areaMask; }
    void set_areaMask(int mask) noexcept { m_areaMask = mask; }

    // Plans a path from where the object stands; false (and no path) when there is none.
    bool SetDestination(Vector3 target);
    // Walks the given corners as they are (the first is where the walk starts from).
    void SetPath(const std::vector<Vector3>& corners);
    void ResetPath();
    bool hasPath() const noexcept { return m_next < m_corners.size(); }
    const std::vector<Vector3>& corners() const noexcept { return m_corners; }
    // The corner walked towards; the object's position when there is no path.
    Vector3 steeringTarget() const;
    // Along the rest of the path; 0 without a path.
    float remainingDistance() const;
    Vector3 destination() const noexcept { return m_destination; }

    // A stopped agent keeps its path but does not walk it.
    bool isStopped() const noexcept { return m_stopped; }
    void set_isStopped(bool value) noexcept {
        m_stopped = value;
        RefreshUpdateIdle();
    }

    // Puts the object at the point at once and drops the path.
    void Warp(Vector3 position);

protected:
    void OnCreate() override { RefreshUpdateIdle(); }
    void OnUpdate() override;

private:
    static const ClassInfo<NavAgent> s_class;

    // An agent with nothing to walk (every server-placed unit keeps one of speed 0) is passed over
    // by the frame's walk without being read: in a crowd it was a cold line a unit and frame.
    void RefreshUpdateIdle() noexcept { SetUpdateIdle(m_stopped || !hasPath() || m_speed <= 0); }

    float m_speed = 3.5f;
    float m_radius = 0.5f;
    float m_stoppingDistance = 0;
    int m_areaMask = kNavAllAreas;
    bool m_obstacleAvoidance = true;
    bool m_stopped = false;
    std::vector<Vector3> m_corners;
    std::size_t m_next = 0;
    Vector3 m_destination;
};

}  // namespace Engine
