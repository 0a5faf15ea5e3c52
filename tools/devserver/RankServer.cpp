#include "RankServer.h"
#include "GameCodeId.h"

#include <algorithm>

#include "FriendServer.h"
#include "SampleNames.h"
#include "WireRange.h"
#include "protocol/GameCode.h"
#include "protocol/block_28xxx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

constexpr int kGuildBoard = 5;
constexpr int kLastBoard = 41;
constexpr int kFirstLevelBoard = 10;  // the level board and its three careers'
constexpr int kLastLevelBoard = 13;
constexpr int kFirstWingBoard = 6;
constexpr int kLastWingBoard = 9;
constexpr int kFirstOfficeBoard = 26;  // the office and dragon-spirit boards rank a treasure
constexpr int kLastLongHunBoard = 33;

// A treasure's table key: its kind, the career it belongs to and its level (0 to 21).
std::int32_t TreasureKey(int kind, int career, int level) {
    return kind * 10000 + career * 1000 + level;
}

int Count(int type) {
    return type == kGuildBoard ? RankServer::kGuildEntries : RankServer::kPlayerEntries;
}

// Entry `at` (0 = first place) of a board; a career board lists players of that career only.
ProtoNetWorkMessage::rank_info Entry(int type, int at) {
    ProtoNetWorkMessage::rank_info r;
    r.set_rank(at + 1);
    const auto& scripted = FriendServer::Scripted();
    if (type == kGuildBoard) {
        r.set_league_name(SampleGuildName(at + 1));
        r.set_level(10 - at / 5);
        r.set_fight(900000 - at * 1000);
        r.set_num(30 - at % 7);
        r.set_max_num(30);
        return r;
    }
    const int career = type > kGuildBoard ? (type - 2) % 4 : type - 1;
    if (at < static_cast<int>(scripted.size())) {
        r.set_player_id(scripted[static_cast<std::size_t>(at)].player_id());
        r.set_name(scripted[static_cast<std::size_t>(at)].name());
    } else {
        r.set_player_id(910000000 + type * 100 + at);
        r.set_name(SampleRankedName(type, at));
    }
    r.set_career(career >= 1 && career <= 3 ? career : at % 3 + 1);
    r.set_fight(500000 - at * 5000);
    r.set_level(80 - at);
    // A level board ranks by level: its players' combat power runs in no such order, so that it
    // reads as a board of its own and not as the combat-power board again.
    if (type >= kFirstLevelBoard && type <= kLastLevelBoard)
        r.set_fight(200000 + (at * 7 % 10) * 15000 - at / 10 * 1000);
    r.set_vip(at % 4);
    r.set_league_name(at % 2 == 0 ? SampleGuildName(1) : "");
    r.set_coin(2000000 - at * 30000);
    r.set_lianyu_level(60 - at);
    // The wing and treasure boards show what each player ranks by: the sample wings (1001 to
    // 1003) and the treasure of the board's kind, both falling with the place.
    r.set_wing_name_id(type >= kFirstWingBoard && type <= kLastWingBoard ? 1003 - at / 20 : 0);
    if (type >= kFirstOfficeBoard && type <= kLastLongHunBoard)
        r.set_cimelia_id(
            TreasureKey(type < kFirstOfficeBoard + 4 ? 3 : 4, r.career(), std::max(1, 20 - at / 3)));
    else
        r.set_cimelia_id(0);
    r.set_luck(9 - at % 10);
    r.set_war_soul_level(50 - at % 50);
    r.set_pk(at * 10);
    return r;
}

template <class Reply>
void Fill(Reply& reply, int type, int page) {
    const int first = (page - 1) * RankServer::kPage;
    const int end = std::min(Count(type), first + RankServer::kPage);
    for (int at = std::max(first, 0); at < end; ++at)
        *reply.add_rank_list() = Entry(type, at);
}

}  // namespace

bool RankServer::Handle(int id, const std::string& body, const Send& send) {
    if (id == Id(GameCode::cmd_c2gs_rank_open)) {
        ProtoNetWorkMessage::c2gs_rank_open request;
        if (!request.ParseFromString(body) || !InWireRange(request.type(), 1, kLastBoard))
            return false;
        ProtoNetWorkMessage::gs2c_rank_open reply;
        reply.set_type(request.type());
        Fill(reply, request.type(), 1);
        reply.set_all_rank_num(Count(request.type()));
        reply.set_my_rank(0);
        send(Id(GameCode::cmd_gs2c_rank_open), reply);
        return true;
    }
    if (id == Id(GameCode::cmd_c2gs_rank_flip)) {
        ProtoNetWorkMessage::c2gs_rank_flip request;
        if (!request.ParseFromString(body) || !InWireRange(request.type(), 1, kLastBoard) ||
            !InWireRange(request.page(), 2, kWireMaxPage))
            return false;
        ProtoNetWorkMessage::gs2c_rank_flip reply;
        reply.set_type(request.type());
        reply.set_page(request.page());
        Fill(reply, request.type(), request.page());
        send(Id(GameCode::cmd_gs2c_rank_flip), reply);
        return true;
    }
    return false;
}

}  // namespace DevServer
