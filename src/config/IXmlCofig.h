#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Vector.h"
#include "platform/ui/Geometry.h"

namespace pugi {
class xml_node;
}

// The sections of a per-map XML config and the records they hold. A record starts at 0 and the
// point 0, 0, 0; a field the file leaves out or leaves empty keeps that.

struct NpcInfo {
    std::int32_t id = 0;
    Engine::Vector3 position;
};

struct MonsterInfo {
    std::int32_t id = 0;
    Engine::Vector3 position;
    float radius = 0;
    std::int32_t number = 0;
};

struct PortalInfo {
    std::int32_t id = 0;
    Engine::Vector3 position;
    float radius = 0;
    Engine::Vector3 bornPosition;  // where a player arrives
};

enum class AreaInfo_Type : std::int32_t { SafeArea = 0, RedVillageSafeArea = 1, RedVillage = 2 };

struct SafeAreaInfo {
    std::vector<Engine::Vector3> safeArea;  // the corners
    AreaInfo_Type m_areaType = AreaInfo_Type::SafeArea;
    Engine::UI::Rect m_rect;

    // The rectangle the corners span on the ground (x and z; y is not used), kept in m_rect.
    Engine::UI::Rect CalculateRect();
};

struct CarriagePathInfo {
    std::int32_t id = 0;
    Engine::Vector3 position;
};

// One section of a map config, read from its element.
class IXmlCofig {
public:
    virtual ~IXmlCofig() = default;
    // Raises std::runtime_error on what ends the whole file's read.
    virtual void Load(const pugi::xml_node& node) = 0;
};

class NpcXmlConfig : public IXmlCofig {
public:
    static constexpr std::string_view kName = "NpcXmlConfig";
    void Load(const pugi::xml_node& node) override;
    const NpcInfo* Get(std::int32_t id) const;
    const std::unordered_map<std::int32_t, NpcInfo>& Data() const { return m_data; }
    // The ids in file order.
    const std::vector<std::int32_t>& Order() const { return m_order; }

private:
    std::unordered_map<std::int32_t, NpcInfo> m_data;
    std::vector<std::int32_t> m_order;
};

class MonsterXmlConfig : public IXmlCofig {
public:
    static constexpr std::string_view kName = "MonsterXmlConfig";
    void Load(const pugi::xml_node& node) override;
    const std::vector<MonsterInfo>& Data() const { return m_data; }

private:
    std::vector<MonsterInfo> m_data;
};

class PortalXmlConfig : public IXmlCofig {
public:
    static constexpr std::string_view kName = "PortalXmlConfig";
    void Load(const pugi::xml_node& node) override;
    const PortalInfo* Get(std::int32_t id) const;
    const std::unordered_map<std::int32_t, PortalInfo>& Data() const { return m_data; }
    // The ids in file order.
    const std::vector<std::int32_t>& Order() const { return m_order; }

    std::unordered_map<std::int32_t, PortalInfo> m_data;
    std::vector<std::int32_t> m_order;
};

class SafeAreaXmlConfig : public IXmlCofig {
public:
    static constexpr std::string_view kName = "SafeAreaXmlConfig";
    void Load(const pugi::xml_node& node) override;
    const std::vector<SafeAreaInfo>& data() const { return m_data; }

private:
    std::vector<SafeAreaInfo> m_data;
};

class CarriagePathXmlConfig : public IXmlCofig {
public:
    static constexpr std::string_view kName = "CarriagePathXmlConfig";
    void Load(const pugi::xml_node& node) override;
    const std::vector<CarriagePathInfo>& Data() const { return m_data; }

private:
    std::vector<CarriagePathInfo> m_data;
};
