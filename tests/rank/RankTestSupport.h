/*
 * Plays the server's side of the leaderboard: hand-built replies go straight through the message
 * handlers, and the effects are read back from the cache singleton and from the frames the client
 * sent. A test usually sends a first page, checks which further pages were asked for, answers them
 * and then compares the stored ranks. The reply builders are static since they touch no fixture
 * state, while the frame readers need the recording connection.
 */
#pragma once

#include <string>
#include <vector>

#include "growth/treasure/GrowthPageTest.h"
#include "protocol/GameCode.h"
#include "protocol/block_28xxx.pb.h"
#include "rank/RankProcessers.h"
#include "rank/RankingListDataManager.h"
#include "ui/framework/UIRankingListBroadcastEvent.h"

// The rank tests' engine: the leaderboard layout, a recording game connection and the cache's
// Show raises counted.
class RankTest : public GrowthPageTest {
protected:
    // A derived fixture that overrides this must call it first, or `shows` stays at 0.
    void SetUp() override {
        StartWith({"UIRankingList", "UIChat"});
        UIRLBE::instance().AddEvent(RankingListBroadcast::Show, this, nullptr, [this] { ++shows; });
    }
    static RankingListDataManager& Cache() { return RankingListDataManager::instance(); }

    static ProtoNetWorkMessage::rank_info Record(int rank, const std::string& name = "") {
        ProtoNetWorkMessage::rank_info r;
        r.set_rank(rank);
        // Rank 2 becomes 5000000002, too big for 32 bits, so an id cut short on its way shows up.
        r.set_player_id(5000000000LL + rank);
        r.set_name(name.empty() ? "p" + std::to_string(rank) : name);
        r.set_career(1);
        r.set_fight(1000 * rank);
        r.set_level(rank);
        return r;
    }
    // A first page of `records` records numbered from `from`.
    static void FirstPage(int type, int records, int all, int myRank = 0, int from = 1) {
        ProtoNetWorkMessage::gs2c_rank_open msg;
        msg.set_type(type);
        for (int i = 0; i < records; ++i)
            *msg.add_rank_list() = Record(from + i);
        // Independent of `records`: 20 records with 45 announced make the client ask for pages 2
        // and 3.
        msg.set_all_rank_num(all);
        msg.set_my_rank(myRank);
        RunHandler<NetWorkMessage::Processergs2c_rank_open>(msg);
    }
    // `from` is not derived from `page`; with 20 to a page, page 3 starts at 41.
    static void Page(int type, int page, int records, int from) {
        ProtoNetWorkMessage::gs2c_rank_flip msg;
        msg.set_type(type);
        msg.set_page(page);
        for (int i = 0; i < records; ++i)
            *msg.add_rank_list() = Record(from + i);
        RunHandler<NetWorkMessage::Processergs2c_rank_flip>(msg);
    }
    // The pages asked for, in the order they left.
    std::vector<int> Flips() const {
        std::vector<int> pages;
        for (const auto& f : sent->Frames())
            if (f.id == static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_c2gs_rank_flip)) {
                ProtoNetWorkMessage::c2gs_rank_flip m;
                m.ParseFromString(f.body);
                pages.push_back(m.page());
            }
        return pages;
    }
    std::vector<int> Opens() const {
        std::vector<int> types;
        for (const auto& f : sent->Frames())
            if (f.id == static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_c2gs_rank_open)) {
                ProtoNetWorkMessage::c2gs_rank_open m;
                m.ParseFromString(f.body);
                types.push_back(m.type());
            }
        return types;
    }
    // In stored order, unsorted. The type must have a board, as the pointer is not checked.
    static std::vector<int> Ranks(eRankingListType type) {
        std::vector<int> ranks;
        for (const auto& e : Cache().Get(type)->m_list)
            ranks.push_back(e->ranking());
        return ranks;
    }

    int shows = 0;
};
