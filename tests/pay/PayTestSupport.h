#pragma once

#include <string>
#include <vector>

#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "instance/InstanceTestSupport.h"
#include "protocol/block_21xxx.pb.h"
#include "ui/hud/HudTestSupport.h"

// The frames of one id sent so far, parsed.
template <class M>
std::vector<M> SentOf(const SentFrames& sent, int id) {
    std::vector<M> out;
    for (const auto& f : sent.Frames())
        if (f.id == id) {
            M m;
            m.ParseFromString(f.body);
            out.push_back(m);
        }
    return out;
}

// One integer constant of the const table.
inline void LoadConst(int id, int value) {
    ConstDefineDef row;
    row.m_id = id;
    row.m_value_int = value;
    TableWriter w;
    row.SavePublicData(w);
    ConstDefineDefManagerInstance::instance().LoadBytes(w.Take());
}

struct DailyLevel {
    int id;
    int total;
    std::string rewards;
};

// The daily-recharge level table as the server pushes it.
inline ProtoNetWorkMessage::gs2c_daily_recharge_data DailyTable(const std::vector<DailyLevel>& levels) {
    ProtoNetWorkMessage::gs2c_daily_recharge_data m;
    for (const DailyLevel& l : levels) {
        auto* row = m.add_data();
        row->set_id(l.id);
        row->set_total(l.total);
        row->set_rewards(l.rewards);
    }
    return m;
}
