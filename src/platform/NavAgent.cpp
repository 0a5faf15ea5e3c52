/*
 * Moves an object along a list of corners, planned on the current navigation mesh or handed in
 * ready-made. SetDestination plans and passes the corners to SetPath; OnUpdate then spends each
 * frame's distance on them, leg by leg. The corner list and m_next are the shared state: there is
 * a path while the index lies inside the list, so SetPath and ResetPath refresh the idle flag
 * after changing them.
 */
#include "platform/NavAgent.h"

#include "platform/ClassRegistry.h"
#include "platform/Quaternion.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace Engine {

const ClassInfo<NavAgent> NavAgent::s_class = ClassInfo<NavAgent>("NavAgent")
                                                  .Field("speed", &NavAgent::m_speed)
                                                  .Field("radius", &NavAgent::m_radius)
                                                  .Field("stoppingDistance", &NavAgent::m_stoppingDistance)
                                                  .Field("areaMask", &NavAgent::m_areaMask)
                                                  .Field("obstacleAvoidance", &NavAgent::m_obstacleAvoidance);

bool NavAgent::SetDestination(Vector3 target) {
    // A partial path is accepted too, so true means that there is something to walk, not that the
    // target can be reached.
    NavPath path = NavMesh::CalculatePath(transform()->position(), target, m_areaMask);
    if (path.status == NavPathStatus::Invalid || path.corners.empty()) {
        ResetPath();
        return false;
    }
    SetPath(path.corners);
    // This has to follow SetPath, which sets the destination to the last corner; a partial path
    // ends short of the target.
    m_destination = target;
    return true;
}

void NavAgent::SetPath(const std::vector<Vector3>& corners) {
    m_corners = corners;
    // The first corner is where the walk starts; the object walks from where it stands.
    m_next = m_corners.size() > 1 ? 1 : 0;
    m_destination = m_corners.empty() ? transform()->position() : m_corners.back();
    RefreshUpdateIdle();
}

void NavAgent::ResetPath() {
    m_corners.clear();
    m_next = 0;
    RefreshUpdateIdle();
}

Vector3 NavAgent::steeringTarget() const {
    return hasPath() ? m_corners[m_next] : transform()->position();
}

float NavAgent::remainingDistance() const {
    if (!hasPath())
        return 0;
    float total = (m_corners[m_next] - transform()->position()).magnitude();
    // With corners at x = 0, 4 and 10, the object at 1 and m_next 1, the sum is 3 + 6 = 9.
    for (std::size_t i = m_next + 1; i < m_corners.size(); ++i)
        total += (m_corners[i] - m_corners[i - 1]).magnitude();
    return total;
}

void NavAgent::Warp(Vector3 position) {
    ResetPath();
    transform()->set_position(position);
}

void NavAgent::OnUpdate() {
    if (m_stopped || !hasPath() || m_speed <= 0)
        return;
    Transform* t = transform();
    Vector3 at = t->position();
    float budget = m_speed * Time::delta();
    while (budget > 0 && hasPath()) {
        const bool last = m_next + 1 == m_corners.size();
        const Vector3 goal = m_corners[m_next];
        const Vector3 leg = goal - at;
        const float length = leg.magnitude();
        const float stopAt = last ? m_stoppingDistance : 0;
        // This also passes over legs of no length, which the division below could not take.
        if (length <= stopAt + 1e-5f) {
            ++m_next;
            continue;
        }
        const Vector3 dir = leg / length;
        const Vector3 flat{dir.x, 0, dir.z};
        // A nearly vertical leg has no heading, so the object keeps its rotation.
        if (flat.sqrMagnitude() > 1e-8f)
            t->set_rotation(Quaternion::LookRotation(flat));
        const float step = length - stopAt;
        // A budget of 5 on legs of 3 and 4 uses up the first and goes 2 into the second.
        if (budget < step) {
            at += dir * budget;
            budget = 0;
        } else {
            at += dir * step;
            budget -= step;
            ++m_next;
        }
    }
    t->set_position(at);
    if (!hasPath())
        ResetPath();
}

}  // namespace Engine
