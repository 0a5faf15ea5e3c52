#pragma once

#include <cstdint>
#include <utility>

#include "config/tables/Activities.h"
#include "core/SingleInstance.h"

// The activity prizes. Besides the rows of its file, the game server defines prizes at run time:
// its pushes overwrite rows in place or add them, and rows handed out stay valid meanwhile.
class ActivityPrizeDefManager : public TableDefManager<ActivityPrizeDef> {
public:
    ActivityPrizeDefManager();
    ~ActivityPrizeDefManager() override;

    // The row of id for a push to overwrite; without one, an empty row with that id, added after
    // the others.
    ActivityPrizeDef& GetOrAddDataByID(std::int32_t id) {
        if (ActivityPrizeDef* row = m_data.Find(id))
            return *row;
        ActivityPrizeDef row;
        row.m_id = id;
        m_data.Add(id, std::move(row));
        return *m_data.Find(id);
    }
};

class ActivityPrizeDefManagerInstance : public SingleInstance::SingleInstance<ActivityPrizeDefManager> {};
