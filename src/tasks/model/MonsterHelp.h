#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/MonsterPropertyDefManager.h"

// A monster species as kill targets name it: its monster rows and the name shown for it.
class MonsterHelp {
public:
    // The species' rows in table order, or null when no monster has it.
    static const std::vector<const MonsterPropertyDef*>* GetMonstersBySpecies(std::int32_t species) {
        return MonsterPropertyDefManagerInstance::instance().GetDataBySpeciesType(species);
    }
    // The first row's name; empty for an unknown or empty species.
    static std::string MonsterSpeciesName(std::int32_t species,
                                          const std::vector<const MonsterPropertyDef*>*& monsterList) {
        monsterList = GetMonstersBySpecies(species);
        if (!monsterList || monsterList->empty() || !monsterList->front())
            return {};
        return monsterList->front()->m_name;
    }
};
