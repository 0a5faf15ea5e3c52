#pragma once

#include <cstdint>
#include <memory>

#include "items/model/Item.h"

class ItemDef;

// A reward or cost entry: an item id with one or two counts and a bind flag, with the item's row
// and a template item of it for the icon and the tips.
class PropData {
public:
    PropData() = default;
    PropData(std::int32_t propId, std::int32_t number, bool binding);
    PropData(std::int32_t propId, std::int32_t number, std::int32_t number0, bool binding);
    PropData(std::int32_t propId, bool binding);

    // Re-points the record; an unknown id keeps the template item it had.
    void Set(std::int32_t propId, std::int32_t number, bool binding);
    void Set(std::int32_t propId, std::int32_t number, std::int32_t number0, bool binding);

    const ItemDef* def() const { return m_def; }
    // 0 without a row.
    std::int32_t id() const;
    std::int32_t number() const { return m_number; }
    void set_number(std::int32_t v) { m_number = v; }
    std::int32_t number0() const { return m_number0; }
    bool binding() const { return m_binding; }
    const std::shared_ptr<Item>& prop() const { return m_prop; }
    void UpdateNumber(std::int32_t number) { m_number = number; }
    void UpdateNumber0(std::int32_t number0) { m_number0 = number0; }

private:
    const ItemDef* m_def = nullptr;
    std::int32_t m_number = 0;
    std::shared_ptr<Item> m_prop;
    std::int32_t m_number0 = 0;
    bool m_binding = false;
};
