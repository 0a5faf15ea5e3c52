/*
 * Runs the UI layer's message handlers one at a time: a test fills a protobuf message, hands it to
 * its handler through Dispatch, then checks what came out, which is either an event on one of the
 * hubs or the shared hint dialog. SetUp opens the world with that dialog's layout and loads the
 * few language lines the expected texts are made of. Checks on the dialog need world steps after
 * the action that opens or closes it, while hub events are checked straight after the dispatch.
 * Listeners capture test locals by reference, so a test that adds them ends by removing them with
 * the same event, owner and key.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../UITestWorld.h"
#include "config/LanguageManager.h"
#include "core/Finder.h"
#include "equip/gems/GemProcessers.h"
#include "helpers/GameHelpers.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIFrameworkProcessers.h"
#include "ui/framework/UITaskBroadcastEvent.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

namespace {

using namespace NetWorkMessage;

// Runs a handler on a message as the dispatch does.
template <class H, class M>
void Dispatch(const M& message) {
    H handler;
    // The handler gets its own copy, so a test may go on changing its message and dispatch it
    // again, as the stone inlay test does.
    handler.m_ProtoObj = std::make_shared<M>(message);
    handler.process();
}

class UIFrameworkProcessersTest : public UITest {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        // The dialog's texts and callbacks are static members of CommonHint, shared by all tests
        // in the process. They are reset here and again in TearDown so that no test reads what
        // another one left behind.
        CommonHint::ResetShared();
        Start({{"UICommonHint", DataFile("UI/UICommonHint.xml")}});
        for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{
                 {70001, "OK"}, {70002, "Cancel"}, {70007, "{0} invites you"}, {760003, "refused three"}})
            LanguageManager::instance().m_language.InsertOrAssign(id, text);
    }
    void TearDown() override { CommonHint::ResetShared(); }

    // The dialog's content, without opening it.
    CommonHint* Hint() {
        UICommonHint* w = UIManager::instance().GetUI<UICommonHint>();
        return w ? w->sceneObject()->GetComponentInChildren<CommonHint>(true) : nullptr;
    }
    // False covers two states: the window was never created, or it exists and is switched off.
    bool HintShown() {
        UICommonHint* w = UIManager::instance().GetUI<UICommonHint>();
        return w && w->sceneObject()->active();
    }
};

TEST_F(UIFrameworkProcessersTest, EveryHandlerIsFoundByItsId) {
    // Dispatch names the handler class itself, so the other tests would pass even if a handler
    // could not be looked up by its message id. This lookup is the one that notices it.
    std::unordered_map<int, MessageBase::Builder*> table;
    ClassFinder::Finder::FindClassByID("NetWorkMessage", table);
    for (int id : {17022, 19016, 22002, 22004, 23003})
        EXPECT_TRUE(table.contains(id)) << id;
}

TEST_F(UIFrameworkProcessersTest, TeamInvite_NameShownLiterally_CancelAndOkAnswerAndClose) {
    // Both listeners append to this one list, so the final comparison checks the order of the
    // answers as well as the ids.
    std::vector<std::pair<std::string, std::int64_t>> answers;
    UIEM::instance().AddEvent<std::int64_t>(UIEventEnum::Refuse_Invite, this, nullptr,
                                            [&](std::int64_t id) { answers.emplace_back("refuse", id); });
    UIEM::instance().AddEvent<std::int64_t>(UIEventEnum::Agree_Invite, this, &answers,
                                            [&](std::int64_t id) { answers.emplace_back("agree", id); });
    ProtoNetWorkMessage::gs2c_team_invite invite;
    invite.set_inviter_id(77);
    // The name carries colour markup on purpose: it must reach the label as plain characters, not
    // recolour the text.
    invite.set_inviter_name("[ff0000]Rival[-]");
    Dispatch<Processergs2c_team_invite>(invite);
    world.Step(5);
    CommonHint* hint = Hint();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->m_text->text(), "[[]ff0000]Rival[[]-] invites you");
    EXPECT_EQ(Engine::UI::StripMarkup(hint->m_text->text()), "[ff0000]Rival[-] invites you");
    EXPECT_EQ(hint->m_leftButtonLabel->text(), "Cancel");
    EXPECT_EQ(hint->m_rightButtonLabel->text(), "OK");
    EXPECT_TRUE(HintShown());
    // The left button is Cancel, so this press has to raise Refuse_Invite with the inviter's id 77
    // and close the dialog.
    hint->OnClickLeft();
    world.Step(3);
    EXPECT_FALSE(HintShown());

    // The first dialog is closed by now, so the same invite is sent again to get a second one for
    // the OK button.
    Dispatch<Processergs2c_team_invite>(invite);
    world.Step(3);
    Hint()->OnClickRight();
    world.Step(3);
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(answers, (std::vector<std::pair<std::string, std::int64_t>>{{"refuse", 77}, {"agree", 77}}));
    UIEM::instance().RemoveEvent<std::int64_t>(UIEventEnum::Refuse_Invite, this, nullptr);
    UIEM::instance().RemoveEvent<std::int64_t>(UIEventEnum::Agree_Invite, this, &answers);
}

TEST_F(UIFrameworkProcessersTest, AddFriendRefusals_TextByCode_HighCameraForTheIdForm) {
    const std::pair<int, std::string> codes[] = {{-3, "refused three"}, {-7, ""}, {-1, "760001"}};
    for (const auto& [code, text] : codes)
        EXPECT_EQ(AddFriendRefusal(code), text) << code;

    // The return code is left unset, and the handler has to take that default as success.
    ProtoNetWorkMessage::gs2c_add_friend ok;
    Dispatch<Processergs2c_add_friend>(ok);
    world.Step(3);
    EXPECT_FALSE(root->UICamera2->sceneObject()->active()) << "success shows nothing";

    ProtoNetWorkMessage::gs2c_add_friend refused;
    refused.set_ret_code(-3);
    Dispatch<Processergs2c_add_friend>(refused);
    world.Step(5);
    // The second UI camera being active is the sign that the refusal of a request by id is shown
    // on the high camera.
    EXPECT_TRUE(root->UICamera2->sceneObject()->active());
    EXPECT_EQ(CommonHint::g_text, "refused three");
    EXPECT_EQ(CommonHint::g_centerLabel, "OK");
    // Calls the stored callback of the centre button in place of a tap. It has to switch the high
    // camera off again, which the by-name part below starts from.
    CommonHint::g_centerEvent();
    world.Step(3);
    EXPECT_FALSE(root->UICamera2->sceneObject()->active());

    ProtoNetWorkMessage::gs2c_add_friend_by_name byName;
    byName.set_ret_code(-3);
    Dispatch<Processergs2c_add_friend_by_name>(byName);
    world.Step(5);
    // The same code gives the same text for a request by name, but this form leaves the high
    // camera off.
    EXPECT_FALSE(root->UICamera2->sceneObject()->active());
    EXPECT_EQ(CommonHint::g_text, "refused three");
}

TEST_F(UIFrameworkProcessersTest, DailyTaskStar_GoesToTheTaskHub) {
    std::vector<int> stars;
    UITBE::instance().AddEvent<std::int32_t>(TaskBroadcast::RefreshDailyTaskStar, this, nullptr,
                                             [&](std::int32_t s) { stars.push_back(s); });
    ProtoNetWorkMessage::gs2c_refresh_daily_task_star star;
    star.set_star(7);
    Dispatch<Processergs2c_refresh_daily_task_star>(star);
    // No world step is needed before this check: the hub calls its listeners during the dispatch.
    EXPECT_EQ(stars, std::vector<int>{7});
    UITBE::instance().RemoveEvent<std::int32_t>(TaskBroadcast::RefreshDailyTaskStar, this, nullptr);
}

TEST_F(UIFrameworkProcessersTest, StoneInlay_ReplacesOrAddsTheHole_RefreshesEvenWithoutEquipment) {
    auto item = std::make_shared<Item>();
    item->m_ID = 900;
    // The item starts with one entry, for hole 1. The first message names that hole and so
    // replaces the entry, while the second names hole 2, which has none, and adds one.
    item->m_stones = {{1, 2, 0, 0}};
    item->m_packagePos = static_cast<std::int32_t>(1);
    GameHelpers::playerData().m_items.AddItem(item);
    std::vector<std::string> events;
    UIEM::instance().AddEvent(UIEventEnum::GemInlayRefresh, this, nullptr,
                              [&] { events.push_back("refresh"); });
    UIEM::instance().AddEvent(UIEventEnum::EquipRecostRefInlay_Op, this, nullptr,
                              [&] { events.push_back("recast"); });

    ProtoNetWorkMessage::gs2c_stone_inlay inlay;
    inlay.set_equip_id(900);
    inlay.set_op_type(1);
    inlay.set_bind(1);
    inlay.mutable_hole()->set_hole_id(1);
    inlay.mutable_hole()->set_type(2);
    inlay.mutable_hole()->set_stone_data_id(5001);
    Dispatch<Processergs2c_stone_inlay>(inlay);
    // The size stays 1 because hole 1 was already there; only its stone data id changes, to 5001.
    ASSERT_EQ(item->m_stones.size(), 1u);
    EXPECT_EQ(item->m_stones[0].strone_data_id, 5001);
    EXPECT_EQ(item->Bind(), 1);

    // The message keeps type 2 and stone 5001 from the first dispatch; only the hole, the
    // operation and the bind flag differ. With operation 2 the bind flag 0 must not undo the 1 set
    // before.
    inlay.mutable_hole()->set_hole_id(2);
    inlay.set_op_type(2);
    inlay.set_bind(0);
    Dispatch<Processergs2c_stone_inlay>(inlay);
    EXPECT_EQ(item->m_stones.size(), 2u);
    EXPECT_EQ(item->Bind(), 1) << "the bind flag is read for an inlay only";

    // No equipment, and a reply without its hole: nothing changes, the pages still refresh.
    ProtoNetWorkMessage::gs2c_stone_inlay none;
    none.set_op_type(2);
    Dispatch<Processergs2c_stone_inlay>(none);
    ProtoNetWorkMessage::gs2c_stone_inlay holeless;
    holeless.set_equip_id(900);
    holeless.set_op_type(1);
    Dispatch<Processergs2c_stone_inlay>(holeless);
    EXPECT_EQ(item->m_stones.size(), 2u);
    // Four dispatches give six events. The two that wrote a hole raise "refresh" and then
    // "recast"; the one without an equipment id and the one without a hole raise "refresh" alone.
    EXPECT_EQ(events,
              (std::vector<std::string>{"refresh", "recast", "refresh", "recast", "refresh", "refresh"}));
    UIEM::instance().RemoveEvent(UIEventEnum::GemInlayRefresh, this, nullptr);
    UIEM::instance().RemoveEvent(UIEventEnum::EquipRecostRefInlay_Op, this, nullptr);
}

}  // namespace
