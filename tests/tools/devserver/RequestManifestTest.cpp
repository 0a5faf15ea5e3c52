#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "ActivityServer.h"
#include "DailyActivityServer.h"
#include "DevServerFixture.h"
#include "ForgeServer.h"
#include "FourImagesServer.h"
#include "GhostServer.h"
#include "HeroDragonServer.h"
#include "MagicRefineServer.h"
#include "MallServer.h"
#include "MineRounds.h"
#include "NpcServer.h"
#include "OpenServerActivityServer.h"
#include "RechargeAwardServer.h"
#include "ReforgeServer.h"
#include "RoleRules.h"
#include "SoulServer.h"
#include "StarSmritiServer.h"
#include "TableFile.h"
#include "TreasureRingServer.h"
#include "UnitIds.h"
#include "VipServer.h"
#include "WingServer.h"
#include "WorldData.h"
#include "config/ActivityDefManager.h"
#include "config/ArtifactDefManager.h"
#include "config/ItemDefManager.h"
#include "config/SkillDefManager.h"
#include "config/Strength_costDefManager.h"
#include "config/TableHelper.h"
#include "config/WarSoulDefManager.h"
#include "config/tables/Activities.h"
#include "config/tables/Enhancement.h"
#include "config/tables/FourImagesRefining.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Instances.h"
#include "config/tables/Items.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "config/tables/PaymentShops.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "config/tables/SoulsArtifacts.h"
#include "config/tables/TasksGuide.h"
#include "config/tables/WingsTitlesFashion.h"
#include "protocol/GameCodeEntries.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_14xxx.pb.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_19xxx.pb.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "protocol/block_23xxx.pb.h"
#include "protocol/block_26xxx.pb.h"
#include "protocol/block_27xxx.pb.h"
#include "protocol/block_29xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_321xx.pb.h"
#include "protocol/block_323xx.pb.h"
#include "protocol/block_324xx.pb.h"

// A namespace of its own: the test shares a batched unit with the other server tests.
namespace request_manifest {
namespace {

using namespace DevServer;
using ProtoNetWorkMessage::GameCode;

int Id(GameCode code) {
    return static_cast<int>(code);
}

// One row of tools/devserver/requests.tsv.
struct Row {
    int id = 0;
    std::string name;
    std::string answer;  // an id, "one-way" or "pending"
    std::string note;    // the reason for a one-way or pending row
    std::string sample;  // the request's body in protobuf text form
    std::string change;  // what a success changes, and the states that are refused
    std::string why;     // for a success the sweep does not reach, the state it lacks
    int line = 0;
};

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> out;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t'))
        out.push_back(cell);
    if (!line.empty() && line.back() == '\t')
        out.emplace_back();
    return out;
}

std::vector<Row> ReadManifest(std::string* error) {
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/tools/devserver/requests.tsv");
    if (!in) {
        *error = "tools/devserver/requests.tsv is missing";
        return {};
    }
    std::vector<Row> rows;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        const auto cells = Split(line);
        if (cells.size() < 3) {
            *error += "line " + std::to_string(number) + ": fewer than three columns\n";
            continue;
        }
        Row row;
        row.id = std::atoi(cells[0].c_str());
        row.name = cells[1];
        row.answer = cells[2];
        row.note = cells.size() > 3 ? cells[3] : "";
        row.sample = cells.size() > 4 ? cells[4] : "";
        row.change = cells.size() > 5 ? cells[5] : "";
        row.why = cells.size() > 6 ? cells[6] : "";
        row.line = number;
        rows.push_back(row);
    }
    return rows;
}

// Every request the client can send: the protocol's client-to-server entries.
std::map<int, std::string> ProtocolRequests() {
    std::map<int, std::string> out;
    for (const auto& entry : ProtoNetWorkMessage::GameCodeEntries()) {
        const std::string_view name = entry.className;
        if (name.starts_with("c2gs_") || name.starts_with("c2ls_"))
            out[static_cast<int>(entry.code)] = std::string(name);
    }
    return out;
}

std::unique_ptr<google::protobuf::Message> NewMessage(const std::string& name) {
    const auto* type = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(
        "ProtoNetWorkMessage." + name);
    if (!type)
        return nullptr;
    const auto* prototype = google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);
    return prototype ? std::unique_ptr<google::protobuf::Message>(prototype->New()) : nullptr;
}

// The requests whose answer ends or changes the session they come on: each is sent from a
// session of its own, after the others.
const std::set<std::string> kSessionRequests = {
    "c2gs_login",         "c2gs_create_player", "c2gs_enter_game", "c2gs_enter_map",
    "c2gs_delete_player", "c2gs_reconnect",     "c2gs_leave_game", "c2gs_return_select_role",
};

// The manifest names every request of the protocol once, with an answer that is a server
// message, or with its reason for none.
TEST(RequestManifestTest, EveryRequestOfTheProtocol_HasARowWithAnAnswerOrAReason) {
    std::string error;
    const auto rows = ReadManifest(&error);
    ASSERT_TRUE(error.empty()) << error;
    const auto requests = ProtocolRequests();
    // Every request with an id (c2gs_tower_promote has none: nothing can send it).
    EXPECT_GE(requests.size(), 400u);
    std::set<int> seen;
    std::set<std::string> serverNames;
    for (const auto& entry : ProtoNetWorkMessage::GameCodeEntries())
        serverNames.insert(std::string(entry.className));
    for (const Row& row : rows) {
        SCOPED_TRACE("requests.tsv line " + std::to_string(row.line) + " (" + row.name + ")");
        EXPECT_TRUE(seen.insert(row.id).second) << "a second row for " << row.id;
        const auto it = requests.find(row.id);
        ASSERT_NE(it, requests.end()) << row.id << " is no request of the protocol";
        EXPECT_EQ(it->second, row.name);
        if (row.answer == "none") {
            ADD_FAILURE() << row.id << " " << row.name << " has neither an answer nor a reason";
        } else if (row.answer == "one-way" || row.answer == "pending") {
            EXPECT_FALSE(row.note.empty()) << "a request without an answer says why";
        } else {
            const int answer = std::atoi(row.answer.c_str());
            const auto* entry = ProtoNetWorkMessage::FindGameCodeEntry(static_cast<GameCode>(answer));
            ASSERT_NE(entry, nullptr) << row.answer << " is no message of the protocol";
            EXPECT_FALSE(entry->className.starts_with("c2")) << row.answer << " is a request, not an answer";
        }
        if (!row.sample.empty()) {
            auto body = NewMessage(row.name);
            ASSERT_TRUE(body);
            EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(row.sample, body.get()))
                << "the sample body does not parse: " << row.sample;
        }
    }
    for (const auto& [id, name] : requests)
        EXPECT_TRUE(seen.count(id)) << id << " " << name << " has no row: run scripts/request-manifest";

    // The client's copy waits for the answers named after their requests, as the manifest has them,
    // but for a skill cast: the server refuses one out of reach or cooling down with no reply.
    std::map<int, int> expected;
    for (const Row& row : rows) {
        if (row.id == 12017)
            continue;
        const int answer = std::atoi(row.answer.c_str());
        const auto* entry = ProtoNetWorkMessage::FindGameCodeEntry(static_cast<GameCode>(answer));
        if (answer != 0 && entry && row.name.starts_with("c2gs_") &&
            entry->className.starts_with("gs2c_" + row.name.substr(5)))
            expected[row.id] = answer;
    }
    std::ifstream in(std::string(ORRIN_SOURCE_DIR) + "/src/net/RequestAnswers.inc");
    std::map<int, int> copied;
    for (std::string line; std::getline(in, line);) {
        int request = 0, answer = 0;
        if (std::sscanf(line.c_str(), "{%d, %d},", &request, &answer) == 2)
            copied[request] = answer;
    }
    EXPECT_EQ(copied, expected) << "src/net/RequestAnswers.inc is stale: run scripts/request-manifest";
}

// Each request of the manifest, sent by a role in the world with its sample body (else an empty
// one), gets the answer its row names before the answer to a heartbeat sent after it; the frames
// that come are recorded for scripts/request-manifest (ORRIN_REQUEST_SWEEP names the file).
class RequestSweepTest : public DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        std::ostringstream warnings;
        LoadRealmRules(realm, std::string(ORRIN_BINARY_DIR) + "/resources", warnings);
    }
    bool EnterWorld(ScriptedClient& client, const std::string& account, std::int64_t* hero) {
        if (!GameLogin(client, Road(account)) || Create(client, account, 1, 1, hero) != 0)
            return false;
        ProtoNetWorkMessage::c2gs_enter_game enter;
        enter.set_player_id(*hero);
        client.Send(GameCode::cmd_c2gs_enter_game, enter);
        if (!client.Take(Id(GameCode::cmd_gs2c_reconnect_key)))
            return false;
        client.Send(GameCode::cmd_c2gs_enter_map, ProtoNetWorkMessage::c2gs_enter_map());
        if (!client.Take(Id(GameCode::cmd_gs2c_change_map)))
            return false;
        client.Send(GameCode::cmd_c2gs_heart_beat, ProtoNetWorkMessage::c2gs_heart_beat());
        const bool fenced = client.Take(Id(GameCode::cmd_gs2c_servertime)).has_value();
        client.Drain(0);
        return fenced;
    }
    // The ids of the frames that come before the fence's answer; false when the fence never
    // comes (the session is gone).
    static bool Ask(ScriptedClient& client, int id, const std::string& body, std::vector<int>* came,
                    std::vector<std::string>* bodies, int timeoutMs = 2000) {
        client.SendBody(id, body);
        // The heartbeat is its own fence: a second one would be taken as the next request's.
        const bool own = id == Id(GameCode::cmd_c2gs_heart_beat);
        if (!own)
            client.Send(GameCode::cmd_c2gs_heart_beat, ProtoNetWorkMessage::c2gs_heart_beat());
        const auto fence = client.Take(Id(GameCode::cmd_gs2c_servertime), timeoutMs);
        if (own && fence) {
            came->push_back(fence->id);
            bodies->push_back(fence->body);
        }
        for (const auto& frame : client.Drain(0)) {
            came->push_back(frame.id);
            bodies->push_back(frame.body);
        }
        return fence.has_value();
    }
    // An answer that refuses: its result code (ret, ret_code, retcode, error_code, result, code) is not that
    // of a success (0 unless the row names another).
    static bool Refuses(const google::protobuf::Message& answer, int success = 0) {
        const auto* type = answer.GetDescriptor();
        const auto* reflection = answer.GetReflection();
        for (const char* name : {"ret", "ret_code", "retcode", "error_code", "errorcode", "result", "code"}) {
            const auto* field = type->FindFieldByName(name);
            if (!field || field->is_repeated())
                continue;
            switch (field->cpp_type()) {
                case google::protobuf::FieldDescriptor::CPPTYPE_INT32:
                    return reflection->GetInt32(answer, field) != success;
                case google::protobuf::FieldDescriptor::CPPTYPE_INT64:
                    return reflection->GetInt64(answer, field) != success;
                case google::protobuf::FieldDescriptor::CPPTYPE_UINT32:
                    return reflection->GetUInt32(answer, field) != static_cast<std::uint32_t>(success);
                default:
                    break;
            }
        }
        return false;
    }
    // Whether an answer carries a result code at all.
    static bool HasCode(const google::protobuf::Message& answer) {
        for (const char* name : {"ret", "ret_code", "retcode", "error_code", "errorcode", "result", "code"})
            if (const auto* field = answer.GetDescriptor()->FindFieldByName(name);
                field && !field->is_repeated())
                return true;
        return false;
    }
    // An answer without a code of its own refuses with its reason as a floating line, which comes
    // before it.
    static bool RefusedByLine(const std::vector<int>& came, const std::vector<std::string>& bodies,
                              std::size_t answerAt) {
        for (std::size_t i = 0; i < answerAt && i < came.size(); ++i) {
            ProtoNetWorkMessage::gs2c_chat_system line;
            if (came[i] == Id(GameCode::cmd_gs2c_chat_system) && line.ParseFromString(bodies[i]) &&
                line.display_type() == 1)
                return true;
        }
        return false;
    }
};

// What a request may change of the role's store, as the server holds it: the bag, the purse and
// the worn pieces, each as text to compare.
struct Holdings {
    std::string bag, purse, worn;
};
Holdings HoldingsOf(DevServer::Realm& realm, std::int64_t hero) {
    Holdings h;
    auto& store = realm.items.Of(hero);
    for (const auto& [cell, item] : store.bag)
        h.bag += std::to_string(cell) + ":" + std::to_string(item.item_id()) + "x" +
                 std::to_string(item.count()) + ";";
    for (const auto& [type, value] : store.money)
        h.purse += std::to_string(type) + "=" + std::to_string(value) + ";";
    for (const auto& [part, item] : store.worn)
        h.worn += std::to_string(part) + ":" + item.SerializeAsString() + ";";
    return h;
}

// What the sweep does before a request that a fresh role cannot have answered: the first phase of
// a two-step request, or the state the request acts on (an item in the bag, a listing, a paid
// order), through the server's own requests and controls. It gives the request's body, in text
// form, when the state decides it (an item's instance id, a bag cell); empty keeps the row's.
struct Stage {
    ScriptedClient& client;
    DevServer::GameServer& game;
    DevServer::Realm& realm;
    std::int64_t hero;
    // A second role in the world, under the name given, for the requests that need another (an
    // invitation, an application, a whisper): it stays until the request is answered. Null where
    // the sweep has none to give.
    std::function<ScriptedClient*(const std::string& name, std::int64_t* id)> other;
    // Sends a request and gives back what came before the fence.
    std::vector<ScriptedClient::Frame> Ask(GameCode code, const google::protobuf::Message& message) {
        client.Send(code, message);
        // A heartbeat is its own fence: a second one's answer would be taken as the next request's.
        if (code != GameCode::cmd_c2gs_heart_beat)
            client.Send(GameCode::cmd_c2gs_heart_beat, ProtoNetWorkMessage::c2gs_heart_beat());
        std::vector<ScriptedClient::Frame> came;
        if (client.Take(Id(GameCode::cmd_gs2c_servertime), 2000))
            came = client.Drain(0);
        return came;
    }
    template <class M>
    std::optional<M> First(const std::vector<ScriptedClient::Frame>& frames, GameCode code) {
        for (const auto& frame : frames)
            if (frame.id == Id(code)) {
                M m;
                if (m.ParseFromString(frame.body))
                    return m;
            }
        return std::nullopt;
    }
    // An item given to the role; the record of its bag cell.
    std::optional<ProtoNetWorkMessage::item_info> Gain(int itemId, int count = 1) {
        std::set<std::int64_t> before;
        for (const auto& [cell, item] : realm.items.Of(hero).bag)
            before.insert(item.id());
        if (!game.Give(itemId, count))
            return std::nullopt;
        client.Send(GameCode::cmd_c2gs_heart_beat, ProtoNetWorkMessage::c2gs_heart_beat());
        client.Take(Id(GameCode::cmd_gs2c_servertime), 2000);
        client.Drain(0);
        // A new cell, else the stack it joined.
        std::optional<ProtoNetWorkMessage::item_info> joined;
        for (const auto& [cell, item] : realm.items.Of(hero).bag) {
            if (item.item_id() == itemId && !before.count(item.id()))
                return item;
            if (item.item_id() == itemId && !joined)
                joined = item;
        }
        return joined;
    }
    // A request given in text form, by the name its id has in the protocol.
    std::vector<ScriptedClient::Frame> Say(int id, const std::string& text = {}) {
        const auto* entry = ProtoNetWorkMessage::FindGameCodeEntry(static_cast<GameCode>(id));
        auto message = entry ? NewMessage(std::string(entry->className)) : nullptr;
        if (!message || !google::protobuf::TextFormat::ParseFromString(text, message.get()))
            return {};
        return Ask(static_cast<GameCode>(id), *message);
    }
    template <class M>
    std::optional<M> SayFirst(int id, GameCode answer, const std::string& text = {}) {
        return First<M>(Say(id, text), answer);
    }
    // The bag cell an item lies in, the first if several.
    std::optional<ProtoNetWorkMessage::item_info> Held(int itemId) {
        for (const auto& [cell, item] : realm.items.Of(hero).bag)
            if (item.item_id() == itemId)
                return item;
        return std::nullopt;
    }
    // What a table's "id,count;..." cell names, given to the role.
    bool GainAll(std::string_view cell) {
        for (const auto& entry : TableHelper::GetListIntArray(cell))
            if (entry.size() >= 2 && entry[1] > 0 && !Gain(entry[0], entry[1]))
                return false;
        return true;
    }
    // The role at the first map's born point, through fly shoes' two steps.
    void Home() {
        const int map = realm.data.DefaultMap();
        ProtoNetWorkMessage::c2gs_pre_transfer_shoes shoes;
        shoes.set_map_data_id(map);
        Ask(GameCode::cmd_c2gs_pre_transfer_shoes, shoes);
        ProtoNetWorkMessage::c2gs_transfer_shoes go;
        go.set_map_data_id(map);
        Ask(GameCode::cmd_c2gs_transfer_shoes, go);
    }
};
using Prelude = std::function<std::string(Stage&)>;

std::string Format(const char* format, long long a, long long b = 0, long long c = 0) {
    char text[256];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// The sample data the preludes use: the sample sword, a piece that may be baptized, one with a
// hole to recast and its material, the sample copy a new role enters, the guild's gathering task.
constexpr int kSword = 10010001, kBaptized = 10010002, kHoled = 10010004, kRecastMaterial = 40000035;
constexpr int kPotion = 50000000, kFirstCopy = 5001, kGatherTask = 4003;
// The first material copy, which a token finishes at once.
constexpr int kMaterialCopy = 5401;
// A wing piece and the place it is worn at.
constexpr int kWingPiece = 71100001, kWingPiecePlace = 1;

// A samsara piece the role's step allows, given and (for `worn`) worn: the wear's body, or the
// take-off's.
std::string WearSamsara(Stage& s, bool worn) {
    const auto info = s.SayFirst<ProtoNetWorkMessage::gs2c_samsara_info>(Id(GameCode::cmd_c2gs_samsara_info),
                                                                         GameCode::cmd_gs2c_samsara_info);
    for (const auto& [id, row] : s.realm.samsara.pieces->data()) {
        if (!info || row.m_level * 1000 + row.m_star > info->samsara_id() || row.m_place == 9 ||
            row.m_place == 10)
            continue;
        const auto piece = s.Gain(id);
        if (!piece)
            return std::string();
        const std::string wear = Format("index: %lld part: %lld", piece->index(), row.m_place);
        if (!worn)
            return wear;
        s.Say(Id(GameCode::cmd_c2gs_samsara_equip_on), wear);
        return Format("part: %lld", row.m_place);
    }
    return std::string();
}

// A ghost of the role's own bag, worn first for `worn`; its id.
int WearGhost(Stage& s, bool worn) {
    const auto info = s.SayFirst<ProtoNetWorkMessage::gs2c_ghost_info>(Id(GameCode::cmd_c2gs_ghost_info),
                                                                       GameCode::cmd_gs2c_ghost_info);
    if (!info || info->bag().empty())
        return 0;
    const int ghost = info->bag(0).ghost_id();
    if (worn)
        s.Say(Id(GameCode::cmd_c2gs_ghost_on), Format("ghost_id: %lld", ghost));
    return ghost;
}

// A war soul hunted (with a hunt item given when the role has none); its id.
int HuntSoul(Stage& s) {
    s.Say(Id(GameCode::cmd_c2gs_war_soul_info));
    if (const ConstDefineDef* item = s.realm.souls.consts->GetDataByID(DevServer::SoulServer::kHuntItemRow);
        item && s.realm.items.BagCount(s.hero, item->m_value_int) == 0)
        s.Gain(item->m_value_int);
    const auto found = s.SayFirst<ProtoNetWorkMessage::gs2c_war_soul_find>(
        Id(GameCode::cmd_c2gs_war_soul_find), GameCode::cmd_gs2c_war_soul_find, "type: 1");
    return found && !found->war_soul_data_ids().empty() ? found->war_soul_data_ids(0) : 0;
}

// A piece of equipment that smelts into artifact pieces, given.
std::optional<ProtoNetWorkMessage::item_info> GainSmeltable(Stage& s) {
    for (const auto& [id, row] : s.realm.souls.equipment->data())
        if (row.m_equipRecover >= 1 && s.realm.items.Definition(id))
            return s.Gain(id);
    return std::nullopt;
}

// Pieces enough for `times` refines, smelted in one request.
void SmeltForRefines(Stage& s, int times) {
    const ConstDefineDef* cost = s.realm.souls.consts->GetDataByID(DevServer::SoulServer::kRefineCostRow);
    const auto parts =
        cost ? TableHelper::NormalDecode(std::string(cost->m_value_list)) : std::vector<std::string>{};
    const int need = (parts.empty() ? 1 : std::max(1, std::atoi(parts[0].c_str()))) * times;
    const auto piece = GainSmeltable(s);
    const EquipmentDef* row = piece ? s.realm.souls.equipment->GetDataByID(piece->item_id()) : nullptr;
    if (!row)
        return;
    // In rounds of as many as the bag holds.
    for (int left = (need + row->m_equipRecover - 1) / row->m_equipRecover - 1, round = 0; round < 10;
         ++round) {
        const int more = std::min(left, 20);
        if (more > 0)
            s.Gain(piece->item_id(), more);
        left -= more;
        std::string cells;
        for (const auto& [cell, item] : s.realm.items.Of(s.hero).bag)
            if (item.item_id() == piece->item_id())
                cells += Format("indexs: %lld ", cell);
        s.Say(Id(GameCode::cmd_c2gs_artifact_smelt), cells);
        if (left <= 0)
            return;
    }
}

// An artifact refined; its id.
int RefineArtifact(Stage& s) {
    SmeltForRefines(s, 1);
    const auto drawn = s.SayFirst<ProtoNetWorkMessage::gs2c_artifact_mixdevice>(
        Id(GameCode::cmd_c2gs_artifact_mixdevice), GameCode::cmd_gs2c_artifact_mixdevice, "times: 1");
    return drawn && !drawn->artifact_data_ids().empty() ? drawn->artifact_data_ids(0) : 0;
}

// A castle-suit piece of the role's bag, with its row.
std::optional<std::pair<ProtoNetWorkMessage::item_info, const BaEquipmentDef*>> BaPiece(Stage& s) {
    for (const auto& [id, row] : s.realm.baSuit.pieces->data())
        if (s.realm.items.Definition(id))
            if (const auto piece = s.Gain(id))
                return std::make_pair(*piece, &row);
    return std::nullopt;
}

// The castle weapon's first step's material, given.
bool CastleMaterial(Stage& s) {
    const SbkEquipmentDef* step = s.realm.baSuit.castle->GetDataByID(1001);
    return step && s.GainAll(step->m_consume.view());
}

// A piece with stars to raise and a first strengthening, the first the item table has.
int StarredPiece(Stage& s) {
    for (const auto& [id, def] : s.realm.starSmriti.items->data())
        if (def.m_starLimit > 0 &&
            s.realm.forge.strength->GetDataByID(
                std::atoi((std::to_string(def.m_quality) + std::to_string(def.m_uselevel) + "1").c_str())))
            return id;
    return kSword;
}

// The forge's piece: one with stars to raise, its star cap raised above its strength where it starts at
// it.
std::optional<ProtoNetWorkMessage::item_info> ForgePiece(Stage& s) {
    const auto sword = s.Gain(StarredPiece(s));
    if (!sword)
        return std::nullopt;
    if (sword->stars_limit() <= sword->strong_level())
        s.Say(Id(GameCode::cmd_c2gs_equip_stars_up), Format("equip_id: %lld", sword->id()));
    for (const auto& [cell, item] : s.realm.items.Of(s.hero).bag)
        if (item.id() == sword->id())
            return item;
    return std::nullopt;
}

// A strengthening of the piece that cannot fail: its rate items given, as many as the rate needs.
std::string SureStrengthening(Stage& s, const ProtoNetWorkMessage::item_info& piece) {
    const ItemDef* def = s.realm.items.Definition(piece.item_id());
    const Strength_costDef* row =
        def ? s.realm.forge.strength->GetDataByID(
                  std::atoi((std::to_string(def->m_quality) + std::to_string(def->m_uselevel) +
                             std::to_string(piece.strong_level() + 1))
                                .c_str()))
            : nullptr;
    int items = 0;
    if (row && row->m_rate < 10000 && row->m_rate_item_id > 0 && row->m_rate_item_add > 0) {
        items = (10000 - row->m_rate + row->m_rate_item_add - 1) / row->m_rate_item_add;
        s.Gain(row->m_rate_item_id, items);
    }
    return Format("index: %lld equip_id: %lld rate_item_num: %lld", piece.index(), piece.id(), items);
}

// A strengthened piece, by its record after the strengthening.
std::optional<ProtoNetWorkMessage::item_info> Strengthened(Stage& s) {
    const auto piece = ForgePiece(s);
    if (!piece)
        return std::nullopt;
    s.Say(Id(GameCode::cmd_c2gs_equip_intensify), SureStrengthening(s, *piece));
    for (const auto& [cell, item] : s.realm.items.Of(s.hero).bag)
        if (item.id() == piece->id())
            return item;
    return std::nullopt;
}

// A piece the god-cast table names, with its first level's material; its uid.
std::int64_t GodCastPiece(Stage& s) {
    for (const auto& [id, row] : s.realm.forge.godCast->data()) {
        const auto costs = TableHelper::GetListIntArray(row.m_cost.view());
        if (!s.realm.items.Definition(id) || costs.empty() || costs[0].size() < 2)
            continue;
        const auto piece = s.Gain(id);
        if (!piece || (costs[0][1] > 0 && !s.Gain(DevServer::ForgeServer::kGodCastMaterial, costs[0][1])))
            return 0;
        return piece->id();
    }
    return 0;
}

// A four-images piece given: one that changes (with its change's material) for `changing`, else
// the first of the table; its id.
int GainFourImage(Stage& s, bool changing) {
    for (const auto& [id, row] : s.realm.fourImages.rows->data()) {
        if (changing && (row.m_if_sublimation != 1 || row.m_nextID == 0 || row.m_success_rate < 5000))
            continue;
        if (!s.Gain(id) || (changing && !s.GainAll(row.m_sublimation_consume.view())))
            return 0;
        return id;
    }
    return 0;
}

// The first special ring (of those that level up, for `levelling`); its id.
int FirstRing(Stage& s, bool levelling) {
    for (const auto& [id, row] : s.realm.treasureRings.rings->data())
        if (!levelling || row.m_type == 2)
            return id;
    return 0;
}

// The sample world's own rows the later preludes play: the first gem compose and its gem.
constexpr int kGemCompose = 101, kComposedGem = 2100101;
// The recharge offer of the small month card.
constexpr int kMonthCardOffer = 14;

// The role's current weapon-soul task, finished: a kill task's count slain on the first map; its id.
int FinishSoulTask(Stage& s) {
    const auto info = s.SayFirst<ProtoNetWorkMessage::gs2c_wuhun_task_info>(
        Id(GameCode::cmd_c2gs_wuhun_task_info), GameCode::cmd_gs2c_wuhun_task_info);
    const WeaponSoulTaskDef* row =
        info ? s.realm.ghosts.soulTasks->GetDataByID(info->task_data_id()) : nullptr;
    const DevServer::MapInfo* map = s.realm.data.Map(s.realm.data.DefaultMap());
    if (!row || !map || map->spawns.empty())
        return 0;
    const auto target = TableHelper::NormalDecodeToInt(row->m_taskTarget.view(), ',');
    if (info->task_state() != 1 && target.size() >= 2) {
        s.game.Slay(target[0] != 0 ? target[0] : map->spawns.front().monsterId,
                    target[1] - info->task_progress());
        s.Say(Id(GameCode::cmd_c2gs_heart_beat));
    }
    return row->m_iD;
}

// Progress, fights and guild states, built through the server's requests and controls.
// The first hunt (its kills), a monster of the kind it counts, and the day's free daily tasks.
constexpr int kFirstHunt = 1001, kFirstHuntMonster = 20001, kFirstHuntKills = 10, kFreeDailyTasks = 10;
constexpr int kRenameCard = 4040101;
// The first on-hook place, open at any fighting capacity.
constexpr int kFirstOnhook = 1;
// The elite challenge's entry done by entering the game; the boss the hunt and the people's boss name.
constexpr int kEliteEntry = 101, kWorldBoss = 20003;
// The tower's first floor, and the boss that clears it.
constexpr int kFirstFloorCopy = 6001, kFirstFloorBoss = 20001;
// The summon arrow.
constexpr int kArrow = 40000060;
// The magic boss's copy and its first boss.
constexpr int kMagicBossCopy = 5701, kMagicBoss = 9001;

// The first personal boss's copy and its boss.
constexpr int kPersonalBossCopy = 5201, kPersonalBoss = 20003;

// The refine copy, its first stage and that stage's boss (the next stages' bosses follow it), the
// stages of its first chapter, and the experience its first four bosses bring, which opens the
// fifth (of level 9) to a new role.
constexpr int kRefineCopy = 9094, kFirstRefineStage = 1001, kFirstRefineBoss = 20111;
constexpr int kRefineChapterStages = 5, kRefineChapterExp = 20400;

// A copy entered through its two steps (`stage`: the stage or boss its entry names).
void EnterCopy(Stage& s, int copyId, int stage = 0) {
    const std::string copy = Format("copy_id: %lld", copyId);
    const std::string asked = copy + (stage != 0 ? Format(" enter_type: 1 boss_data_id: %lld", stage) : "");
    s.Say(Id(GameCode::cmd_c2gs_pre_enter_copy_map), asked);
    s.Say(Id(GameCode::cmd_c2gs_enter_copy_map), copy);
    s.Say(Id(GameCode::cmd_c2gs_enter_map));
}

// A copy entered, its boss slain and the copy left: the copy passed.
void PlayCopy(Stage& s, int copyId, int boss, int stage = 0) {
    EnterCopy(s, copyId, stage);
    s.game.Slay(boss, 1);
    s.Say(Id(GameCode::cmd_c2gs_pre_leave_copy_map));
    s.Say(Id(GameCode::cmd_c2gs_leave_copy_map));
    s.Say(Id(GameCode::cmd_c2gs_enter_map));
}

// The refine copy's first chapter fought through, the role levelled as its bosses' kills would
// level it: the chapter's award is due.
std::string RefineChapterCleared(Stage& s) {
    s.game.GiveExp(kRefineChapterExp);
    for (int i = 0; i < kRefineChapterStages; ++i)
        PlayCopy(s, kRefineCopy, kFirstRefineBoss + i, kFirstRefineStage + i);
    return "chapter_id: 1";
}

// A guild founded by the second role `host`, which invites the sweep's role into it: the guild's
// id, or 0.
std::int64_t InvitedToItsGuild(Stage& s, ScriptedClient& host, const std::string& name) {
    ProtoNetWorkMessage::c2gs_create_league create;
    create.set_name(name);
    host.Send(GameCode::cmd_c2gs_create_league, create);
    ProtoNetWorkMessage::gs2c_create_league founded;
    if (!host.Receive(GameCode::cmd_gs2c_create_league, founded))
        return 0;
    ProtoNetWorkMessage::c2gs_league_invite invite;
    invite.set_player_id(s.hero);
    host.Send(GameCode::cmd_c2gs_league_invite, invite);
    ProtoNetWorkMessage::gs2c_league_invite sent;
    host.Receive(GameCode::cmd_gs2c_league_invite, sent);
    return founded.league().league_id();
}

const std::map<std::string, Prelude>& Preludes() {
    static const std::map<std::string, Prelude> preludes = {
        // The first hunt, its kills made.
        {"c2gs_complete_task",
         [](Stage& s) {
             s.game.Slay(kFirstHuntMonster, kFirstHuntKills);
             return Format("task_data_id: %lld", kFirstHunt);
         }},
        // The day's first four goals done to their most (liveness 120, past every box), and the
        // first box the role has not opened.
        {"c2gs_get_liveness_award",
         [](Stage& s) {
             for (const int goal : {1, 2, 3, 4})
                 s.game.DailyGoalDone(goal, 3);
             const std::int32_t taken = DevServer::DailyActivityServer::Instance().Of(s.hero).livenessTaken;
             int box = 1;
             while (box < 3 && (taken & (1 << box)) != 0)
                 ++box;
             return Format("liveness_id: %lld", box);
         }},
        // The day's free daily tasks handed in (the VIP row allows one more, for its gold).
        {"c2gs_buy_daily_task_count",
         [](Stage& s) {
             s.game.DailyTasksDone(kFreeDailyTasks, 0);
             return std::string();
         }},
        // The sample copy a new role enters.
        {"c2gs_pre_enter_copy_map", [](Stage&) { return Format("copy_id: %lld", kFirstCopy); }},
        {"c2gs_onhook_req", [](Stage&) { return Format("onhook_level: %lld", kFirstOnhook); }},
        // The first level's entry of the elite challenge that entering the game completes.
        {"c2gs_elite_task_get_reward", [](Stage&) { return Format("type: 1 task_id: %lld", kEliteEntry); }},
        // The people's boss fallen: its first group's reward earned.
        {"c2gs_award_people_boss",
         [](Stage& s) {
             // The group earned, as the page lists it (a role id met before in this process may
             // have taken the first groups already).
             s.game.Slay(kWorldBoss, 1);
             const auto groups = s.SayFirst<ProtoNetWorkMessage::gs2c_people_boss>(
                 Id(GameCode::cmd_c2gs_people_boss), GameCode::cmd_gs2c_people_boss);
             for (const auto& group : groups ? groups->data() : decltype(groups->data()){})
                 if (group.isgetrewards() == 1)
                     return Format("id: %lld", group.id());
             return std::string("id: 1");
         }},
        // The hunt stage's boss group fallen.
        {"c2gs_hunt_boss_reward",
         [](Stage& s) {
             s.game.Slay(kWorldBoss, 1);
             return std::string();
         }},
        // The tower's first floor passed.
        {"c2gs_tower_get_gift",
         [](Stage& s) {
             PlayCopy(s, kFirstFloorCopy, kFirstFloorBoss);
             return std::string();
         }},
        {"c2gs_refine_copy_award", RefineChapterCleared},
        // The refine copy's first stage fought (again, once its chapter is through) and cleared.
        {"c2gs_refine_copy_mopup",
         [](Stage& s) {
             PlayCopy(s, kRefineCopy, kFirstRefineBoss, kFirstRefineStage);
             return Format("copy_id: %lld", kFirstRefineStage);
         }},
        // One more entry of the sample copy, which VIP 1 may buy.
        {"c2gs_buy_copy_map_cd", [](Stage&) { return Format("copy_id: %lld", kFirstCopy); }},
        // The first personal boss slain in its copy, the role still there.
        {"c2gs_get_single_boss_award",
         [](Stage& s) {
             EnterCopy(s, kPersonalBossCopy);
             s.game.Slay(kPersonalBoss, 1);
             const Copy_infoDef* row = s.realm.mapEntry.copies->GetDataByID(kPersonalBossCopy);
             return row ? Format("type: 2 copy_id: %lld", row->m_mapID) : std::string();
         }},
        // The day's first coin pray, which is free.
        {"c2gs_pray_rewards", [](Stage&) { return std::string("type: 1"); }},
        // The role's guild's exchange equipment raised to its second rebirth level, by its leader.
        {"c2gs_change_exchange_equip_level",
         [](Stage&) { return std::string("set_limit { equip_zhuansheng_lv: 2 }"); }},
        // A gold donation to the role's guild, which shares a red packet with its members.
        {"c2gs_league_get_redpacket",
         [](Stage& s) {
             s.Say(Id(GameCode::cmd_c2gs_devote_league), "type: 3");
             return std::string("count: 1");
         }},
        // The sample's achievement chapter.
        {"c2gs_request_achievement", [](Stage&) { return std::string("id: 1 type: 1"); }},
        // The role on its seventh day, with ingots spent in its week: the rebate is due.
        {"c2gs_continue_cost_reward",
         [](Stage& s) {
             s.game.AgeRole(DevServer::OpenServerActivityServer::kPayDays - 1);
             s.realm.items.Charge(s.hero, ItemStore::kIngots, 100, 0, [](int, const google::protobuf::Message&) {});
             return std::string();
         }},
        // The castle war fought by the role's guild, which has applied, against the castle's
        // holder, which keeps it: the loser's reward.
        {"c2gs_get_shabake_war_award",
         [](Stage& s) {
             s.game.FightCastleWar();
             return std::string("type: 3");
         }},
        // The role's guild, led by it, applies for the next war once the last is fought.
        {"c2gs_apply_newsabac_war", [](Stage&) { return std::string("type: 1"); }},
        // A second role makes a guild, the sweep's joins it at its invitation, and the second calls
        // the guild with a summon arrow where it stands.
        {"c2gs_respond_arrow",
         [](Stage& s) {
             std::int64_t caller = 0;
             ScriptedClient* host = s.other ? s.other("ac1", &caller) : nullptr;
             if (!host)
                 return std::string();
             const std::int64_t league = InvitedToItsGuild(s, *host, "Callers");
             if (league == 0)
                 return std::string();
             s.Say(Id(GameCode::cmd_c2gs_op_league_invite), Format("type: 1 league_id: %lld", league));
             // The test hooks act on the latest role: the caller's.
             s.game.Give(kArrow, 1);
             for (const auto& [cell, item] : s.realm.items.Of(caller).bag)
                 if (item.item_id() == kArrow) {
                     ProtoNetWorkMessage::c2gs_use_item use;
                     use.set_index(cell);
                     use.set_item_data_id(kArrow);
                     host->Send(GameCode::cmd_c2gs_use_item, use);
                     host->Send(GameCode::cmd_c2gs_heart_beat, ProtoNetWorkMessage::c2gs_heart_beat());
                     host->Take(Id(GameCode::cmd_gs2c_servertime), 2000);
                     break;
                 }
             s.Say(Id(GameCode::cmd_c2gs_heart_beat));
             return Format("player_id: %lld", caller);
         }},
        // Out of the guild the summon arrow's caller made, to found its own.
        {"c2gs_create_league",
         [](Stage& s) {
             s.Say(Id(GameCode::cmd_c2gs_op_role_league), Format("type: 3 role_id: %lld", s.hero));
             return std::string();
         }},
        // A monster beside the role slain by its skill: what it drops lies at the role's feet.
        {"c2gs_pick_up_item",
         [](Stage& s) {
             s.Home();
             const auto skills = s.First<ProtoNetWorkMessage::gs2c_open_skill>(
                 s.Ask(GameCode::cmd_c2gs_open_skill, ProtoNetWorkMessage::c2gs_open_skill()),
                 GameCode::cmd_gs2c_open_skill);
             const DevServer::MapInfo* map = s.realm.data.Map(s.realm.data.DefaultMap());
             if (!skills || skills->skill_info().empty() || !map)
                 return std::string();
             s.game.HoldMonsters(true);
             const std::int64_t target =
                 s.game.SpawnMonster(kFirstHuntMonster, map->born.x, map->born.z, map->id);
             // A blow of each skill, then again once their cooldown is over, until it falls.
             for (int round = 0; round < 3; ++round) {
                 if (round > 0)
                     std::this_thread::sleep_for(std::chrono::milliseconds(1050));
                 for (const auto& skill : skills->skill_info()) {
                     const std::string cast =
                         Format("skill_id: %lld targetid: %lld", skill.skill_id(), target);
                     if (const auto drop = s.First<ProtoNetWorkMessage::gs2c_look_info_item>(
                             s.Say(Id(GameCode::cmd_c2gs_use_skill), cast),
                             GameCode::cmd_gs2c_look_info_item))
                         return Format("item_id: %lld", drop->id());
                 }
             }
             return std::string();
         }},
        // Beside the sample world's mine (a new role is born too far from it).
        {"c2gs_pre_mine",
         [](Stage& s) {
             for (const auto& [id, map] : s.realm.data.maps())
                 for (const DevServer::NpcSpot& npc : map.npcs)
                     if (s.realm.data.IsMine(npc.npcId)) {
                         s.game.Teleport(0, npc.at.x + 1, npc.at.z);
                         return Format("npc_id: %lld", npc.npcId);
                     }
             return std::string();
         }},
        // A round started at a mine of the sample world, its time waited out.
        {"c2gs_mine",
         [](Stage& s) {
             for (const auto& [id, map] : s.realm.data.maps())
                 for (const DevServer::NpcSpot& npc : map.npcs)
                     if (s.realm.data.IsMine(npc.npcId)) {
                         const std::string mine = Format("npc_id: %lld", npc.npcId);
                         // Beside it: a mine is dug where it stands.
                         s.game.Teleport(0, npc.at.x + 1, npc.at.z);
                         s.Say(Id(GameCode::cmd_c2gs_pre_mine), mine);
                         s.game.MineRoundWaited();
                         return mine;
                     }
             return std::string();
         }},
        // Another guild of the list, slowed on the server boss by the role's guild.
        {"c2gs_server_boss_slow",
         [](Stage& s) {
             const auto list = s.SayFirst<ProtoNetWorkMessage::gs2c_get_league_list>(
                 Id(GameCode::cmd_c2gs_get_league_list), GameCode::cmd_gs2c_get_league_list, "page: 1");
             const auto info = s.SayFirst<ProtoNetWorkMessage::gs2c_get_league_info>(
                 Id(GameCode::cmd_c2gs_get_league_info), GameCode::cmd_gs2c_get_league_info);
             const std::int64_t own = info ? info->league().league_id() : 0;
             for (const auto& league : list ? list->league_list() : decltype(list->league_list()){})
                 if (league.id() != own)
                     return Format("league_id: %lld", league.id());
             return std::string();
         }},
        // The first magic boss beaten in its copy, the copy left.
        {"c2gs_magic_reward",
         [](Stage& s) {
             s.Say(Id(GameCode::cmd_c2gs_pre_enter_copy_map),
                   Format("copy_id: %lld enter_type: 26 boss_data_id: %lld", kMagicBossCopy, kMagicBoss));
             s.Say(Id(GameCode::cmd_c2gs_enter_copy_map), Format("copy_id: %lld", kMagicBossCopy));
             s.Say(Id(GameCode::cmd_c2gs_enter_map));
             s.game.Slay(kMagicBoss, 1);
             s.Say(Id(GameCode::cmd_c2gs_pre_leave_copy_map));
             s.Say(Id(GameCode::cmd_c2gs_leave_copy_map));
             s.Say(Id(GameCode::cmd_c2gs_enter_map));
             return Format("boss_data_id: %lld", kMagicBoss);
         }},
        // An hour on hook.
        {"c2gs_get_onhook_exp",
         [](Stage& s) {
             s.game.OnhookAway(kFirstOnhook, 3600);
             return std::string();
         }},
        {"c2gs_use_skill",
         [](Stage& s) {
             // A learned skill on a monster put where the role stands.
             s.Home();
             const auto skills = s.First<ProtoNetWorkMessage::gs2c_open_skill>(
                 s.Ask(GameCode::cmd_c2gs_open_skill, ProtoNetWorkMessage::c2gs_open_skill()),
                 GameCode::cmd_gs2c_open_skill);
             const DevServer::MapInfo* map = s.realm.data.Map(s.realm.data.DefaultMap());
             if (!skills || skills->skill_info().empty() || !map || map->spawns.empty())
                 return std::string();
             s.game.HoldMonsters(true);
             const std::int64_t target =
                 s.game.SpawnMonster(map->spawns.front().monsterId, map->born.x, map->born.z, map->id);
             return Format("skill_id: %lld targetid: %lld", skills->skill_info(0).skill_id(), target);
         }},
        {"c2gs_transfer_shoes",
         [](Stage& s) {
             ProtoNetWorkMessage::c2gs_pre_transfer_shoes shoes;
             shoes.set_map_data_id(s.realm.data.DefaultMap());
             s.Ask(GameCode::cmd_c2gs_pre_transfer_shoes, shoes);
             return Format("map_data_id: %lld", s.realm.data.DefaultMap());
         }},
        {"c2gs_changemap_at_transport",
         [](Stage& s) {
             // On a portal of the first map that leads somewhere.
             s.Home();
             const DevServer::MapInfo* map = s.realm.data.Map(s.realm.data.DefaultMap());
             for (const DevServer::PortalSpot& portal :
                  map ? map->portals : std::vector<DevServer::PortalSpot>{})
                 if (s.realm.data.Through(portal)) {
                     s.game.Teleport(s.hero, portal.at.x, portal.at.z);
                     ProtoNetWorkMessage::c2gs_pre_changemap_at_transport ask;
                     ask.set_map_data_id(map->id);
                     const auto reply = s.First<ProtoNetWorkMessage::gs2c_pre_changemap_at_transport>(
                         s.Ask(GameCode::cmd_c2gs_pre_changemap_at_transport, ask),
                         GameCode::cmd_gs2c_pre_changemap_at_transport);
                     if (reply)
                         return Format("map_data_id: %lld", reply->map_data_id());
                 }
             return std::string();
         }},
        {"c2gs_enter_copy_map",
         [](Stage& s) {
             ProtoNetWorkMessage::c2gs_pre_enter_copy_map ask;
             ask.set_copy_id(kFirstCopy);
             s.Ask(GameCode::cmd_c2gs_pre_enter_copy_map, ask);
             return Format("copy_id: %lld", kFirstCopy);
         }},
        {"c2gs_leave_copy_map",
         [](Stage& s) {
             s.Ask(GameCode::cmd_c2gs_pre_leave_copy_map, ProtoNetWorkMessage::c2gs_pre_leave_copy_map());
             return std::string();
         }},
        {"c2gs_transport_by_npc",
         [](Stage& s) {
             // Beside an NPC of the first map.
             const DevServer::MapInfo* map = s.realm.data.Map(s.realm.data.DefaultMap());
             if (!map || map->npcs.empty())
                 return std::string();
             ProtoNetWorkMessage::c2gs_pre_transport_by_npc ask;
             ask.set_to_npc_data_id(map->npcs.front().npcId);
             s.Ask(GameCode::cmd_c2gs_pre_transport_by_npc, ask);
             return Format("to_npc_data_id: %lld", map->npcs.front().npcId);
         }},
        {"c2gs_mine_into_bag",
         [](Stage& s) {
             const auto ore = s.Gain(DevServer::MineRounds::kOreItemId);
             return ore ? Format("item_id: %lld", ore->id()) : std::string();
         }},
        {"c2gs_onekey_equip_to_warehouse",
         [](Stage& s) {
             s.Gain(kSword);
             return std::string();
         }},
        {"c2gs_equip_item",
         [](Stage& s) {
             // The weapon's part.
             const auto sword = s.Gain(kSword);
             return sword ? Format("index: %lld part: 5", sword->index()) : std::string();
         }},
        {"c2gs_onekey_finish_single_copy",
         [](Stage& s) {
             // The material copy's double finish, its token in the bag.
             const Copy_infoDef* copy = s.realm.mapEntry.copies->GetDataByID(kMaterialCopy);
             return copy && s.GainAll(copy->m_fuzi.view()) ? Format("type: 2 copy_id: %lld", kMaterialCopy)
                                                           : std::string();
         }},
        {"c2gs_equip_xilian",
         [](Stage& s) {
             // Paid in coins, from the bag.
             const auto piece = s.Gain(kBaptized);
             return piece ? Format("index: 1 equip_id: %lld type: 1", piece->id()) : std::string();
         }},
        {"c2gs_equip_replace_prop",
         [](Stage& s) {
             // The piece just baptized.
             for (const auto& [cell, item] : s.realm.items.Of(s.hero).bag)
                 if (item.show_rand_size() != 0)
                     return Format("index: 1 equip_id: %lld", item.id());
             return std::string();
         }},
        {"c2gs_equip_recast",
         [](Stage& s) {
             // A hole punched first (the material serves as the punch), no lock.
             const auto piece = s.Gain(kHoled);
             s.Gain(kRecastMaterial, 2);
             if (!piece)
                 return std::string();
             ProtoNetWorkMessage::c2gs_stone_hole punch;
             punch.set_pos(1);
             punch.set_equip_id(piece->id());
             punch.set_hole_id(1);
             punch.set_item_data_id(kRecastMaterial);
             s.Ask(GameCode::cmd_c2gs_stone_hole, punch);
             return Format("equip_id: %lld cost_type: 4 pos: 1", piece->id());
         }},
        {"c2gs_do_gather_task",
         [](Stage& s) {
             // The sample guild's gathering task, taken.
             ProtoNetWorkMessage::c2gs_accept_task take;
             take.set_task_data_id(kGatherTask);
             s.Ask(GameCode::cmd_c2gs_accept_task, take);
             return Format("task_data_id: %lld", kGatherTask);
         }},
        {"c2gs_pay_buy",
         [](Stage& s) {
             // Without a payment channel, the order is credited at once.
             s.game.SetPayDirectBuy(true);
             return std::string("id: 7");
         }},
        {"c2gs_get_first_pay_award",
         [](Stage& s) {
             // The first recharge, then its award.
             s.game.SetPayDirectBuy(true);
             ProtoNetWorkMessage::c2gs_pay_buy pay;
             pay.set_id(7);
             s.Ask(GameCode::cmd_c2gs_pay_buy, pay);
             s.game.SetPayDirectBuy(false);
             return Format("id: %lld", DevServer::RechargeAwardServer::kFirstPayTier);
         }},
        {"c2gs_auction_down",
         [](Stage& s) {
             // The role's own listing.
             const auto potion = s.Gain(kPotion);
             if (!potion)
                 return std::string();
             ProtoNetWorkMessage::c2gs_auction_up up;
             up.set_item_id(potion->id());
             up.set_num(1);
             up.set_price(10);
             up.set_time_type(1);
             up.set_cost_type(2);
             s.Ask(GameCode::cmd_c2gs_auction_up, up);
             const auto open = s.First<ProtoNetWorkMessage::gs2c_auction_open>(
                 s.Ask(GameCode::cmd_c2gs_auction_open, ProtoNetWorkMessage::c2gs_auction_open()),
                 GameCode::cmd_gs2c_auction_open);
             return open && !open->role_auctions().empty() ? Format("id: %lld", open->role_auctions(0).id())
                                                           : std::string();
         }},
        {"c2gs_auction_buy",
         [](Stage& s) {
             // The cheapest of the market's listings, one piece.
             const auto open = s.First<ProtoNetWorkMessage::gs2c_auction_open>(
                 s.Ask(GameCode::cmd_c2gs_auction_open, ProtoNetWorkMessage::c2gs_auction_open()),
                 GameCode::cmd_gs2c_auction_open);
             const ProtoNetWorkMessage::auction_info* cheapest = nullptr;
             if (open)
                 for (const auto& listing : open->auctions())
                     if (!cheapest || listing.price() < cheapest->price())
                         cheapest = &listing;
             return cheapest ? Format("id: %lld price: %lld num: 1", cheapest->id(), cheapest->price())
                             : std::string();
         }},
        {"c2gs_req_yabiao_prize",
         [](Stage& s) {
             // An escort of the first kind, arrived.
             ProtoNetWorkMessage::c2gs_req_yabiao start;
             start.set_type(1);
             s.Ask(GameCode::cmd_c2gs_req_yabiao, start);
             s.game.EscortArrive(s.hero);
             return std::string();
         }},
        {"c2gs_score_shop_buy",
         [](Stage& s) {
             // Two free turns of the wheel: the score of the first good.
             ProtoNetWorkMessage::c2gs_score_rotate turn;
             turn.set_type(1);
             s.Ask(GameCode::cmd_c2gs_score_rotate, turn);
             s.Ask(GameCode::cmd_c2gs_score_rotate, turn);
             return std::string("index: 1 times: 1");
         }},
        {"c2gs_exit_team",
         [](Stage& s) {
             s.Ask(GameCode::cmd_c2gs_team_create, ProtoNetWorkMessage::c2gs_team_create());
             return std::string();
         }},
        {"c2gs_team_apply",
         [](Stage& s) {
             // Out of the team the role made, to join the scripted one nearby.
             s.Ask(GameCode::cmd_c2gs_exit_team, ProtoNetWorkMessage::c2gs_exit_team());
             return std::string();
         }},
        {"c2gs_team_target_id_change",
         [](Stage& s) {
             // The lead of a team of the role's own.
             s.Ask(GameCode::cmd_c2gs_exit_team, ProtoNetWorkMessage::c2gs_exit_team());
             s.Ask(GameCode::cmd_c2gs_team_create, ProtoNetWorkMessage::c2gs_team_create());
             return std::string();
         }},
        {"c2gs_wing_equip_on",
         [](Stage& s) {
             const auto piece = s.Gain(kWingPiece);
             return piece ? Format("index: %lld", piece->index()) : std::string();
         }},
        {"c2gs_bag_to_warehouse",
         [](Stage& s) {
             // A piece in the bag (the sample names an empty cell, which is refused).
             const auto potion = s.Gain(kPotion);
             return potion ? Format("index: %lld", potion->index()) : std::string();
         }},
        {"c2gs_wing_equip_down", [](Stage&) { return Format("part: %lld", kWingPiecePlace); }},
        {"c2gs_wing_equip_decompose",
         [](Stage& s) {
             const auto piece = s.Gain(kWingPiece);
             return piece ? Format("indexes: %lld", piece->index()) : std::string();
         }},
        {"c2gs_give_up_task",
         [](Stage& s) {
             ProtoNetWorkMessage::c2gs_accept_task take;
             take.set_task_data_id(kGatherTask);
             s.Ask(GameCode::cmd_c2gs_accept_task, take);
             return std::string();
         }},
        {"c2gs_get_item_info",
         [](Stage& s) {
             // A piece of the role's own bag, by its instance id.
             const auto& bag = s.realm.items.Of(s.hero).bag;
             return bag.empty() ? std::string() : Format("item_id: %lld", bag.begin()->second.id());
         }},
        {"c2gs_store_league_item",
         [](Stage& s) {
             const auto potion = s.Gain(kPotion);
             return potion ? Format("index: %lld", potion->index()) : std::string();
         }},
        // The samsara pieces: one the role's step allows, worn at its place.
        {"c2gs_samsara_equip_on", [](Stage& s) { return WearSamsara(s, false); }},
        {"c2gs_samsara_equip_down", [](Stage& s) { return WearSamsara(s, true); }},
        {"c2gs_samsara_equip_decompose",
         [](Stage& s) {
             for (const auto& [id, row] : s.realm.samsara.pieces->data())
                 if (!row.m_recover.view().empty())
                     if (const auto piece = s.Gain(id))
                         return Format("indexes: %lld", piece->index());
             return std::string();
         }},
        {"c2gs_samsara_equip_compose",
         [](Stage& s) {
             for (const auto& [id, row] : s.realm.samsara.pieces->data())
                 if (!TableHelper::GetListIntArray(row.m_compose.view()).empty() &&
                     s.GainAll(row.m_compose.view()))
                     return Format("samsara_id: %lld", id);
             return std::string();
         }},
        {"c2gs_samsara_equip_level_up",
         [](Stage& s) {
             // An advance that cannot fail its roll.
             for (const auto& [id, row] : s.realm.samsara.pieces->data())
                 if (row.m_advancedRate >= 100 && s.realm.samsara.pieces->GetDataByID(row.m_nextId) &&
                     s.GainAll(row.m_advancedConsume.view()))
                     if (const auto piece = s.Gain(id))
                         return Format("index: %lld", piece->index());
             return std::string();
         }},
        {"c2gs_samsara_level_up",
         [](Stage& s) {
             // The day's converts, which the step's price needs.
             for (int i = 0; i < 20; ++i)
                 s.Say(Id(GameCode::cmd_c2gs_samsara_convert));
             return std::string();
         }},
        // The ghost pieces: a new role holds the first rows'.
        {"c2gs_ghost_on", [](Stage& s) { return Format("ghost_id: %lld", WearGhost(s, false)); }},
        {"c2gs_ghost_down",
         [](Stage& s) {
             const GhostEquipmentDef* row = s.realm.ghosts.ghosts->GetDataByID(WearGhost(s, true));
             return row ? Format("part: %lld", row->m_place) : std::string();
         }},
        {"c2gs_ghost_level_up",
         [](Stage& s) {
             // A ghost worn at the part, and the material of its next level.
             const GhostEquipmentDef* row = s.realm.ghosts.ghosts->GetDataByID(WearGhost(s, true));
             const GhostStrengthenDef* next =
                 row ? s.realm.ghosts.strengths->GetDataByID(row->m_place * 1000 + 1) : nullptr;
             return next && s.GainAll(next->m_advancedConsume.view()) ? Format("part: %lld", row->m_place)
                                                                      : std::string();
         }},
        {"c2gs_ghost_shop",
         [](Stage& s) {
             // The cheapest ghost the copy's points buy.
             const auto copy = s.SayFirst<ProtoNetWorkMessage::gs2c_ghost_copy_info>(
                 Id(GameCode::cmd_c2gs_ghost_copy_info), GameCode::cmd_gs2c_ghost_copy_info);
             for (const auto& [id, row] : s.realm.ghosts.ghosts->data())
                 if (copy && row.m_exchangePoints > 0 && row.m_exchangePoints <= copy->score())
                     return Format("ghost_id: %lld", id);
             return std::string();
         }},
        // The war souls: hunted with the hunt items a new role is given.
        {"c2gs_war_soul_level", [](Stage& s) { return Format("ids: %lld", HuntSoul(s)); }},
        {"c2gs_war_soul_equip", [](Stage& s) { return Format("war_soul_data_id: %lld", HuntSoul(s)); }},
        {"c2gs_war_soul_unequip",
         [](Stage& s) {
             const std::string soul = Format("war_soul_data_id: %lld", HuntSoul(s));
             s.Say(Id(GameCode::cmd_c2gs_war_soul_equip), soul);
             return soul;
         }},
        {"c2gs_war_soul_compose",
         [](Stage& s) {
             // A soul made of fed ones: ten hunted, and the recipe's count fed up to its need.
             s.Say(Id(GameCode::cmd_c2gs_war_soul_info));
             const ConstDefineDef* item =
                 s.realm.souls.consts->GetDataByID(DevServer::SoulServer::kHuntItemRow);
             if (!item || !s.Gain(item->m_value_int, 10))
                 return std::string();
             s.Say(Id(GameCode::cmd_c2gs_war_soul_find), "type: 2");
             for (const auto& [id, row] : s.realm.souls.souls->data()) {
                 const auto need = TableHelper::GetListIntArray(row.m_compose.view());
                 if (need.empty() || need[0].size() < 2)
                     continue;
                 for (const auto& [fed, below] : s.realm.souls.souls->data())
                     if (below.m_next_id == need[0][0] && below.m_renascence == 1) {
                         std::string ids;
                         for (int n = 0; n < need[0][1]; ++n)
                             ids += Format("ids: %lld ", fed);
                         s.Say(Id(GameCode::cmd_c2gs_war_soul_level), ids);
                         return Format("war_soul_data_id: %lld", id);
                     }
             }
             return std::string();
         }},
        // The artifacts: pieces smelted from equipment, refined into artifacts.
        {"c2gs_artifact_smelt",
         [](Stage& s) {
             const auto piece = GainSmeltable(s);
             return piece ? Format("indexs: %lld", piece->index()) : std::string();
         }},
        {"c2gs_artifact_mixdevice",
         [](Stage& s) {
             SmeltForRefines(s, 1);
             return std::string("times: 1");
         }},
        {"c2gs_artifact_equip", [](Stage& s) { return Format("artifact_data_id: %lld", RefineArtifact(s)); }},
        {"c2gs_artifact_unequip",
         [](Stage& s) {
             const std::string artifact = Format("artifact_data_id: %lld", RefineArtifact(s));
             s.Say(Id(GameCode::cmd_c2gs_artifact_equip), artifact);
             return artifact;
         }},
        {"c2gs_artifact_compose",
         [](Stage& s) {
             // Twenty refines at once, until the recipe's count of one artifact is held.
             for (int round = 0; round < 3; ++round) {
                 SmeltForRefines(s, 20);
                 s.Say(Id(GameCode::cmd_c2gs_artifact_mixdevice), "times: 20");
                 const auto info = s.SayFirst<ProtoNetWorkMessage::gs2c_artifact_info>(
                     Id(GameCode::cmd_c2gs_artifact_info), GameCode::cmd_gs2c_artifact_info);
                 std::map<int, int> held;
                 for (const auto& bagged : info ? info->bag_artifacts() : decltype(info->bag_artifacts()){})
                     held[bagged.artifact_data_id()] = bagged.num();
                 for (const auto& [id, row] : s.realm.souls.artifacts->data()) {
                     const auto need = TableHelper::GetListIntArray(row.m_compose.view());
                     if (!need.empty() && need[0].size() >= 2 && held[need[0][0]] >= need[0][1])
                         return Format("artifact_data_id: %lld", id);
                 }
             }
             return std::string();
         }},
        // The castle-suit pieces: a new role is given some.
        {"c2gs_ba_equip_on",
         [](Stage& s) {
             const auto piece = BaPiece(s);
             return piece ? Format("index: %lld part: %lld", piece->first.index(), piece->second->m_place)
                          : std::string();
         }},
        {"c2gs_ba_equip_down",
         [](Stage& s) {
             const auto piece = BaPiece(s);
             if (!piece)
                 return std::string();
             s.Say(Id(GameCode::cmd_c2gs_ba_equip_on),
                   Format("index: %lld part: %lld", piece->first.index(), piece->second->m_place));
             return Format("type: %lld part: %lld", piece->second->m_type, piece->second->m_place);
         }},
        {"c2gs_ba_equip_decompose",
         [](Stage& s) {
             const auto piece = BaPiece(s);
             return piece ? Format("indexes: %lld", piece->first.index()) : std::string();
         }},
        {"c2gs_ba_equip_compose",
         [](Stage& s) {
             for (const auto& [id, row] : s.realm.baSuit.recipes->data())
                 if (!TableHelper::GetListIntArray(row.m_consume.view()).empty() &&
                     s.GainAll(row.m_consume.view()))
                     return Format("id: %lld", id);
             return std::string();
         }},
        // The castle pieces: the weapon's first step, made of its material.
        {"c2gs_sbk_equip_level", [](Stage& s) { return CastleMaterial(s) ? "part: 1" : std::string(); }},
        {"c2gs_sbk_equip_on",
         [](Stage& s) {
             if (!CastleMaterial(s))
                 return std::string();
             s.Say(Id(GameCode::cmd_c2gs_sbk_equip_level), "part: 1");
             return std::string("part: 1");
         }},
        {"c2gs_sbk_equip_down",
         [](Stage& s) {
             if (!CastleMaterial(s))
                 return std::string();
             s.Say(Id(GameCode::cmd_c2gs_sbk_equip_level), "part: 1");
             s.Say(Id(GameCode::cmd_c2gs_sbk_equip_on), "part: 1");
             return std::string("part: 1");
         }},
        // The forge: the sample sword, and a god-cast piece with its material.
        {"c2gs_equip_intensify",
         [](Stage& s) {
             const auto piece = ForgePiece(s);
             return piece ? SureStrengthening(s, *piece) : std::string();
         }},
        {"c2gs_equip_revert",
         [](Stage& s) {
             const auto piece = Strengthened(s);
             return piece ? Format("index: %lld equip_id: %lld", piece->index(), piece->id()) : std::string();
         }},
        {"c2gs_equip_stars_up",
         [](Stage& s) {
             const auto sword = s.Gain(StarredPiece(s));
             return sword ? Format("index: %lld equip_id: %lld", sword->index(), sword->id()) : std::string();
         }},
        {"c2gs_equip_smriti",
         [](Stage& s) {
             // A strengthened piece's strength moved onto a bare one of its kind.
             const auto src = Strengthened(s);
             const auto dest = s.Gain(StarredPiece(s));
             return src && dest ? Format("src_index: %lld src_equip_id: %lld dest_index: %lld", src->index(),
                                         src->id(), dest->index()) +
                                      Format(" dest_equip_id: %lld", dest->id())
                                : std::string();
         }},
        {"c2gs_equip_godcast", [](Stage& s) { return Format("equip_id: %lld", GodCastPiece(s)); }},
        {"c2gs_equip_godcast_revert",
         [](Stage& s) {
             const std::string piece = Format("equip_id: %lld", GodCastPiece(s));
             s.Say(Id(GameCode::cmd_c2gs_equip_godcast), piece);
             return piece;
         }},
        {"c2gs_turn_into_gold",
         [](Stage& s) {
             // A part's first level, its material given and the attempts before the sure one made.
             for (const auto& [part, row] : s.realm.forge.gilding->data()) {
                 const auto cost = TableHelper::NormalDecodeToInt(
                     TableHelper::NormalDecode(std::string(row.m_cost.view())).front(), ',');
                 const auto turns = TableHelper::NormalDecode(std::string(row.m_turnTimes.view()));
                 const auto first =
                     turns.empty() ? std::vector<int>{} : TableHelper::NormalDecodeToInt(turns[0], ',');
                 const int must = std::max(1, first.empty() ? 1 : first.back());
                 if (cost.size() >= 2 && cost[1] > 0)
                     s.Gain(cost[0], cost[1] * must);
                 for (int i = 1; i < must; ++i)
                     s.Say(Id(GameCode::cmd_c2gs_turn_into_gold), Format("part: %lld", part));
                 return Format("part: %lld", part);
             }
             return std::string();
         }},
        // The four images: a piece of the table given, with what its change needs.
        {"c2gs_four_power_equip",
         [](Stage& s) { return Format("part: 1 position: 1 four_power_id: %lld", GainFourImage(s, false)); }},
        {"c2gs_four_power_unequip",
         [](Stage& s) {
             s.Say(Id(GameCode::cmd_c2gs_four_power_equip),
                   Format("part: 2 position: 1 four_power_id: %lld", GainFourImage(s, false)));
             return std::string("part: 2 position: 1");
         }},
        {"c2gs_four_power_level",
         [](Stage& s) { return Format("four_power_id: %lld", GainFourImage(s, true)); }},
        {"c2gs_four_power_decompose",
         [](Stage& s) {
             return Format("decomposes { four_power_id: %lld num: 1 }", GainFourImage(s, true));
         }},
        {"c2gs_talent_level_up",
         [](Stage& s) {
             // The first talent of the first group, with its price.
             for (const auto& [id, row] : s.realm.wings.talents->data())
                 if (s.GainAll(row.m_consume.view()))
                     return Format("talent_id: %lld", id);
             return std::string();
         }},
        {"c2gs_add_wing_view", [](Stage&) { return std::string("wing_view_id: 1"); }},
        {"c2gs_remove_wing_view",
         [](Stage& s) {
             s.Say(Id(GameCode::cmd_c2gs_add_wing_view), "wing_view_id: 2");
             return std::string();
         }},
        // The treasures, rings, fashions, magic weapon and runes a role holds from its start.
        {"c2gs_equip_fashion",
         [](Stage& s) {
             const auto list = s.SayFirst<ProtoNetWorkMessage::gs2c_fashion_list>(
                 Id(GameCode::cmd_c2gs_fashion_list), GameCode::cmd_gs2c_fashion_list);
             return list && !list->fashion_lists().empty()
                        ? Format("type: 1 fashion_id: %lld show_type: %lld",
                                 list->fashion_lists(0).fashion_id(), list->fashion_lists(0).show_type())
                        : std::string();
         }},
        {"c2gs_cimelia_level_up",
         [](Stage& s) {
             const auto held = s.SayFirst<ProtoNetWorkMessage::gs2c_cimelia_cur_status>(
                 Id(GameCode::cmd_c2gs_cimelia_cur_status), GameCode::cmd_gs2c_cimelia_cur_status);
             return held && !held->cimelia_infos().empty() ? Format("id: %lld", held->cimelia_infos(0).id())
                                                           : std::string();
         }},
        {"c2gs_special_ring_activate", [](Stage& s) { return Format("id: %lld", FirstRing(s, false)); }},
        {"c2gs_special_ring_level_up",
         [](Stage& s) {
             const std::string ring = Format("id: %lld", FirstRing(s, true));
             s.Say(Id(GameCode::cmd_c2gs_special_ring_activate), ring);
             return ring;
         }},
        {"c2gs_magic_level",
         [](Stage& s) {
             // The weapon's first level, with its material.
             const MagicalWeaponDef* row = s.realm.magicRefine.levels->GetDataByID(1001);
             return row && s.GainAll(row->m_consume.view()) ? std::string("type: 1 level_type: 1")
                                                            : std::string();
         }},
        {"c2gs_upgrade_rune",
         [](Stage& s) {
             s.Say(Id(GameCode::cmd_c2gs_get_all_runes));
             return std::string("slot: 1 type: 1");
         }},
        {"c2gs_hero_action",
         [](Stage& s) {
             // The first hero with a price, bought.
             s.Say(Id(GameCode::cmd_c2gs_hero_info));
             for (const auto& [id, row] : s.realm.heroDragon.heroes->data())
                 if (row.m_cost > 0)
                     return Format("hero_data_id: %lld code: 1", id);
             return std::string();
         }},
        {"c2gs_dragon_ball_wish",
         [](Stage& s) {
             // The seven balls lit and the dragon summoned.
             for (int ball = 0; ball < 7; ++ball)
                 s.Say(Id(GameCode::cmd_c2gs_dragon_ball_activate), Format("index: %lld", ball));
             s.Say(Id(GameCode::cmd_c2gs_dragon_ball_activate), "index: 0");
             return std::string();
         }},
        // The requests of two roles: the second one enters for the request and leaves after it.
        {"c2gs_chat_private_by_name",
         [](Stage& s) {
             std::int64_t id = 0;
             return s.other && s.other("pm1", &id) ? std::string("recver_name: \"pm1\" msg: \"hi\"")
                                                   : std::string();
         }},
        {"c2gs_league_invite",
         [](Stage& s) {
             // The sweep's role leads the guild it created; the second role has none.
             std::int64_t id = 0;
             return s.other && s.other("gi1", &id) ? Format("player_id: %lld", id) : std::string();
         }},
        {"c2gs_op_league_invite",
         [](Stage& s) {
             // The second role's own guild invites the sweep's.
             std::int64_t id = 0;
             ScriptedClient* host = s.other ? s.other("gh1", &id) : nullptr;
             if (!host)
                 return std::string();
             const std::int64_t league = InvitedToItsGuild(s, *host, "Hosts");
             if (league == 0)
                 return std::string();
             s.Say(Id(GameCode::cmd_c2gs_heart_beat));
             return Format("type: 1 league_id: %lld", league);
         }},
        {"c2gs_team_invite_agree",
         [](Stage& s) {
             // The second role invites the sweep's into a team.
             std::int64_t id = 0;
             ScriptedClient* host = s.other ? s.other("ti1", &id) : nullptr;
             if (!host)
                 return std::string();
             ProtoNetWorkMessage::c2gs_invite_team invite;
             invite.set_invitee_id(s.hero);
             host->Send(GameCode::cmd_c2gs_invite_team, invite);
             ProtoNetWorkMessage::gs2c_invite_team sent;
             host->Receive(GameCode::cmd_gs2c_invite_team, sent);
             s.Say(Id(GameCode::cmd_c2gs_heart_beat));
             return Format("team_leader_id: %lld", id);
         }},
        {"c2gs_team_apply_agree",
         [](Stage& s) {
             // The second role applies to the team the sweep's role leads (out of the one it joined).
             s.Say(Id(GameCode::cmd_c2gs_exit_team));
             s.Say(Id(GameCode::cmd_c2gs_team_create));
             std::int64_t id = 0;
             ScriptedClient* applicant = s.other ? s.other("ta1", &id) : nullptr;
             if (!applicant)
                 return std::string();
             ProtoNetWorkMessage::c2gs_team_apply apply;
             apply.set_team_leader_id(s.hero);
             applicant->Send(GameCode::cmd_c2gs_team_apply, apply);
             ProtoNetWorkMessage::gs2c_team_apply sent;
             applicant->Receive(GameCode::cmd_gs2c_team_apply, sent);
             s.Say(Id(GameCode::cmd_c2gs_heart_beat));
             return Format("player_id: %lld", id);
         }},
        // The role's own: a learned skill's book, a map to fly to, a new name, a death.
        {"c2gs_add_skill_proficiency",
         [](Stage& s) {
             const auto skills = s.SayFirst<ProtoNetWorkMessage::gs2c_open_skill>(
                 Id(GameCode::cmd_c2gs_open_skill), GameCode::cmd_gs2c_open_skill);
             for (const auto& skill : skills ? skills->skill_info() : decltype(skills->skill_info()){}) {
                 const SkillDef* row = s.realm.combat.skills->GetDataByID(skill.skill_id());
                 const auto books =
                     row ? TableHelper::NormalDecodeToInt(std::string_view(row->m_skillBook), ';')
                         : std::vector<int>{};
                 if (!books.empty() && s.Gain(books.front()))
                     return Format("skill_id: %lld num: 1", skill.skill_id());
             }
             return std::string();
         }},
        {"c2gs_pre_transfer_shoes",
         [](Stage& s) { return Format("map_data_id: %lld", s.realm.data.DefaultMap()); }},
        // A rename takes one rename card.
        {"c2gs_rename",
         [](Stage& s) {
             s.Gain(kRenameCard);
             return std::string("new_name: \"新名者\"");
         }},
        {"c2gs_recover_life",
         [](Stage& s) {
             // Fallen, and raised where it fell for gold.
             s.game.Hurt(1'000'000);
             s.Say(Id(GameCode::cmd_c2gs_heart_beat));
             return std::string("recover_type: 3");
         }},
        // The VIP gifts of the role that recharged, and a privilege card bought.
        {"c2gs_get_vip_award", [](Stage&) { return std::string("type: 1 vip_level: 1"); }},
        {"c2gs_card_reward",
         [](Stage& s) {
             s.Say(Id(GameCode::cmd_c2gs_buy_card), "card_id: 1");
             return std::string("card_id: 1");
         }},
        // The login awards: the first sign-in day, and the login gift's first day.
        {"c2gs_get_sign_in_award", [](Stage&) { return std::string("order: 1"); }},
        {"c2gs_get_active_award",
         [](Stage& s) {
             for (const auto& [id, row] : s.realm.activities.activities->data())
                 if (row.m_detailType == 11)
                     return Format("id: %lld order: 1", id);
             return std::string();
         }},
        // The day's recharge tier, and a feast multiplier bought with gold.
        {"c2gs_daily_recharge_reward", [](Stage&) { return std::string("daily_reward_id: 1"); }},
        {"c2gs_buy_map_exp",
         [](Stage& s) {
             const GlobalVariableDef* row = s.realm.vip.globals->GetDataByID(1);
             const auto entries = row ? TableHelper::GetListIntArray(row->m_map_exp_gold.view())
                                      : std::vector<std::vector<std::int32_t>>{};
             return !entries.empty() && !entries[0].empty() ? Format("times: %lld", entries[0][0])
                                                            : std::string();
         }},
        // A special dragon draw of the first kind from the first library.
        {"c2gs_special_dragon", [](Stage&) { return std::string("library_id: 1 type: 1"); }},
        // The card draw's first card turned, paid in gold.
        {"c2gs_draw_card_award", [](Stage&) { return std::string("type: 1 index: 1"); }},
        // Eggs paid in gold, and their prize taken out.
        {"c2gs_egg", [](Stage&) { return std::string("type: 1"); }},
        {"c2gs_egg_out",
         [](Stage& s) {
             s.Say(Id(GameCode::cmd_c2gs_egg), "type: 1");
             return std::string("indexes: 0");
         }},
        // The rows of a world that plays them: a potion listed, a compose's gems, a day's
        // cultivation exchanged.
        {"c2gs_auction_up",
         [](Stage& s) {
             const auto potion = s.Gain(kPotion);
             return potion ? Format("item_id: %lld num: 1 price: 10 time_type: 1 cost_type: 2", potion->id())
                           : std::string();
         }},
        {"c2gs_get_compose_item",
         [](Stage& s) {
             s.Gain(kComposedGem, 3);
             return Format("id: %lld", kGemCompose);
         }},
        {"c2gs_zs_level_up",
         [](Stage& s) {
             for (int i = 0; i < 5; ++i)
                 s.Say(Id(GameCode::cmd_c2gs_zs_exchange));
             return std::string();
         }},
        // The small month card bought, then its day's gold.
        {"c2gs_get_time_card_daily_gold",
         [](Stage& s) {
             s.game.SetPayDirectBuy(true);
             s.Say(Id(GameCode::cmd_c2gs_pay_buy), Format("id: %lld", kMonthCardOffer));
             s.game.SetPayDirectBuy(false);
             return std::string("type: 1");
         }},
        // The weapon soul's chain: its current task finished by the kills it counts, and the
        // chain of the first soul claimed to its end for the activation.
        {"c2gs_complete_wuhun_task",
         [](Stage& s) { return Format("task_data_id: %lld", FinishSoulTask(s)); }},
        {"c2gs_active_wuhun",
         [](Stage& s) {
             for (int round = 0; round < 4; ++round) {
                 const int task = FinishSoulTask(s);
                 const WeaponSoulTaskDef* row = s.realm.ghosts.soulTasks->GetDataByID(task);
                 if (!row)
                     break;
                 s.Say(Id(GameCode::cmd_c2gs_complete_wuhun_task), Format("task_data_id: %lld", task));
                 // The chain's last task stays current once claimed: the soul waits to be activated.
                 const auto after = s.SayFirst<ProtoNetWorkMessage::gs2c_wuhun_task_info>(
                     Id(GameCode::cmd_c2gs_wuhun_task_info), GameCode::cmd_gs2c_wuhun_task_info);
                 if (after && after->task_data_id() == task)
                     return Format("wuhun_data_id: %lld", row->m_soulTpye);
             }
             return std::string();
         }},
    };
    return preludes;
}

// The preludes whose request needs the role that qualifies for what a new one does not (its
// level, its purses): they run after it enters.
const std::set<std::string>& RichPreludes() {
    static const std::set<std::string> rich = {
        "c2gs_samsara_level_up",
        "c2gs_artifact_mixdevice",
        "c2gs_artifact_equip",
        "c2gs_artifact_unequip",
        "c2gs_artifact_compose",
        "c2gs_equip_intensify",
        "c2gs_equip_revert",
        "c2gs_equip_stars_up",
        "c2gs_equip_smriti",
        "c2gs_equip_godcast",
        "c2gs_equip_godcast_revert",
        "c2gs_turn_into_gold",
        // VIP 1 by its recharge, and gold for a card.
        "c2gs_get_vip_award",
        "c2gs_card_reward",
        // Its recharge for the day's tier, gold for the feast.
        "c2gs_daily_recharge_reward",
        "c2gs_buy_map_exp",
        // Gold for a hero, a wish, a ring, a rune and a revival, which the first role keeps for its
        // draws.
        "c2gs_hero_action",
        "c2gs_dragon_ball_wish",
        "c2gs_special_ring_activate",
        "c2gs_special_ring_level_up",
        "c2gs_upgrade_rune",
        "c2gs_recover_life",
        // Gold for the eggs and the special draw, which the first role spends on its draws.
        "c2gs_egg",
        "c2gs_egg_out",
        "c2gs_special_dragon",
        "c2gs_draw_card_award",
        // A role in no team and no guild, for another's invitation or application.
        "c2gs_op_league_invite",
        "c2gs_team_invite_agree",
        "c2gs_team_apply_agree",
        // A role of the level whose day of exchanges pays the first rebirth.
        "c2gs_zs_level_up",
        // VIP 1's bought daily task and copy entry, for their gold.
        "c2gs_buy_daily_task_count",
        "c2gs_buy_copy_map_cd",
        // The double reward's gold.
        "c2gs_get_single_boss_award",
        // Level 60 has reached both targets of the sample's achievement chapter.
        "c2gs_request_achievement",
        // Ingots to spend in the week whose spending is paid back.
        "c2gs_continue_cost_reward",
        // A blow that fells the monster whose drop it picks up.
        "c2gs_pick_up_item",
    };
    return rich;
}

// The NPC services' claims pay what they name and take their price, and a role that lacks either
// is refused with its code: a one-key finish without the copy's token or the double's gold, a
// guard collection of an option the cost list does not hold.
TEST_F(RequestSweepTest, NpcClaims_TakeTheirPrice_OrAreRefused) {
    ScriptedClient client;
    std::int64_t hero = 0;
    ASSERT_TRUE(EnterWorld(client, "npc", &hero));
    const auto finish = [&](int type, int copy) {
        ProtoNetWorkMessage::c2gs_onekey_finish_single_copy ask;
        ask.set_type(type);
        ask.set_copy_id(copy);
        client.Send(GameCode::cmd_c2gs_onekey_finish_single_copy, ask);
        ProtoNetWorkMessage::gs2c_onekey_finish_single_copy reply;
        EXPECT_TRUE(client.Receive(GameCode::cmd_gs2c_onekey_finish_single_copy, reply));
        return reply.code();
    };
    constexpr int kTokenCopy = 5401, kToken = 4040001, kRewardCopy = 6001;
    auto& items = realm.items;
    EXPECT_EQ(finish(1, kTokenCopy), DevServer::NpcServer::kNoToken);
    ASSERT_TRUE(game->Give(kToken, 1));
    EXPECT_EQ(finish(1, kTokenCopy), DevServer::NpcServer::kFinished);
    EXPECT_EQ(items.BagCount(hero, kToken), 0) << "the token is spent";
    items.SetMoney(hero, ItemStore::kIngots, 10);
    EXPECT_EQ(finish(2, kRewardCopy), DevServer::NpcServer::kRefused) << "the double costs 50";
    EXPECT_EQ(items.Money(hero, ItemStore::kIngots), 10);
    items.SetMoney(hero, ItemStore::kIngots, 100);
    const int before = items.BagCount(hero, 40000019);
    EXPECT_EQ(finish(2, kRewardCopy), DevServer::NpcServer::kFinished);
    EXPECT_EQ(items.Money(hero, ItemStore::kIngots), 50);
    EXPECT_EQ(items.BagCount(hero, 40000019), before + 2) << "the row's reward, doubled";
    EXPECT_EQ(finish(1, 999999), 4) << "a copy the table does not know";

    const auto collect = [&](int type) {
        ProtoNetWorkMessage::c2gs_receive_guard_exp ask;
        ask.set_type(type);
        client.Send(GameCode::cmd_c2gs_receive_guard_exp, ask);
        ProtoNetWorkMessage::gs2c_guard_exp left;
        EXPECT_TRUE(client.Receive(GameCode::cmd_gs2c_guard_exp, left));
        return left.exp();
    };
    EXPECT_EQ(collect(9), DevServer::NpcServer::kStartGuardExp) << "no such option: nothing taken";
    items.SetMoney(hero, ItemStore::kIngots, 5);
    EXPECT_EQ(collect(2), DevServer::NpcServer::kStartGuardExp) << "x2 costs 20";
    items.SetMoney(hero, ItemStore::kIngots, 100);
    EXPECT_EQ(collect(2), 0);
    EXPECT_EQ(items.Money(hero, ItemStore::kIngots), 80);
}

// A ghost slot is refined only with a ghost in it and its next level's material in the bag, which
// the refining spends.
TEST_F(RequestSweepTest, GhostRefining_NeedsAGhostWornAndSpendsItsMaterial) {
    ScriptedClient client;
    std::int64_t hero = 0;
    ASSERT_TRUE(EnterWorld(client, "ghost", &hero));
    Stage s{client, *game, realm, hero, {}};
    const auto refine = [&](int part) {
        const auto reply = s.SayFirst<ProtoNetWorkMessage::gs2c_ghost_level_up>(
            Id(GameCode::cmd_c2gs_ghost_level_up), GameCode::cmd_gs2c_ghost_level_up,
            Format("part: %lld", part));
        return reply ? reply->ret_code() : -1;
    };
    const GhostEquipmentDef* row = realm.ghosts.ghosts->GetDataByID(WearGhost(s, false));
    ASSERT_TRUE(row);
    const GhostStrengthenDef* next = realm.ghosts.strengths->GetDataByID(row->m_place * 1000 + 1);
    ASSERT_TRUE(next);
    const auto cost = TableHelper::GetListIntArray(next->m_advancedConsume.view());
    ASSERT_FALSE(cost.empty());
    EXPECT_EQ(refine(row->m_place), DevServer::GhostServer::kFailed) << "no ghost worn there";
    WearGhost(s, true);
    ASSERT_TRUE(s.GainAll(next->m_advancedConsume.view()));
    const int before = realm.items.BagCount(hero, cost[0][0]);
    EXPECT_EQ(refine(row->m_place), 0);
    EXPECT_EQ(realm.items.BagCount(hero, cost[0][0]), before - cost[0][1]) << "the material is spent";
    // Refined on until the bag runs short: the refusal spends nothing.
    for (int level = 2; level < 50; ++level) {
        const GhostStrengthenDef* row2 = realm.ghosts.strengths->GetDataByID(row->m_place * 1000 + level);
        if (!row2)
            break;
        const int held = realm.items.BagCount(hero, cost[0][0]);
        const int code = refine(row->m_place);
        if (code != 0) {
            EXPECT_EQ(code, DevServer::GhostServer::kShort);
            EXPECT_EQ(realm.items.BagCount(hero, cost[0][0]), held);
            break;
        }
    }
}

// A team is joined by consent: the invited role is asked (23003) and joins only by answering an
// invitation it holds; an application reaches the leader (23032) and is let in by the leader's
// answer. Either answer, sent with nothing waiting, is refused.
TEST_F(RequestSweepTest, TeamInvitationsAndApplications_AskTheOtherRole) {
    ScriptedClient leaderClient, guestClient;
    std::int64_t leader = 0, guest = 0;
    ASSERT_TRUE(EnterWorld(leaderClient, "lead", &leader));
    ASSERT_TRUE(EnterWorld(guestClient, "guest", &guest));
    Stage lead{leaderClient, *game, realm, leader, {}}, join{guestClient, *game, realm, guest, {}};
    const auto agree = [&](Stage& s, GameCode request, GameCode answer, const std::string& text) {
        const auto frames = s.Say(Id(request), text);
        for (const auto& frame : frames)
            if (frame.id == Id(answer)) {
                ProtoNetWorkMessage::gs2c_team_invite_agree reply;  // both answers: id, then code
                reply.ParseFromString(frame.body);
                return reply.ret_code();
            }
        return -1;
    };
    const auto inTeam = [&](std::int64_t role) {
        const auto& frames = role == leader ? lead.Say(Id(GameCode::cmd_c2gs_team_info))
                                            : join.Say(Id(GameCode::cmd_c2gs_team_info));
        const auto info =
            (role == leader ? lead : join)
                .First<ProtoNetWorkMessage::gs2c_team_info>(frames, GameCode::cmd_gs2c_team_info);
        return info && info->member_list_size() > 0;
    };
    const std::string byLeader = Format("team_leader_id: %lld", leader);
    EXPECT_NE(
        agree(join, GameCode::cmd_c2gs_team_invite_agree, GameCode::cmd_gs2c_team_invite_agree, byLeader), 0)
        << "no invitation waits";
    EXPECT_FALSE(inTeam(guest));
    lead.Say(Id(GameCode::cmd_c2gs_invite_team), Format("invitee_id: %lld", guest));
    const auto asked = join.First<ProtoNetWorkMessage::gs2c_team_invite>(
        join.Say(Id(GameCode::cmd_c2gs_heart_beat)), GameCode::cmd_gs2c_team_invite);
    ASSERT_TRUE(asked) << "the invited role is asked";
    EXPECT_EQ(asked->inviter_id(), leader);
    EXPECT_EQ(
        agree(join, GameCode::cmd_c2gs_team_invite_agree, GameCode::cmd_gs2c_team_invite_agree, byLeader), 0);
    EXPECT_TRUE(inTeam(guest));

    // The guest leaves and applies; the leader is told and lets it in.
    join.Say(Id(GameCode::cmd_c2gs_exit_team));
    const std::string theGuest = Format("player_id: %lld", guest);
    EXPECT_NE(agree(lead, GameCode::cmd_c2gs_team_apply_agree, GameCode::cmd_gs2c_team_apply_agree, theGuest),
              0)
        << "no application waits";
    join.Say(Id(GameCode::cmd_c2gs_team_apply), byLeader);
    const auto applied = lead.First<ProtoNetWorkMessage::gs2c_team_apply_add>(
        lead.Say(Id(GameCode::cmd_c2gs_heart_beat)), GameCode::cmd_gs2c_team_apply_add);
    ASSERT_TRUE(applied) << "the leader is told";
    EXPECT_EQ(applied->apply_info().id(), guest);
    EXPECT_EQ(agree(lead, GameCode::cmd_c2gs_team_apply_agree, GameCode::cmd_gs2c_team_apply_agree, theGuest),
              0);
    EXPECT_TRUE(inTeam(guest));
}

// A cast at a monster that has fallen is answered with its death, one at a monster that is gone
// with its leaving sight: either way the caster's client lets go of its target.
TEST_F(RequestSweepTest, ACastAtAFallenOrGoneMonster_IsToldSo) {
    ScriptedClient client;
    std::int64_t hero = 0;
    ASSERT_TRUE(EnterWorld(client, "caster", &hero));
    Stage s{client, *game, realm, hero, {}};
    ASSERT_TRUE(game->Teleport(hero, 20, 20));
    const std::int64_t chicken = game->SpawnMonster(20001, 21, 20, 0);
    ASSERT_NE(chicken, 0);
    game->TickNow(DevServer::GameServer::NowMs());
    client.Drain(100);
    ASSERT_TRUE(game->SetMonsterDead(chicken, true));
    client.Drain(100);
    const auto told = [&](std::int64_t target) {
        bool dead = false, gone = false;
        for (const auto& frame :
             s.Say(Id(GameCode::cmd_c2gs_use_skill), Format("skill_id: 10011 targetid: %lld", target))) {
            if (frame.id == Id(GameCode::cmd_gs2c_player_single_property_sync)) {
                ProtoNetWorkMessage::gs2c_player_single_property_sync sync;
                sync.ParseFromString(frame.body);
                dead = dead || (sync.player_id() == target && sync.type() == 6 && sync.value() == 0);
            }
            if (frame.id == Id(GameCode::cmd_gs2c_actor_disapearlist)) {
                ProtoNetWorkMessage::gs2c_actor_disapearlist list;
                list.ParseFromString(frame.body);
                for (const std::int64_t id : list.id_list())
                    gone = gone || id == target;
            }
        }
        return std::make_pair(dead, gone);
    };
    EXPECT_EQ(told(chicken), std::make_pair(true, false)) << "the body is told dead";
    const std::int64_t nobody = DevServer::MakeUnitId(DevServer::UnitKind::Monster, 987654);
    EXPECT_EQ(told(nobody), std::make_pair(false, true)) << "no such monster: gone from sight";
}

TEST_F(RequestSweepTest, EachAnsweredRequest_GetsItsAnswer) {
    std::string error;
    const auto rows = ReadManifest(&error);
    // A sweep that writes the manifest afresh runs without one.
    const bool writing = std::getenv("ORRIN_REQUEST_SWEEP") != nullptr;
    ASSERT_TRUE(error.empty() || writing) << error;
    std::map<int, std::string> samples;
    for (const Row& row : rows)
        samples[row.id] = row.sample;
    const auto bodyOf = [&samples](int id, const std::string& name) -> std::optional<std::string> {
        auto body = NewMessage(name);
        if (!body)
            return std::nullopt;
        if (const auto it = samples.find(id); it != samples.end() && !it->second.empty())
            google::protobuf::TextFormat::ParseFromString(it->second, body.get());
        return body->SerializeAsString();
    };
    const auto requests = ProtocolRequests();
    std::map<int, std::vector<int>> observed;
    std::map<int, std::vector<std::string>> bodies;  // beside observed, frame by frame
    int account = 0;
    std::int64_t hero = 0;
    const auto fresh = [&](ScriptedClient& client) {
        return EnterWorld(client, "sweep" + std::to_string(account++), &hero);
    };
    ScriptedClient client;
    ASSERT_TRUE(fresh(client));
    for (const auto& [id, name] : requests) {
        if (name.starts_with("c2ls_") || kSessionRequests.count(name))
            continue;
        auto body = bodyOf(id, name);
        if (!body)
            continue;
        if (const auto prelude = Preludes().find(name); prelude != Preludes().end()) {
            Stage stage{client, *game, realm, hero, {}};
            if (const std::string text = prelude->second(stage); !text.empty()) {
                auto message = NewMessage(name);
                ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, message.get())) << text;
                body = message->SerializeAsString();
            }
        }
        // A request that ends the session has had its answer; the next comes from a new role.
        if (!Ask(client, id, *body, &observed[id], &bodies[id]))
            ASSERT_TRUE(fresh(client)) << "after " << name;
    }
    // The requests that end or change a session, each from a session of its own.
    for (const auto& [id, name] : requests) {
        if (!kSessionRequests.count(name))
            continue;
        ScriptedClient own;
        observed[id];
        ASSERT_TRUE(fresh(own));
        if (const auto body = bodyOf(id, name))
            Ask(own, id, *body, &observed[id], &bodies[id], 500);
    }
    // The login server's requests, on a connection of their own each.
    for (const auto& [id, name] : requests) {
        if (!name.starts_with("c2ls_"))
            continue;
        const auto body = bodyOf(id, name);
        ScriptedClient ls;
        observed[id];
        ASSERT_TRUE(ls.Connect(login->frames().port()));
        if (body)
            ls.SendBody(id, *body);
        for (const auto& frame : ls.Drain(100)) {
            observed[id].push_back(frame.id);
            bodies[id].push_back(frame.body);
        }
    }

    if (const char* out = std::getenv("ORRIN_REQUEST_SWEEP")) {
        std::ofstream file(out);
        for (const auto& [id, came] : observed) {
            file << id;
            for (int c : came)
                file << '\t' << c;
            file << '\n';
        }
    }
    int answered = 0, refused = 0;
    for (const Row& row : rows) {
        if (row.answer == "one-way" || row.answer == "pending")
            continue;
        ++answered;
        const auto& came = observed[row.id];
        const auto at = std::find(came.begin(), came.end(), std::atoi(row.answer.c_str()));
        if (at == came.end())
            continue;
        const auto answer = NewMessage(row.note);
        refused += answer && answer->ParseFromString(bodies[row.id][at - came.begin()]) && Refuses(*answer);
    }
    std::cout << "request sweep: " << answered << " requests answered, " << refused
              << " of them with a refusal to the sweep's role\n";
    for (const Row& row : rows) {
        if (row.answer == "one-way" || row.answer == "pending") {
            // A handler another branch added shows up here until the manifest is rewritten.
            if (!observed[row.id].empty())
                std::cout << "requests.tsv: " << row.name << " (" << row.answer << ") is now answered by "
                          << observed[row.id].front() << ": run scripts/request-manifest\n";
            continue;
        }
        SCOPED_TRACE("requests.tsv line " + std::to_string(row.line) + " (" + row.name + ")");
        const auto& came = observed[row.id];
        EXPECT_NE(std::find(came.begin(), came.end(), std::atoi(row.answer.c_str())), came.end())
            << row.id << " " << row.name << " was answered by no " << row.answer;
    }
}

}  // namespace
}  // namespace request_manifest

namespace request_manifest {
namespace {

// What a success gives and takes, read from the request's own rows: bag counts by item and purses
// by money type, each a difference; `kept` the money items whose value another part of the server
// keeps (a treasure's material, experience), whose push must come.
struct Weight {
    std::map<int, long long> bag, purse;
    std::set<int> kept;
};
// The bag by item and the purses, to take the difference of.
std::pair<std::map<int, long long>, std::map<int, long long>> CountsOf(DevServer::Realm& realm,
                                                                       std::int64_t hero) {
    std::map<int, long long> bag, purse;
    auto& store = realm.items.Of(hero);
    for (const auto& [cell, item] : store.bag)
        bag[item.item_id()] += item.count();
    for (const auto& [type, value] : store.money)
        purse[type] = value;
    return {bag, purse};
}
// A prize's (item, count) gains as the server holds them: money items to their purse, the kept kinds
// named, the rest into the bag.
void Gains(DevServer::Realm& realm, std::string_view list, int times, Weight& w) {
    static const std::map<int, int> purses{{80000001, ItemStore::kBindCoins},
                                           {80000010, ItemStore::kIngots},
                                           {80000011, ItemStore::kBindIngots}};
    for (const auto& entry : TableHelper::GetListIntArray(list)) {
        if (entry.size() < 2 || entry[1] <= 0)
            continue;
        const ItemDef* def = realm.items.Definition(entry[0]);
        if (const auto purse = purses.find(entry[0]); purse != purses.end())
            w.purse[purse->second] += static_cast<long long>(entry[1]) * times;
        else if (def && def->m_type == 8 && entry[0] != 80000015)
            w.kept.insert(entry[0]);
        else
            w.bag[entry[0]] += static_cast<long long>(entry[1]) * times;
    }
}
template <class M>
std::optional<M> BodyAs(const std::string& body) {
    M m;
    if (!m.ParseFromString(body))
        return std::nullopt;
    return m;
}
// The weight of each request whose rows say what its success gives and takes, from the body sent
// and the role's state before it.
using Weigher =
    std::function<std::optional<Weight>(DevServer::Realm&, std::int64_t hero, const std::string& body)>;
const std::map<std::string, Weigher>& Weighers() {
    static const std::map<std::string, Weigher> weighers = {
        // The copy's token from the bag, the double's price in ingots, and its reward list (twice
        // for the double); an entry still free costs nothing more.
        {"c2gs_onekey_finish_single_copy",
         [](DevServer::Realm& realm, std::int64_t, const std::string& body) -> std::optional<Weight> {
             const auto ask = BodyAs<ProtoNetWorkMessage::c2gs_onekey_finish_single_copy>(body);
             const Copy_infoDef* row = ask ? realm.mapEntry.copies->GetDataByID(ask->copy_id()) : nullptr;
             if (!row)
                 return std::nullopt;
             Weight w;
             for (const auto& entry : TableHelper::GetListIntArray(row->m_fuzi.view()))
                 if (entry.size() >= 2 && entry[1] > 0)
                     w.bag[entry[0]] -= entry[1];
             if (ask->type() == 2)
                 w.purse[ItemStore::kIngots] -= row->m_double_reward_cost;
             Gains(realm, row->m_rewardItems.view(), ask->type() == 2 ? 2 : 1, w);
             return w;
         }},
        // The piece's baptize row prices it in the currency chosen, its locks on top.
        {"c2gs_equip_xilian",
         [](DevServer::Realm& realm, std::int64_t hero, const std::string& body) -> std::optional<Weight> {
             const auto ask = BodyAs<ProtoNetWorkMessage::c2gs_equip_xilian>(body);
             if (!ask || ask->fix_props_size() != 0)
                 return std::nullopt;
             const XilianDef* row = nullptr;
             for (const auto* package : {&realm.items.Of(hero).bag, &realm.items.Of(hero).worn})
                 for (const auto& [cell, item] : *package)
                     if (item.id() == ask->equip_id())
                         row = realm.reforge.baptize->GetDataByID(item.item_id());
             if (!row)
                 return std::nullopt;
             Weight w;
             if (ask->type() == 1)
                 w.purse[ItemStore::kBindCoins] -= row->m_coin;
             else if (ask->type() == 2)
                 w.purse[ItemStore::kIngots] -= row->m_gold;
             else
                 w.purse[ItemStore::kBindIngots] -= row->m_bindgold;
             return w;
         }},
        // From level 1 (the prelude has just lit the ring): the level-1 skill's cost, gold as
        // ingots, bound coin, and bag items.
        {"c2gs_special_ring_level_up",
         [](DevServer::Realm& realm, std::int64_t, const std::string& body) -> std::optional<Weight> {
             const auto ask = BodyAs<ProtoNetWorkMessage::c2gs_special_ring_level_up>(body);
             const SpecialRingDef* ring = ask ? realm.treasureRings.rings->GetDataByID(ask->id()) : nullptr;
             if (!ring)
                 return std::nullopt;
             const auto skills = TableHelper::GetIntArray(ring->m_skill.view(), ";");
             const SkillDef* skill =
                 skills.empty() ? nullptr : realm.treasureRings.skills->GetDataByID(skills[0]);
             if (!skill)
                 return std::nullopt;
             Weight w;
             for (const auto& entry : TableHelper::GetListIntArray(skill->m_level_up.view())) {
                 if (entry.size() < 3)
                     return std::nullopt;
                 if (entry[0] == 2)
                     w.purse[ItemStore::kIngots] -= entry[2];
                 else if (entry[0] == 3)
                     w.purse[ItemStore::kBindCoins] -= entry[2];
                 else if (entry[0] == 7)
                     w.bag[entry[1]] -= entry[2];
             }
             return w;
         }},
        // The shop row's item and count into the bag, its price (a sale price over the list price)
        // from the purse its price type names.
        {"c2gs_shop_buy",
         [](DevServer::Realm& realm, std::int64_t, const std::string& body) -> std::optional<Weight> {
             const auto ask = BodyAs<ProtoNetWorkMessage::c2gs_shop_buy>(body);
             const ShopDef* row = ask ? realm.autoPlay.shops->GetDataByID(ask->shop_id()) : nullptr;
             static const std::map<int, int> purses{{1, ItemStore::kCoins},
                                                    {2, ItemStore::kIngots},
                                                    {3, ItemStore::kBindCoins},
                                                    {4, ItemStore::kBindIngots}};
             if (!row || !purses.count(row->m_price_type))
                 return std::nullopt;
             const std::int64_t unit = DevServer::MallServer::UnitPrice(*row);
             Weight w;
             w.bag[row->m_itemId] += ask->num();
             w.purse[purses.at(row->m_price_type)] -= unit * ask->num();
             return w;
         }},
        // The NPC supply sells at the item row's own price, from the bound coin first, the rest
        // from the coin.
        {"c2gs_npc_buy",
         [](DevServer::Realm& realm, std::int64_t hero, const std::string& body) -> std::optional<Weight> {
             const auto ask = BodyAs<ProtoNetWorkMessage::c2gs_npc_buy>(body);
             const ItemDef* def = ask ? realm.items.Definition(ask->item_data_id()) : nullptr;
             if (!def)
                 return std::nullopt;
             Weight w;
             w.bag[def->m_id] += ask->num();
             const long long cost = static_cast<long long>(def->m_buyprice) * ask->num();
             const long long fromBound =
                 std::min<long long>(cost, realm.items.Money(hero, ItemStore::kBindCoins));
             if (fromBound > 0)
                 w.purse[ItemStore::kBindCoins] -= fromBound;
             if (cost > fromBound)
                 w.purse[ItemStore::kCoins] -= cost - fromBound;
             return w;
         }},
        // The forecast row's award list, and its career's own list when it has one (the sweep's
        // role is a warrior); the treasure materials it names are kept outside the purses.
        {"c2gs_get_foreshow_award",
         [](DevServer::Realm& realm, std::int64_t, const std::string& body) -> std::optional<Weight> {
             static const auto rows = [] {
                 auto table = std::make_unique<ForecastRewardDefManager>();
                 std::string error;
                 DevServer::LoadTable(*table, std::string(ORRIN_BINARY_DIR) + "/resources", &error);
                 return table;
             }();
             const auto ask = BodyAs<ProtoNetWorkMessage::c2gs_get_foreshow_award>(body);
             const ForecastRewardDef* row = ask ? rows->GetDataByID(ask->foreshow_id()) : nullptr;
             if (!row)
                 return std::nullopt;
             Weight w;
             Gains(realm, row->m_awardItems.view(), 1, w);
             Gains(realm, row->m_zhanShiRandAwardItems.view(), 1, w);
             return w;
         }},
    };
    return weighers;
}
// What differs between the weight read from the rows and the one seen; empty when they agree.
std::string Unweighed(const Weight& want, const std::map<int, long long>& bagBefore,
                      const std::map<int, long long>& bagAfter, const std::map<int, long long>& purseBefore,
                      const std::map<int, long long>& purseAfter, const std::vector<int>& came,
                      const std::vector<std::string>& bodies) {
    std::string faults;
    const auto compare = [&](const char* what, const std::map<int, long long>& wanted,
                             const std::map<int, long long>& before, const std::map<int, long long>& after) {
        std::set<int> keys;
        for (const auto* m : {&wanted, &before, &after})
            for (const auto& [k, v] : *m)
                keys.insert(k);
        const auto at = [](const std::map<int, long long>& m, int k) {
            const auto it = m.find(k);
            return it == m.end() ? 0LL : it->second;
        };
        for (int k : keys)
            if (at(after, k) - at(before, k) != at(wanted, k))
                faults += std::string(what) + " " + std::to_string(k) + " moved by " +
                          std::to_string(at(after, k) - at(before, k)) + ", its rows say " +
                          std::to_string(at(wanted, k)) + "; ";
    };
    compare("bag item", want.bag, bagBefore, bagAfter);
    compare("purse", want.purse, purseBefore, purseAfter);
    // A kept kind is told by its own push: a treasure material by the money change of its type (11
    // to 14), honour and experience by their single properties (25, 5).
    static const std::map<int, std::pair<int, int>> told{{80000017, {16015, 11}}, {80000018, {16015, 12}},
                                                         {80000019, {16015, 13}}, {80000020, {16015, 14}},
                                                         {80000012, {12010, 25}}, {80000005, {12010, 5}}};
    for (const int item : want.kept) {
        const auto it = told.find(item);
        bool seen = false;
        for (std::size_t i = 0; it != told.end() && i < came.size() && i < bodies.size(); ++i) {
            if (came[i] != it->second.first)
                continue;
            if (came[i] == Id(GameCode::cmd_gs2c_money_changed)) {
                ProtoNetWorkMessage::gs2c_money_changed m;
                seen = seen || (m.ParseFromString(bodies[i]) && m.money_type() == it->second.second);
            } else {
                ProtoNetWorkMessage::gs2c_player_single_property m;
                seen = seen || (m.ParseFromString(bodies[i]) && m.type() == it->second.second);
            }
        }
        if (!seen)
            faults += "no push tells money item " + std::to_string(item) + " its rows give; ";
    }
    return faults;
}

// A row's sixth column, parsed: what a success changes of the role (its bag, purse, worn pieces,
// or a record of the feature's own, with the request whose answer shows it), or that it changes
// nothing; the states refused (`fresh`: a role new in the world); whether the sweep reaches its
// success at all.
struct Change {
    bool reads = false, bag = false, purse = false, worn = false, record = false;
    bool bagByAnswer = false;  // `bag=answer`: the client moves its bag on the answer itself
    int recordShownBy = 0;     // the request whose answer shows the record, 0 for none named
    int success = 0;           // the answer's code of a success (`ok=N` where it is not 0)
    std::set<std::string> refused;
    bool unswept = false, session = false;
    std::string error;
};

Change ParseChange(const std::string& text) {
    Change c;
    std::istringstream in(text);
    for (std::string token; in >> token;) {
        if (token == "reads")
            c.reads = true;
        else if (token == "bag")
            c.bag = true;
        else if (token == "bag=answer")
            c.bag = c.bagByAnswer = true;
        else if (token == "purse")
            c.purse = true;
        else if (token == "worn")
            c.worn = true;
        else if (token == "record")
            c.record = true;
        else if (token.starts_with("record=")) {
            c.record = true;
            c.recordShownBy = std::atoi(token.c_str() + 7);
        } else if (token.starts_with("ok=")) {
            c.success = std::atoi(token.c_str() + 3);
        } else if (token.starts_with("refused=")) {
            std::istringstream states(token.substr(8));
            for (std::string state; std::getline(states, state, ',');)
                c.refused.insert(state);
        } else if (token == "unswept")
            c.unswept = true;
        else if (token == "session")
            c.session = true;
        else
            c.error += "unknown word '" + token + "'; ";
    }
    const bool changes = c.bag || c.purse || c.worn || c.record;
    if (!c.session && c.reads == changes)
        c.error += "names neither 'reads' nor a change (bag, purse, worn, record), or both; ";
    return c;
}

// Every answered request names what its success changes, in words the sweep checks.
TEST(RequestManifestTest, EachAnsweredRequest_NamesWhatItsSuccessChanges) {
    std::string error;
    const auto rows = ReadManifest(&error);
    ASSERT_TRUE(error.empty()) << error;
    for (const Row& row : rows) {
        if (row.answer == "one-way" || row.answer == "pending")
            continue;
        const Change c = ParseChange(row.change);
        EXPECT_TRUE(c.error.empty()) << "requests.tsv line " << row.line << " (" << row.name
                                     << "): " << c.error;
        EXPECT_EQ(c.unswept, !row.why.empty())
            << "requests.tsv line " << row.line << " (" << row.name
            << "): a success the sweep does not reach names the state it lacks, and only such a one";
    }
}

// From a role that qualifies, each success changes what its row names, seen on the wire (the
// pushes that carry it) and in the server's state (the role's store, or the answer of the request
// that shows the record); nothing it does not name moves. From a role that does not, the refusal
// is sent and nothing moves. The qualifying roles: the sweep's role after the request's prelude,
// or a role of level 60 that has recharged once and holds plenty of money. A row that names
// `again` among its refused states has its request sent a second time by the role it granted.
TEST_F(RequestSweepTest, EachSuccess_ChangesWhatItsRowNames_AndEachRefusalIsSent) {
    std::string error;
    const auto rows = ReadManifest(&error);
    ASSERT_TRUE(error.empty()) << error;
    std::map<int, Row> byId;
    for (const Row& row : rows)
        byId[row.id] = row;
    const auto bodyOf = [&byId](int id, const std::string& name, const std::string& text) -> std::string {
        auto body = NewMessage(name);
        const std::string& sample = text.empty() ? byId[id].sample : text;
        if (body && !sample.empty())
            google::protobuf::TextFormat::ParseFromString(sample, body.get());
        return body ? body->SerializeAsString() : std::string();
    };
    struct Seen {
        std::vector<int> came;
        std::vector<std::string> bodies;
        std::array<bool, 3> moved{};  // the bag, the purse, the worn pieces
        bool answered = false, refused = false;
        std::string shownBefore, shownAfter;  // the record's answer around the request
        bool weighed = false;
        std::string unweighed;  // how the success differs from what its rows say
    };
    int account = 0;
    std::int64_t hero = 0;
    ScriptedClient client;
    const auto enter = [&](const std::string& prefix) {
        return EnterWorld(client, prefix + std::to_string(account++), &hero);
    };
    // The answer body of the request that shows a record.
    const auto show = [&](int shownBy) -> std::string {
        if (!shownBy || !byId.count(shownBy))
            return {};
        std::vector<int> came;
        std::vector<std::string> bodies;
        Ask(client, shownBy, bodyOf(shownBy, byId[shownBy].name, ""), &came, &bodies);
        const int answer = std::atoi(byId[shownBy].answer.c_str());
        for (std::size_t i = 0; i < came.size(); ++i)
            if (came[i] == answer)
                return bodies[i];
        return {};
    };
    const auto sendOn = [&](ScriptedClient& on, const Row& row, const std::string& body, const Change& c) {
        Seen seen;
        seen.shownBefore = show(c.recordShownBy);
        const Holdings before = HoldingsOf(realm, hero);
        const auto weigher = Weighers().find(row.name);
        const auto want =
            weigher != Weighers().end() ? weigher->second(realm, hero, body) : std::optional<Weight>();
        const auto [bagBefore, purseBefore] = CountsOf(realm, hero);
        const bool kept = Ask(on, row.id, body, &seen.came, &seen.bodies);
        const Holdings after = kept ? HoldingsOf(realm, hero) : before;
        if (want && kept) {
            const auto [bagAfter, purseAfter] = CountsOf(realm, hero);
            seen.weighed = true;
            seen.unweighed =
                Unweighed(*want, bagBefore, bagAfter, purseBefore, purseAfter, seen.came, seen.bodies);
        } else if (weigher != Weighers().end() && kept) {
            seen.weighed = true;
            seen.unweighed = "the body names no row to weigh it by";
        }
        seen.moved = {before.bag != after.bag, before.purse != after.purse, before.worn != after.worn};
        const int answer = std::atoi(row.answer.c_str());
        for (std::size_t i = 0; i < seen.came.size(); ++i)
            if (seen.came[i] == answer) {
                seen.answered = true;
                const auto message = NewMessage(row.note);
                seen.refused = message && message->ParseFromString(seen.bodies[i]) &&
                               (HasCode(*message) ? Refuses(*message, c.success)
                                                  : RefusedByLine(seen.came, seen.bodies, i));
                break;
            }
        if (kept)
            seen.shownAfter = show(c.recordShownBy);
        return std::make_pair(seen, kept);
    };
    const auto send = [&](const Row& row, const std::string& body, const Change& c) {
        return sendOn(client, row, body, c);
    };
    std::map<int, Seen> refusals, successes, seconds;
    std::set<int> unreached;
    // The second roles of the preludes, gone once their request is answered (and only then, so that
    // the server's hooks act on the sweep's role again).
    std::vector<std::unique_ptr<ScriptedClient>> others;
    const auto other = [&](const std::string& name, std::int64_t* id) -> ScriptedClient* {
        auto made = std::make_unique<ScriptedClient>();
        if (!EnterWorld(*made, name, id))
            return nullptr;
        others.push_back(std::move(made));
        return others.back().get();
    };
    const auto dropOthers = [&] {
        if (others.empty())
            return;
        const std::size_t left = game->frames().clientCount() - others.size();
        others.clear();
        for (int i = 0; i < 200 && game->frames().clientCount() > left; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    // `again`: the same request sent a second time, by the role whose first one it granted.
    const auto again = [&](const Row& row, const std::string& body, const Change& c) {
        if (!c.refused.count("again"))
            return;
        Change refusal;
        refusal.success = c.success;
        seconds[row.id] = send(row, body, refusal).first;
    };
    const auto rowsOfTheWorld = [&](const auto& each) {
        for (const Row& row : rows) {
            if (row.answer == "one-way" || row.answer == "pending" || row.name.starts_with("c2ls_") ||
                kSessionRequests.count(row.name))
                continue;
            const Change c = ParseChange(row.change);
            if (!c.session)
                each(row, c);
        }
    };

    // The sweep's role, through each prelude (the server's test hooks act on the latest session),
    // first in the world: the sample bodies name the first role's mails.
    ASSERT_TRUE(enter("c"));
    rowsOfTheWorld([&](const Row& row, const Change& c) {
        const auto prelude = Preludes().find(row.name);
        if ((c.refused.count("fresh") && prelude == Preludes().end()) || c.unswept ||
            RichPreludes().count(row.name))
            return;
        std::string text;
        if (prelude != Preludes().end()) {
            Stage stage{client, *game, realm, hero, other};
            text = prelude->second(stage);
        }
        auto [seen, kept] = send(row, bodyOf(row.id, row.name, text), c);
        dropOthers();
        // What the world's tick brings meanwhile (a potion drunk, a round of ore) is not the
        // answer's: a request that only reads is asked again once.
        if (kept && c.reads && seen.moved != std::array<bool, 3>{false, false, false})
            std::tie(seen, kept) = send(row, bodyOf(row.id, row.name, text), c);
        successes[row.id] = seen;
        if (kept)
            again(row, bodyOf(row.id, row.name, text), c);
        if (!kept)
            ASSERT_TRUE(enter("c")) << "after " << row.name;
    });

    // Each refused state a row names for a new role, from a role of its own just in the world
    // (`fresh`), or one with empty purses (`short`).
    // `short`: a new role whose purses are empty.
    rowsOfTheWorld([&](const Row& row, const Change& c) {
        const bool broke = c.refused.count("short") != 0;
        if (!c.refused.count("fresh") && !broke)
            return;
        ScriptedClient newcomer;
        ASSERT_TRUE(EnterWorld(newcomer, "n" + std::to_string(account++), &hero));
        if (broke)
            for (const int purse :
                 {ItemStore::kCoins, ItemStore::kIngots, ItemStore::kBindCoins, ItemStore::kBindIngots})
                realm.items.SetMoney(hero, purse, 0);
        Change refusal;
        refusal.success = c.success;
        refusals[row.id] = sendOn(newcomer, row, bodyOf(row.id, row.name, ""), refusal).first;
    });

    // A role that qualifies for what a new one does not: level 60, recharged once, money to spend.
    realm.startLevel = 60;
    ASSERT_TRUE(enter("r"));
    realm.startLevel = 1;
    {
        game->SetPayDirectBuy(true);
        std::vector<int> came;
        std::vector<std::string> bodies;
        Ask(client, Id(GameCode::cmd_c2gs_pay_buy), bodyOf(21007, "c2gs_pay_buy", "id: 7"), &came, &bodies);
        game->SetPayDirectBuy(false);
        for (const int purse :
             {ItemStore::kCoins, ItemStore::kIngots, ItemStore::kBindCoins, ItemStore::kBindIngots})
            realm.items.SetMoney(hero, purse, 1'000'000);
    }
    rowsOfTheWorld([&](const Row& row, const Change& c) {
        const bool rich = RichPreludes().count(row.name) != 0;
        if (c.unswept || (!rich && (!c.refused.count("fresh") || Preludes().count(row.name))))
            return;
        std::string text;
        if (rich) {
            Stage stage{client, *game, realm, hero, other};
            text = Preludes().at(row.name)(stage);
        }
        const auto [seen, kept] = send(row, bodyOf(row.id, row.name, text), c);
        dropOthers();
        successes[row.id] = seen;
        if (kept)
            again(row, bodyOf(row.id, row.name, text), c);
        if (!kept)
            ASSERT_TRUE(enter("r")) << "after " << row.name;
    });

    if (const char* out = std::getenv("ORRIN_REQUEST_CHANGES")) {
        std::ofstream file(out);
        for (const auto& [id, seen] : successes) {
            file << id << '\t' << byId[id].name << '\t'
                 << (!seen.answered ? "-"
                     : seen.refused ? "refused"
                                    : "ok")
                 << '\t' << seen.moved[0] << seen.moved[1] << seen.moved[2] << '\t'
                 << (refusals.count(id) ? (refusals[id].refused ? "fresh-refused" : "fresh-ok") : "");
            for (int c : seen.came)
                file << '\t' << c;
            file << '\n';
        }
    }

    // The pushes that carry each kind of change.
    // The bag's own pushes, or an equipment answer that carries a piece between bag and body.
    const auto bagPush = [](int id) {
        return (id / 1000 == 16 && id != Id(GameCode::cmd_gs2c_money_changed)) || id / 1000 == 17;
    };
    const auto pursePush = [](int id) {
        return id == Id(GameCode::cmd_gs2c_money_changed) ||
               id == Id(GameCode::cmd_gs2c_player_single_property);
    };
    const auto wornPush = [](int id) {
        return id / 1000 == 17 || id == Id(GameCode::cmd_gs2c_player_property);
    };
    int checked = 0, refusalsSent = 0, shown = 0, weighed = 0;
    std::string unweighedRows;
    for (const Row& row : rows) {
        const Change c = ParseChange(row.change);
        SCOPED_TRACE("requests.tsv line " + std::to_string(row.line) + " (" + row.name + ": " + row.change +
                     ")");
        if (const auto it = refusals.find(row.id); it != refusals.end()) {
            EXPECT_TRUE(it->second.answered && it->second.refused) << "a new role is not refused";
            EXPECT_EQ(it->second.moved, (std::array<bool, 3>{false, false, false}))
                << "a refusal moved the store";
            ++refusalsSent;
        }
        if (const auto it = seconds.find(row.id); it != seconds.end()) {
            EXPECT_TRUE(it->second.answered && it->second.refused) << "a second request is not refused";
            EXPECT_EQ(it->second.moved, (std::array<bool, 3>{false, false, false}))
                << "a second request moved the store";
            ++refusalsSent;
        }
        const auto it = successes.find(row.id);
        if (it == successes.end())
            continue;
        const Seen& seen = it->second;
        ASSERT_TRUE(seen.answered) << "no answer";
        EXPECT_FALSE(seen.refused) << "the qualifying role is refused";
        const auto came = [&](const auto& kind) {
            return std::any_of(seen.came.begin(), seen.came.end(), kind);
        };
        EXPECT_EQ(seen.moved[0], c.bag) << "the bag " << (seen.moved[0] ? "moved" : "stayed");
        EXPECT_EQ(seen.moved[1], c.purse) << "the purse " << (seen.moved[1] ? "moved" : "stayed");
        EXPECT_EQ(seen.moved[2], c.worn) << "the worn pieces " << (seen.moved[2] ? "moved" : "stayed");
        if (c.bag && !c.bagByAnswer)
            EXPECT_TRUE(came(bagPush)) << "no bag push";
        if (c.purse)
            EXPECT_TRUE(came(pursePush)) << "no money push";
        if (c.worn)
            EXPECT_TRUE(came(wornPush)) << "no equipment push";
        if (seen.weighed && !seen.refused) {
            EXPECT_EQ(seen.unweighed, "") << "the success does not give and take what its rows say";
            ++weighed;
        } else if ((c.bag || c.purse) && !c.bagByAnswer) {
            unweighedRows += row.name + " ";
        }
        if (c.recordShownBy) {
            EXPECT_NE(seen.shownBefore, seen.shownAfter)
                << "the answer of " << c.recordShownBy << " did not change";
            ++shown;
        }
        ++checked;
    }
    int unswept = 0, sessions = 0;
    for (const Row& row : rows) {
        const Change c = ParseChange(row.change);
        unswept += c.unswept;
        sessions += c.session;
    }
    std::cout << "request changes: " << checked << " successes checked for their change (" << shown
              << " by the record's own answer), " << refusalsSent
              << " refusals sent (to a new role, a broke one or a second time), " << unswept
              << " successes the sweep cannot reach, " << sessions << " login-road requests; " << weighed
              << " successes weighed against their rows (the bag and purse of the others only seen to move: "
              << unweighedRows << ")\n";
    EXPECT_EQ(weighed, static_cast<int>(Weighers().size())) << "a request with a weight was not weighed";
}

// Whatever a new role sends, it is answered: a request it cannot have made good is refused with
// its answer, never met with silence (the player would read "服务器没有回应" where a reason was
// due). The sample bodies name things a new role does not hold, so most of these are refusals.
TEST_F(RequestSweepTest, EachAnsweredRequest_FromANewRole_IsAnsweredEvenWhenRefused) {
    std::string error;
    const auto rows = ReadManifest(&error);
    ASSERT_TRUE(error.empty()) << error;
    int account = 0, sent = 0;
    std::int64_t hero = 0;
    ScriptedClient client;
    ASSERT_TRUE(EnterWorld(client, "q" + std::to_string(account++), &hero));
    for (const Row& row : rows) {
        if (row.answer == "one-way" || row.answer == "pending" || row.name.starts_with("c2ls_") ||
            kSessionRequests.count(row.name) || row.id == 12017 || ParseChange(row.change).session)
            continue;
        SCOPED_TRACE("requests.tsv line " + std::to_string(row.line) + " (" + row.name + ")");
        auto body = NewMessage(row.name);
        ASSERT_TRUE(body);
        if (!row.sample.empty())
            google::protobuf::TextFormat::ParseFromString(row.sample, body.get());
        std::vector<int> came;
        std::vector<std::string> bodies;
        Ask(client, row.id, body->SerializeAsString(), &came, &bodies);
        // Its answer, or (for a request whose answer is not its own, which the client does not
        // wait for) its reason as a floating line.
        const bool answered =
            std::find(came.begin(), came.end(), std::atoi(row.answer.c_str())) != came.end() ||
            RefusedByLine(came, bodies, came.size());
        EXPECT_TRUE(answered) << "silence: no " << row.answer << " " << row.note << " and no reason";
        ++sent;
        // Each request from a role that has made none before it.
        ASSERT_TRUE(EnterWorld(client, "q" + std::to_string(account++), &hero));
    }
    std::cout << "new roles: " << sent << " requests sent, each from a role of its own\n";
}

// `spent`: the request sent by a role that has spent the day's entries of the copy its body names
// (each free one entered through the copy's two steps and left) is refused, and nothing moves.
TEST_F(RequestSweepTest, EachRowNamingSpent_IsRefusedOnceTheDaysEntriesAreSpent) {
    std::string error;
    const auto rows = ReadManifest(&error);
    ASSERT_TRUE(error.empty()) << error;
    int account = 0, checked = 0;
    for (const Row& row : rows) {
        const Change c = ParseChange(row.change);
        if (!c.refused.count("spent"))
            continue;
        SCOPED_TRACE("requests.tsv line " + std::to_string(row.line) + " (" + row.name + ")");
        ScriptedClient client;
        std::int64_t hero = 0;
        ASSERT_TRUE(EnterWorld(client, "spent" + std::to_string(account++), &hero));
        Stage stage{client, *game, realm, hero, nullptr};
        const auto prelude = Preludes().find(row.name);
        const std::string text = prelude != Preludes().end() ? prelude->second(stage) : row.sample;
        auto body = NewMessage(row.name);
        ASSERT_TRUE(body && google::protobuf::TextFormat::ParseFromString(text, body.get()));
        const auto* field = body->GetDescriptor()->FindFieldByName("copy_id");
        ASSERT_NE(field, nullptr) << "the body names no copy";
        const int copyId = body->GetReflection()->GetInt32(*body, field);
        const Copy_infoDef* copy = realm.mapEntry.copies->GetDataByID(copyId);
        ASSERT_NE(copy, nullptr) << copyId;
        for (int i = 0; i < copy->m_free_cd; ++i) {
            EnterCopy(stage, copyId);
            stage.Say(Id(GameCode::cmd_c2gs_pre_leave_copy_map));
            stage.Say(Id(GameCode::cmd_c2gs_leave_copy_map));
            stage.Say(Id(GameCode::cmd_c2gs_enter_map));
        }
        const Holdings before = HoldingsOf(realm, hero);
        std::vector<int> came;
        std::vector<std::string> bodies;
        ASSERT_TRUE(Ask(client, row.id, body->SerializeAsString(), &came, &bodies));
        const int answer = std::atoi(row.answer.c_str());
        bool refused = false, answered = false;
        for (std::size_t i = 0; i < came.size(); ++i)
            if (came[i] == answer) {
                const auto message = NewMessage(row.note);
                answered = true;
                refused = message && message->ParseFromString(bodies[i]) && Refuses(*message, c.success);
            }
        EXPECT_TRUE(answered && refused) << "a role with the day's entries spent is not refused";
        const Holdings after = HoldingsOf(realm, hero);
        EXPECT_EQ(std::tie(before.bag, before.purse, before.worn),
                  std::tie(after.bag, after.purse, after.worn))
            << "a refusal moved the store";
        ++checked;
    }
    std::cout << "spent entries: " << checked << " refusals sent\n";
}

}  // namespace
}  // namespace request_manifest
