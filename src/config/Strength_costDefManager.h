#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "config/PartList.h"
#include "config/RowMap.h"
#include "config/tables/Enhancement.h"
#include "core/SingleInstance.h"

// One attribute's strengthen bonus.
struct StrengthBonus {
    std::int32_t attribute = 0;
    std::int32_t value = 0;
};

// The strengthen bonus of one level: attribute type to value, in cell order, one entry per
// attribute. Valid while its table is loaded.
class StrengthCostDefEx {
public:
    class ValueList {
    public:
        explicit ValueList(std::span<const StrengthBonus> entries) : m_entries(entries) {}
        // The value of an attribute, or null.
        const std::int32_t* Find(std::int32_t attribute) const {
            for (const StrengthBonus& entry : m_entries)
                if (entry.attribute == attribute)
                    return &entry.value;
            return nullptr;
        }
        std::size_t size() const { return m_entries.size(); }
        auto begin() const { return m_entries.begin(); }
        auto end() const { return m_entries.end(); }

    private:
        std::span<const StrengthBonus> m_entries;
    };

    ValueList Values() const { return ValueList(m_values.view()); }

    PartList<StrengthBonus> m_values;
};

// Strengthen levels by the digits of quality, use level and level; each row's m_value is parsed
// strictly at load: an entry that is not two numbers fails the load as a repeated key does, and
// the faulty row is not kept.
class Strength_costDefManager : public TableDefManager<Strength_costDef> {
public:
    Strength_costDefManager();
    ~Strength_costDefManager() override;

    // The parsed bonus of a key, or null.
    const StrengthCostDefEx* GetExtDataByID(std::int32_t id) const { return m_dataExt.Find(id); }
    const RowMap<std::int32_t, StrengthCostDefEx>& dataExt() const { return m_dataExt; }

    // Loads the rows, then logs every row that two pieces of equipment would both read (quality,
    // use level and level written one after another can meet: 4, 10, 11 and 4, 101, 1 both give
    // 41011). The equipment is that of the item table as loaded by then.
    void Load(TableReader& reader) override;
    // One text per key that two (quality, use level, level) of the item table's equipment share.
    std::vector<std::string> KeyClashes() const;

protected:
    void OnClear() override {
        m_dataExt.Clear();
        m_bonuses.clear();
    }
    void OnRowRead(const Strength_costDef& row, TableReader& reader) override;
    void OnRowAdded(const Strength_costDef& row, TableReader& reader) override;

private:
    StrengthCostDefEx m_read;  // the bonus of the row being read
    RowMap<std::int32_t, StrengthCostDefEx> m_dataExt;
    std::vector<StrengthBonus> m_bonuses;  // every row's, in one list for the table
    bool m_exSized = false;                // room made from the size list's rows
};

class Strength_costDefManagerInstance : public SingleInstance::SingleInstance<Strength_costDefManager> {};
