#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/NavAgent.h"
#include "platform/NavMesh.h"
#include "platform/SceneObject.h"
#include "platform/Scenes.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"

using namespace Engine;

namespace {

// A 40 x 40 floor from (0, 0) to (40, 40) with a 10 x 10 block in its middle, and a strip of
// area 1 along its north side.
NavBuildInput Floor() {
    NavBuildInput in;
    in.AddRectangle({20, 0, 17.5f}, 40, 35);
    in.AddRectangle({20, 0, 37.5f}, 40, 5, 0, 1);
    in.AddBlockedBox({20, 0, 20}, {10, 6, 10});
    return in;
}

const NavMesh& FloorMesh() {
    static const auto mesh = [] {
        std::string error;
        auto m = NavMesh::Build(Floor(), &error);
        EXPECT_TRUE(m) << error;
        return m;
    }();
    return *mesh;
}

std::string FileOf(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

TEST(NavMeshTest, NearestPoint_WithinDistanceAndAreaMask) {
    const NavMesh& mesh = FloorMesh();
    struct Case {
        Vector3 point;
        float maxDistance;
        int mask;
        bool found;
    } cases[] = {
        {{5, 0, 5}, 1, kNavAllAreas, true},   // on the floor
        {{5, 3, 5}, 1, kNavAllAreas, false},  // 3 above it, asked within 1
        {{5, 3, 5}, 4, kNavAllAreas, true},
        {{-5, 0, 5}, 20, 255, true},            // off the edge, within reach
        {{-30, 0, 5}, 20, 255, false},          // too far off
        {{20, 0, 20}, 2, kNavAllAreas, false},  // inside the block
        {{20, 0, 20}, 10, kNavAllAreas, true},
        {{5, 0, 38}, 0.5f, 1 << 0, false},  // the strip is area 1, not in the mask
        {{5, 0, 38}, 0.5f, 1 << 1, true},
    };
    for (const Case& c : cases) {
        auto hit = mesh.NearestPoint(c.point, c.maxDistance, c.mask);
        EXPECT_EQ(hit.has_value(), c.found)
            << c.point.x << "," << c.point.y << "," << c.point.z << " within " << c.maxDistance;
        if (hit) {
            EXPECT_LE(hit->distance, c.maxDistance + 1e-3f);
            EXPECT_NEAR(hit->distance, (hit->position - c.point).magnitude(), 1e-3f);
        }
    }
    auto strip = mesh.NearestPoint({5, 0, 38}, 0.5f);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->area, 1);
}

TEST(NavMeshTest, FindPath_GoesRoundTheBlockAndReportsPartialPaths) {
    const NavMesh& mesh = FloorMesh();
    NavPath path = mesh.FindPath({20, 0, 5}, {20, 0, 32});
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 3u);  // a straight line would cross the block
    EXPECT_NEAR(path.corners.front().x, 20, 0.3f);
    EXPECT_NEAR(path.corners.back().z, 32, 0.3f);
    EXPECT_GT(path.Length(), 27.0f);
    for (std::size_t i = 1; i + 1 < path.corners.size(); ++i) {
        const Vector3 c = path.corners[i];
        EXPECT_FALSE(c.x > 15.2f && c.x < 24.8f && c.z > 15.2f && c.z < 24.8f) << "corner inside the block";
    }

    // A target off the surface: the path ends at its edge.
    NavPath partial = mesh.FindPath({5, 0, 5}, {60, 0, 5});
    EXPECT_EQ(partial.status, NavPathStatus::Partial);
    ASSERT_FALSE(partial.corners.empty());
    EXPECT_NEAR(partial.corners.back().x, 40, 1.0f);

    // The strip is cut off when its area is left out of the mask.
    EXPECT_EQ(mesh.FindPath({5, 0, 5}, {5, 0, 38}, 1 << 0).status, NavPathStatus::Partial);
    EXPECT_EQ(mesh.FindPath({5, 0, 5}, {5, 0, 38}).status, NavPathStatus::Complete);

    // A start off the surface has no path.
    EXPECT_EQ(mesh.FindPath({-50, 0, -50}, {5, 0, 5}).status, NavPathStatus::Invalid);
}

TEST(NavMeshTest, Raycast_StopsAtTheBlockAndAtTheEdge) {
    const NavMesh& mesh = FloorMesh();
    NavRayHit clear = mesh.Raycast({5, 0, 5}, {35, 0, 5});
    EXPECT_FALSE(clear.blocked);
    EXPECT_NEAR(clear.position.x, 35, 1e-3f);
    EXPECT_NEAR(clear.distance, 30, 0.3f);

    NavRayHit block = mesh.Raycast({20, 0, 5}, {20, 0, 35});
    EXPECT_TRUE(block.blocked);
    EXPECT_LT(block.position.z, 15.0f);
    EXPECT_GT(block.position.z, 13.0f);  // the block's face less the walker's radius
    EXPECT_LT(block.normal.z, -0.5f);

    NavRayHit edge = mesh.Raycast({5, 0, 5}, {5, 0, -10});
    EXPECT_TRUE(edge.blocked);
    EXPECT_GT(edge.position.z, 0.3f);  // the walker's radius off the edge, a cell or two
    EXPECT_LT(edge.position.z, 1.3f);
}

TEST(NavMeshTest, ClosestEdge_PointsIntoTheSurfaceFromTheNearestBoundary) {
    const NavMesh& mesh = FloorMesh();
    // Near the south edge: the edge lies a walker's radius in from z = 0, the normal points north.
    auto south = mesh.ClosestEdge({5, 0, 1.5f});
    ASSERT_TRUE(south);
    EXPECT_GT(south->position.z, 0.3f);
    EXPECT_LT(south->position.z, 1.3f);
    EXPECT_NEAR(south->position.x, 5, 0.3f);
    EXPECT_NEAR(south->distance, 1.5f - south->position.z, 0.05f);
    EXPECT_GT(south->normal.z, 0.9f);
    // A point on the edge itself still gets a normal into the surface.
    auto on = mesh.ClosestEdge(south->position);
    ASSERT_TRUE(on);
    EXPECT_NEAR(on->distance, 0, 1e-4f);
    EXPECT_TRUE(std::isfinite(on->normal.x) && std::isfinite(on->normal.z));
    EXPECT_GT(on->normal.z, 0.0f);
    // Beside the block in the middle: the block's face is nearer than any outer edge.
    auto block = mesh.ClosestEdge({13, 0, 20});
    ASSERT_TRUE(block);
    EXPECT_GT(block->position.x, 13.0f);
    EXPECT_LT(block->position.x, 15.0f);
    EXPECT_LT(block->normal.x, -0.9f);
    // Searched only so far: the same edge when it lies nearer than the limit, none when not.
    auto near = mesh.ClosestEdge({5, 0, 1.5f}, kNavAllAreas, south->distance + 0.2f);
    ASSERT_TRUE(near);
    EXPECT_NEAR(near->distance, south->distance, 1e-4f);
    EXPECT_NEAR(near->position.z, south->position.z, 1e-4f);
    EXPECT_GT(near->normal.z, 0.9f);
    EXPECT_FALSE(mesh.ClosestEdge({5, 0, 1.5f}, kNavAllAreas, south->distance - 0.2f));
    EXPECT_FALSE(mesh.ClosestEdge({5, 0, 1.5f}, kNavAllAreas, 0));
    // Off the surface, or not a number: none.
    EXPECT_FALSE(mesh.ClosestEdge({100, 0, 100}));
    EXPECT_FALSE(mesh.ClosestEdge({NAN, 0, 5}));
    // With no current mesh the static query finds nothing.
    NavMesh::Reset();
    EXPECT_FALSE(NavMesh::FindClosestEdge({5, 0, 1.5f}));
}

TEST(NavMeshTest, SaveAndLoad_RoundTripAndRefuseDamagedData) {
    const NavMesh& mesh = FloorMesh();
    const auto bytes = mesh.Save();
    std::string error;
    auto copy = NavMesh::FromBytes(bytes, &error);
    ASSERT_TRUE(copy) << error;
    EXPECT_EQ(copy->polygonCount(), mesh.polygonCount());
    EXPECT_EQ(copy->FindPath({20, 0, 5}, {20, 0, 32}).corners.size(),
              mesh.FindPath({20, 0, 5}, {20, 0, 32}).corners.size());

    auto damaged = bytes;
    damaged[bytes.size() / 2] ^= 0x5a;
    auto shortened = bytes;
    shortened.resize(bytes.size() - 7);
    auto other = bytes;
    other[0] = 'X';
    for (const auto* bad : {&damaged, &shortened, &other}) {
        error.clear();
        EXPECT_FALSE(NavMesh::FromBytes(*bad, &error));
        EXPECT_FALSE(error.empty());
    }
    EXPECT_FALSE(NavMesh::FromBytes({}, &error));
}

// Damage inside the tile under a checksum made to match, as a hostile file would carry it: the
// corners and polygons zeroed (every polygon with no corner), then a polygon index past the end.
// Either is refused whole, before Detour links or searches the tile.
TEST(NavMeshTest, DamagedTileUnderAMatchingChecksum_IsRefused) {
    const auto bytes = FloorMesh().Save();
    const auto checksum = [](std::vector<std::uint8_t>& file) {
        std::uint32_t h = 2166136261u;
        for (std::size_t i = 16; i < file.size(); ++i) {
            h ^= file[i];
            h *= 16777619u;
        }
        for (int i = 0; i < 4; ++i)
            file[12 + i] = static_cast<std::uint8_t>(h >> (8 * i));
    };
    auto resealed = bytes;
    checksum(resealed);
    std::string error;
    ASSERT_TRUE(NavMesh::FromBytes(resealed, &error)) << error;

    // Past the tile's header (100 bytes) all zero.
    auto zeroed = bytes;
    std::fill(zeroed.begin() + 16 + 128, zeroed.end(), 0);
    checksum(zeroed);
    // The first polygon's first corner (after the header and the corners) made huge.
    auto pastEnd = bytes;
    std::int32_t vertCount = 0;
    std::memcpy(&vertCount, pastEnd.data() + 16 + 28, sizeof vertCount);  // the header's vertCount
    const std::size_t firstPoly =
        16 + 100 + ((12 * static_cast<std::size_t>(vertCount) + 3) & ~std::size_t{3});
    pastEnd[firstPoly + 4] = 0xff;
    pastEnd[firstPoly + 5] = 0xff;
    checksum(pastEnd);
    // The first polygon's first neighbour made itself: a ray across it would be walked for ever.
    auto selfNeighbour = bytes;
    selfNeighbour[firstPoly + 16] = 1;
    selfNeighbour[firstPoly + 17] = 0;
    checksum(selfNeighbour);
    for (const auto* bad : {&zeroed, &pastEnd, &selfNeighbour}) {
        error.clear();
        EXPECT_FALSE(NavMesh::FromBytes(*bad, &error));
        EXPECT_NE(error.find("damaged"), std::string::npos) << error;
    }
}

// Points far off the mesh (but finite) find nothing at once: Detour would walk its tile grid
// across the whole distance, or overflow its squared distances.
TEST(NavMeshTest, PointsFarOffTheMesh_FindNothingAtOnce) {
    const NavMesh& mesh = FloorMesh();
    for (const Vector3 far : {Vector3{1e5f, 0, 5}, Vector3{5, 0, 3e7f}, Vector3{1e30f, 0, 1e30f}}) {
        EXPECT_FALSE(mesh.NearestPoint(far, 1e30f));
        EXPECT_EQ(mesh.FindPath({5, 0, 5}, far).status, NavPathStatus::Invalid);
        EXPECT_FALSE(mesh.ClosestEdge(far));
        EXPECT_TRUE(mesh.Raycast(far, {5, 0, 5}).blocked);
    }
}

TEST(NavMeshTest, Build_WithNothingWalkableFails) {
    std::string error;
    EXPECT_FALSE(NavMesh::Build(NavBuildInput{}, &error));
    EXPECT_FALSE(error.empty());
    NavBuildInput covered;
    covered.AddRectangle({0, 0, 0}, 10, 10);
    covered.AddBlockedBox({0, 0, 0}, {12, 4, 12});
    EXPECT_FALSE(NavMesh::Build(covered, &error));
}

TEST(NavMeshTest, SceneLoad_MakesTheScenesMeshCurrent) {
    TestWorld world;
    world.WriteResource("Scenes/Plain.xml", "<Scene><Object name=\"A\"/></Scene>");
    world.WriteResource("Scenes/Other.xml", "<Scene><Object name=\"B\"/></Scene>");
    world.WriteResource("Scenes/Broken.xml", "<Scene><Object name=\"C\"/></Scene>");
    world.WriteResource("NavMesh/Plain.bytes", FileOf(FloorMesh().Save()));
    world.WriteResource("NavMesh/Broken.bytes", "not a mesh");

    EXPECT_FALSE(NavMesh::SampleNearest({5, 0, 5}, 1));
    EXPECT_EQ(NavMesh::CalculatePath({5, 0, 5}, {6, 0, 6}).status, NavPathStatus::Invalid);
    EXPECT_TRUE(NavMesh::WalkRay({5, 0, 5}, {6, 0, 6}).blocked);

    Scenes::Load("Plain");
    world.Step();
    ASSERT_TRUE(NavMesh::Current());
    EXPECT_TRUE(NavMesh::SampleNearest({5, 0, 5}, 1));

    Scenes::Load("Other");
    world.Step();
    EXPECT_FALSE(NavMesh::Current());

    Scenes::Load("Broken");
    world.Step();
    EXPECT_FALSE(NavMesh::Current());
    EXPECT_TRUE(Log::Contains("NavMesh/Broken", LogSeverity::Error));
}

TEST(NavAgentTest, WalksThePathAtItsSpeedFrameByFrame) {
    TestWorld world;
    NavMesh::SetCurrent(NavMesh::FromBytes(FloorMesh().Save()));
    SceneObject* walker = SceneObject::Create("Walker");
    walker->transform()->set_position({20, 0, 5});
    auto* agent = walker->AddComponent<NavAgent>();
    agent->set_speed(5);
    ASSERT_TRUE(agent->SetDestination({20, 0, 32}));
    const float length = agent->remainingDistance();
    EXPECT_GT(length, 27.0f);

    world.Step(30, 0.1f);  // 3 s at 5 per second: 15 along the path
    EXPECT_NEAR(length - agent->remainingDistance(), 15.0f, 0.05f);
    EXPECT_TRUE(agent->hasPath());

    agent->set_isStopped(true);
    const Vector3 held = walker->transform()->position();
    world.Step(10, 0.1f);
    EXPECT_EQ(walker->transform()->position(), held);
    agent->set_isStopped(false);

    world.Step(60, 0.1f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_NEAR(walker->transform()->position().x, 20, 0.3f);
    EXPECT_NEAR(walker->transform()->position().z, 32, 0.3f);

    // Speed 0: a marker that never moves; no destination off the mesh.
    agent->set_speed(0);
    agent->SetDestination({5, 0, 5});
    world.Step(10, 0.1f);
    EXPECT_NEAR(walker->transform()->position().z, 32, 0.3f);
    agent->Warp({1, 0, 1});
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(walker->transform()->position(), (Vector3{1, 0, 1}));

    NavMesh::SetCurrent(nullptr);
    EXPECT_FALSE(agent->SetDestination({5, 0, 5}));
}

// An agent with nothing to walk is passed over by the frame's walk; each way of giving it a walk
// again (a path, a speed, a start) brings it back.
TEST(NavAgentTest, ResumesWhenGivenAWalkAgain) {
    TestWorld world;
    SceneObject* walker = SceneObject::Create("Walker");
    auto* agent = walker->AddComponent<NavAgent>();
    agent->set_speed(0);
    world.Step(3, 0.1f);
    agent->SetPath({{0, 0, 0}, {0, 0, 10}});
    world.Step(10, 0.1f);
    EXPECT_EQ(walker->transform()->position(), (Vector3{0, 0, 0}));  // speed 0 stays put

    agent->set_speed(5);
    world.Step(10, 0.1f);
    EXPECT_NEAR(walker->transform()->position().z, 5, 0.01f);
    agent->set_isStopped(true);
    agent->set_speed(2);
    world.Step(10, 0.1f);
    EXPECT_NEAR(walker->transform()->position().z, 5, 0.01f);
    agent->set_isStopped(false);
    world.Step(10, 0.1f);
    EXPECT_NEAR(walker->transform()->position().z, 7, 0.01f);

    world.Step(30, 0.1f);  // arrives, and rests
    EXPECT_FALSE(agent->hasPath());
    EXPECT_NEAR(walker->transform()->position().z, 10, 0.01f);
    agent->SetPath({{0, 0, 10}, {4, 0, 10}});
    world.Step(10, 0.1f);
    EXPECT_NEAR(walker->transform()->position().x, 2, 0.01f);

    // A copy made from a layout gets its fields before it is created, and walks at its speed.
    SceneObject* copy = SceneObject::Instantiate(*walker);
    auto* copied = copy->GetComponent<NavAgent>();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->speed(), 2);
    const Vector3 start = copy->transform()->position();
    copied->SetPath({start, start + Vector3{0, 0, 10}});
    world.Step(10, 0.1f);
    EXPECT_NEAR(copy->transform()->position().z - start.z, 2, 0.01f);
}

TEST(NavMeshTest, Surface_LiesOnTheGroundItWasBuiltFrom) {
    for (float ground : {0.0f, 3.7f, -12.25f}) {
        NavBuildInput in;
        in.AddRectangle({0, ground, 0}, 20, 20);
        auto mesh = NavMesh::Build(in);
        ASSERT_TRUE(mesh);
        auto hit = mesh->NearestPoint({2, ground, 3}, 0.05f);
        ASSERT_TRUE(hit) << ground;
        EXPECT_NEAR(hit->position.y, ground, 0.02f);
    }
}

TEST(NavMeshTest, Queries_WithPointsThatAreNotNumbersFindNothing) {
    const NavMesh& mesh = FloorMesh();
    const float nan = std::nanf("");
    const float inf = INFINITY;
    for (Vector3 bad : {Vector3{nan, 0, 5}, Vector3{5, inf, 5}, Vector3{5, 0, -inf}}) {
        EXPECT_FALSE(mesh.NearestPoint(bad, 5));
        EXPECT_EQ(mesh.FindPath(bad, {5, 0, 5}).status, NavPathStatus::Invalid);
        EXPECT_EQ(mesh.FindPath({5, 0, 5}, bad).status, NavPathStatus::Invalid);
        EXPECT_TRUE(mesh.Raycast({5, 0, 5}, bad).blocked);
    }
    EXPECT_FALSE(mesh.NearestPoint({5, 0, 5}, -1));
    EXPECT_FALSE(mesh.NearestPoint({5, 0, 5}, nan));
    EXPECT_TRUE(mesh.NearestPoint({5, 0, 5}, 1e30f));
}

// The corners lie on the floor, within its box, and none is missing from a mesh with polygons.
TEST(NavMeshTest, Vertices_LieWithinTheBounds) {
    const NavMesh& mesh = FloorMesh();
    const auto vertices = mesh.Vertices();
    ASSERT_GE(vertices.size(), 3u);
    const Vector3 lo = mesh.boundsMin(), hi = mesh.boundsMax();
    for (const Vector3& v : vertices) {
        EXPECT_GE(v.x, lo.x - 0.01f);
        EXPECT_LE(v.x, hi.x + 0.01f);
        EXPECT_GE(v.z, lo.z - 0.01f);
        EXPECT_LE(v.z, hi.z + 0.01f);
    }
    EXPECT_TRUE(NavMesh().Vertices().empty());
}
