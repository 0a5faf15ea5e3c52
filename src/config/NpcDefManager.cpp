/*
 * Names the NPC table and scans its rows in order, parsing cells on each call.
 */
#include "config/NpcDefManager.h"

#include "config/TableHelper.h"

NpcDefManager::NpcDefManager() : TableDefManager("NpcDef") {}

NpcDefManager::~NpcDefManager() = default;

std::int32_t NpcDefManager::getNpcByFunc(std::int32_t func) const {
    for (const auto& [id, row] : m_data) {
        const std::string_view function = row.m_function;
        std::int32_t main = 0;
        // A first part that does not parse counts as 0, so func 0 can match it.
        if (!TableHelper::TryParseInt32(function.substr(0, function.find(',')), main))
            main = 0;
        if (main == func)
            return row.m_id;
    }
    return 0;
}
