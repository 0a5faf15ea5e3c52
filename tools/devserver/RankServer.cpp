#include "RankServer.h"
#include "GameCodeId.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "SampleLook.h"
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

int Count(int type);

// The ranked players of the run: one set that every board ranks, each player with one career,
// level, combat power and treasure, so that the boards and the career filters agree.
struct Ranked {
    std::int64_t id = 0;
    std::string name;
    int career = 1, level = 1, fight = 0, vip = 0, coin = 0, purgatory = 1, wing = 0, office = 1, longHun = 1,
        luck = 0, warSoul = 1, pk = 0;
    std::string guild;
};

constexpr int kPopulation = 200;  // enough for each career's boards to fill their 55 places

// A fixed spread for player `n` and one of its figures, so that the boards do not all run alike.
int Spread(int n, int salt, int range) {
    std::uint32_t h = static_cast<std::uint32_t>(n) * 2654435761u ^ static_cast<std::uint32_t>(salt) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<int>(h % static_cast<std::uint32_t>(range));
}

const std::vector<Ranked>& Population() {
    static const std::vector<Ranked> people = [] {
        std::vector<Ranked> out;
        for (int n = 0; n < kPopulation; ++n) {
            Ranked r;
            r.id = RankServer::kFirstRanked + n;
            r.name = SampleRankedName(0, n);
            r.career = n % 3 + 1;
            r.level = 30 + Spread(n, 1, 56);
            r.fight = r.level * 900 + Spread(n, 2, 12000);
            r.vip = Spread(n, 3, 8);
            r.guild = Spread(n, 4, 3) == 0 ? std::string() : SampleGuildName(1 + Spread(n, 5, 12));
            r.coin = 100000 + Spread(n, 6, 3000000);
            r.purgatory = 1 + Spread(n, 7, 60);
            r.wing = 1001 + Spread(n, 8, 3);
            r.office = 1 + Spread(n, 9, 20);
            r.longHun = 1 + Spread(n, 10, 20);
            r.luck = Spread(n, 11, 10);
            r.warSoul = 1 + Spread(n, 12, 50);
            r.pk = Spread(n, 13, 300);
            out.push_back(std::move(r));
        }
        return out;
    }();
    return people;
}

// What a player board (by its base type) ranks by; ties go to the higher combat power.
long long Measure(int base, const Ranked& r) {
    switch (base) {
        case 6:
            return r.wing;
        case 10:
            return r.level;
        case 14:
            return r.coin;
        case 18:
            return r.purgatory;
        case 22:
            return r.pk;
        case 26:
            return r.office;
        case 30:
            return r.longHun;
        case 34:
            return r.luck;
        case 38:
            return r.warSoul;
        default:
            return r.fight;
    }
}

// The places of a player board: the players of its career (all for the base board), best first.
const std::vector<const Ranked*>& Board(int type) {
    static const std::vector<std::vector<const Ranked*>> boards = [] {
        std::vector<std::vector<const Ranked*>> out(kLastBoard + 1);
        for (int type = 1; type <= kLastBoard; ++type) {
            if (type == kGuildBoard)
                continue;
            const int base = type < kGuildBoard ? 1 : type - (type - 2) % 4;
            const int career = type < kGuildBoard ? type - 1 : (type - 2) % 4;
            std::vector<const Ranked*>& board = out[static_cast<std::size_t>(type)];
            for (const Ranked& r : Population())
                if (career == 0 || r.career == career)
                    board.push_back(&r);
            std::stable_sort(board.begin(), board.end(), [base](const Ranked* a, const Ranked* b) {
                const long long ma = Measure(base, *a), mb = Measure(base, *b);
                return ma != mb ? ma > mb : a->fight > b->fight;
            });
            if (board.size() > static_cast<std::size_t>(RankServer::kPlayerEntries))
                board.resize(static_cast<std::size_t>(RankServer::kPlayerEntries));
        }
        return out;
    }();
    return boards[static_cast<std::size_t>(type)];
}

// Entry `at` (0 = first place) of a board.
ProtoNetWorkMessage::rank_info Entry(int type, int at) {
    ProtoNetWorkMessage::rank_info r;
    r.set_rank(at + 1);
    if (type == kGuildBoard) {
        r.set_league_name(SampleGuildName(at + 1));
        r.set_level(10 - at / 5);
        r.set_fight(900000 - at * 1000);
        r.set_num(30 - at % 7);
        r.set_max_num(30);
        return r;
    }
    const Ranked& p = *Board(type)[static_cast<std::size_t>(at)];
    r.set_player_id(p.id);
    r.set_name(p.name);
    r.set_career(p.career);
    r.set_fight(p.fight);
    r.set_level(p.level);
    r.set_vip(p.vip);
    r.set_league_name(p.guild);
    r.set_coin(p.coin);
    r.set_lianyu_level(p.purgatory);
    // The wing and treasure boards show what each player ranks by: the sample wings (1001 to
    // 1003) and the treasure of the board's kind.
    r.set_wing_name_id(type >= kFirstWingBoard && type <= kLastWingBoard ? p.wing : 0);
    if (type >= kFirstOfficeBoard && type <= kLastLongHunBoard)
        r.set_cimelia_id(type < kFirstOfficeBoard + 4 ? TreasureKey(3, p.career, p.office)
                                                      : TreasureKey(4, p.career, p.longHun));
    else
        r.set_cimelia_id(0);
    r.set_luck(p.luck);
    r.set_war_soul_level(p.warSoul);
    r.set_pk(p.pk);
    return r;
}

const Ranked* FindRanked(std::int64_t id) {
    // The id comes from the client: compare before subtracting, so no value can overflow.
    if (id < RankServer::kFirstRanked || id - RankServer::kFirstRanked >= kPopulation)
        return nullptr;
    return &Population()[static_cast<std::size_t>(id - RankServer::kFirstRanked)];
}

int Count(int type) {
    return type == kGuildBoard ? RankServer::kGuildEntries : static_cast<int>(Board(type).size());
}

template <class Reply>
void Fill(Reply& reply, int type, int page) {
    const int first = (page - 1) * RankServer::kPage;
    const int end = std::min(Count(type), first + RankServer::kPage);
    for (int at = std::max(first, 0); at < end; ++at)
        *reply.add_rank_list() = Entry(type, at);
}

}  // namespace

std::optional<RankServer::Player> RankServer::Find(std::int64_t id) {
    const Ranked* who = FindRanked(id);
    if (!who)
        return std::nullopt;
    return Player{who->id, who->name, who->career, who->level, who->fight};
}

bool RankServer::Handle(int id, const std::string& body, const Send& send) {
    if (id == Id(GameCode::cmd_c2gs_rank_look)) {
        ProtoNetWorkMessage::c2gs_rank_look request;
        const Ranked* who = request.ParseFromString(body) ? FindRanked(request.player_id()) : nullptr;
        if (!who)
            return false;
        // A ranked player is seen as the boards show them.
        ProtoNetWorkMessage::gs2c_rank_look reply;
        reply.set_player_id(who->id);
        reply.set_name(who->name);
        reply.set_level(who->level);
        reply.set_fight(who->fight);
        reply.set_career(who->career);
        reply.set_pk(who->pk);
        reply.set_luck(who->luck);
        reply.set_league_name(who->guild);
        // A ranked player carries what the world's players do.
        AddSampleLook(reply, who->career, who->id % 2 == 0 ? 1 : 0, who->level);
        // The view's VIP is the one the row showed.
        reply.mutable_attr()->set_vip(who->vip);
        send(Id(GameCode::cmd_gs2c_rank_look), reply);
        return true;
    }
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
