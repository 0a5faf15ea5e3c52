// The generated classes against the protocol's known shape: how many classes and fields each file
// holds, which kinds occur, and the odd names that ids and handlers are bound to.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "protocol/records.pb.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;

bool IsMessageName(std::string_view name) {
    for (std::string_view prefix : {"c2gs_", "gs2c_", "c2ls_", "ls2c_", "g2cs_"})
        if (name.substr(0, prefix.size()) == prefix)
            return true;
    return false;
}

struct FileCounts {
    const char* file;
    int messages;
    int records;
    int fields;
};

// Messages are placed by their id; a record sits with the only block that embeds it, or in
// records.proto when several blocks do.
constexpr FileCounts kFiles[] = {
    {"block_10xxx.proto", 18, 2, 71},   {"block_12xxx.proto", 32, 5, 200},
    {"block_13xxx.proto", 69, 8, 121},  {"block_14xxx.proto", 20, 1, 151},
    {"block_15xxx.proto", 10, 1, 57},   {"block_16xxx.proto", 23, 2, 42},
    {"block_17xxx.proto", 66, 6, 150},  {"block_19xxx.proto", 27, 4, 51},
    {"block_20xxx.proto", 7, 1, 11},    {"block_21xxx.proto", 22, 5, 50},
    {"block_22xxx.proto", 19, 2, 58},   {"block_23xxx.proto", 35, 2, 74},
    {"block_24xxx.proto", 6, 2, 21},    {"block_25xxx.proto", 16, 0, 33},
    {"block_26xxx.proto", 24, 1, 59},   {"block_27xxx.proto", 64, 14, 174},
    {"block_28xxx.proto", 9, 3, 87},    {"block_29xxx.proto", 77, 9, 182},
    {"block_30xxx.proto", 14, 2, 53},   {"block_31xxx.proto", 13, 1, 24},
    {"block_320xx.proto", 77, 17, 167}, {"block_321xx.proto", 78, 14, 143},
    {"block_322xx.proto", 82, 18, 200}, {"block_323xx.proto", 75, 6, 131},
    {"block_324xx.proto", 31, 2, 38},   {"records.proto", 0, 21, 93},
};

const FileDescriptor* File(const char* name) {
    // Touching one generated class keeps the protocol library linked and its descriptors registered.
    static const Descriptor* anchor = ProtoNetWorkMessage::item_info::descriptor();
    (void)anchor;
    return DescriptorPool::generated_pool()->FindFileByName(name);
}

TEST(ProtocolSchema, EveryFileHoldsItsClassesAndFields) {
    int messages = 0, records = 0, fields = 0;
    for (const auto& expected : kFiles) {
        SCOPED_TRACE(expected.file);
        const FileDescriptor* file = File(expected.file);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->package(), "ProtoNetWorkMessage");
        int m = 0, r = 0, f = 0;
        for (int i = 0; i < file->message_type_count(); ++i) {
            const Descriptor* d = file->message_type(i);
            (IsMessageName(d->name()) ? m : r)++;
            f += d->field_count();
            EXPECT_EQ(d->nested_type_count(), 0) << d->name();
        }
        EXPECT_EQ(m, expected.messages);
        EXPECT_EQ(r, expected.records);
        EXPECT_EQ(f, expected.fields);
        messages += m;
        records += r;
        fields += f;
    }
    EXPECT_EQ(messages, 914);
    EXPECT_EQ(records, 149);
    EXPECT_EQ(fields, 2441);
}

TEST(ProtocolSchema, OnlyTheProtocolsFieldKindsOccur) {
    std::map<std::string, int> kinds;
    for (const auto& expected : kFiles) {
        const FileDescriptor* file = File(expected.file);
        ASSERT_NE(file, nullptr);
        for (int i = 0; i < file->message_type_count(); ++i) {
            const Descriptor* d = file->message_type(i);
            for (int j = 0; j < d->field_count(); ++j) {
                const FieldDescriptor* field = d->field(j);
                std::string kind = field->is_repeated() ? "repeated " : "";
                kind += field->type_name();
                if (field->is_packed())
                    kind = "packed " + kind;
                ++kinds[kind];
            }
        }
    }
    // Text travels as bytes (same wire as string, no UTF-8 check); integer lists are packed.
    const std::map<std::string, int> expected = {
        {"int32", 1752},
        {"int64", 228},
        {"bytes", 165},
        {"message", 54},
        {"repeated message", 195},
        {"packed repeated int32", 43},
        {"packed repeated int64", 4},
    };
    EXPECT_EQ(kinds, expected);
}

// The decode parses without the initialisation check; that is the same parse only while no class
// can be uninitialised: proto3 files, no required field, and records only of those files.
TEST(ProtocolSchema, NoClassCanFailTheInitialisationCheck) {
    std::map<std::string, bool> ours;
    for (const auto& expected : kFiles)
        ours[expected.file] = true;
    for (const auto& expected : kFiles) {
        SCOPED_TRACE(expected.file);
        const FileDescriptor* file = File(expected.file);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->syntax(), FileDescriptor::SYNTAX_PROTO3);
        for (int i = 0; i < file->message_type_count(); ++i) {
            const Descriptor* d = file->message_type(i);
            for (int j = 0; j < d->field_count(); ++j) {
                const FieldDescriptor* field = d->field(j);
                EXPECT_FALSE(field->is_required()) << d->name() << "." << field->name();
                if (field->message_type()) {
                    EXPECT_TRUE(ours.count(field->message_type()->file()->name()))
                        << d->name() << "." << field->name() << " embeds "
                        << field->message_type()->full_name();
                }
            }
            const google::protobuf::Message* prototype =
                google::protobuf::MessageFactory::generated_factory()->GetPrototype(d);
            ASSERT_NE(prototype, nullptr) << d->name();
            EXPECT_TRUE(prototype->IsInitialized()) << d->name();
        }
    }
}

TEST(ProtocolSchema, NamesAreKeptAsTheServerSpellsThem) {
    const char* names[] = {
        "c2ls_request_gameserverist_ex",
        "g2cs_start_to_transmigrate",
        "gs2c_ls2c_loginexdata_ret",
        "properity",
        "gs2c_updat_player_copy_cd_info",
        "gs2c_actor_disapearlist",
        "recharge_turutable_record",
        "weapon_model_vecot",
        "task_progess",
        "c2gs_tower_promote",
        "gs2c_tower_promote",
        "gs2c_tower_get_gift",
        "gameserverinfo",
        "item_info",
    };
    for (const char* name : names) {
        EXPECT_NE(DescriptorPool::generated_pool()->FindMessageTypeByName(
                      std::string("ProtoNetWorkMessage.") + name),
                  nullptr)
            << name;
    }
}

TEST(ProtocolSchema, ItemRecordHasNoFieldSixAndTwoByteTagsFromSixteen) {
    const Descriptor* item =
        DescriptorPool::generated_pool()->FindMessageTypeByName("ProtoNetWorkMessage.item_info");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->field_count(), 18);
    EXPECT_EQ(item->FindFieldByNumber(6), nullptr);
    ASSERT_NE(item->FindFieldByNumber(19), nullptr);
    EXPECT_EQ(item->FindFieldByNumber(19)->name(), "god_cast");
}

}  // namespace
