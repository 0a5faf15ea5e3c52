// Wire encoding of the message classes and the rules of the one decode function, byte for byte.
#include <google/protobuf/empty.pb.h>
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "WireBytes.h"
#include "platform/Log.h"
#include "protocol/Decode.h"
#include "protocol/block_10xxx.pb.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_14xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_25xxx.pb.h"
#include "protocol/block_322xx.pb.h"
#include "protocol/block_323xx.pb.h"
#include "protocol/block_324xx.pb.h"
#include "protocol/records.pb.h"

namespace {

using namespace ProtoNetWorkMessage;
using google::protobuf::Message;
using ProtocolTest::Bytes;
using ProtocolTest::Hex;

// `build` creates the message when the test runs, and `bytes` is the expected body as hex text,
// where an empty string means an empty body.
struct EncodeCase {
    const char* name;
    std::function<std::unique_ptr<Message>()> build;
    const char* bytes;
};

// Builds a T, lets `fill` set its fields and hands it back as a Message, so one table can hold
// many classes. T has to be named by the caller, because it can't be deduced from a lambda.
template <class T>
std::unique_ptr<Message> Make(std::function<void(T&)> fill) {
    auto m = std::make_unique<T>();
    fill(*m);
    return m;
}

// Each field starts with a tag, number << 3 | wire type, so 08 is field 1 as a varint and 12 is
// field 2 with a length. From field 16 on the tag reaches 128 and needs a second byte. A negative
// integer is sign-extended to 64 bits, which makes ten groups of seven bits. Scalars and text at
// their default value are left out.
const EncodeCase kEncodeCases[] = {
    {"point with x only", [] { return Make<pre_pos_info>([](auto& m) { m.set_x(1); }); }, "08 01"},
    {"point with time only", [] { return Make<pre_pos_info>([](auto& m) { m.set_time(1); }); }, "20 01"},
    {"int64 zero writes nothing", [] { return Make<pre_pos_info>([](auto& m) { m.set_time(0); }); }, ""},
    {"negative int32 takes ten bytes",
     [] { return Make<c2gs_set_skill>([](auto& m) { m.set_position(-1); }); },
     "10 ff ff ff ff ff ff ff ff ff 01"},
    {"empty text writes nothing",
     [] { return Make<c2gs_new_handler_guide>([](auto& m) { m.set_guide(""); }); }, ""},
    {"one space is written", [] { return Make<c2gs_new_handler_guide>([](auto& m) { m.set_guide(" "); }); },
     "0a 01 20"},
    {"empty container writes nothing", [] { return Make<gs2c_bag_items>([](auto& m) { m.set_type(0); }); },
     ""},
    {"present empty record writes tag and zero length",
     [] { return Make<gs2c_updat_player_copy_cd_info>([](auto& m) { m.mutable_copy_cd_info(); }); }, "0a 00"},
    {"field 16 takes two tag bytes", [] { return Make<item_info>([](auto& m) { m.set_expire_time(5); }); },
     "80 01 05"},
    {"field 19 takes two tag bytes", [] { return Make<item_info>([](auto& m) { m.set_god_cast(2); }); },
     "98 01 02"},
    {"integer list is written packed",
     [] {
         // 300 becomes ac 02: the low seven bits, 0x2c, with the continue bit set, then 2.
         // Together with the single byte for 1 the packed length is 3.
         return Make<gs2c_actor_disapearlist>([](auto& m) {
             m.add_id_list(1);
             m.add_id_list(300);
         });
     },
     "0a 03 01 ac 02"},
    {"fields in number order with nested records",
     [] {
         // The setters run in the order 19, 10, 2, but the body comes out as 2, 10, 19. The nested
         // length 0d is 13: two bytes for the id, one tag and ten bytes for -2.
         return Make<item_info>([](auto& m) {
             m.set_god_cast(1);
             auto* p = m.add_based();
             p->set_id(3);
             p->set_value(-2);
             m.set_item_id(7);
         });
     },
     "10 07 52 0d 08 03 10 fe ff ff ff ff ff ff ff ff 01 98 01 01"},
    // Bodies that the feature code relies on.
    {"reconnect with player 5 and no key held",
     [] {
         // A key of -1 does reach the wire, at ten bytes, whereas a key of 0 would vanish from the
         // body.
         return Make<c2gs_reconnect>([](auto& m) {
             m.set_player_id(5);
             m.set_key(-1);
         });
     },
     "08 05 10 ff ff ff ff ff ff ff ff ff 01"},
    {"server choice of id 0 is an empty body",
     [] { return Make<c2ls_request_sel_gameserver>([](auto& m) { m.set_server_id(0); }); }, ""},
    {"account login writes fields 1 to 4 and 6",
     [] {
         return Make<c2ls_login_test>([](auto& m) {
             m.set_account("ab");
             m.set_platform_id(100);
             m.set_sign("s");
             m.set_device_imei("d");
             m.set_channel_id(1);
         });
     },
     "0a 02 61 62 10 64 1a 01 73 22 01 64 30 01"},
    {"ore id above 2^31 is written in full",
     [] { return Make<c2gs_mine_into_bag>([](auto& m) { m.set_item_id(0x123456789LL); }); },
     "08 89 cf 95 9a 12"},
    {"activity fields 16 and 17 take two tag bytes",
     [] {
         // 17 << 3 | 2 is 138, written 8a 01; field 16 as a varint is 128, written 80 01.
         return Make<operate_activity>([](auto& m) {
             m.set_receive_time(1);
             m.set_param1("x");
         });
     },
     "80 01 01 8a 01 01 78"},
    {"reach progress interleaves scalars and packed lists in number order",
     [] {
         // The setters run from field 5 down to field 1, so the ascending output can't come from
         // the order of the calls.
         return Make<gs2c_reach_info>([](auto& m) {
             m.set_activity_id(9);
             m.add_cost_reward(4);
             m.set_cost(3);
             m.add_grow_reward(2);
             m.set_grow(1);
         });
     },
     "08 01 12 01 02 18 03 22 01 04 28 09"},
};

TEST(ProtocolEncoding, BodiesAreExactlyTheseBytes) {
    for (const auto& c : kEncodeCases) {
        SCOPED_TRACE(c.name);
        auto message = c.build();
        std::string body = message->SerializeAsString();
        // Both sides pass through Hex, so the spacing used in the table doesn't matter.
        EXPECT_EQ(Hex(body), Hex(Bytes(c.bytes)));
        // The size computed without writing must agree with the bytes written; later tests rely on
        // ByteSizeLong to tell whether an object is empty.
        EXPECT_EQ(message->ByteSizeLong(), body.size());
    }
}

// `prototype` refers to a generated default instance, which lives as long as the program, so
// holding a reference is fine. It only serves to create new objects of its class.
struct DecodeCase {
    const char* name;
    const Message& prototype;
    const char* input;
    const char* reencoded;  // the canonical form of what was decoded
};

// Tag 98 06 is 24 + 6 * 128 = 792, that is field 99 as a varint. 7a, 7d and 79 are field 15 with a
// length, four fixed bytes and eight fixed bytes; each form must be skipped by its own size for
// the next tag to be found. In the merge case the later item_id 7 replaces 5, while the two list
// entries are both kept, giving an inner length of 2 + 4 + 4 = 10.
const DecodeCase kDecodeCases[] = {
    {"empty body gives the default object", item_info::default_instance(), "", ""},
    {"unknown field 99 is dropped", pre_pos_info::default_instance(), "08 01 98 06 07", "08 01"},
    {"unknown length-delimited and fixed fields are dropped", pre_pos_info::default_instance(),
     "7a 02 01 02 08 01 7d 01 02 03 04 79 01 02 03 04 05 06 07 08", "08 01"},
    {"known number with the wrong wire type is dropped", item_info::default_instance(), "12 01 05", ""},
    {"wrong wire type leaves the earlier value", item_info::default_instance(), "10 09 12 01 05", "10 09"},
    {"a record field given twice merges", gs2c_item_info::default_instance(),
     "12 06 10 05 52 02 08 01 12 06 10 07 52 02 08 02", "12 0a 10 07 52 02 08 01 52 02 08 02"},
    {"record list entries need not be adjacent", gs2c_bag_items::default_instance(),
     "0a 02 10 01 10 01 0a 02 10 02", "0a 02 10 01 0a 02 10 02 10 01"},
    {"packed and one-per-entry integers mix", gs2c_actor_disapearlist::default_instance(),
     "0a 02 01 02 08 03 0a 01 04", "0a 04 01 02 03 04"},
    {"two-byte tags are matched when read", item_info::default_instance(), "80 01 05 88 01 01",
     "80 01 05 88 01 01"},
    {"later scalar replaces earlier", pre_pos_info::default_instance(), "08 01 08 02", "08 02"},
    {"cast effects skip the numbers the record lacks", skill_effect::default_instance(),
     "08 01 10 02 18 03 20 04 2a 00", "18 03 2a 00"},
    {"13029 read as the promote layout", gs2c_tower_promote::default_instance(), "08 01", "08 01"},
    {"13029 read as the gift layout", gs2c_tower_get_gift::default_instance(), "08 01", "08 01"},
    {"boss-home ids unpacked read as packed", gs2c_boss_home_status::default_instance(), "10 05 10 06",
     "12 02 05 06"},
    {"ghost lists arrive interleaved", gs2c_ghost_info::default_instance(),
     "12 02 08 01 0a 02 08 02 12 02 08 03", "0a 02 08 02 12 02 08 01 12 02 08 03"},
    {"a message without fields skips everything", c2gs_tower_promote::default_instance(), "08 01 12 01 00",
     ""},
};

TEST(ProtocolDecode, BodiesDecodeToTheseObjects) {
    for (const auto& c : kDecodeCases) {
        SCOPED_TRACE(c.name);
        // New gives an empty object of the prototype's class, owned here, so the shared default
        // instance is never written to.
        std::unique_ptr<Message> message(c.prototype.New());
        std::string input = Bytes(c.input), error;
        ASSERT_TRUE(Decode(*message, input.data(), input.size(), &error)) << error;
        // Comparing the encoded result checks each class without naming its fields, and shows that
        // dropped fields don't come back on writing.
        EXPECT_EQ(Hex(message->SerializeAsString()), Hex(Bytes(c.reencoded)));
    }
}

TEST(ProtocolDecode, DecodedValuesKeepSignAndWidth) {
    std::string body = Bytes("08 05 10 ff ff ff ff ff ff ff ff ff 01");
    c2gs_reconnect reconnect;
    ASSERT_TRUE(Decode(reconnect, body.data(), body.size()));
    EXPECT_EQ(reconnect.player_id(), 5);
    EXPECT_EQ(reconnect.key(), -1);

    gs2c_server_boss_info board;
    // This value needs more than 32 bits; cut to 32 it would read back as 0.
    board.add_slow_list(0x500000000LL);
    board.add_slow_list(-7);
    body = board.SerializeAsString();
    // Separate entries under field 4 are accepted as well.
    body += Bytes("20 01");
    gs2c_server_boss_info back;
    ASSERT_TRUE(Decode(back, body.data(), body.size()));
    // The two packed entries come first and the separately tagged one is appended after them, so
    // order on the wire is order in the list.
    ASSERT_EQ(back.slow_list_size(), 3);
    EXPECT_EQ(back.slow_list(0), 0x500000000LL);
    EXPECT_EQ(back.slow_list(1), -7);
    EXPECT_EQ(back.slow_list(2), 1);
}

TEST(ProtocolDecode, AbsentRecordDiffersFromEmptyRecord) {
    gs2c_server_boss_league_info_add none;
    // A null pointer with length 0 is a valid empty body, not an error.
    ASSERT_TRUE(Decode(none, nullptr, 0));
    EXPECT_FALSE(none.has_league_info());

    std::string body = Bytes("0a 00");
    gs2c_server_boss_league_info_add empty;
    ASSERT_TRUE(Decode(empty, body.data(), body.size()));
    // A zero-length record still counts as present; only its fields are at their defaults.
    ASSERT_TRUE(empty.has_league_info());
    EXPECT_EQ(empty.league_info().league_id(), 0);
}

TEST(ProtocolDecode, TextIsKeptEvenWhenNotValidUtf8) {
    // The byte ff can't occur in valid UTF-8, yet the text must come through unchanged and the
    // decode must succeed.
    std::string body = Bytes("0a 03 61 ff 62");
    c2gs_new_handler_guide guide;
    ASSERT_TRUE(Decode(guide, body.data(), body.size()));
    // The literal is split because b is also a hex digit: written together, \xffb would be read as
    // one escape.
    EXPECT_EQ(guide.guide(), std::string("a\xff"
                                         "b"));
}

TEST(ProtocolDecode, UnknownFieldsAreGoneFromNestedRecordsToo) {
    // item_info inside gs2c_item_info, carrying an unknown field 99 next to item_id.
    std::string body = Bytes("12 05 10 05 98 06 01");
    gs2c_item_info reply;
    ASSERT_TRUE(Decode(reply, body.data(), body.size()));
    EXPECT_EQ(reply.item().item_id(), 5);
    // Reflection looks inside the nested record itself, so a leftover there is noticed even if the
    // outer message holds none.
    EXPECT_TRUE(reply.item().GetReflection()->GetUnknownFields(reply.item()).empty());
    // The record's length falls from 5 to 2 once the three bytes of field 99 are gone.
    EXPECT_EQ(Hex(reply.SerializeAsString()), "12 02 10 05");
}

struct BadCase {
    const char* name;
    const char* input;
};

// Each body breaks one rule of the format. 08 ff ends while the continue bit still promises a
// byte. In the nested cut, 52 04 claims four bytes where the record has two left, although the
// outer length is right. 0c is 1 << 3 | 4, an end-group tag nothing opened, and 7a 7f claims 127
// bytes with one present.
const BadCase kBadBodies[] = {
    {"cut inside a varint", "08 ff"},
    {"cut inside a length-delimited field", "12 05 10 05"},
    {"cut after a tag", "08 01 10"},
    {"cut inside a nested record", "12 06 10 05 52 04 08 01"},
    {"varint longer than ten bytes", "08 ff ff ff ff ff ff ff ff ff ff 01"},
    {"tag 0 inside the body", "08 01 00 08 02"},
    {"end-group without its start", "08 01 0c"},
    {"length past the end", "7a 7f 01"},
};

TEST(ProtocolDecode, MalformedBodiesFailAndLeaveNothingBehind) {
    for (const auto& c : kBadBodies) {
        SCOPED_TRACE(c.name);
        gs2c_item_info reply;
        std::string good = Bytes("08 03 12 02 10 05");
        // The object is filled first, so finding it empty later proves that the failed decode
        // cleared it.
        ASSERT_TRUE(Decode(reply, good.data(), good.size()));
        std::string bad = Bytes(c.input), error;
        EXPECT_FALSE(Decode(reply, bad.data(), bad.size(), &error));
        // The error names the message class, which tells a reader of the log which body failed.
        EXPECT_NE(error.find("gs2c_item_info"), std::string::npos) << error;
        EXPECT_EQ(reply.ByteSizeLong(), 0u);
        EXPECT_FALSE(reply.has_item());
    }
}

// Decoding starts from an empty object instead of merging: the old item is not kept beside the new
// one, and type returns to 0 because the body doesn't carry it.
TEST(ProtocolDecode, DecodingReplacesWhatTheObjectHeld) {
    gs2c_bag_items bag;
    bag.add_items()->set_item_id(1);
    bag.set_type(2);
    std::string body = Bytes("0a 02 10 09");
    ASSERT_TRUE(Decode(bag, body.data(), body.size()));
    ASSERT_EQ(bag.items_size(), 1);
    EXPECT_EQ(bag.items(0).item_id(), 9);
    EXPECT_EQ(bag.type(), 0);
}

// 7b is field 15 as a start-group tag and 7c its end, so depth 2 gives 7b 7b 7c 7c. The result
// takes two bytes per level.
std::string NestedGroups(int depth) {
    // Unknown groups under field 15 nest like records do.
    return std::string(depth, '\x7b') + std::string(depth, '\x7c');
}

// `inner` as the bytes of gs2c_item_info's record field 2, one level below the body.
std::string InRecord(const std::string& inner) {
    std::string body = "\x12";
    // Writes the length as a varint, seven bits at a time from the lowest. The exit test sits
    // after the write so that length 0 still yields one byte; 126 gives 7e and 128 gives 80 01.
    for (size_t n = inner.size();; n >>= 7) {
        body.push_back(static_cast<char>((n & 0x7f) | (n >= 0x80 ? 0x80 : 0)));
        if (n < 0x80)
            break;
    }
    return body + inner;
}

// Records and unknown groups draw on the same allowance. A record uses one level itself, so only
// limit - 1 groups fit inside it, and both sides of the edge are tested.
TEST(ProtocolDecode, NestingIsLimitedToSixtyFourLevels) {
    struct Case {
        const char* name;
        const Message& prototype;
        std::string body;
        bool decodes;
    };
    const int limit = kDecodeRecursionLimit;
    const Case cases[] = {
        {"groups in the body, at the limit", pre_pos_info::default_instance(), NestedGroups(limit), true},
        {"groups in the body, one past", pre_pos_info::default_instance(), NestedGroups(limit + 1), false},
        {"groups in the body, past the library's own limit", pre_pos_info::default_instance(),
         NestedGroups(150), false},
        {"groups in a record, at the limit", gs2c_item_info::default_instance(),
         InRecord(NestedGroups(limit - 1)), true},
        {"groups in a record, one past", gs2c_item_info::default_instance(), InRecord(NestedGroups(limit)),
         false},
        // A class from outside the protocol goes through the library's coded stream; same limit.
        {"outside class, at the limit", google::protobuf::Empty::default_instance(), NestedGroups(limit),
         true},
        {"outside class, one past", google::protobuf::Empty::default_instance(), NestedGroups(limit + 1),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Message> message(c.prototype.New());
        std::string error;
        // The item record that decodes stays present but empty, 12 00, which is why two bytes are
        // expected for it below. Other rows end at 0, either because the groups were dropped or
        // because the failure cleared the object.
        EXPECT_EQ(Decode(*message, c.body.data(), c.body.size(), &error), c.decodes) << error;
        // Whatever the outcome, nothing of the groups is kept.
        EXPECT_EQ(message->ByteSizeLong(),
                  c.decodes && &c.prototype == &gs2c_item_info::default_instance() ? 2u : 0u);
    }
}

// A handler decodes into its own class and finds the class's drop once; anything else goes
// through Message&. Both must give the same object, the same failure and the same error.
template <class T>
void ExpectBothRoads(const std::string& body, bool decodes, const char* expected) {
    // Two separate objects, so neither road can profit from what the other decoded.
    T typed, generic;
    std::string typedError, genericError;
    EXPECT_EQ(Decode(typed, body.data(), body.size(), &typedError), decodes) << typedError;
    // The cast hides the concrete class from the compiler and so selects the general road.
    EXPECT_EQ(Decode(static_cast<Message&>(generic), body.data(), body.size(), &genericError), decodes)
        << genericError;
    // `expected` is compared with Hex output directly, so it must be written in exactly that form;
    // for a failing body it is empty, as the object must be.
    EXPECT_EQ(Hex(typed.SerializeAsString()), expected);
    EXPECT_EQ(Hex(generic.SerializeAsString()), expected);
    EXPECT_EQ(typedError, genericError);
}

TEST(ProtocolDecode, HandlerClassesDecodeAsEveryOtherCaller) {
    const int limit = kDecodeRecursionLimit;
    {
        SCOPED_TRACE("flat class, unknown field");
        ExpectBothRoads<pre_pos_info>(Bytes("08 05 98 06 01"), true, "08 05");
    }
    {
        SCOPED_TRACE("flat class, unknown groups at the limit and one past");
        // Even groups nested to the full depth leave no bytes, because field 15 is unknown to this
        // class.
        ExpectBothRoads<pre_pos_info>(NestedGroups(limit), true, "");
        ExpectBothRoads<pre_pos_info>(NestedGroups(limit + 1), false, "");
    }
    {
        SCOPED_TRACE("unknown field in a record");
        ExpectBothRoads<gs2c_item_info>(Bytes("12 05 10 05 98 06 01"), true, "12 02 10 05");
    }
    {
        SCOPED_TRACE("unknown field in a flat record of a repeated record");
        // Dropping the three bytes of field 99 shortens both enclosing lengths, 9 to 6 for the
        // item and 5 to 2 for the record inside it.
        ExpectBothRoads<gs2c_bag_items>(Bytes("0a 09 10 09 52 05 08 01 98 06 01"), true,
                                        "0a 06 10 09 52 02 08 01");
    }
    {
        // The repeated record takes one level, so 64 groups inside it make 65.
        SCOPED_TRACE("unknown groups in a repeated record, one past the limit");
        // 128 bytes of groups: the length takes two bytes.
        ExpectBothRoads<gs2c_bag_items>(Bytes("0a 80 01") + NestedGroups(limit), false, "");
    }
}

TEST(ProtocolDecode, ClassesFromOutsideTheProtocolFollowTheSameRules) {
    google::protobuf::Empty empty;
    // Empty declares no fields, so both fields here are unknown, and a successful decode must
    // still leave nothing.
    std::string unknown = Bytes("08 01 12 02 01 02");
    ASSERT_TRUE(Decode(empty, unknown.data(), unknown.size()));
    EXPECT_EQ(empty.ByteSizeLong(), 0u);
    // Truncation, tag 0, a stray end-group and a short record must fail here just as they do for
    // protocol classes.
    for (const char* bad : {"08 ff", "08 01 00 08 02", "08 01 0c", "12 05 10"}) {
        std::string body = Bytes(bad);
        EXPECT_FALSE(Decode(empty, body.data(), body.size())) << bad;
    }
}

// An unknown length-delimited field 15 whose whole encoding takes `total` bytes (a four-byte length).
std::string UnknownBlob(size_t total) {
    // Five bytes go to the tag and the length, so `total` must be at least 5; anything less would
    // wrap around, since size_t is unsigned.
    size_t length = total - 5;
    std::string blob = "\x7a";
    // The length is always written in four bytes, the first three with the continue bit, which
    // carries values up to 2^28 - 1. That covers the sizes used around the 64 MiB limit.
    for (int i = 0; i < 4; ++i)
        blob.push_back(static_cast<char>(((length >> (7 * i)) & 0x7f) | (i < 3 ? 0x80 : 0)));
    blob.append(length, '\0');
    return blob;
}

TEST(ProtocolDecode, OneBodyIsLimitedToSixtyFourMebibytes) {
    pre_pos_info point;
    // A single unknown field fills the body exactly to the limit, so size alone decides: this one
    // passes and one byte more fails.
    std::string body = UnknownBlob(kDecodeTotalBytesLimit);
    EXPECT_TRUE(Decode(point, body.data(), body.size()));
    body = UnknownBlob(kDecodeTotalBytesLimit + 1);
    std::string error;
    EXPECT_FALSE(Decode(point, body.data(), body.size(), &error));
    // The wording shows that the body was refused for its size and not as malformed.
    EXPECT_NE(error.find("longer"), std::string::npos) << error;
}

TEST(ProtocolLibraryLog, LinesReachTheEngineLog) {
    Engine::Log::SetEcho(false);
    // Clearing first means a match can only come from the line logged next.
    Engine::Log::Clear();
    GOOGLE_LOG(WARNING) << "routing check";
    // The line must arrive with the protobuf prefix and keep its severity.
    EXPECT_TRUE(Engine::Log::Contains("protobuf: routing check", Engine::LogSeverity::Warning));
    // The echo setting outlives this test, so it is restored. EXPECT above, unlike ASSERT, lets
    // the test reach this line after a failed check.
    Engine::Log::SetEcho(true);
}

}  // namespace
