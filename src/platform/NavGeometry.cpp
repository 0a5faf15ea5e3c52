/*
 * Gathers the walkable rectangles and blocking boxes placed in the loaded scene into one
 * world-space input for NavMesh::Build. CollectNavGeometry goes through the world's root objects
 * and turns each rectangle into two triangles and each box into a ground outline with a height
 * range. The class tables above it name the fields that place these shapes.
 */
#include "platform/NavGeometry.h"

#include <algorithm>

#include "platform/ClassRegistry.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace Engine {

const ClassInfo<WalkableArea> WalkableArea::s_class = ClassInfo<WalkableArea>("WalkableArea")
                                                          .Field("center", &WalkableArea::m_center)
                                                          .Field("size", &WalkableArea::m_size)
                                                          .Field("area", &WalkableArea::m_area);

const ClassInfo<NavBlocker> NavBlocker::s_class = ClassInfo<NavBlocker>("NavBlocker")
                                                      .Field("center", &NavBlocker::m_center)
                                                      .Field("size", &NavBlocker::m_size)
                                                      .Field("area", &NavBlocker::m_area);

NavBuildInput CollectNavGeometry(const NavBuildSettings& settings) {
    NavBuildInput in;
    in.settings = settings;
    for (SceneObject* root : detail::World::Get().roots()) {
        for (WalkableArea* w : root->GetComponentsInChildren<WalkableArea>()) {
            const Transform* t = w->transform();
            const Vector3 c = w->center(), h = w->size() * 0.5f;
            // The corners are transformed one by one, so the object's turn, tilt and scale all
            // reach the mesh. The rectangle is flat: size.y is not used.
            const Vector3 a = t->TransformPoint({c.x - h.x, c.y, c.z - h.z});
            const Vector3 b = t->TransformPoint({c.x + h.x, c.y, c.z - h.z});
            const Vector3 d = t->TransformPoint({c.x + h.x, c.y, c.z + h.z});
            const Vector3 e = t->TransformPoint({c.x - h.x, c.y, c.z + h.z});
            // Two triangles share the diagonal from a to d. Each needs its own area entry, because
            // the builder looks areas up by triangle number.
            in.triangles.insert(in.triangles.end(), {a, d, b, a, e, d});
            in.triangleAreas.insert(in.triangleAreas.end(), {w->area(), w->area()});
        }
        for (NavBlocker* n : root->GetComponentsInChildren<NavBlocker>()) {
            const Transform* t = n->transform();
            const Vector3 c = n->center(), h = n->size() * 0.5f;
            NavBuildInput::Volume v;
            v.area = n->area();
            // The range starts inside out, so the first corner sets both ends.
            v.minY = 1e30f;
            v.maxY = -1e30f;
            for (float y : {-h.y, h.y}) {
                for (Vector3 corner : {Vector3{-h.x, y, -h.z}, Vector3{h.x, y, -h.z}, Vector3{h.x, y, h.z},
                                       Vector3{-h.x, y, h.z}}) {
                    const Vector3 p = t->TransformPoint(c + corner);
                    v.minY = std::min(v.minY, p.y);
                    v.maxY = std::max(v.maxY, p.y);
                    // The four lower corners make the outline, while all eight widen the height
                    // range; a tilted box is thus covered from its lowest to its highest corner.
                    if (y < 0)
                        v.outline.push_back(p);
                }
            }
            in.volumes.push_back(std::move(v));
        }
    }
    return in;
}

}  // namespace Engine
