/*
 * Builds, checks, stores and queries a walkable mesh of one tile on top of Recast and Detour.
 * Build rasterises triangles, takes out blocked volumes and makes Detour tile data; Save wraps
 * that data in a 16-byte header, and FromBytes accepts it again after checking its checksum,
 * lengths and indices. Both ways end in Impl::Init, which has to succeed before a query runs. The
 * point queries refuse places far off the mesh, then snap to a polygon and work from there. The
 * static functions at the end forward to one current mesh and have an answer ready for when there
 * is none.
 */
#include "platform/NavMesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace Engine {
namespace {

// Recast's area 0 is "not walkable"; our area n is Recast's n + 1, and the polygon flag bit n.
constexpr unsigned char ToRecastArea(int area) {
    // Area 2 becomes 3 here. An area of -1 would turn into Recast's 0, so callers check the range
    // first.
    return static_cast<unsigned char>(area + 1);
}

constexpr std::uint32_t kMagic = 0x564E524F;  // "ORNV"
constexpr std::uint32_t kVersion = 1;
// This bounds the polygons of a path, the corners of its straightened form and the polygons a ray
// reports.
constexpr int kMaxPathPolys = 4096;
// The largest pool that Detour's 16-bit node indices allow.
constexpr int kMaxQueryNodes = 65535;
// For searches near one point (is an edge within a step?): each search clears its pool's table,
// which for the full pool is 32 KB.
constexpr int kNearQueryNodes = 512;
// Far beyond any scene. Detour squares the distances of a point to the surface in floats; from
// farther away they overflow, no edge is the nearest and it reads through a null pointer.
constexpr float kReach = 1.0e6f;

// How far from a start point the surface is looked for.
constexpr float kStartExtents[3] = {2.0f, 4.0f, 2.0f};

// The holder is created on first use and not deleted, so it can still be reached while other
// static objects are destroyed at exit.
std::unique_ptr<NavMesh>& CurrentMesh() {
    static auto* mesh = new std::unique_ptr<NavMesh>;
    return *mesh;
}

// 32-bit FNV-1a: the byte goes in by xor before the multiplication, and the product wraps modulo
// 2^32. Swapping the two steps would give other sums and make saved files unreadable.
std::uint32_t Fnv1a(const std::uint8_t* data, std::size_t size) {
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) {
        h ^= data[i];
        h *= 16777619u;
    }
    return h;
}

// Writes the low byte first whatever the machine's own order, so 1 becomes 01 00 00 00 and GetU32
// reads it back the same everywhere.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::uint32_t GetU32(const std::uint8_t* p) {
    // Each byte is widened before its shift; as a plain int, a high byte of 0x80 or more would be
    // shifted into the sign bit.
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Rounds up to a multiple of four, as Detour does between the sections of a tile: 13 becomes 16
// and 16 stays 16.
constexpr int Align4(int x) {
    return (x + 3) & ~3;
}

// The size Detour will read for a tile with this header; -1 when the counts make no sense.
long long TileSize(const dtMeshHeader& h) {
    // The cap of 2^24 entries keeps the int products below from overflowing: at 36 bytes for an
    // off-mesh connection that is about 604 million. The sum itself needs the wider type.
    const int counts[] = {h.vertCount,       h.polyCount,      h.maxLinkCount, h.detailMeshCount,
                          h.detailVertCount, h.detailTriCount, h.bvNodeCount,  h.offMeshConCount};
    for (int c : counts)
        if (c < 0 || c > (1 << 24))
            return -1;
    long long size = Align4(sizeof(dtMeshHeader));
    size += Align4(static_cast<int>(sizeof(float) * 3) * h.vertCount);
    size += Align4(static_cast<int>(sizeof(dtPoly)) * h.polyCount);
    size += Align4(static_cast<int>(sizeof(dtLink)) * h.maxLinkCount);
    size += Align4(static_cast<int>(sizeof(dtPolyDetail)) * h.detailMeshCount);
    size += Align4(static_cast<int>(sizeof(float) * 3) * h.detailVertCount);
    size += Align4(4 * h.detailTriCount);
    size += Align4(static_cast<int>(sizeof(dtBVNode)) * h.bvNodeCount);
    size += Align4(static_cast<int>(sizeof(dtOffMeshConnection)) * h.offMeshConCount);
    return size;
}

// Detour trusts every index inside a tile: a damaged one would have it read outside the data
// (or loop for ever) while it links the tile or answers a query. What it will index is checked
// here, against the counts of the header; `tile` holds the TileSize bytes of the header at least.
const char* UnsoundTile(const std::uint8_t* tile, const dtMeshHeader& h) {
    // A NaN fails these comparisons, so it is refused together with the values that are too large.
    const auto finite = [](const float* v) {
        return std::fabs(v[0]) <= kReach && std::fabs(v[1]) <= kReach && std::fabs(v[2]) <= kReach;
    };
    // The tile grid is laid out from the bounds: an empty or endless box has no grid.
    if (!finite(h.bmin) || !finite(h.bmax) || !(h.bmin[0] < h.bmax[0]) || !(h.bmin[2] < h.bmax[2]) ||
        !(h.bmin[1] <= h.bmax[1]) || !std::isfinite(h.bvQuantFactor))
        return "its bounds are empty or out of reach";
    // Its grid cells are as wide as it is: a tiny box would make the cells of a query countless.
    if (h.bmax[0] - h.bmin[0] < 1.0f || h.bmax[2] - h.bmin[2] < 1.0f)
        return "it is less than a metre wide";
    const auto inReach = [&](const std::uint8_t* floats, int count) {
        for (int i = 0; i < count; ++i) {
            // The floats are copied out because the bytes come from a file buffer with no promised
            // alignment; the negated test catches NaN as well.
            float v;
            std::memcpy(&v, floats + sizeof(float) * i, sizeof v);
            if (!(std::fabs(v) <= kReach))
                return false;
        }
        return true;
    };
    // From here `at` steps through the sections in Detour's order: corners, polygons, links,
    // detail meshes, detail corners, detail triangles, search-tree nodes, off-mesh links. The
    // steps must match the terms of TileSize, or the later pointers land in the wrong section.
    const std::uint8_t* at = tile + Align4(sizeof(dtMeshHeader));
    if (!inReach(at, 3 * h.vertCount))
        return "a corner lies out of reach";
    const std::uint8_t* corners3 = at;
    at += Align4(static_cast<int>(sizeof(float) * 3) * h.vertCount);
    // The typed pointers serve for address arithmetic; the entries are copied out with memcpy
    // before they are read.
    const auto* polys = reinterpret_cast<const dtPoly*>(at);
    at += Align4(static_cast<int>(sizeof(dtPoly)) * h.polyCount);
    at += Align4(static_cast<int>(sizeof(dtLink)) * h.maxLinkCount);
    const auto* details = reinterpret_cast<const dtPolyDetail*>(at);
    at += Align4(static_cast<int>(sizeof(dtPolyDetail)) * h.detailMeshCount);
    if (!inReach(at, 3 * h.detailVertCount))
        return "a detail corner lies out of reach";
    at += Align4(static_cast<int>(sizeof(float) * 3) * h.detailVertCount);
    const std::uint8_t* detailTris = at;
    at += Align4(4 * h.detailTriCount);
    const auto* nodes = reinterpret_cast<const dtBVNode*>(at);
    at += Align4(static_cast<int>(sizeof(dtBVNode)) * h.bvNodeCount);
    const auto* links = reinterpret_cast<const dtOffMeshConnection*>(at);
    if (h.offMeshBase < 0 || h.offMeshBase > h.polyCount)
        return "its off-mesh links start outside it";
    // This first pass proves that corner and neighbour numbers lie inside the tile. The convexity
    // pass further down relies on it and uses them without testing again.
    for (int i = 0; i < h.polyCount; ++i) {
        dtPoly p;
        std::memcpy(&p, polys + i, sizeof p);
        const bool offMesh = p.getType() == DT_POLYTYPE_OFFMESH_CONNECTION;
        // Off-mesh links are read as their first two corners whatever their count says.
        const int corners = offMesh ? std::max<int>(2, p.vertCount) : p.vertCount;
        // The arrays of a polygon have DT_VERTS_PER_POLYGON slots, so the count must be tested
        // before the loop reads them.
        if (corners > DT_VERTS_PER_POLYGON)
            return "a polygon has too many corners";
        for (int j = 0; j < corners; ++j) {
            if (p.verts[j] >= h.vertCount)
                return "a polygon names a corner the tile does not have";
            // Neighbours are stored plus one: 5 means polygon 4, and 0 means there is none. With
            // DT_EXT_LINK set, the value describes a side of the tile instead of a polygon.
            const unsigned short nei = p.neis[j];
            if (nei != 0 && (nei & DT_EXT_LINK) == 0 && nei - 1 >= h.polyCount)
                return "a polygon names a neighbour the tile does not have";
        }
        if (offMesh) {
            // Its link is found by its place after the walkable polygons.
            if (i < h.offMeshBase || i - h.offMeshBase >= h.offMeshConCount)
                return "an off-mesh polygon has no link";
            continue;
        }
        if (i >= h.detailMeshCount)
            return "a polygon has no detail mesh";
        dtPolyDetail d;
        std::memcpy(&d, details + i, sizeof d);
        // The sums are made in a wider type, since a huge base plus a count could wrap round and
        // look small.
        if (static_cast<long long>(d.vertBase) + d.vertCount > h.detailVertCount ||
            static_cast<long long>(d.triBase) + d.triCount > h.detailTriCount)
            return "a detail mesh lies outside the tile";
        // The nearest point of a polygon is looked for on its triangles' outer edges: with none,
        // Detour reads through a null pointer.
        if (p.vertCount < 3)
            return "a walkable polygon has fewer than three corners";
        bool outerEdge = false;
        for (int t = 0; t < d.triCount; ++t) {
            // A detail triangle takes four bytes, three corner numbers and one of edge flags.
            // Numbers below the polygon's vertCount are its own corners and the rest its detail
            // corners: with 4 and 2 of them, 0 to 5 are allowed.
            const std::uint8_t* tri = detailTris + (static_cast<std::size_t>(d.triBase) + t) * 4;
            for (int k = 0; k < 3; ++k)
                if (tri[k] >= p.vertCount + d.vertCount)
                    return "a detail triangle names a corner the tile does not have";
            for (int e = 0; e < 3; ++e)
                outerEdge = outerEdge || (dtGetDetailTriEdgeFlags(tri[3], e) & DT_DETAIL_EDGE_BOUNDARY) != 0;
        }
        if (!outerEdge)
            return "a walkable polygon has no outer edge";
    }
    // A ray is walked from polygon to neighbour until it leaves the last one, with no bound on the
    // steps: it ends only where each walkable polygon is convex, not flat, and meets each neighbour
    // on the edge they share, as the builder makes them.
    const auto corner = [&](int v, float& x, float& z) {
        std::memcpy(&x, corners3 + sizeof(float) * (3 * static_cast<std::size_t>(v)), sizeof x);
        std::memcpy(&z, corners3 + sizeof(float) * (3 * static_cast<std::size_t>(v) + 2), sizeof z);
    };
    for (int i = 0; i < h.polyCount; ++i) {
        dtPoly p;
        std::memcpy(&p, polys + i, sizeof p);
        if (p.getType() == DT_POLYTYPE_OFFMESH_CONNECTION)
            continue;
        // The first pass has refused walkable polygons with fewer than three corners, so the
        // remainders below do not divide by zero.
        const int n = p.vertCount;
        double area = 0;
        int turns = 0;  // +1 or -1 once a corner turns one way
        for (int j = 0; j < n; ++j) {
            float ax, az, bx, bz, cx, cz;
            corner(p.verts[j], ax, az);
            corner(p.verts[(j + 1) % n], bx, bz);
            corner(p.verts[(j + 2) % n], cx, cz);
            // The cross terms add up to twice the signed area; a square with sides of 1 gives 2 or
            // -2, depending on its winding.
            area += static_cast<double>(ax) * bz - static_cast<double>(bx) * az;
            const double ux = bx - ax, uz = bz - az, wx = cx - bx, wz = cz - bz;
            const double cross = ux * wz - uz * wx;
            // Corners in a line (the builder keeps some) turn neither way.
            const double slack = 1e-6 * (std::fabs(ux) + std::fabs(uz)) * (std::fabs(wx) + std::fabs(wz));
            // The slack grows with both edges: two 10-metre edges along the axes allow 1e-4,
            // against 100 for a full right-angle turn.
            const int turn = cross > slack ? 1 : cross < -slack ? -1 : 0;
            // In a convex polygon the corners all turn the same way, so one turn against the first
            // that counted is enough to refuse it.
            if (turn != 0 && turns != 0 && turn != turns)
                return "a walkable polygon is not convex";
            if (turn != 0)
                turns = turn;
            const unsigned short nei = p.neis[j];
            if (nei == 0 || (nei & DT_EXT_LINK) != 0)
                continue;
            if (nei - 1 == i)
                return "a polygon names itself as its neighbour";
            dtPoly q;
            std::memcpy(&q, polys + (nei - 1), sizeof q);
            // Neighbours wind the same way, so a shared edge appears reversed in the other
            // polygon: an edge from corner 3 to 7 here must be 7 to 3 there.
            bool shared = false;
            if (q.getType() != DT_POLYTYPE_OFFMESH_CONNECTION)
                for (int k = 0; k < q.vertCount && !shared; ++k)
                    shared =
                        q.verts[k] == p.verts[(j + 1) % n] && q.verts[(k + 1) % q.vertCount] == p.verts[j];
            if (!shared)
                return "a polygon's neighbour does not share its edge";
        }
        // No turn at all means that the corners lie in a line. The area test catches slivers, and
        // its negated form refuses NaN too.
        if (turns == 0 || !(std::fabs(area) > 1e-6))
            return "a walkable polygon is flat";
    }
    for (int n = 0; n < h.bvNodeCount; ++n) {
        // For example, node 5 of 7 with i = -3 claims nodes 5 to 7, but only 5 and 6 exist, so it
        // is refused. INT_MIN is tested first because it cannot be negated.
        dtBVNode node;
        std::memcpy(&node, nodes + n, sizeof node);
        // A leaf names a polygon; any other node how many nodes its subtree spans.
        if (node.i >= h.polyCount || (node.i < 0 && (node.i == INT_MIN || -node.i > h.bvNodeCount - n)))
            return "a search-tree node lies outside the tile";
    }
    // The link must lead back to an off-mesh polygon, since the polygon pass checked the
    // connection in the other direction alone.
    for (int c = 0; c < h.offMeshConCount; ++c) {
        dtOffMeshConnection link;
        std::memcpy(&link, links + c, sizeof link);
        if (link.poly >= h.polyCount)
            return "an off-mesh link names a polygon the tile does not have";
        dtPoly p;
        std::memcpy(&p, polys + link.poly, sizeof p);
        if (p.getType() != DT_POLYTYPE_OFFMESH_CONNECTION)
            return "an off-mesh link names a walkable polygon";
        if (!finite(link.pos) || !finite(link.pos + 3) || !(std::fabs(link.rad) <= kReach))
            return "an off-mesh link's ends are out of reach";
    }
    return nullptr;
}

// Callers may pass a null `error` when they do not want the reason.
void Fail(std::string* error, std::string text) {
    if (error)
        *error = std::move(text);
}

Vector3 FromArray(const float* v) {
    return {v[0], v[1], v[2]};
}

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool InReach(Vector3 v) {
    return Finite(v) && std::fabs(v.x) <= kReach && std::fabs(v.y) <= kReach && std::fabs(v.z) <= kReach;
}

// Detour walks its tile grid over the whole box of a query, a cell per tile width: from too far
// off the mesh that is billions of cells. A point farther from the mesh's box than ten times its
// size (and 100 m) is off the surface for every query.
bool NearMesh(Vector3 v, Vector3 lo, Vector3 hi) {
    if (!InReach(v))
        return false;
    // A mesh whose longest side is 50 gets a margin of 10 * 50 + 100 = 600 on each side of its
    // box.
    const float size = std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z});
    const float margin = 10.0f * size + 100.0f;
    return v.x >= lo.x - margin && v.x <= hi.x + margin && v.y >= lo.y - margin && v.y <= hi.y + margin &&
           v.z >= lo.z - margin && v.z <= hi.z + margin;
}

// Height is left out, so a point right above another is at distance 0.
float GroundDistance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Owns Build's intermediate results, so each early return there frees what exists so far. Members
// not yet reached are still null.
struct RecastParts {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    ~RecastParts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

}  // namespace

// Holds the Detour objects behind a NavMesh. The two queries work on the same mesh and differ in
// the size of their node pools: the large one serves paths, rays and nearest points, the small one
// limited edge searches.
struct NavMesh::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtNavMeshQuery* nearQuery = nullptr;
    std::vector<std::uint8_t> tileData;  // a copy for Save; Detour owns its own
    // The polygons a ray crossed, kept between rays: the player's unit casts one every step, and
    // a list made for each would be a heap block and 16 KB cleared every time.
    std::vector<dtPolyRef> visited;
    // The queries keep a pointer to the mesh, so they are freed before it.
    ~Impl() {
        dtFreeNavMeshQuery(nearQuery);
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }

    // Detour keeps scratch state in its query object; the queries stay const to their callers.
    bool Init(const std::uint8_t* data, int size, std::string* error) {
        // Detour gets its own copy of the bytes, allocated with dtAlloc because DT_TILE_FREE_DATA
        // has it released with dtFree when the mesh goes. The caller keeps `data` in any case.
        auto* owned = static_cast<unsigned char*>(dtAlloc(static_cast<std::size_t>(size), DT_ALLOC_PERM));
        if (!owned) {
            Fail(error, "out of memory");
            return false;
        }
        std::memcpy(owned, data, static_cast<std::size_t>(size));
        mesh = dtAllocNavMesh();
        if (!mesh || dtStatusFailed(mesh->init(owned, size, DT_TILE_FREE_DATA))) {
            // A failed init has not taken over the buffer, so the mesh is freed first and the
            // buffer by hand. In the later failures the mesh already owns it, and the destructor
            // cleans up.
            if (mesh) {
                dtFreeNavMesh(mesh);
                mesh = nullptr;
            }
            dtFree(owned);
            Fail(error, "the navigation tile does not load");
            return false;
        }
        query = dtAllocNavMeshQuery();
        if (!query || dtStatusFailed(query->init(mesh, kMaxQueryNodes))) {
            Fail(error, "the navigation query does not start");
            return false;
        }
        nearQuery = dtAllocNavMeshQuery();
        if (!nearQuery || dtStatusFailed(nearQuery->init(mesh, kNearQueryNodes))) {
            Fail(error, "the navigation query does not start");
            return false;
        }
        // The copy is taken from the caller's bytes, not from `owned`: Detour writes its links
        // into the tile while adding it, and Save has to give back the bytes as they were built.
        tileData.assign(data, data + size);
        return true;
    }

    // Polygon flags have 16 bits, so the mask is cut to that width. A mask of 5 lets areas 0 and 2
    // through, -1 lets through each area, and 0 matches no polygon.
    static dtQueryFilter Filter(int areaMask) {
        dtQueryFilter filter;
        filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xFFFF));
        filter.setExcludeFlags(0);
        return filter;
    }

    const dtMeshTile* Tile() const {
        // The pointer to const selects Detour's public getTile. A mesh started from a single tile
        // has it in slot 0.
        const dtNavMesh* m = mesh;
        return m->getMaxTiles() > 0 ? m->getTile(0) : nullptr;
    }

    int AreaOf(dtPolyRef ref) const {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        if (dtStatusFailed(mesh->getTileAndPolyByRef(ref, &tile, &poly)))
            return 0;
        // Undoes the +1 of ToRecastArea, so a stored 3 is area 2. A failed look-up also answers 0,
        // the same as the first area.
        return std::max(0, static_cast<int>(poly->getArea()) - 1);
    }
};

void NavBuildInput::AddRectangle(Vector3 center, float width, float length, float yawDegrees, int area) {
    const float yaw = yawDegrees * 3.14159265358979f / 180.0f;
    // At a yaw of 90 degrees the cosine is 0 and the sine 1, so the local point (1, 0) lands one
    // unit from the centre towards -z.
    const float c = std::cos(yaw), s = std::sin(yaw);
    auto at = [&](float lx, float lz) {
        // Turning by yaw about the vertical, as a transform's rotation does (x towards -z).
        return Vector3{center.x + lx * c + lz * s, center.y, center.z - lx * s + lz * c};
    };
    const float hw = width * 0.5f, hl = length * 0.5f;
    const Vector3 a = at(-hw, -hl), b = at(hw, -hl), cc = at(hw, hl), d = at(-hw, hl);
    // The rectangle is cut along the diagonal from a to cc, and its area is entered once for each
    // triangle to keep the two lists in step.
    triangles.insert(triangles.end(), {a, cc, b, a, d, cc});
    triangleAreas.insert(triangleAreas.end(), {area, area});
}

// Turns the box about the vertical by the same formula as AddRectangle. Its height range is not
// affected by yaw: a box 2 high centred at y = 1 covers 0 to 2. A negative area makes Build cut
// the ground out.
void NavBuildInput::AddBlockedBox(Vector3 center, Vector3 size, float yawDegrees, int area) {
    const float yaw = yawDegrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(yaw), s = std::sin(yaw);
    auto at = [&](float lx, float lz) {
        return Vector3{center.x + lx * c + lz * s, center.y, center.z - lx * s + lz * c};
    };
    const float hw = size.x * 0.5f, hl = size.z * 0.5f;
    Volume v;
    v.outline = {at(-hw, -hl), at(hw, -hl), at(hw, hl), at(-hw, hl)};
    v.minY = center.y - size.y * 0.5f;
    v.maxY = center.y + size.y * 0.5f;
    v.area = area;
    volumes.push_back(std::move(v));
}

// Includes height differences. The loop starts at the second corner, so an empty path or one of a
// single corner has length 0.
float NavPath::Length() const {
    float total = 0;
    for (std::size_t i = 1; i < corners.size(); ++i)
        total += (corners[i] - corners[i - 1]).magnitude();
    return total;
}

// Starts without any Detour objects. Build and FromBytes hand a mesh out once Init has succeeded,
// which the queries depend on.
NavMesh::NavMesh() : m_impl(std::make_unique<Impl>()) {}
// Defined here because the unique_ptr needs the complete Impl to destroy it.
NavMesh::~NavMesh() = default;

// Returns null, with a reason in `error`, as soon as a stage fails. The stages feed one another:
// triangles, height spans, regions, contours, polygons, detail mesh, Detour tile.
std::unique_ptr<NavMesh> NavMesh::Build(const NavBuildInput& input, std::string* error) {
    // Whole division drops an unfinished last triangle: 7 points make 2 triangles.
    const std::size_t triCount = input.triangles.size() / 3;
    if (triCount == 0) {
        Fail(error, "no walkable triangles");
        return nullptr;
    }
    const NavBuildSettings& s = input.settings;
    // Written as negations so that NaN is refused along with zero and negative sizes, which the
    // divisions below could not use.
    if (!(s.cellSize > 0) || !(s.cellHeight > 0)) {
        Fail(error, "cell sizes must be positive");
        return nullptr;
    }

    std::vector<float> verts;
    verts.reserve(triCount * 9);
    std::vector<int> tris(triCount * 3);
    // Triangles start as unwalkable and become walkable after passing the tests in the loop. The
    // ones that fail are still rasterised, so a steep wall remains an obstacle.
    std::vector<unsigned char> areas(triCount, RC_NULL_AREA);
    float bmin[3] = {FLT_MAX, FLT_MAX, FLT_MAX}, bmax[3] = {-FLT_MAX, -FLT_MAX, -FLT_MAX};
    // The smallest upward share of a unit normal that still counts as walkable; a limit of 45
    // degrees gives about 0.707.
    const float minUp = std::cos(s.agentMaxSlope * 3.14159265358979f / 180.0f);
    for (std::size_t t = 0; t < triCount; ++t) {
        const Vector3 p[3] = {input.triangles[t * 3], input.triangles[t * 3 + 1], input.triangles[t * 3 + 2]};
        for (int k = 0; k < 3; ++k) {
            verts.insert(verts.end(), {p[k].x, p[k].y, p[k].z});
            // Corners are not shared between triangles, so triangle 2 uses the vertices 6, 7 and
            // 8.
            tris[t * 3 + k] = static_cast<int>(t * 3 + k);
            const float v[3] = {p[k].x, p[k].y, p[k].z};
            for (int i = 0; i < 3; ++i) {
                bmin[i] = std::min(bmin[i], v[i]);
                bmax[i] = std::max(bmax[i], v[i]);
            }
        }
        const Vector3 n = Vector3::Cross(p[1] - p[0], p[2] - p[0]);
        const float len = n.magnitude();
        const int area = t < input.triangleAreas.size() ? input.triangleAreas[t] : 0;
        // The absolute value makes the winding of a triangle irrelevant. A triangle without
        // surface has len 0 and stays unwalkable, and a missing area entry counts as 0.
        if (len > 0 && std::fabs(n.y) / len >= minUp && area >= 0 && area < kNavAreaCount)
            areas[t] = ToRecastArea(area);
    }
    // Leaves room for a walker standing on the highest ground inside the box.
    bmax[1] += s.agentHeight;
    // Spans are cut at whole cells above the box's floor: just under one cell below the lowest
    // ground puts the surface found where the ground is, not a cell above it.
    bmin[1] -= s.cellHeight * 0.999f;

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Height and radius round up and climb rounds down, so the grid is not more generous than the
    // settings. With cells of 0.3, a height of 2 takes 7 cells, a climb of 0.4 takes 1 and a
    // radius of 0.5 takes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    // The edge limit is 12 world units given in cells: 48 of them at a cell size of 0.25.
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region sizes count cells, so they shrink with the cell size. At 0.25, an isolated patch
    // below 64 cells, or 4 square units, is dropped, and regions below 400 cells are merged into a
    // neighbour where possible.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    // Detour's polygons hold six corners at most, and its builder refuses larger ones.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Recast keeps polygon corners as 16-bit cell numbers, and this limit stays below 65536.
    // Testing before the heightfield is created also avoids allocating an enormous grid.
    if (cfg.width <= 0 || cfg.height <= 0 || cfg.width > 60000 || cfg.height > 60000) {
        Fail(error, "the walkable area is empty or too large for one mesh");
        return nullptr;
    }

    // Passing false turns off Recast's own logging and timers.
    rcContext ctx(false);
    RecastParts parts;
    parts.solid = rcAllocHeightfield();
    if (!parts.solid ||
        !rcCreateHeightfield(&ctx, *parts.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch) ||
        !rcRasterizeTriangles(&ctx, verts.data(), static_cast<int>(verts.size() / 3), tris.data(),
                              areas.data(), static_cast<int>(triCount), *parts.solid, cfg.walkableClimb)) {
        Fail(error, "the walkable triangles do not rasterise");
        return nullptr;
    }
    // Low steps within the climb become walkable first; then ledges and places without headroom
    // are taken away. Run last, the first filter could bring back spans that the others had
    // removed.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *parts.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *parts.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *parts.solid);

    parts.chf = rcAllocCompactHeightfield();
    if (!parts.chf ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *parts.solid, *parts.chf)) {
        Fail(error, "the compact heightfield does not build");
        return nullptr;
    }
    // Blocked volumes before the erosion, so that walkers keep their radius off them too.
    for (const auto& v : input.volumes) {
        // Fewer than three points enclose no ground.
        if (v.outline.size() < 3)
            continue;
        std::vector<float> outline;
        for (const Vector3& p : v.outline)
            outline.insert(outline.end(), {p.x, p.y, p.z});
        const unsigned char area = v.area >= 0 && v.area < kNavAreaCount
                                       ? ToRecastArea(v.area)
                                       : static_cast<unsigned char>(RC_NULL_AREA);
        // Recast passes over cells that are already unwalkable, so a later volume with an area can
        // repaint an earlier one but cannot reopen ground that was blocked.
        rcMarkConvexPolyArea(&ctx, outline.data(), static_cast<int>(v.outline.size()), v.minY, v.maxY, area,
                             *parts.chf);
    }
    // The order is fixed: erosion takes the walker's radius off the edges, the distance field
    // measures what is left, and the regions grow from that field.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *parts.chf) ||
        !rcBuildDistanceField(&ctx, *parts.chf) ||
        !rcBuildRegions(&ctx, *parts.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        Fail(error, "the walkable regions do not build");
        return nullptr;
    }
    parts.cset = rcAllocContourSet();
    parts.pmesh = rcAllocPolyMesh();
    parts.dmesh = rcAllocPolyMeshDetail();
    if (!parts.cset || !parts.pmesh || !parts.dmesh ||
        !rcBuildContours(&ctx, *parts.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *parts.cset) ||
        !rcBuildPolyMesh(&ctx, *parts.cset, cfg.maxVertsPerPoly, *parts.pmesh) ||
        !rcBuildPolyMeshDetail(&ctx, *parts.pmesh, *parts.chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *parts.dmesh)) {
        Fail(error, "the walkable polygons do not build");
        return nullptr;
    }
    // Erosion can use up narrow ground: a strip thinner than twice the walker's radius disappears
    // entirely.
    if (parts.pmesh->npolys == 0) {
        Fail(error, "nothing walkable is left (areas too small for the walker, or all blocked)");
        return nullptr;
    }
    // Corners are numbered in 16 bits, and 0xffff marks an unused slot.
    if (parts.pmesh->nverts >= 0xffff) {
        Fail(error, "too many vertices for one mesh");
        return nullptr;
    }
    for (int i = 0; i < parts.pmesh->npolys; ++i) {
        // Area 2 is stored as 3 and gets the flag 1 << 2 = 4, the bit that Filter tests against a
        // caller's mask. Without flags a polygon would match no mask.
        const int area = parts.pmesh->areas[i] - 1;
        parts.pmesh->flags[i] =
            area >= 0 && area < kNavAreaCount ? static_cast<unsigned short>(1u << area) : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = parts.pmesh->verts;
    params.vertCount = parts.pmesh->nverts;
    params.polys = parts.pmesh->polys;
    params.polyAreas = parts.pmesh->areas;
    params.polyFlags = parts.pmesh->flags;
    params.polyCount = parts.pmesh->npolys;
    params.nvp = parts.pmesh->nvp;
    params.detailMeshes = parts.dmesh->meshes;
    params.detailVerts = parts.dmesh->verts;
    params.detailVertsCount = parts.dmesh->nverts;
    params.detailTris = parts.dmesh->tris;
    params.detailTriCount = parts.dmesh->ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    // The polygon corners are cell counts from this box, so Detour needs the box of the polygon
    // mesh along with the cell sizes to place them in the world.
    rcVcopy(params.bmin, parts.pmesh->bmin);
    rcVcopy(params.bmax, parts.pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        Fail(error, "the navigation data does not build");
        return nullptr;
    }
    auto mesh = std::unique_ptr<NavMesh>(new NavMesh());
    const bool ok = mesh->m_impl->Init(data, size, error);
    // Init has made its own copies, so the builder's buffer goes whether or not it succeeded.
    dtFree(data);
    if (!ok)
        return nullptr;
    return mesh;
}

// The layout is four 32-bit numbers, namely magic at byte 0, version at 4, tile length at 8 and
// checksum at 12, followed by the tile from byte 16. FromBytes reads the same offsets, so a change
// here needs one there and a new kVersion.
std::vector<std::uint8_t> NavMesh::Save() const {
    const auto& tile = m_impl->tileData;
    std::vector<std::uint8_t> out;
    out.reserve(tile.size() + 16);
    PutU32(out, kMagic);
    PutU32(out, kVersion);
    PutU32(out, static_cast<std::uint32_t>(tile.size()));
    PutU32(out, Fnv1a(tile.data(), tile.size()));
    out.insert(out.end(), tile.begin(), tile.end());
    return out;
}

// The checks run from cheap to thorough, and each allows the next one to read further: header,
// length, checksum, Detour's header, section sizes, then the indices inside the tile.
std::unique_ptr<NavMesh> NavMesh::FromBytes(const std::vector<std::uint8_t>& bytes, std::string* error) {
    if (bytes.size() < 16 || GetU32(bytes.data()) != kMagic) {
        Fail(error, "not navigation data");
        return nullptr;
    }
    if (GetU32(bytes.data() + 4) != kVersion) {
        Fail(error, "navigation data of another version");
        return nullptr;
    }
    const std::uint32_t size = GetU32(bytes.data() + 8);
    // The first test has made sure of 16 bytes, so the subtraction cannot wrap. The upper limit
    // lets the size fit the int that Init takes.
    if (size != bytes.size() - 16 || size < sizeof(dtMeshHeader) || size > (1u << 30)) {
        Fail(error, "navigation data of the wrong length");
        return nullptr;
    }
    const std::uint8_t* tile = bytes.data() + 16;
    if (Fnv1a(tile, size) != GetU32(bytes.data() + 12)) {
        Fail(error, "navigation data damaged (checksum)");
        return nullptr;
    }
    dtMeshHeader header;
    std::memcpy(&header, tile, sizeof header);
    if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION) {
        Fail(error, "navigation tile of another format");
        return nullptr;
    }
    const long long need = TileSize(header);
    // The counts in the tile's header must not need more bytes than there are, because UnsoundTile
    // steps through the sections by those counts.
    if (need < 0 || need > static_cast<long long>(size)) {
        Fail(error, "navigation tile shorter than its header says");
        return nullptr;
    }
    if (const char* why = UnsoundTile(tile, header)) {
        Fail(error, std::string("navigation tile damaged: ") + why);
        return nullptr;
    }
    auto mesh = std::unique_ptr<NavMesh>(new NavMesh());
    if (!mesh->m_impl->Init(tile, static_cast<int>(size), error))
        return nullptr;
    return mesh;
}

// Searches a box round the point and then holds the result to the true distance. Nothing comes
// back for a negative or NaN distance, a point far off the mesh, or a mask that matches no polygon
// nearby.
std::optional<NavPoint> NavMesh::NearestPoint(Vector3 point, float maxDistance, int areaMask) const {
    if (!(maxDistance >= 0) || !NearMesh(point, boundsMin(), boundsMax()))
        return std::nullopt;
    // No wider than a box round the point that holds the whole mesh: Detour's tile look-up
    // overflows on boxes of astronomic size.
    const Vector3 lo = boundsMin(), hi = boundsMax();
    const float whole =
        std::max({std::fabs(point.x - lo.x), std::fabs(point.x - hi.x), std::fabs(point.y - lo.y),
                  std::fabs(point.y - hi.y), std::fabs(point.z - lo.z), std::fabs(point.z - hi.z)});
    // A distance of 0 still searches a box of 0.01, so that a point on the surface finds its
    // polygon despite rounding.
    const float reach = std::clamp(maxDistance, 0.01f, whole + 1.0f);
    const float extents[3] = {reach, reach, reach};
    const float center[3] = {point.x, point.y, point.z};
    const dtQueryFilter filter = Impl::Filter(areaMask);
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(m_impl->query->findNearestPoly(center, extents, &filter, &ref, nearest)) || ref == 0)
        return std::nullopt;
    NavPoint found;
    found.position = FromArray(nearest);
    found.distance = (found.position - point).magnitude();
    // The box reaches farther at its corners: for a distance of 1 they lie about 1.73 away. The
    // small allowance covers rounding.
    if (found.distance > maxDistance + 1e-4f)
        return std::nullopt;
    found.area = m_impl->AreaOf(ref);
    return found;
}

// Works in two steps: a search over polygons gives a corridor, which is then pulled tight into
// corners. Any failure on the way returns a path without corners.
NavPath NavMesh::FindPath(Vector3 from, Vector3 to, int areaMask) const {
    NavPath path;
    if (!NearMesh(from, boundsMin(), boundsMax()) || !NearMesh(to, boundsMin(), boundsMax()))
        return path;
    dtNavMeshQuery& q = *m_impl->query;
    const dtQueryFilter filter = Impl::Filter(areaMask);
    const float start[3] = {from.x, from.y, from.z};
    const float target[3] = {to.x, to.y, to.z};
    dtPolyRef startRef = 0, endRef = 0;
    float startPos[3], endPos[3];
    if (dtStatusFailed(q.findNearestPoly(start, kStartExtents, &filter, &startRef, startPos)) ||
        startRef == 0)
        return path;
    // The end may lie anywhere: the path then runs to the reachable point nearest to it.
    const Vector3 lo = boundsMin(), hi = boundsMax();
    // Half sizes that reach across the whole mesh from the target: with the mesh from 0 to 100 in
    // x and the target at 120, they come to 120 + 100 = 220.
    const float far[3] = {std::max(2.0f, std::fabs(to.x - lo.x) + std::fabs(hi.x - lo.x)),
                          std::max(4.0f, std::fabs(to.y - lo.y) + std::fabs(hi.y - lo.y)),
                          std::max(2.0f, std::fabs(to.z - lo.z) + std::fabs(hi.z - lo.z))};
    // The small box is tried first, which is quicker when the target is on or near the surface;
    // the wide search is the fallback.
    if (dtStatusFailed(q.findNearestPoly(target, kStartExtents, &filter, &endRef, endPos)) || endRef == 0) {
        if (dtStatusFailed(q.findNearestPoly(target, far, &filter, &endRef, endPos)) || endRef == 0)
            return path;
    }
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int polyCount = 0;
    const dtStatus status =
        q.findPath(startRef, endRef, startPos, endPos, &filter, polys.data(), &polyCount, kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0)
        return path;
    // Detour reports success even when it stops short, so the last polygon is also compared with
    // the one wanted.
    bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[polyCount - 1] != endRef;
    float goal[3];
    rcVcopy(goal, endPos);
    // The goal moves to the closest point of the last polygon reached; otherwise the straightened
    // path would aim at a place outside its corridor.
    if (polys[polyCount - 1] != endRef)
        q.closestPointOnPoly(polys[polyCount - 1], endPos, goal, nullptr);
    std::vector<float> straight(kMaxPathPolys * 3);
    int count = 0;
    // The first corner is the snapped start, not `from` itself, which is why NavAgent::SetPath
    // sets out for the second one.
    if (dtStatusFailed(q.findStraightPath(startPos, goal, polys.data(), polyCount, straight.data(), nullptr,
                                          nullptr, &count, kMaxPathPolys, 0)) ||
        count == 0)
        return path;
    path.corners.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        path.corners.push_back(FromArray(&straight[static_cast<std::size_t>(i) * 3]));
    // The target may have been snapped sideways onto the surface. Then the path counts as partial
    // even though its polygons connect; a height difference alone does not matter.
    if (GroundDistance(path.corners.back(), to) > 0.1f)
        partial = true;
    path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return path;
}

// Walks straight over the surface until an edge or a polygon outside the mask stops it. A ray that
// cannot start counts as blocked, so callers do not take a missing surface for a free way.
NavRayHit NavMesh::Raycast(Vector3 from, Vector3 to, int areaMask) const {
    NavRayHit hit;
    hit.position = from;
    if (!NearMesh(from, boundsMin(), boundsMax()) || !NearMesh(to, boundsMin(), boundsMax())) {
        hit.blocked = true;
        return hit;
    }
    dtNavMeshQuery& q = *m_impl->query;
    const dtQueryFilter filter = Impl::Filter(areaMask);
    const float start[3] = {from.x, from.y, from.z};
    dtPolyRef startRef = 0;
    float startPos[3];
    if (dtStatusFailed(q.findNearestPoly(start, kStartExtents, &filter, &startRef, startPos)) ||
        startRef == 0) {
        hit.blocked = true;
        return hit;
    }
    const float end[3] = {to.x, to.y, to.z};
    float t = 0;
    float normal[3] = {0, 0, 0};
    // This list and the query belong to the mesh and are overwritten by each ray, so rays on one
    // mesh must not run at the same time, although the method is const.
    std::vector<dtPolyRef>& visited = m_impl->visited;
    visited.resize(kMaxPathPolys);
    int visitedCount = 0;
    if (dtStatusFailed(q.raycast(startRef, startPos, end, &filter, &t, normal, visited.data(), &visitedCount,
                                 kMaxPathPolys))) {
        hit.blocked = true;
        hit.position = FromArray(startPos);
        return hit;
    }
    const Vector3 s = FromArray(startPos);
    // `t` is the fraction of the way covered: on a ray from 0 to 10, 0.4 stops it at 4. Detour
    // gives a very large value when nothing was hit, hence the test for 1 or more.
    Vector3 stop = t >= 1.0f ? to : s + (to - s) * t;
    if (visitedCount > 0) {
        // The ray runs on the ground plane, so the height comes from the last polygon crossed. If
        // that look-up fails, the height on the straight line stays.
        float height = stop.y;
        const float p[3] = {stop.x, stop.y, stop.z};
        if (dtStatusSucceed(q.getPolyHeight(visited[static_cast<std::size_t>(visitedCount - 1)], p, &height)))
            stop.y = height;
    }
    hit.blocked = t < 1.0f;
    hit.position = stop;
    // Measured from the snapped start, so the gap between `from` and the surface is not counted.
    hit.distance = GroundDistance(s, stop);
    if (hit.blocked)
        hit.normal = FromArray(normal);
    return hit;
}

// Snaps the point to a polygon and searches outwards from there for the nearest border of the
// ground the mask allows.
std::optional<NavEdgeHit> NavMesh::ClosestEdge(Vector3 point, int areaMask, float within) const {
    if (!NearMesh(point, boundsMin(), boundsMax()))
        return std::nullopt;
    dtNavMeshQuery& q = *m_impl->query;
    const dtQueryFilter filter = Impl::Filter(areaMask);
    const float center[3] = {point.x, point.y, point.z};
    dtPolyRef ref = 0;
    float onSurface[3];
    if (dtStatusFailed(q.findNearestPoly(center, kStartExtents, &filter, &ref, onSurface)) || ref == 0)
        return std::nullopt;
    // A radius that spans the whole mesh makes every edge a candidate; the search walks every
    // polygon nearer than the nearest edge, so a near limit keeps it to a few.
    const float span = (boundsMax() - boundsMin()).magnitude() + 1.0f;
    const bool limited = within < span;
    // A negative limit becomes 0, for which the distance test further down finds nothing.
    const float radius = limited ? std::max(0.0f, within) : span;
    float distance = 0;
    float hitPos[3] = {0, 0, 0};
    float hitNormal[3] = {0, 0, 0};
    dtStatus status = 0;
    bool searched = false;
    if (limited) {
        status = m_impl->nearQuery->findDistanceToWall(ref, onSurface, radius, &filter, &distance, hitPos,
                                                       hitNormal);
        // More polygons within reach than the small pool holds: the full one searches them all.
        searched = !dtStatusDetail(status, DT_OUT_OF_NODES);
        // Clears what the cut-off search wrote, so that the full one starts from the same values.
        if (!searched)
            hitPos[0] = hitPos[1] = hitPos[2] = 0;
    }
    if (!searched)
        status = q.findDistanceToWall(ref, onSurface, radius, &filter, &distance, hitPos, hitNormal);
    if (dtStatusFailed(status))
        return std::nullopt;
    // Nothing nearer than the limit: the library then answers the radius itself.
    if (limited && !(distance < radius))
        return std::nullopt;
    NavEdgeHit hit;
    hit.position = FromArray(hitPos);
    hit.distance = distance;
    hit.normal = FromArray(hitNormal);
    if (!Finite(hit.normal)) {
        // The point lies on the edge itself, where the library's normal is 0 / 0: point towards
        // the middle of the polygon instead, which is into the surface.
        hit.normal = Vector3{};
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        if (dtStatusSucceed(m_impl->mesh->getTileAndPolyByRef(ref, &tile, &poly)) && poly->vertCount > 0) {
            // The mean of the corners lies inside a convex polygon, so the direction from the edge
            // to it leads inwards.
            Vector3 middle{};
            for (int i = 0; i < poly->vertCount; ++i)
                middle += FromArray(&tile->verts[poly->verts[i] * 3]);
            middle = middle / static_cast<float>(poly->vertCount);
            Vector3 in = middle - hit.position;
            // The direction is kept level before it is scaled to length 1. If almost nothing is
            // left, the normal stays zero instead of being divided by a tiny length.
            in.y = 0;
            if (in.magnitude() > 1e-6f)
                hit.normal = in / in.magnitude();
        }
    }
    return hit;
}

// Counts the off-mesh polygons of a loaded tile as well, which Triangles leaves out.
int NavMesh::polygonCount() const {
    const dtMeshTile* tile = m_impl->Tile();
    return tile && tile->header ? tile->header->polyCount : 0;
}

Vector3 NavMesh::boundsMin() const {
    const dtMeshTile* tile = m_impl->Tile();
    return tile && tile->header ? FromArray(tile->header->bmin) : Vector3{};
}

Vector3 NavMesh::boundsMax() const {
    const dtMeshTile* tile = m_impl->Tile();
    return tile && tile->header ? FromArray(tile->header->bmax) : Vector3{};
}

std::vector<Vector3> NavMesh::Vertices() const {
    std::vector<Vector3> out;
    // Tile reads through the mesh pointer, so that pointer is tested first.
    const dtMeshTile* tile = m_impl->mesh ? m_impl->Tile() : nullptr;
    if (!tile || !tile->header)
        return out;
    out.reserve(static_cast<std::size_t>(tile->header->vertCount));
    for (int i = 0; i < tile->header->vertCount; ++i)
        out.push_back(FromArray(&tile->verts[i * 3]));
    return out;
}

std::vector<Vector3> NavMesh::Triangles() const {
    std::vector<Vector3> out;
    const dtMeshTile* tile = m_impl->mesh ? m_impl->Tile() : nullptr;
    if (!tile || !tile->header)
        return out;
    for (int i = 0; i < tile->header->polyCount; ++i) {
        const dtPoly& poly = tile->polys[i];
        if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION)
            continue;
        // Cuts each convex polygon into a fan round its first corner: five corners give (0, 1, 2),
        // (0, 2, 3) and (0, 3, 4).
        for (int k = 2; k < poly.vertCount; ++k)
            for (const int v : {0, k - 1, k})
                out.push_back(FromArray(&tile->verts[poly.verts[v] * 3]));
    }
    return out;
}

// The holder keeps ownership, so the pointer is good until the next SetCurrent or LoadForScene.
const NavMesh* NavMesh::Current() {
    return CurrentMesh().get();
}

// Destroys the mesh that was current before; null leaves the program without one.
void NavMesh::SetCurrent(std::unique_ptr<NavMesh> mesh) {
    CurrentMesh() = std::move(mesh);
}

// Replaces the current mesh on each outcome, so the ground of the previous scene does not linger.
// A scene without data is normal and passes silently, while data that cannot be used is logged and
// also leaves no mesh.
void NavMesh::LoadForScene(const std::string& sceneName) {
    const std::string path = std::string(kFolder) + sceneName;
    auto bytes = Resources::LoadBytes(path);
    if (!bytes) {
        SetCurrent(nullptr);
        return;
    }
    std::string error;
    auto mesh = FromBytes(*bytes, &error);
    if (!mesh)
        Log::Error("navigation data " + path + " cannot be used: " + error);
    SetCurrent(std::move(mesh));
}

std::optional<NavPoint> NavMesh::SampleNearest(Vector3 point, float maxDistance, int areaMask) {
    const NavMesh* mesh = Current();
    return mesh ? mesh->NearestPoint(point, maxDistance, areaMask) : std::nullopt;
}

NavPath NavMesh::CalculatePath(Vector3 from, Vector3 to, int areaMask) {
    const NavMesh* mesh = Current();
    return mesh ? mesh->FindPath(from, to, areaMask) : NavPath{};
}

NavRayHit NavMesh::WalkRay(Vector3 from, Vector3 to, int areaMask) {
    const NavMesh* mesh = Current();
    // Without a mesh the walker stays where it is, matching what Raycast answers for a start off
    // the surface.
    if (!mesh) {
        NavRayHit hit;
        hit.blocked = true;
        hit.position = from;
        return hit;
    }
    return mesh->Raycast(from, to, areaMask);
}

std::optional<NavEdgeHit> NavMesh::FindClosestEdge(Vector3 point, int areaMask, float within) {
    const NavMesh* mesh = Current();
    return mesh ? mesh->ClosestEdge(point, areaMask, within) : std::nullopt;
}

}  // namespace Engine
