#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Vector.h"

namespace Engine {

// Walkable surfaces are tagged with an area number (0 to 15); queries take a mask of the areas
// they may use, bit n for area n.
inline constexpr int kNavAllAreas = -1;
inline constexpr int kNavAreaCount = 16;

// A point found on the walkable surface.
struct NavPoint {
    Vector3 position;
    // Straight-line distance from the point asked about.
    float distance = 0;
    // The area number of the surface under the point.
    int area = 0;
};

enum class NavPathStatus {
    Complete,  // the last corner is the target
    Partial,   // the target is off the surface or cut off: the path ends as near to it as it gets
    Invalid,   // no path: the start is not on the surface, or there is no surface
};

// A path as the corners a walker turns at: the first is the start (put on the surface), the last
// the end.
struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vector3> corners;
    // Sum of the legs between the corners.
    float Length() const;
};

// A walk along the surface in a straight line.
struct NavRayHit {
    // True when the walk is stopped by an edge before it reaches the end point.
    bool blocked = false;
    // Where the walk stops: the end point (on the surface) when nothing is in the way.
    Vector3 position;
    // From the start to `position`, along the ground plane.
    float distance = 0;
    // The direction across the blocking edge, on the ground plane; zero when not blocked.
    Vector3 normal;
};

// The boundary edge of the walkable surface nearest to a point.
struct NavEdgeHit {
    // The nearest point on the edge.
    Vector3 position;
    // From the point asked about to `position`.
    float distance = 0;
    // On the ground plane, from the edge towards the point asked about (into the surface).
    Vector3 normal;
};

// Settings of a navigation build; the defaults suit a walker of 2 units tall and 0.5 wide.
struct NavBuildSettings {
    float cellSize = 0.3f;
    float cellHeight = 0.2f;
    float agentHeight = 2.0f;
    float agentRadius = 0.5f;
    float agentMaxClimb = 0.9f;
    float agentMaxSlope = 45.0f;
};

// What a navigation build is made of, in world space.
struct NavBuildInput {
    // Walkable triangles: three corners each (counter-clockwise seen from above or not: both
    // faces count), with the area number of each triangle.
    std::vector<Vector3> triangles;
    std::vector<int> triangleAreas;
    // Columns over a convex outline on the ground plane (x and z of `outline`, in order) from
    // `minY` to `maxY`: what lies inside gets `area`, or stops being walkable when `area` is -1.
    struct Volume {
        std::vector<Vector3> outline;
        float minY = -1;
        float maxY = 1;
        int area = -1;
    };
    std::vector<Volume> volumes;
    NavBuildSettings settings;

    // A flat rectangle, `width` along the rotated x axis and `length` along z, centred on
    // `center`, turned by `yawDegrees` about the vertical.
    void AddRectangle(Vector3 center, float width, float length, float yawDegrees = 0, int area = 0);
    // An upright box's ground outline turned by `yawDegrees`, made unwalkable (or given `area`).
    void AddBlockedBox(Vector3 center, Vector3 size, float yawDegrees = 0, int area = -1);
};

// The navigation data of one scene and the queries on it. The engine keeps one current mesh:
// after each scene load it is the resource "NavMesh/<scene name>" (made at build time from the
// scene's walkable areas, NavMeshBuilder) or none. With no mesh every query answers "not found".
class NavMesh {
public:
    static constexpr std::string_view kFolder = "NavMesh/";

    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Builds from geometry; null, with the reason, when nothing walkable comes of it.
    static std::unique_ptr<NavMesh> Build(const NavBuildInput& input, std::string* error = nullptr);
    // Reads data written by Save; null, with the reason, when the bytes are not such data.
    static std::unique_ptr<NavMesh> FromBytes(const std::vector<std::uint8_t>& bytes,
                                              std::string* error = nullptr);
    std::vector<std::uint8_t> Save() const;

    // The walkable point nearest to `point` no farther than `maxDistance`, on an area of the mask.
    std::optional<NavPoint> NearestPoint(Vector3 point, float maxDistance, int areaMask = kNavAllAreas) const;
    // The path from the surface point nearest to `from` to the one nearest to `to`.
    NavPath FindPath(Vector3 from, Vector3 to, int areaMask = kNavAllAreas) const;
    // Walks from `from` (put on the surface) straight towards `to`.
    NavRayHit Raycast(Vector3 from, Vector3 to, int areaMask = kNavAllAreas) const;
    // The boundary edge nearest to `point` (put on the surface), searched over the polygons
    // reachable from it; none when the point is off the surface, or when no edge lies nearer than
    // `within` (a caller that only asks whether an edge is near searches that far only).
    std::optional<NavEdgeHit> ClosestEdge(Vector3 point, int areaMask = kNavAllAreas,
                                          float within = std::numeric_limits<float>::infinity()) const;

    // The walkable polygons, and the corners of the box around them.
    int polygonCount() const;
    Vector3 boundsMin() const;
    Vector3 boundsMax() const;
    // The corners of the walkable polygons, each once, in the mesh's order.
    std::vector<Vector3> Vertices() const;
    // The walkable polygons cut into triangles, three corners each, in the mesh's order.
    std::vector<Vector3> Triangles() const;

    // The current mesh, or null.
    static const NavMesh* Current();
    static void SetCurrent(std::unique_ptr<NavMesh> mesh);
    // Makes "NavMesh/<sceneName>" current (none when the resource is missing; a broken one is
    // logged). Called by the engine after every scene load.
    static void LoadForScene(const std::string& sceneName);

    // The same queries on the current mesh; "not found" when there is none.
    static std::optional<NavPoint> SampleNearest(Vector3 point, float maxDistance,
                                                 int areaMask = kNavAllAreas);
    static NavPath CalculatePath(Vector3 from, Vector3 to, int areaMask = kNavAllAreas);
    static NavRayHit WalkRay(Vector3 from, Vector3 to, int areaMask = kNavAllAreas);
    static std::optional<NavEdgeHit> FindClosestEdge(Vector3 point, int areaMask = kNavAllAreas,
                                                     float within = std::numeric_limits<float>::infinity());

    static void Reset() { SetCurrent(nullptr); }

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace Engine
