/*
 * Turns the sections of a map's XML into records with pugixml. Most Load methods hand their node
 * to ReadSection, which passes each child through ReadEntry to Store; the container's type picks
 * the Store overload and so decides what a repeated id does. Safe areas, with nested corners and a
 * type held in an attribute, have a loop of their own. A number that does not parse becomes 0,
 * except a safe area's type, which throws.
 */
#include "config/IXmlCofig.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include <pugixml.hpp>

#include "config/TableHelper.h"
#include "core/DebugHelper.h"

namespace {

// The cast matters: std::isspace is undefined for a negative char, which a byte of non-ASCII text
// can be.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// A missing or empty "value" leaves the field as it is; one that is not a number makes it 0.
void ReadInt(const pugi::xml_node& node, std::int32_t& field) {
    // pugixml gives an empty string, not null, for a missing attribute, so the first character can
    // be tested directly.
    const char* value = node.attribute("value").value();
    if (!*value)
        return;
    if (!TableHelper::TryParseInt32(value, field))
        field = 0;
}

void ReadFloat(const pugi::xml_node& node, float& field) {
    const char* value = node.attribute("value").value();
    if (!*value)
        return;
    // std::from_chars accepts neither leading spaces nor a plus sign, so both are removed first: "
    // +1.5 " reads 1.5.
    std::string_view s = Trimmed(value);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    float parsed = 0;
    // The number must use up the whole text and be finite: "1.5m" stops before the "m" and gives
    // 0, as do "inf" and "nan".
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), parsed);
    field =
        (ec == std::errc() && end == s.data() + s.size() && !s.empty() && std::isfinite(parsed)) ? parsed : 0;
}

Engine::Vector3 ReadPoint(const pugi::xml_node& node) {
    Engine::Vector3 point;
    for (const pugi::xml_node axis : node.children()) {
        const std::string_view name = axis.name();
        if (name == "x")
            ReadFloat(axis, point.x);
        else if (name == "y")
            ReadFloat(axis, point.y);
        else if (name == "z")
            ReadFloat(axis, point.z);
    }
    return point;
}

// The fields an entry may carry; each is read on its own wherever the record has it.
template <class Info>
Info ReadEntry(const pugi::xml_node& entry) {
    Info info;
    for (const pugi::xml_node field : entry.children()) {
        const std::string_view name = field.name();
        if (name == "id")
            ReadInt(field, info.id);
        else if (name == "position")
            info.position = ReadPoint(field);
        // The requires test is settled at compile time for each record type, so a record without a
        // radius, such as NpcInfo, still compiles and skips that element.
        if constexpr (requires { info.radius; })
            if (name == "radius")
                ReadFloat(field, info.radius);
        if constexpr (requires { info.number; })
            if (name == "number")
                ReadInt(field, info.number);
        if constexpr (requires { info.bornPosition; })
            if (name == "bornPosition")
                info.bornPosition = ReadPoint(field);
    }
    return info;
}

// Lists keep every entry in file order, repeated ids included. The two unnamed parameters only let
// ReadSection call both overloads alike.
template <class Info>
void Store(std::vector<Info>& out, Info info, const char*, std::vector<std::int32_t>*) {
    out.push_back(std::move(info));
}

// Entries by id; the first of a repeated id stays.
template <class Info>
void Store(std::unordered_map<std::int32_t, Info>& out, Info info, const char* what,
           std::vector<std::int32_t>* order) {
    // Copied out first because info is moved from below, while the id is still needed for the
    // order list and the log.
    const std::int32_t id = info.id;
    if (out.try_emplace(id, std::move(info)).second) {
        // Only an id that was really inserted is listed, so the order has no repeats and matches
        // the map's keys.
        if (order)
            order->push_back(id);
    } else if (DebugHelper::m_debug) {
        DebugHelper::Log(DebugTypeEnum::OtherLog,
                         std::string(what) + " id already exists : " + std::to_string(id));
    }
}

template <class Records>
struct RecordOf {
    using type = typename Records::value_type;
};
// A map's value_type is a pair of key and record, so the record type has to be taken from the
// mapped type.
template <class Info>
struct RecordOf<std::unordered_map<std::int32_t, Info>> {
    using type = Info;
};

// Every section reads the same way: its records are cleared, an element of another name reads as
// an empty section (no name: any element), and each child is one entry.
template <class Records>
void ReadSection(const pugi::xml_node& node, const char* element, const char* what, Records& out,
                 std::vector<std::int32_t>* order = nullptr) {
    out.clear();
    if (order)
        order->clear();
    if (element && std::strcmp(node.name(), element) != 0)
        return;
    for (const pugi::xml_node entry : node.children())
        Store(out, ReadEntry<typename RecordOf<Records>::type>(entry), what, order);
}

}  // namespace

Engine::UI::Rect SafeAreaInfo::CalculateRect() {
    // With no corners the result is all zeros; a single corner gives its own position with no
    // width or height.
    float minX = 0, minZ = 0, width = 0, height = 0;
    for (std::size_t i = 0; i < safeArea.size(); ++i) {
        const Engine::Vector3& corner = safeArea[i];
        if (i == 0) {
            minX = corner.x;
            minZ = corner.z;
            continue;
        }
        if (corner.x != minX) {
            width = std::fabs(corner.x - minX);
            if (corner.x < minX)
                minX = corner.x;
        }
        if (corner.z != minZ) {
            height = std::fabs(corner.z - minZ);
            if (corner.z < minZ)
                minZ = corner.z;
        }
    }
    // The rectangle's second coordinate and its height carry z.
    m_rect = Engine::UI::Rect{minX, minZ, width, height};
    return m_rect;
}

void NpcXmlConfig::Load(const pugi::xml_node& node) {
    ReadSection(node, "npcdef", "NPC", m_data, &m_order);
}

// The pointer leads into the map, so it must not be kept across another Load, which clears the
// records.
const NpcInfo* NpcXmlConfig::Get(std::int32_t id) const {
    const auto it = m_data.find(id);
    return it == m_data.end() ? nullptr : &it->second;
}

void MonsterXmlConfig::Load(const pugi::xml_node& node) {
    ReadSection(node, "monsterdef", "Monster", m_data);
}

void PortalXmlConfig::Load(const pugi::xml_node& node) {
    // Map files name the portal section's element freely; its class alone marks it.
    ReadSection(node, nullptr, "Portal", m_data, &m_order);
}

const PortalInfo* PortalXmlConfig::Get(std::int32_t id) const {
    const auto it = m_data.find(id);
    return it == m_data.end() ? nullptr : &it->second;
}

void SafeAreaXmlConfig::Load(const pugi::xml_node& node) {
    m_data.clear();
    if (std::strcmp(node.name(), "safeareadef") != 0)
        return;
    for (const pugi::xml_node entry : node.children()) {
        // A child without attributes ends the whole section, not just its own entry: areas after
        // it are not read.
        if (!entry.first_attribute())
            break;
        SafeAreaInfo area;
        std::int32_t type = 0;
        const char* typeText = entry.attribute("areainfotype").value();
        // The exception leaves the areas already read in m_data.
        if (!TableHelper::TryParseInt32(typeText, type))
            throw std::runtime_error("safe area without a numeric areainfotype : \"" + std::string(typeText) +
                                     "\"");
        area.m_areaType = static_cast<AreaInfo_Type>(type);
        for (const pugi::xml_node corner : entry.children("position"))
            area.safeArea.push_back(ReadPoint(corner));
        // Must come after the last corner is added and before the move, since the rectangle is
        // stored in the record itself.
        area.CalculateRect();
        m_data.push_back(std::move(area));
    }
}

void CarriagePathXmlConfig::Load(const pugi::xml_node& node) {
    ReadSection(node, "carriagepathdef", "CarriagePath", m_data);
}
