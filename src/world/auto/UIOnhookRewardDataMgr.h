#pragma once

#include <cstdint>
#include <vector>

#include "core/SingleInstance.h"

// The on-hook reward data. Only what the entry into the world reads is here so far; the auto-play
// subsystem completes it.
class UIOnhookRewardDataMgr : public SingleInstance::SingleInstance<UIOnhookRewardDataMgr> {
public:
    // The on-hook time the server reported.
    std::int32_t OnhookTime() const { return m_onhookTime; }
    void set_OnhookTime(std::int32_t v) { m_onhookTime = v; }

    // Rebuilt from the tables when a role enters the world.
    void InitData() {
        m_expRows.clear();
        m_books.clear();
    }

    std::vector<std::int32_t> m_expRows;
    std::vector<std::int32_t> m_books;

private:
    std::int32_t m_onhookTime = 0;
};
