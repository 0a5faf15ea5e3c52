#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "instance/TargetManager.h"
#include "items/model/PropData.h"

class Copy_infoDef;
class Kilo_towerDef;
class MonsterPropertyDef;

// One floor of the endless purgatory tower, from its tower row and the row of its copy.
class EndlessPurgatoryData {
public:
    using Targets = std::map<std::int32_t, TargetMonster>;

    // Without a row the floor stays empty (number 0).
    explicit EndlessPurgatoryData(const Kilo_towerDef* def);

    std::int32_t purgatoryLayer() const { return m_purgatoryLayer; }
    std::int32_t fighting() const { return m_fighting; }
    const Copy_infoDef* copy() const { return m_copy; }
    const std::vector<PropData>& prop() const { return m_prop; }
    const std::vector<PropData>& props() const { return m_props; }
    bool isPass() const { return m_isPass; }
    void SetIsPass(bool pass) { m_isPass = pass; }
    // The kill targets by their place in the copy's boss list; shared with the floor being fought.
    const std::shared_ptr<Targets>& monster() const { return m_dic; }
    std::int32_t mapId() const;
    std::string bossName() const;
    std::int32_t bossLevel() const;
    std::string sprite() const;
    std::string kilo_towerTexture() const;
    const Kilo_towerDef* def() const { return m_def; }

private:
    std::int32_t m_purgatoryLayer = 0;
    std::int32_t m_fighting = 0;
    const Copy_infoDef* m_copy = nullptr;
    const MonsterPropertyDef* m_boss = nullptr;
    std::vector<PropData> m_prop;
    const Kilo_towerDef* m_def = nullptr;
    bool m_isPass = false;
    std::shared_ptr<Targets> m_dic = std::make_shared<Targets>();
    std::vector<PropData> m_props;
};
