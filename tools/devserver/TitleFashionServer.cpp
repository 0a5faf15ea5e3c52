/*
 * Keeps the titles and fashions of each role in memory and answers the client's requests about
 * them. A role's entry is built from the two tables the first time Of is asked for it, and the
 * other methods change that entry and then send what changed. Level titles move through Levelled,
 * timed ones come through GrantTimed and go through Lapse, and Handle serves the lists, the choice
 * of title and the wearing of fashions. A change of worn title goes through TellWorn, which also
 * reaches the role's viewers by way of the world.
 */
#include "TitleFashionServer.h"
#include "GameCodeId.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "TableFile.h"
#include "World.h"
#include "config/TitleDefManager.h"
#include "config/tables/WingsTitlesFashion.h"
#include "protocol/GameCode.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_323xx.pb.h"

namespace DevServer {

namespace {

using ProtoNetWorkMessage::GameCode;

}  // namespace

TitleFashionData::TitleFashionData()
    : titles(std::make_unique<TitleDefManager>()), fashions(std::make_unique<NewFashionDefManager>()) {}
// Defined here because the header only forward-declares the two managers, and unique_ptr needs
// their full types to delete them.
TitleFashionData::~TitleFashionData() = default;

// The fashions are read only once the titles have loaded, so a failure reports the first table
// that went wrong.
bool TitleFashionData::Load(const std::string& resources, std::string* error) {
    return LoadTable(*titles, resources, error) && LoadTable(*fashions, resources, error);
}

// Finds the role's entry, or makes and fills it on first use. The reference stays valid while
// other roles are added, as map nodes do not move.
TitleFashionServer::Role& TitleFashionServer::Of(std::int64_t role) {
    auto [it, made] = m_roles.try_emplace(role);
    if (made) {
        bool other = false;
        for (const auto& [id, row] : m_data.titles->data()) {
            // The values are id, value, state and expire. A level title starts at progress 1, the
            // one other title at 0; expire 0 means that it does not run out.
            if (row.m_finish_type == kLevelTitle) {
                it->second.titles.push_back({row.m_id, 1, 0, 0});
            } else if (!other) {
                it->second.titles.push_back({row.m_id, 0, 0, 0});
                other = true;
            }
        }
        std::int32_t suit = -1;
        for (const auto& [id, row] : m_data.fashions->data()) {
            // The first row met fixes the suit, and rows of another suit are passed over. Part 0
            // marks a piece as not worn.
            if (suit == -1)
                suit = row.m_suitId;
            if (row.m_suitId != suit)
                continue;
            ProtoNetWorkMessage::fashion_info f;
            f.set_fashion_id(row.m_iD);
            f.set_part(0);
            f.set_left_time(-1);
            // An icon cell with a semicolon, such as "a;b", starts with show type 1, a single icon
            // with 2.
            f.set_show_type(std::string_view(row.m_fashionIcon).find(';') == std::string_view::npos ? 2 : 1);
            it->second.fashions.push_back(f);
        }
    }
    return it->second;
}

// Titles already wearable are skipped, so repeated calls announce a title once. With a finish
// value of 30, level 12 stores 12 as progress; level 30 stores value -1 and state 1, and tells the
// client if there is a send. A jump over several thresholds gains each title on the way.
void TitleFashionServer::Levelled(std::int64_t role, int level, const Send& send) {
    for (Title& t : Of(role).titles) {
        const TitleDef* row = m_data.titles->GetDataByID(t.id);
        if (!row || row->m_finish_type != kLevelTitle || t.Wearable())
            continue;
        if (level < row->m_finish_value) {
            t.value = level;
            continue;
        }
        t.value = -1;
        t.state = 1;
        if (send) {
            ProtoNetWorkMessage::gs2c_get_title gained;
            gained.set_title_id(t.id);
            send(Id(GameCode::cmd_gs2c_get_title), gained);
        }
    }
}

void TitleFashionServer::FillProperty(std::int64_t role,
                                      ProtoNetWorkMessage::gs2c_player_property& property) {
    // The property's level must be filled in before this call, since the titles are settled from
    // it. The null send keeps the gains quiet.
    Levelled(role, property.level(), nullptr);
    Role& r = Of(role);
    property.set_title(r.worn);
    property.clear_fashions();
    for (const auto& f : r.fashions)
        *property.add_fashions() = f;
}

void TitleFashionServer::SendTitles(const Role& r, const Send& send) const {
    ProtoNetWorkMessage::gs2c_open_title list;
    for (const Title& t : r.titles) {
        auto* entry = list.add_title_list();
        entry->set_id(t.id);
        entry->set_value(t.value);
        entry->set_state(t.state);
        entry->set_expire_time(t.expire);
    }
    send(Id(GameCode::cmd_gs2c_open_title), list);
}

void TitleFashionServer::TellWorn(std::int64_t role, std::int32_t worn, const Send& send) {
    // The wearer's own record (its title page, its worn mark) follows only its own property
    // message; the sync changes the unit others see.
    ProtoNetWorkMessage::gs2c_player_single_property own;
    own.set_type(kTitleState);
    own.set_value(worn);
    send(Id(GameCode::cmd_gs2c_player_single_property), own);
    ProtoNetWorkMessage::gs2c_player_single_property_sync sync;
    sync.set_player_id(role);
    sync.set_type(kTitleState);
    sync.set_value(worn);
    m_world.ToViewers(role, Id(GameCode::cmd_gs2c_player_single_property_sync), sync);
}

void TitleFashionServer::GrantTimed(std::int64_t role, std::int32_t titleId, std::int32_t until,
                                    const Send& send) {
    if (!m_data.titles->GetDataByID(titleId))
        return;
    Role& r = Of(role);
    const auto held =
        std::find_if(r.titles.begin(), r.titles.end(), [&](const Title& t) { return t.id == titleId; });
    // A second grant never shortens the first: held until 500 and granted until 300, the title
    // stays until 500.
    if (held == r.titles.end())
        r.titles.push_back({titleId, -1, 1, until});
    else
        *held = {titleId, -1, 1, std::max(held->expire, until)};
    ProtoNetWorkMessage::gs2c_get_title gained;
    gained.set_title_id(titleId);
    send(Id(GameCode::cmd_gs2c_get_title), gained);
}

void TitleFashionServer::Lapse(std::int64_t role, std::int64_t now, const Send& send) {
    // Looked up without Of, so that a role with no entry yet is not given one just to be checked.
    const auto it = m_roles.find(role);
    if (it == m_roles.end())
        return;
    Role& r = it->second;
    std::vector<std::int32_t> lapsed;
    // The ids are gathered while erasing, because the messages below need them after the titles
    // are gone. A title ends at the very second it expires, and one with expire 0 is kept.
    std::erase_if(r.titles, [&](const Title& t) {
        const bool over = t.expire > 0 && t.expire <= now;
        if (over)
            lapsed.push_back(t.id);
        return over;
    });
    if (lapsed.empty())
        return;
    if (std::find(lapsed.begin(), lapsed.end(), r.worn) != lapsed.end()) {
        r.worn = 0;
        TellWorn(role, 0, send);
    }
    // The list first: the client sums what is still held when it hears of the lapse.
    SendTitles(r, send);
    for (const std::int32_t id : lapsed) {
        ProtoNetWorkMessage::gs2c_title_expired over;
        over.set_title_id(id);
        send(Id(GameCode::cmd_gs2c_title_expired), over);
    }
}

void TitleFashionServer::SendFashions(Role& r, const Send& send) const {
    ProtoNetWorkMessage::gs2c_fashion_list list;
    for (const auto& f : r.fashions)
        *list.add_fashion_lists() = f;
    send(Id(GameCode::cmd_gs2c_fashion_list), list);
}

// False means only that the id belongs to someone else. A request of its own with an unreadable
// body still returns true, without an answer.
bool TitleFashionServer::Handle(std::int64_t role, int id, const std::string& body, const Send& send) {
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_open_title:
            SendTitles(Of(role), send);
            return true;
        case GameCode::cmd_c2gs_change_title: {
            ProtoNetWorkMessage::c2gs_change_title request;
            if (!request.ParseFromString(body))
                return true;
            Role& r = Of(role);
            const std::int32_t wanted = request.title_id();
            // Title 0 takes the worn title off and is open to everyone; another id must be held
            // and wearable, so one still in progress is refused.
            bool allowed = wanted == 0;
            for (const Title& t : r.titles)
                allowed = allowed || (t.id == wanted && t.Wearable());
            // No answer of its own: a refused change simply tells nothing.
            if (!allowed)
                return true;
            r.worn = wanted;
            TellWorn(role, wanted, send);
            return true;
        }
        case GameCode::cmd_c2gs_fashion_list:
            SendFashions(Of(role), send);
            return true;
        case GameCode::cmd_c2gs_equip_fashion: {
            ProtoNetWorkMessage::c2gs_equip_fashion request;
            ProtoNetWorkMessage::gs2c_equip_fashion reply;
            if (!request.ParseFromString(body))
                return true;
            Role& r = Of(role);
            ProtoNetWorkMessage::fashion_info* held = nullptr;
            for (auto& f : r.fashions)
                if (f.fashion_id() == request.fashion_id())
                    held = &f;
            const NewFashionDef* row = m_data.fashions->GetDataByID(request.fashion_id());
            // One code refuses three cases: a fashion not held, one without a table row, and a
            // type other than 1 (put on) or 2 (take off).
            if (!held || !row || (request.type() != 1 && request.type() != 2)) {
                reply.set_ret_code(kNotOwned);
                send(Id(GameCode::cmd_gs2c_equip_fashion), reply);
                return true;
            }
            if (request.type() == 1) {
                // One fashion worn per part.
                for (auto& f : r.fashions)
                    if (f.part() == row->m_tpye)
                        f.set_part(0);
                // Set after the loop has cleared the part; the other way round, the loop would
                // take this piece off again. The pointer holds because no fashion is added or
                // removed in between.
                held->set_part(row->m_tpye);
                held->set_show_type(request.show_type());
            } else {
                held->set_part(0);
            }
            reply.set_ret_code(0);
            send(Id(GameCode::cmd_gs2c_equip_fashion), reply);
            SendFashions(r, send);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace DevServer
