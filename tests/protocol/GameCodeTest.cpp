// The id enumeration, its entry table and the id each class is sent under must agree with each
// other and with the generated classes.
#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "protocol/GameCodeEntries.h"
#include "protocol/MessageId.h"
#include "protocol/block_10xxx.pb.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_14xxx.pb.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_19xxx.pb.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "protocol/block_22xxx.pb.h"
#include "protocol/block_23xxx.pb.h"
#include "protocol/block_24xxx.pb.h"
#include "protocol/block_25xxx.pb.h"
#include "protocol/block_26xxx.pb.h"
#include "protocol/block_27xxx.pb.h"
#include "protocol/block_28xxx.pb.h"
#include "protocol/block_29xxx.pb.h"
#include "protocol/block_30xxx.pb.h"
#include "protocol/block_31xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_321xx.pb.h"
#include "protocol/block_322xx.pb.h"
#include "protocol/block_323xx.pb.h"
#include "protocol/block_324xx.pb.h"
#include "protocol/records.pb.h"

namespace {

using namespace ProtoNetWorkMessage;
using google::protobuf::DescriptorPool;

static_assert(IdOf<c2gs_reconnect> == GameCode::cmd_c2gs_reconnect);
static_assert(static_cast<int>(IdOf<c2gs_login>) == 25001);
static_assert(IdOf<ls2c_sel_gameserver_ret> == GameCode::CMD_LS2C_SelGameServer_Ret);
static_assert(IdOf<c2ls_request_gameserverist_ex> == GameCode::CMD_C2LS_RequestGameServerListEx);
static_assert(IdOf<gs2c_tower_get_gift> == GameCode::cmd_gs2c_tower_get_gift);
static_assert(static_cast<int>(GameCode::cmd_gs2c_tower_get_gift) == 13029);

TEST(GameCode, EntriesAreSortedUniqueAndComplete) {
    auto entries = GameCodeEntries();
    ASSERT_EQ(entries.size(), 921u);
    EXPECT_EQ(entries.front().code, GameCode::Zero);
    std::set<std::string_view> names;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(entries[i - 1].code, entries[i].code) << entries[i].entry;
        }
        EXPECT_TRUE(names.insert(entries[i].entry).second) << entries[i].entry;
        // Frames carry the id as int16.
        EXPECT_LE(static_cast<int>(entries[i].code), 32767);
        EXPECT_EQ(FindGameCodeEntry(entries[i].code), &entries[i]);
    }
    EXPECT_EQ(FindGameCodeEntry(static_cast<GameCode>(32220)), nullptr);
}

TEST(GameCode, EveryNamedClassExistsAndEntriesFollowTheNamingRule) {
    const std::set<std::string_view> withoutClass = {
        "Zero",
        "cmd_gs2c_add_skill",
        "cmd_gs2c_tower_reset",
        "cmd_c2gs_accept_wuhun_task",
        "cmd_gs2c_accept_wuhun_task",
        "cmd_c2gs_get_boss_config_list",
        "cmd_c2gs_draw_card_preview",
        "cmd_gs2c_draw_card_preview",
    };
    for (const auto& e : GameCodeEntries()) {
        SCOPED_TRACE(std::string(e.entry));
        if (e.className.empty()) {
            EXPECT_TRUE(withoutClass.count(e.entry));
            continue;
        }
        EXPECT_NE(DescriptorPool::generated_pool()->FindMessageTypeByName("ProtoNetWorkMessage." +
                                                                          std::string(e.className)),
                  nullptr);
        int value = static_cast<int>(e.code);
        // The login-server block spells its entries in mixed case; every other entry is cmd_ + class.
        if (value >= 10001 && value <= 10019) {
            EXPECT_EQ(e.entry.substr(0, 4), "CMD_");
        } else {
            EXPECT_EQ(e.entry, "cmd_" + std::string(e.className));
        }
    }
}

template <class T>
void CheckId(std::set<std::string>& seen) {
    const std::string& name = T::descriptor()->name();
    const GameCodeEntry* entry = FindGameCodeEntry(IdOf<T>);
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_EQ(entry->className, name);
    EXPECT_TRUE(seen.insert(name).second) << name;
}

// An expansion into an array, not a fold: a fold of some 900 classes nests past clang's limit.
template <class... T>
void CheckIds(MessageTypeList<T...>, std::set<std::string>& seen) {
    const int checked[] = {(CheckId<T>(seen), 0)...};
    (void)checked;
}

TEST(GameCode, EachSendableClassCarriesTheValueThatNamesIt) {
    std::set<std::string> withId;
    CheckIds(IdentifiedMessages{}, withId);
    EXPECT_EQ(withId.size(), 913u);

    // Every message class has an id except the promote pair: the request is sent by nobody, and the
    // reply layout is only decoded by the handler of 13029.
    std::set<std::string> missing;
    const DescriptorPool* pool = DescriptorPool::generated_pool();
    for (const char* fileName :
         {"block_10xxx.proto", "block_12xxx.proto", "block_13xxx.proto", "block_14xxx.proto",
          "block_15xxx.proto", "block_16xxx.proto", "block_17xxx.proto", "block_19xxx.proto",
          "block_20xxx.proto", "block_21xxx.proto", "block_22xxx.proto", "block_23xxx.proto",
          "block_24xxx.proto", "block_25xxx.proto", "block_26xxx.proto", "block_27xxx.proto",
          "block_28xxx.proto", "block_29xxx.proto", "block_30xxx.proto", "block_31xxx.proto",
          "block_320xx.proto", "block_321xx.proto", "block_322xx.proto", "block_323xx.proto",
          "block_324xx.proto"}) {
        const google::protobuf::FileDescriptor* file = pool->FindFileByName(fileName);
        ASSERT_NE(file, nullptr) << fileName;
        for (int i = 0; i < file->message_type_count(); ++i) {
            const std::string& name = file->message_type(i)->name();
            bool message = false;
            for (const char* prefix : {"c2gs_", "gs2c_", "c2ls_", "ls2c_", "g2cs_"})
                message |= name.rfind(prefix, 0) == 0;
            if (message && !withId.count(name))
                missing.insert(name);
        }
    }
    EXPECT_EQ(missing, (std::set<std::string>{"c2gs_tower_promote", "gs2c_tower_promote"}));
}

}  // namespace
