#pragma once

#include <cstdint>
#include <utility>

#include "config/tables/Activities.h"
#include "core/SingleInstance.h"

// The activities. Besides the rows of its file, the game server defines activities at run time:
// its pushes overwrite rows in place or add them, and rows handed out stay valid meanwhile.
class ActivityDefManager : public TableDefManager<ActivityDef> {
public:
    ActivityDefManager();
    ~ActivityDefManager() override;

    // The row of id for a push to overwrite; without one, an empty row with that id, added after
    // the others.
    ActivityDef& GetOrAddDataByID(std::int32_t id) {
        if (ActivityDef* row = m_data.Find(id))
            return *row;
        ActivityDef row;
        row.m_iD = id;
        m_data.Add(id, std::move(row));
        return *m_data.Find(id);
    }
};

class ActivityDefManagerInstance : public SingleInstance::SingleInstance<ActivityDefManager> {};
