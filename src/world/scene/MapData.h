#pragma once

#include <cstdint>

#include "platform/Time.h"
#include "platform/Vector.h"

// The current map state. The scene and map subsystem fills in the rest of its fields; these are
// the ones the shared travel rules read and set.
class XmlConfigMap;

class MapData {
public:
    virtual ~MapData() = default;

    // The current map, or the pending destination while a change runs.
    std::int32_t m_mapID = 0;
    std::int32_t m_copyMapConfigID = 0;
    Engine::Vector3 m_nextPos{};
    // The current map's configuration, or null.
    const XmlConfigMap* m_mapData = nullptr;

    // Reads true only for 3 s of real time after it was set: a change the server never answered
    // does not block travel for good.
    bool m_isChangingMap() const {
        return m_changingMap && Engine::Time::realTime() - m_changingMapSince < 3.0f;
    }
    void set_m_isChangingMap(bool value) {
        m_changingMap = value;
        m_changingMapSince = Engine::Time::realTime();
    }

private:
    bool m_changingMap = false;
    float m_changingMapSince = 0;
};
