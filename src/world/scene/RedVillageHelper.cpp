/*
 * Tests a player's ground position against the red-village rectangles among the current map's safe
 * areas.
 */
#include "world/scene/RedVillageHelper.h"

#include "config/IXmlCofig.h"
#include "config/XmlConfigMap.h"
#include "core/GameGlobalData.h"
#include "world/scene/MapData.h"
#include "world/units/GamePlayerInfo.h"

bool RedVillageHelper::IsInRedVillage(const GamePlayerInfo& playerInfo) {
    const XmlConfigMap* config = GameGlobalData::instance().mapData().m_mapData;
    const SafeAreaXmlConfig* areas = config ? config->Get<SafeAreaXmlConfig>() : nullptr;
    if (!areas)
        return false;
    const float x = playerInfo.m_pos.x;
    const float z = playerInfo.m_pos.z;
    for (const SafeAreaInfo& area : areas->data()) {
        if (area.m_areaType != AreaInfo_Type::RedVillage)
            continue;
        const Engine::UI::Rect& r = area.m_rect;
        // World z is compared with the rect's y. Upper edges are excluded: with x from 10 to 20, a
        // player at 10 is inside and one at 20 is not.
        if (x >= r.xMin() && x < r.xMax() && z >= r.yMin() && z < r.yMax())
            return true;
    }
    return false;
}
