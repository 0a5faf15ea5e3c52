/*
 * Parses one comma-separated step into two numbers and exposes them read-only; "10,2,5" gives cost
 * 10 and plus 2.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "config/TableHelper.h"
#include "platform/FieldCodec.h"

// One fight-up step, "cost,plus,third": any other shape gives cost 0 and plus 0.
class Spend {
public:
    Spend() = default;
    explicit Spend(std::string_view entry) {
        const auto parts = Engine::text::Split(entry, ',');
        // The third part must be present but is not read.
        if (parts.size() != 3)
            return;
        // Each number falls back on its own: "x,2,5" gives cost 0 and still plus 2.
        if (!TableHelper::TryParseInt32(parts[0], m_cost))
            m_cost = 0;
        if (!TableHelper::TryParseInt32(parts[1], m_plus))
            m_plus = 0;
    }
    std::int32_t cost() const { return m_cost; }
    std::int32_t plus() const { return m_plus; }

private:
    std::int32_t m_cost = 0;
    std::int32_t m_plus = 0;
};
