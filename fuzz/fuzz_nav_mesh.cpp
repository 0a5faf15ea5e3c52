// A scene's navigation data as a damaged or hostile resource could hold it: the reader may only
// refuse it with its reason, and a mesh it takes must answer every query without reading outside
// its own data. The input is one byte of form, 32 bytes that choose the queries, then the file.
// When the form byte is odd the file is the tile alone: its length and checksum are put in front
// of it, so that the mutations reach the tile's own fields.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/NavMesh.h"

namespace {

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The file's own checksum (FNV-1a over the tile).
std::uint32_t Checksum(const std::uint8_t* data, std::size_t size) {
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) {
        h ^= data[i];
        h *= 16777619u;
    }
    return h;
}

Engine::Vector3 PointIn(FuzzedDataProvider& in, Engine::Vector3 lo, Engine::Vector3 hi) {
    auto along = [&](float a, float b) {
        // Mostly inside the box, sometimes well outside it.
        const float t = in.ConsumeFloatingPointInRange<float>(-0.5f, 1.5f);
        return a + (b - a) * t;
    };
    return {along(lo.x, hi.x), along(lo.y, hi.y), along(lo.z, hi.z)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kQueryBytes = 32;
    if (size < 1 + kQueryBytes)
        return 0;
    FuzzedDataProvider queries(data + 1, kQueryBytes);
    std::vector<std::uint8_t> file(data + 1 + kQueryBytes, data + size);
    if ((data[0] & 1) != 0) {
        std::vector<std::uint8_t> wrapped;
        PutU32(wrapped, 0x564E524F);  // "ORNV"
        PutU32(wrapped, 1);
        PutU32(wrapped, static_cast<std::uint32_t>(file.size()));
        PutU32(wrapped, Checksum(file.data(), file.size()));
        wrapped.insert(wrapped.end(), file.begin(), file.end());
        file.swap(wrapped);
    }
    std::string error;
    const auto mesh = Engine::NavMesh::FromBytes(file, &error);
    if (!mesh)
        return 0;
    const Engine::Vector3 lo = mesh->boundsMin(), hi = mesh->boundsMax();
    volatile std::size_t seen = mesh->Vertices().size() + static_cast<std::size_t>(mesh->polygonCount());
    const int mask = queries.ConsumeBool() ? Engine::kNavAllAreas : queries.ConsumeIntegral<std::uint16_t>();
    const auto a = PointIn(queries, lo, hi);
    const auto b = PointIn(queries, lo, hi);
    seen = seen +
           mesh->NearestPoint(a, queries.ConsumeFloatingPointInRange<float>(0.0f, 50.0f), mask).has_value();
    seen = seen + mesh->FindPath(a, b, mask).corners.size();
    seen = seen + static_cast<std::size_t>(mesh->Raycast(a, b, mask).blocked);
    seen = seen + mesh->ClosestEdge(b, mask).has_value();
    (void)seen;
    return 0;
}
