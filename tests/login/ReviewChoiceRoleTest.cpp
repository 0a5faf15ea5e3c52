/*
 * Drives the review role window through its real layout and checks selecting a role, switching to
 * creation and cleaning a typed name. Each test fills the shared role data first, then opens the
 * window, because the window picks its starting state from that data. Taps and direct calls then
 * change it, and the checks read its fields, the visible pictures and the frames sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/RoleCreateNameDefManager.h"
#include "config/TableWriter.h"
#include "login/ChoiceRoleData.h"
#include "login/ReviewChoiceRole.h"
#include "login/StoreReviewMgr.h"
#include "login/UIChoiceRole.h"
#include "platform/SceneObject.h"
#include "platform/ui/InputField.h"
#include "protocol/block_25xxx.pb.h"
#include "support/ShippedWindow.h"
#include "ui/framework/UIManager.h"

namespace {

// The review role window from its shipped layout: three slots (warrior, mage, taoist) of eight
// pictures each.
class ReviewChoiceRoleTest : public ShippedWindowTest {
protected:
    void SetUp() override {
        // The flag is static, so it is set before the shared set-up and reset in TearDown;
        // otherwise it would carry over into other tests.
        StoreReviewMgr::set_Review(1);
        ShippedWindowTest::SetUp();
        RoleCreateNameDef row;
        row.m_iD = 1;
        row.m_surname = std::string("Li");
        row.m_forenameMale = std::string("Bo");
        row.m_forenameFemale = std::string("Mei");
        TableWriter w;
        row.SavePublicData(w);
        RoleCreateNameDefManagerInstance::instance().LoadBytes(w.Take());
    }
    void TearDown() override {
        StoreReviewMgr::ResetStatics();
        ShippedWindowTest::TearDown();
    }
    // A failed ASSERT leaves only this helper, not the calling test. Callers therefore check
    // HasFatalFailure before they use window or input.
    void Open() {
        UIManager::instance().OpenUI<UIChoiceRole>();
        Frames(8);
        for (Engine::SceneObject* root : Engine::SceneObject::Roots())
            if ((window = root->GetComponentInChildren<ReviewChoiceRole>(true)))
                break;
        ASSERT_NE(window, nullptr) << "the review role layout is loaded";
        ASSERT_EQ(window->Roles.size(), 3u);
        input = window->Input.Get();
        ASSERT_NE(input, nullptr);
    }
    // Gives the index of the first active picture among 0 to 6, or -1 when none of them is active.
    // The list must hold at least seven entries.
    static int Shown(ReviewSelectRoleItem& slot) {
        for (int i = 0; i < 7; ++i)
            if (slot.m_Items[static_cast<std::size_t>(i)]->active())
                return i;
        return -1;
    }
    static void Roles(std::initializer_list<std::pair<std::int64_t, int>> idsAndCareers) {
        google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::user_player_data> list;
        for (const auto& [id, career] : idsAndCareers) {
            auto* role = list.Add();
            role->set_player_id(id);
            role->set_name("R" + std::to_string(id));
            role->set_career(career);
            // Sex 0 is female here, so career 3 leads to the female taoist picture.
            role->set_sex(0);
        }
        ChoiceRoleData::instance().Init(&list);
    }

    ReviewChoiceRole* window = nullptr;
    Engine::UI::InputField* input = nullptr;
};

// With roles the window opens on the first; a tap on enter sends that role's enter request.
TEST_F(ReviewChoiceRoleTest, OpensOnTheFirstRole_EnterSendsIt) {
    ASSERT_TRUE(sent->connected());
    Roles({{11, 3}, {12, 1}});
    Open();
    if (HasFatalFailure())
        return;
    EXPECT_FALSE(window->InCreate);
    ASSERT_TRUE(window->m_SelectData);
    EXPECT_EQ(window->m_SelectData->player_id(), 11);
    EXPECT_EQ(input->value(), "R11");
    // The sizes are asserted first because Shown indexes the lists without a check of its own.
    for (int slot = 0; slot < 3; ++slot)
        ASSERT_EQ(window->Roles[static_cast<std::size_t>(slot)]->m_Items.size(), 8u) << slot;
    EXPECT_EQ(Shown(*window->Roles[0]), 4) << "a female taoist";
    EXPECT_EQ(Shown(*window->Roles[2]), 0) << "an empty slot";
    Tap(window, "Into");
    ASSERT_EQ(sent->Frames().size(), 1u);
    EXPECT_EQ(sent->Frames()[0].id, 25005);
    EXPECT_EQ(ChoiceRoleData::instance().usePlayerId(), 11);
}

// A tap on an empty slot in select mode switches to create mode with the warrior, male and a
// random name, and shows the create, random and sex buttons.
TEST_F(ReviewChoiceRoleTest, EmptySlot_SwitchesToCreateMode) {
    Roles({{11, 3}});
    Open();
    if (HasFatalFailure())
        return;
    // Starts from the opposite value, so the 1 expected below proves that the tap set it.
    window->m_sex = 0;
    Tap(window, "Slots/Master");
    EXPECT_TRUE(window->InCreate);
    EXPECT_EQ(window->m_career, 1);
    EXPECT_EQ(window->m_sex, 1);
    // The tap was on the Master slot, yet the first slot becomes current; it now shows picture 1
    // in place of the existing role's picture.
    EXPECT_EQ(window->cur.Get(), window->Roles[0].Get());
    EXPECT_FALSE(input->value().empty());
    EXPECT_EQ(Shown(*window->Roles[0]), 1);
    for (const char* path : {"Create", "Random", "SexNan", "SexNv"})
        EXPECT_TRUE(Node(window, path)->activeInHierarchy()) << path;
    EXPECT_FALSE(Node(window, "Into")->activeInHierarchy());
}

// Blanks go; with a character limit at most six characters stay.
TEST_F(ReviewChoiceRoleTest, NameInput_NoBlanksAtMostSix) {
    Roles({});
    Open();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(input->characterLimit(), 12) << "the layout's limit";
    // Twelve characters just fit the field's limit. Without the two blanks ten letters remain, and
    // the cut to six comes from OnClickInput, not from the limit of 12.
    input->set_value("abcde fghi j");
    window->OnClickInput();
    EXPECT_EQ(input->value(), "abcdef");
    // With a limit of 0 only the blank goes and all ten letters stay.
    input->set_characterLimit(0);
    input->set_value("abcde fghij");
    window->OnClickInput();
    EXPECT_EQ(input->value(), "abcdefghij");
}

}  // namespace
