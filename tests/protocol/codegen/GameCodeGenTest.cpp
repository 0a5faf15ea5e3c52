// The id generator run on small descriptor sets built here: what it writes, and the declarations it
// must refuse, since a clash it let through would send or decode a message under the wrong class.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "protocol/options.pb.h"

namespace {

namespace fs = std::filesystem;

constexpr int kNoId = INT_MIN;

struct Decl {
    const char* className;
    int id;            // kNoId: no message_id option
    const char* code;  // nullptr: no game_code option
};

class GameCodeGenTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("gamecodegen_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // The generator's exit status; what it printed goes to `errors`.
    int Run(const std::vector<Decl>& classes, const std::string& codesWithoutClass, std::string& errors) {
        for (const char* output : {"GameCode.h", "GameCodeEntryTable.h", "MessageIdTable.h"})
            fs::remove(m_dir / output);
        google::protobuf::FileDescriptorSet set;
        const google::protobuf::FileDescriptor* options =
            google::protobuf::DescriptorPool::generated_pool()->FindFileByName("options.proto");
        EXPECT_NE(options, nullptr);
        if (!options)
            return -1;
        options->CopyTo(set.add_file());
        google::protobuf::FileDescriptorProto* file = set.add_file();
        file->set_name("block_test.proto");
        file->set_package("ProtoNetWorkMessage");
        file->set_syntax("proto3");
        file->add_dependency("options.proto");
        for (const Decl& d : classes) {
            google::protobuf::DescriptorProto* message = file->add_message_type();
            message->set_name(d.className);
            if (d.id != kNoId)
                message->mutable_options()->SetExtension(ProtoNetWorkMessage::message_id, d.id);
            if (d.code)
                message->mutable_options()->SetExtension(ProtoNetWorkMessage::game_code, d.code);
        }
        {
            std::ofstream out(m_dir / "protocol.desc", std::ios::binary);
            set.SerializeToOstream(&out);
        }
        std::ofstream(m_dir / "codes.txt") << codesWithoutClass;
        const std::string command = std::string("'") + ORRIN_BINARY_DIR "/bin/orrin_protocol_gamecodegen' '" +
                                    (m_dir / "protocol.desc").string() + "' '" +
                                    (m_dir / "codes.txt").string() + "' '" + m_dir.string() + "' 2> '" +
                                    (m_dir / "errors.txt").string() + "'";
        const int status = std::system(command.c_str());
        errors = Read("errors.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Read(const char* name) const {
        std::ifstream in(m_dir / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    bool Exists(const char* name) const { return fs::exists(m_dir / name); }

private:
    fs::path m_dir;
};

TEST_F(GameCodeGenTest, WritesEveryDeclaredIdInValueOrder_RecordsGetNone) {
    std::string errors;
    ASSERT_EQ(Run({{"c2gs_b", 7, "cmd_c2gs_b"}, {"record", kNoId, nullptr}, {"ls2c_a", 5, "CMD_LS2C_A"}},
                  "# comment\n0 Zero\n\n6 cmd_without_class\n", errors),
              0)
        << errors;
    EXPECT_NE(Read("GameCode.h")
                  .find("    Zero = 0,\n    CMD_LS2C_A = 5,\n    cmd_without_class = 6,\n"
                        "    cmd_c2gs_b = 7,\n};"),
              std::string::npos);
    EXPECT_NE(Read("GameCodeEntryTable.h")
                  .find("    {GameCode::Zero, \"Zero\", \"\"},\n"
                        "    {GameCode::CMD_LS2C_A, \"CMD_LS2C_A\", \"ls2c_a\"},\n"
                        "    {GameCode::cmd_without_class, \"cmd_without_class\", \"\"},\n"
                        "    {GameCode::cmd_c2gs_b, \"cmd_c2gs_b\", \"c2gs_b\"},\n};"),
              std::string::npos);
    const std::string ids = Read("MessageIdTable.h");
    EXPECT_NE(
        ids.find("struct MessageId<ls2c_a> {\n    static constexpr GameCode value = GameCode::CMD_LS2C_A;"),
        std::string::npos);
    EXPECT_NE(ids.find("MessageTypeList<\n    ls2c_a,\n    c2gs_b>;"), std::string::npos);
    EXPECT_EQ(ids.find("record"), std::string::npos);
}

struct Refused {
    const char* what;
    std::vector<Decl> classes;
    const char* codesWithoutClass;
    const char* error;
};

TEST_F(GameCodeGenTest, RefusesDeclarationsThatClash_AndWritesNothing) {
    const Refused cases[] = {
        {"one id, two classes",
         {{"c2gs_a", 5, "cmd_c2gs_a"}, {"c2gs_b", 5, "cmd_c2gs_b"}},
         "",
         "id 5 is already"},
        {"an id of the list on a class", {{"c2gs_a", 5, "cmd_c2gs_a"}}, "5 cmd_other\n", "id 5 is already"},
        {"one name, two ids",
         {{"c2gs_a", 5, "cmd_x"}, {"c2gs_b", 6, "cmd_x"}},
         "",
         "cmd_x is already declared"},
        {"an id without a name", {{"c2gs_a", 5, nullptr}}, "", "declares both"},
        {"a name without an id", {{"c2gs_a", kNoId, "cmd_c2gs_a"}}, "", "declares both"},
        {"an id beyond int16", {{"c2gs_a", 40000, "cmd_c2gs_a"}}, "", "outside 1..32767"},
        {"a negative id", {{"c2gs_a", -3, "cmd_c2gs_a"}}, "", "outside 1..32767"},
        {"a name that is no enumerator", {{"c2gs_a", 5, "cmd a"}}, "", "is not an enumerator name"},
        {"a list line without a name", {}, "12\n", "expected a value"},
        {"a list line with more", {}, "12 cmd_a cmd_b\n", "expected a value"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.what);
        std::string errors;
        EXPECT_EQ(Run(c.classes, c.codesWithoutClass, errors), 1);
        EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
        EXPECT_FALSE(Exists("GameCode.h"));
        EXPECT_FALSE(Exists("MessageIdTable.h"));
    }
}

}  // namespace
