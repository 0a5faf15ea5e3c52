#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "config/tables/CharacterCombat.h"
#include "core/SingleInstance.h"

// Monsters by id, and listed by species in file order.
class MonsterPropertyDefManager : public TableDefManager<MonsterPropertyDef> {
public:
    MonsterPropertyDefManager();
    ~MonsterPropertyDefManager() override;

    // The monsters of a species in file order, or null when none has it. The list is the table's
    // own; the species' name is that of its first monster.
    const std::vector<const MonsterPropertyDef*>* GetDataBySpeciesType(std::int32_t speciesType) const {
        const auto it = m_databytype.find(speciesType);
        return it == m_databytype.end() ? nullptr : &it->second;
    }

protected:
    void OnClear() override { m_databytype.clear(); }
    void OnRowAdded(const MonsterPropertyDef& row, TableReader& reader) override {
        // Room for a species a row, at most, before the first: the index then never grows.
        if (m_databytype.empty()) {
            const std::size_t rows = reader.ExpectedRows();
            if (rows != 0 && rows <= reader.Length() / kShortestRow)
                m_databytype.reserve(rows);
        }
        m_databytype[row.m_species_type].push_back(&row);
    }

private:
    std::unordered_map<std::int32_t, std::vector<const MonsterPropertyDef*>> m_databytype;
};

class MonsterPropertyDefManagerInstance : public SingleInstance::SingleInstance<MonsterPropertyDefManager> {};
