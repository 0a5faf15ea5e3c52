#pragma once

#include <cstdint>

#include "config/tables/CharacterCombat.h"
#include "core/SingleInstance.h"

// The name parts of the random-name button. A random name draws a row id from 1 to a column's
// count, so each column keeps its non-empty cells in the first rows.
class RoleCreateNameDefManager : public TableDefManager<RoleCreateNameDef> {
public:
    RoleCreateNameDefManager();
    ~RoleCreateNameDefManager() override;

    std::int32_t SurnameCount() const { return m_surnameCount; }
    std::int32_t MaleNameCount() const { return m_maleForenameCount; }
    std::int32_t FemaleNameCount() const { return m_femaleForenameCount; }

protected:
    void OnClear() override { m_surnameCount = m_maleForenameCount = m_femaleForenameCount = 0; }
    void OnRowAdded(const RoleCreateNameDef& row, TableReader& reader) override {
        (void)reader;
        m_surnameCount += !row.m_surname.empty();
        m_maleForenameCount += !row.m_forenameMale.empty();
        m_femaleForenameCount += !row.m_forenameFemale.empty();
    }

private:
    std::int32_t m_surnameCount = 0;
    std::int32_t m_maleForenameCount = 0;
    std::int32_t m_femaleForenameCount = 0;
};

class RoleCreateNameDefManagerInstance : public SingleInstance::SingleInstance<RoleCreateNameDefManager> {};
