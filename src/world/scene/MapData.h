#pragma once

#include <cstdint>

#include "platform/Time.h"
#include "platform/Vector.h"

class XmlConfigMap;

// The current map state: where the player is (or is going while a change runs), and the
// short-lived changing-map flag every travel request checks.
class MapData {
public:
    virtual ~MapData() = default;

    // How long a set changing-map flag reads true after its last write.
    static constexpr float kChangingMapSeconds = 3.0f;

    // The current map, or the pending destination while a change runs.
    std::int32_t m_mapID = 0;
    std::int32_t m_copyMapConfigID = 0;
    std::int32_t m_serverID = 0;
    // The map id the server confirmed last.
    std::int64_t m_mapServerID = 0;
    // Target of a map-window travel.
    std::int32_t m_nextMapID = 0;
    std::int32_t SceneHeight = 0;
    std::int32_t SceneWidth = 0;
    // Arrival position of a pending change; zero means none.
    Engine::Vector3 m_nextPos{};
    // The current map's XML configuration, once a map has loaded.
    const XmlConfigMap* m_mapData = nullptr;

    // On unscaled time, so a slowed game does not stretch it: a change the server never answered
    // blocks travel for at most 3 s. The expiry does not clear the flag itself.
    bool m_isChangingMap() const {
        return isChangingMap && Engine::Time::unscaledTime() - ChangingMapTime <= kChangingMapSeconds;
    }
    // Every write renews the stamp, false included.
    void set_m_isChangingMap(bool value) {
        isChangingMap = value;
        ChangingMapTime = Engine::Time::unscaledTime();
    }

private:
    bool isChangingMap = false;
    float ChangingMapTime = 0;
};
