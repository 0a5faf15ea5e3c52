/*
 * Checks the rules around making a new role: random names, the name filter, the create request,
 * camera clips by career and sex, and the account name format. The fixture first fills the name
 * table and the forbidden word table through their managers, since the random names and the
 * refusal of a name depend on them. The create test then reads what a call left behind in the
 * hints and the sent messages.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "config/KeywordDefManager.h"
#include "config/RoleCreateNameDefManager.h"
#include "config/TableWriter.h"
#include "login/LoginTestSupport.h"
#include "login/UIChoiceRole.h"
#include "login/UICreateRole.h"
#include "login/UIRegister.h"
#include "protocol/block_25xxx.pb.h"

namespace {

class RoleCreationTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        // Columns of different lengths: two surnames, three male and one female forename.
        TableWriter names;
        // The empty cells pad the shorter columns and must not be drawn. "Mei" is the one female
        // forename, so a female name can only be "LiMei" or "WangMei".
        const char* rows[][3] = {{"Li", "Wei", "Mei"}, {"Wang", "Jun", ""}, {"", "Hao", ""}};
        for (int i = 0; i < 3; ++i) {
            RoleCreateNameDef row;
            row.m_iD = i + 1;
            row.m_surname = rows[i][0];
            row.m_forenameMale = rows[i][1];
            row.m_forenameFemale = rows[i][2];
            row.SavePublicData(names);
        }
        RoleCreateNameDefManagerInstance::instance().LoadBytes(names.Take());
        TableWriter words;
        KeywordDef word;
        word.m_id = 1;
        word.m_key = "GM";
        word.SavePublicData(words);
        KeywordDefManagerInstance::instance().LoadBytes(words.Take());
    }
};

TEST_F(RoleCreationTest, RandomName_SurnameAndAForenameOfTheSex) {
    // The fixed seed gives the same engine sequence on each run, so a failing name can be
    // reproduced.
    std::mt19937 random(7);
    for (int i = 0; i < 50; ++i) {
        const std::string male = CreateRole::RandomName(1, random);
        EXPECT_TRUE(male.rfind("Li", 0) == 0 || male.rfind("Wang", 0) == 0) << male;
        // Cuts the surname off by its length, 2 for "Li" and 4 for "Wang": "WangJun" leaves "Jun".
        const std::string forename = male.substr(male.rfind("Li", 0) == 0 ? 2 : 4);
        EXPECT_TRUE(forename == "Wei" || forename == "Jun" || forename == "Hao") << male;
        const std::string female = CreateRole::RandomName(0, random);
        EXPECT_TRUE(female == "LiMei" || female == "WangMei") << female;
        // A sex that is neither 0 nor 1 has no forename column, so the surname stands alone.
        const std::string none = CreateRole::RandomName(2, random);
        EXPECT_TRUE(none == "Li" || none == "Wang") << none;
    }
}

TEST_F(RoleCreationTest, NameFilter_SpacesGone_SixVisibleCharactersWithALimit) {
    struct Case {
        const char* typed;
        int limit;
        const char* kept;
    };
    // A limit of 0 means no cut. The colour tag's eight characters don't count toward the six, and
    // the last case counts characters, not bytes: seven of three bytes each are cut to 18 bytes.
    const Case cases[] = {
        {"Li Wei", 6, "LiWei"},
        {"   ", 6, ""},
        {"abcdefgh", 6, "abcdef"},
        {"abcdefgh", 0, "abcdefgh"},
        {"[ff0000]abcdefgh", 6, "[ff0000]abcdef"},
        {"\xE6\x9D\x8E\xE4\xB8\x96\xE6\xB0\x91\xE5\xBC\xA0\xE4\xB8\x89\xE4\xB8\x87\xE5\x9B\x9B", 6,
         "\xE6\x9D\x8E\xE4\xB8\x96\xE6\xB0\x91\xE5\xBC\xA0\xE4\xB8\x89\xE4\xB8\x87"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(CreateRole::FilterName(c.typed, c.limit), c.kept);
    }
}

TEST_F(RoleCreationTest, Create_EmptyOrForbiddenRefusedWithAHint_OtherwiseTrimmedAndSent) {
    EXPECT_FALSE(CreateRole::SendCreate("", 1, 1));
    EXPECT_FALSE(CreateRole::SendCreate("theGMx", 1, 1));
    // Both refusals must have left a hint before the two are read by index. "GM" sits inside
    // "theGMx", so a forbidden word counts anywhere in the name.
    ASSERT_EQ(ui.hints.size(), 2u);
    EXPECT_EQ(ui.hints[0].textId, 10119);
    EXPECT_EQ(ui.hints[1].textId, 10110);
    EXPECT_EQ(CountOf(25003), 0u);

    EXPECT_TRUE(CreateRole::SendCreate("\tLiWei\n", 3, 0));
    ASSERT_EQ(CountOf(25003), 1u);
    const auto sentCreate = SentOf<ProtoNetWorkMessage::c2gs_create_player>(25003)[0];
    EXPECT_EQ(sentCreate.name(), "LiWei");
    EXPECT_EQ(sentCreate.career(), 3);
    EXPECT_EQ(sentCreate.sex(), 0);
    EXPECT_EQ(ui.holdOnOpen, 1);
}

TEST_F(RoleCreationTest, CameraClips_ByCareerAndSex) {
    EXPECT_EQ(RoleCameraClip(1), "Create_Camera_ZS_F");
    EXPECT_EQ(RoleCameraClip(12), "Create_Camera_FS_M");
    EXPECT_EQ(RoleCameraClip(13), "Create_Camera_DS_M");
    EXPECT_EQ(RoleCameraClip(4), "");
}

TEST_F(RoleCreationTest, RegistrationAccount_SixLatinLettersOrDigits) {
    for (const char* ok : {"abc123", "AbC1x9", "player01"})
        EXPECT_TRUE(IsRegisterAccountName(ok)) << ok;
    // "abc12" fails on length alone, with five characters. The last entry has 16 bytes, so it is
    // refused for its content, not for being short.
    for (const char* bad :
         {"abc12", "abc_123", "abc 123", "\xE5\xAF\x86\xE7\xA0\x81\xE5\xAF\x86\xE7\xA0\x81\xE5\xAF\x86\xE7"})
        EXPECT_FALSE(IsRegisterAccountName(bad)) << bad;
}

}  // namespace
