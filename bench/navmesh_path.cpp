// Path queries on the field map and on generated maps of 4 and 16 times its area (the field laid
// out 2 x 2 and 4 x 4, ridges and all), each against the nearest-point query on the same mesh
// in the same run: the ratio shows how the cost of a path across the map grows with the map,
// while a nearest-point query should stay flat.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/NavGeometry.h"
#include "platform/NavMesh.h"
#include "platform/Paths.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/TestWorld.h"

namespace {

constexpr float kFieldWidth = 128;
constexpr float kFieldLength = 112;

// The field scene's walkable geometry, read from the data pack's source.
Engine::NavBuildInput FieldGeometry() {
    Engine::TestWorld world;
    Engine::Paths::SetResourceRoot(std::filesystem::path(ORRIN_SOURCE_DIR) / "data");
    auto scene = Engine::Resources::Load<Engine::Prefab>("Scenes/Map_Field");
    if (!scene)
        return {};
    scene->InstantiateScene();
    return Engine::CollectNavGeometry();
}

// The field copied n x n times side by side.
Engine::NavBuildInput Tiled(const Engine::NavBuildInput& field, int n) {
    Engine::NavBuildInput out;
    out.settings = field.settings;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const Engine::Vector3 shift(kFieldWidth * static_cast<float>(i), 0,
                                        kFieldLength * static_cast<float>(j));
            for (const auto& p : field.triangles)
                out.triangles.push_back(p + shift);
            out.triangleAreas.insert(out.triangleAreas.end(), field.triangleAreas.begin(),
                                     field.triangleAreas.end());
            for (auto v : field.volumes) {
                for (auto& p : v.outline)
                    p += shift;
                out.volumes.push_back(std::move(v));
            }
        }
    return out;
}

const Engine::NavMesh* Mesh(int n) {
    static std::map<int, std::unique_ptr<Engine::NavMesh>> meshes;
    auto& mesh = meshes[n];
    if (!mesh) {
        static const Engine::NavBuildInput field = FieldGeometry();
        mesh = Engine::NavMesh::Build(Tiled(field, n));
    }
    return mesh.get();
}

// Points scattered over the map, some off the walkable surface.
std::vector<Engine::Vector3> Points(int n) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0, kFieldWidth * static_cast<float>(n));
    std::uniform_real_distribution<float> z(0, kFieldLength * static_cast<float>(n));
    std::vector<Engine::Vector3> points(1024);
    for (auto& p : points)
        p = {x(random), 0, z(random)};
    return points;
}

double NearestSeconds(const Engine::NavMesh& mesh, const std::vector<Engine::Vector3>& points) {
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < 20; ++round)
        for (const auto& p : points)
            benchmark::DoNotOptimize(mesh.NearestPoint(p, 20, 255));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
           (20.0 * static_cast<double>(points.size()));
}

// The baseline: the nearest walkable point within 20 units, as a tap on the map asks.
void BM_NearestPoint(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const Engine::NavMesh* mesh = Mesh(n);
    if (!mesh) {
        state.SkipWithError("the field scene does not build");
        return;
    }
    const auto points = Points(n);
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(mesh->NearestPoint(points[i++ & 1023], 20, 255));
    state.counters["area_x"] = n * n;
    state.counters["polygons"] = mesh->polygonCount();
}
BENCHMARK(BM_NearestPoint)->Arg(1)->Arg(2)->Arg(4);

// From the village portal in the south-west corner to the escort portal in the far north-east,
// through every ridge gap on the way.
void BM_PathAcross(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const Engine::NavMesh* mesh = Mesh(n);
    if (!mesh) {
        state.SkipWithError("the field scene does not build");
        return;
    }
    const Engine::Vector3 from(2, 0, 5);
    const Engine::Vector3 to(kFieldWidth * static_cast<float>(n - 1) + 120, 0,
                             kFieldLength * static_cast<float>(n - 1) + 100);
    const double nearest = NearestSeconds(*mesh, Points(n));
    Engine::NavPath path;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        path = mesh->FindPath(from, to);
        benchmark::DoNotOptimize(path.corners.data());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double perPath = seconds / static_cast<double>(state.iterations());
    if (path.status != Engine::NavPathStatus::Complete)
        state.SkipWithError("no complete path across the map");
    state.counters["area_x"] = n * n;
    state.counters["polygons"] = mesh->polygonCount();
    state.counters["corners"] = static_cast<double>(path.corners.size());
    state.counters["length"] = path.Length();
    state.counters["us_per_path"] = perPath * 1e6;
    state.counters["us_per_nearest"] = nearest * 1e6;
    state.counters["x_nearest"] = nearest > 0 ? perPath / nearest : 0.0;
}
BENCHMARK(BM_PathAcross)->Arg(1)->Arg(2)->Arg(4);

}  // namespace

BENCHMARK_MAIN();
