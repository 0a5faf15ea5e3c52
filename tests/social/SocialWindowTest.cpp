/*
 * Drives the social window through message handlers and click methods, and checks what its widgets
 * show and which requests go out. A typical test feeds server data with Mails or Friends, sets the
 * static page choice in MailManager or FriendManager, opens the window with Open, finds a page
 * with Part, then clicks or delivers a reply. The order matters: the window takes its starting tab
 * and list from those statics while it opens, so a test that needs a certain page sets them first.
 */
#include <gtest/gtest.h>

#include "SocialTestSupport.h"
#include "app/WinMain.h"
#include "config/ItemDefManager.h"
#include "config/tables/Items.h"
#include "items/model/Item.h"
#include "items/model/Prop.h"
#include "platform/ClassRegistry.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "protocol/GameCode.h"
#include "social/Friend.h"
#include "social/FriendProcessers.h"
#include "social/Mail.h"
#include "social/MailProcessers.h"
#include "social/UISocial.h"
#include "ui/widgets/Menu.h"
#include "ui/widgets/UICommonHint.h"

namespace {

using namespace NetWorkMessage;
using ProtoNetWorkMessage::GameCode;

class SocialWindowTest : public SocialTest {
protected:
    std::vector<std::string> Layouts() override { return {"UISocial"}; }
    void SetUp() override {
        SocialTest::SetUp();
        for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{{80019, "Friends"},
                                                                               {80073, "Mail"},
                                                                               {80072, "FriendTab"},
                                                                               {80008, "{0}/{1}"},
                                                                               {80007, "Friends:"},
                                                                               {10056, "Enemies:"},
                                                                               {80021, "look"},
                                                                               {80018, "invite"},
                                                                               {80020, "delete"},
                                                                               {80017, "chat"},
                                                                               {80016, "add"},
                                                                               {10058, "delete enemy"}})
            Text(id, text);
    }
    // Runs 12 frames after opening, 0.4 s at the 30 frames a second these tests count with. Pages
    // that fill their rows over several frames may need more, so the mail tests run extra frames.
    // A null result is passed on for the caller to check.
    UISocial* Open() {
        UISocial* window = ui().OpenUI<UISocial>(ePanelShowStyle::CenterScaleBigNomal);
        Frames(12);
        return window;
    }
    // The argument true takes in inactive objects, which lets a test fetch the page of the tab
    // that is not shown and check that it is hidden. A null window gives null, so an ASSERT_NE on
    // the part also covers a failed open.
    template <class C>
    static C* Part(UISocial* window) {
        return window ? window->sceneObject()->GetComponentInChildren<C>(true) : nullptr;
    }
    void Mails(const std::vector<ProtoNetWorkMessage::mail_info>& mails) {
        ProtoNetWorkMessage::gs2c_all_mails msg;
        for (const auto& m : mails)
            *msg.add_mails() = m;
        RunHandler<Processergs2c_all_mails>(msg);
    }
    // Delivers friends and enemies in one list message. Friend requests are not covered, so the
    // agree-all test builds its own message with add_apply_list.
    void Friends(const std::vector<ProtoNetWorkMessage::friend_info>& friends,
                 const std::vector<ProtoNetWorkMessage::army_info>& enemies = {}) {
        ProtoNetWorkMessage::gs2c_friend_list msg;
        for (const auto& f : friends)
            *msg.add_friend_list() = f;
        for (const auto& e : enemies)
            *msg.add_army_list() = e;
        RunHandler<Processergs2c_friend_list>(msg);
    }
    // A window without a SocialPanel gives a marker text instead of a null access, so the
    // comparison fails with a readable message.
    static std::string Title(UISocial* window) {
        SocialPanel* body = Part<SocialPanel>(window);
        return body ? TextOf(body->m_topTitleLabel) : "<none>";
    }
};

TEST_F(SocialWindowTest, Layout_NamesOnlyWhatExists) {
    std::string text;
    // The problems are joined into one string, so a failure prints the full list at once.
    for (const auto& problem : Engine::UI::CheckLayout("UI/UISocial.xml", DataFile("UI/UISocial.xml")))
        text += problem.ToString() + "\n";
    EXPECT_TRUE(text.empty()) << text;
}

// The remembered page decides the tab and the title; only the close button sets both places back.
TEST_F(SocialWindowTest, Placement_RememberedPageAndCloseButton) {
    // Set before opening: the first value picks the tab, the second the list inside the friends
    // page. Both differ from what the close button restores, so a reset can be told from a value
    // that was kept.
    MailManager::m_SocialType = static_cast<int>(eSocialType::Mail);
    FriendManager::m_FriendOption = static_cast<int>(eFriendOptionType::Enemy);
    UISocial* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(Part<Mail>(window), nullptr);
    EXPECT_TRUE(Part<Mail>(window)->sceneObject()->activeInHierarchy());
    EXPECT_FALSE(Part<Friend>(window)->sceneObject()->activeInHierarchy());
    EXPECT_EQ(Title(window), "Mail");
    // Closed another way, both places are kept.
    ui().CloseUI<UISocial>(ePanelShowStyle::CenterScaleBigNomal);
    EXPECT_EQ(MailManager::m_SocialType, static_cast<int>(eSocialType::Mail));
    // The friends tab opens the enemy list remembered.
    MailManager::m_SocialType = static_cast<int>(eSocialType::None);
    // With no tab remembered the window falls back to the friends page and writes Friend into
    // m_SocialType while it opens. The enemy list chosen at the start is still in m_FriendOption.
    window = Open();
    EXPECT_TRUE(Part<Friend>(window)->sceneObject()->activeInHierarchy());
    EXPECT_EQ(Part<Friend>(window)->m_option, eFriendOptionType::Enemy);
    EXPECT_EQ(Title(window), "Friends");
    EXPECT_EQ(MailManager::m_SocialType, static_cast<int>(eSocialType::Friend));
    // A tap on the other tab names its page in the title too.
    Part<SocialPanel>(window)->m_items[1]->ButtonOnClick();
    EXPECT_EQ(Title(window), "Mail");
    Part<SocialPanel>(window)->m_items[0]->ButtonOnClick();
    EXPECT_EQ(Title(window), "Friends");
    // The tab is already Friend here but the list is still Enemy, so the option checked below
    // shows that the button resets the list as well.
    Part<SocialPanel>(window)->ExitOnClick();
    EXPECT_EQ(MailManager::m_SocialType, static_cast<int>(eSocialType::Friend));
    EXPECT_EQ(FriendManager::m_FriendOption, static_cast<int>(eFriendOptionType::Friend));
    window = Open();
    EXPECT_EQ(Part<Friend>(window)->m_option, eFriendOptionType::Friend);
}

// Opening the mail page asks to read the unread newest mail once its rows are built; the server's
// confirmation turns its icon; take-all sends the ids from the oldest mail on.
TEST_F(SocialWindowTest, MailPage_ReadOnOpenConfirmAndTakeAll) {
    // The mails arrive out of order, with times 100, 300 and 200, so the rows read 2, 3, 1 from
    // newest to oldest. Mail 2 has state 0 and starts with the closed icon.
    Mails({MailRecord(1, 100, 1, {{50000000, 1}}), MailRecord(2, 300, 0, {{50000000, 2}}),
           MailRecord(3, 200, 1, {{50000000, 3}})});
    MailManager::m_SocialType = static_cast<int>(eSocialType::Mail);
    UISocial* window = Open();
    Frames(6);
    Mail* page = Part<Mail>(window);
    ASSERT_NE(page, nullptr);
    ASSERT_GE(page->m_items.size(), 3u);
    EXPECT_EQ(page->m_items[0]->data()->mailId(), 2);
    EXPECT_EQ(page->m_items[0]->m_mailState->spriteName(), MailItem::Mail_CloseIcon);
    const auto read = Last<ProtoNetWorkMessage::c2gs_mail_op>(static_cast<int>(GameCode::cmd_c2gs_mail_op));
    // Operation 1 is the read request. Sending it changes nothing on screen: the icon stays closed
    // and the information hidden until a confirmation with the same operation and id is handled.
    EXPECT_EQ(read.op_type(), 1);
    EXPECT_EQ(read.mail_id(), 2);
    EXPECT_FALSE(Shown(page->m_information));
    ProtoNetWorkMessage::gs2c_mail_op confirm;
    confirm.set_op_type(1);
    confirm.set_mail_id(2);
    RunHandler<Processergs2c_mail_op>(confirm);
    EXPECT_EQ(page->m_items[0]->m_mailState->spriteName(), MailItem::Mail_OpenIcon);
    EXPECT_TRUE(Shown(page->m_information));
    EXPECT_EQ(TextOf(page->m_mailName), "title2");
    // Mail 2 still carries its attachment, so the page offers to receive it and keeps the delete
    // button hidden.
    EXPECT_TRUE(Shown(page->m_receive));
    EXPECT_FALSE(Shown(page->m_delete));
    page->ReceivesOnClick();
    const auto take =
        Last<ProtoNetWorkMessage::c2gs_get_mail_items>(static_cast<int>(GameCode::cmd_c2gs_get_mail_items));
    EXPECT_EQ(std::vector<std::int64_t>(take.mail_ids().begin(), take.mail_ids().end()),
              (std::vector<std::int64_t>{1, 3, 2}));
    // A take confirmed removes the mail; the rebuilt page selects the first row again.
    ProtoNetWorkMessage::gs2c_get_mail_items taken;
    taken.set_mail_id(2);
    RunHandler<Processergs2c_get_mail_items>(taken);
    Frames(6);
    // Removing mail 2 leaves 3 and 1. The third row object is switched off, not destroyed, which
    // is why m_items[2] can still be read.
    EXPECT_EQ(page->m_items[0]->data()->mailId(), 3);
    EXPECT_FALSE(page->m_items[2]->sceneObject()->active());
    EXPECT_EQ(page->m_item.Get(), page->m_items[0].Get());
}

// A mail with more attachments than icon slots shows the first ones.
TEST_F(SocialWindowTest, MailPage_AttachmentsBeyondTheSlotsAreNotShown) {
    // The counts 1 to 5 serve as markers: slot i must hold count i + 1, so the four slots show 1
    // to 4 and the attachment with count 5 is left out.
    Mails(
        {MailRecord(1, 100, 1, {{50000000, 1}, {50000000, 2}, {50000000, 3}, {50000000, 4}, {50000000, 5}})});
    MailManager::m_SocialType = static_cast<int>(eSocialType::Mail);
    UISocial* window = Open();
    Frames(6);
    Mail* page = Part<Mail>(window);
    ASSERT_EQ(page->m_list.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(page->m_list[i]->prop().has_value()) << i;
        EXPECT_EQ(page->m_list[i]->prop()->number(), static_cast<int>(i) + 1);
    }
}

// The friend page: the enemy list counts enemies, the others count friends, both against 20; a friend
// update rewrites the row in place; the menu of a row fits its list.
TEST_F(SocialWindowTest, FriendPage_CounterUpdateAndMenus) {
    // Two friends and one enemy make the counters differ, 2/20 against 1/20, so a counter reading
    // the wrong list is caught.
    Friends({Info(1, 40, 1, 1, "Aldo"), Info(2, 30, 2, 0, "Brin")}, {Army(8, 1)});
    UISocial* window = Open();
    Friend* page = Part<Friend>(window);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page->m_countValue), "2/20");
    EXPECT_EQ(TextOf(page->m_countCaption), "Friends:");
    ASSERT_GE(page->m_items.size(), 2u);
    EXPECT_EQ(TextOf(page->m_items[0]->m_name), "Aldo");
    ProtoNetWorkMessage::gs2c_friend_update update;
    update.set_player_id(2);
    update.set_level(-1);
    update.set_fight(-1);
    update.set_camp_id(-1);
    update.set_online(1);
    update.set_team_id(-1);
    update.set_name("Brinna");
    RunHandler<Processergs2c_friend_update>(update);
    EXPECT_EQ(TextOf(page->m_items[1]->m_name), "Brinna");
    page->m_items[0]->OnRowClick();
    std::vector<std::string> entries;
    for (const auto& [label, action] : page->m_menu->m_menu)
        entries.push_back(label->text());
    EXPECT_EQ(entries, (std::vector<std::string>{"look", "invite", "delete"}));
    EXPECT_TRUE(page->m_items[0]->m_select->active());
    // Index 3 is the enemy list, as the option buttons follow the values of eFriendOptionType. The
    // click also stores the choice in FriendManager. Afterwards m_items[0] stands for the enemy,
    // whose row uses a separate menu.
    page->m_options[3]->OnClick();
    EXPECT_EQ(TextOf(page->m_countValue), "1/20");
    EXPECT_EQ(TextOf(page->m_countCaption), "Enemies:");
    page->m_items[0]->OnRowClick();
    entries.clear();
    for (const auto& [label, action] : page->m_enemyMenu->m_menu)
        entries.push_back(label->text());
    EXPECT_EQ(entries, (std::vector<std::string>{"look", "invite", "chat", "delete enemy"}));
    EXPECT_EQ(FriendManager::m_FriendOption, static_cast<int>(eFriendOptionType::Enemy));
}

// Agree-all answers every pending request in list order; each entry goes when its reply comes.
TEST_F(SocialWindowTest, FriendPage_AgreeAll) {
    ProtoNetWorkMessage::gs2c_friend_list msg;
    for (int id : {5, 6, 7})
        *msg.add_apply_list() = Info(id, 20, 1, 1);
    RunHandler<Processergs2c_friend_list>(msg);
    FriendManager::m_FriendOption = static_cast<int>(eFriendOptionType::Validate);
    UISocial* window = Open();
    // Clears whatever was sent while the window opened, so the frames read below come from the
    // click.
    sent->Clear();
    Part<Friend>(window)->AgreeOnClick();
    std::vector<std::int64_t> ids;
    for (const auto& f : sent->Frames())
        if (f.id == static_cast<int>(GameCode::cmd_c2gs_respond_add_friend)) {
            ProtoNetWorkMessage::c2gs_respond_add_friend r;
            r.ParseFromString(f.body);
            EXPECT_EQ(r.respond(), 1);
            ids.push_back(r.player_id());
        }
    EXPECT_EQ(ids, (std::vector<std::int64_t>{5, 6, 7}));
    // Sending the answers does not shorten the list: three requests are still held. The reply for
    // 6, the middle one, takes out that entry and keeps 5 and 7 in order.
    EXPECT_EQ(FriendManager::instance().validate().size(), 3u);
    ProtoNetWorkMessage::gs2c_respond_add_friend reply;
    reply.set_player_id(6);
    RunHandler<Processergs2c_respond_add_friend>(reply);
    EXPECT_EQ(Ids(FriendManager::instance().validate()), (std::vector<std::int64_t>{5, 7}));
}

// The add-by-name field drops spaces at once and, with a character limit, a seventh visible character.
TEST_F(SocialWindowTest, AddFriend_SpacesAndLength) {
    UISocial* window = Open();
    AddFriend* popup = Part<AddFriend>(window);
    ASSERT_NE(popup, nullptr);
    Part<Friend>(window)->AddFriendOnClick();
    Frames(1);
    // The test calls OnInputChange itself after setting a value, playing the part of the input
    // event. The first case turns "ab c" into "abc", the second cuts the seven letters of
    // "abcdefg" to six, and the request then carries the corrected value.
    popup->m_input->set_value("ab c");
    popup->OnInputChange();
    EXPECT_EQ(popup->m_input->value(), "abc");
    popup->m_input->set_value("abcdefg");
    popup->OnInputChange();
    EXPECT_EQ(popup->m_input->value(), "abcdef");
    popup->SureOnClick();
    EXPECT_EQ(Last<ProtoNetWorkMessage::c2gs_add_friend_by_name>(
                  static_cast<int>(GameCode::cmd_c2gs_add_friend_by_name))
                  .name(),
              "abcdef");
}

}  // namespace

namespace {

using namespace NetWorkMessage;

// The friends tab's reminder mark follows the request list.
TEST_F(SocialWindowTest, FriendTab_ReminderFollowsRequests) {
    // The window stays open throughout, so the mark has to change on the messages alone: off with
    // no request, on after player 5 asks, off again when the reply for 5 empties the list.
    UISocial* window = Open();
    SocialItem* tab = Part<SocialPanel>(window)->m_items[0].Get();
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->m_reminder->active());
    ProtoNetWorkMessage::gs2c_add_friend_to_be_adder ask;
    *ask.mutable_friend_() = Info(5, 20, 1, 1);
    RunHandler<Processergs2c_add_friend_to_be_adder>(ask);
    EXPECT_TRUE(tab->m_reminder->active());
    ProtoNetWorkMessage::gs2c_respond_add_friend reply;
    reply.set_player_id(5);
    RunHandler<Processergs2c_respond_add_friend>(reply);
    EXPECT_FALSE(tab->m_reminder->active());
}

}  // namespace

namespace {

// Revenge after its confirmation: without a token it offers the mall; with one, an offline enemy is
// refused with a text and an online one is asked for.
TEST_F(SocialWindowTest, Revenge_TokenOfflineOnline) {
    Text(10062, "offline");
    // Writes an item table in memory and loads it, so the token 40000013 has a definition before
    // an item of that kind is made.
    TableWriter w;
    ItemDef token;
    token.m_id = 40000013;
    token.m_type = 1;
    token.m_overlaycnt = 99;
    token.m_name = "token";
    token.SavePublicData(w);
    ItemDefManagerInstance::instance().LoadBytes(w.Take());
    Friends({}, {Army(8, 0), Army(9, 1)});
    FriendManager::m_FriendOption = static_cast<int>(eFriendOptionType::Enemy);
    UISocial* window = Open();
    Friend* page = Part<Friend>(window);
    ASSERT_NE(page, nullptr);
    ASSERT_GE(page->m_items.size(), 2u);
    // Enemy 9 was sent second but takes the first row, as online enemies are listed ahead of
    // offline ones. The ASSERT on its id guards the two names used below.
    FriendItem* online = page->m_items[0].Get();
    FriendItem* offline = page->m_items[1].Get();
    ASSERT_EQ(online->m_data->friendId(), 9);
    const int revenge = static_cast<int>(GameCode::cmd_c2gs_revenge_army);

    online->Revenge();
    EXPECT_EQ(Sent(revenge), 0);
    EXPECT_NE(ui().GetUI<UICommonHint>(), nullptr);

    ProtoNetWorkMessage::item_info item;
    item.set_id(501);
    item.set_item_id(40000013);
    item.set_count(1);
    item.set_index(0);
    ASSERT_TRUE(Player().m_items.AddItem(std::make_shared<Item>(item)));
    // The offline enemy is tried first, while the count of sent requests is still 0. The request
    // for 9 must then come from the online row.
    offline->Revenge();
    EXPECT_EQ(messages, (std::vector<std::string>{"offline"}));
    EXPECT_EQ(Sent(revenge), 0);
    online->Revenge();
    EXPECT_EQ(Last<ProtoNetWorkMessage::c2gs_revenge_army>(revenge).player_id(), 9);
}

// The nearby refresh asks at once, then waits ten seconds counting down on its button; deleting a
// friend or an enemy asks first and only the confirming button sends.
// A tab whose list is empty says so where its rows would be; one with rows does not.
TEST_F(SocialWindowTest, FriendPage_AnEmptyListSaysSo) {
    Text(9170503, "nobody");
    // One friend and nobody else: option 0 has a row while option 2, the nearby list, has none.
    // Going back to option 0 checks that the text does not linger from the empty tab.
    Friends({Info(1, 40, 1, 1, "Aldo")});
    UISocial* window = Open();
    Friend* page = Part<Friend>(window);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->m_none);
    page->m_options[0]->OnClick();
    EXPECT_FALSE(page->m_none->sceneObject()->activeInHierarchy());
    page->m_options[2]->OnClick();
    EXPECT_TRUE(page->m_none->sceneObject()->activeInHierarchy()) << "no one near";
    EXPECT_EQ(TextOf(page->m_none), "nobody");
    page->m_options[0]->OnClick();
    EXPECT_FALSE(page->m_none->sceneObject()->activeInHierarchy());
}

TEST_F(SocialWindowTest, FriendPage_NearbyRefreshCountsDownTenSeconds_DeletesAskFirst) {
    Text(80015, "{0}s");
    Text(1011244, "refresh");
    Text(80025, "drop {0}?");
    Text(10063, "drop enemy?");
    Friends({Info(1, 40, 1, 1, "Aldo")}, {Army(8, 1)});
    UISocial* window = Open();
    Friend* page = Part<Friend>(window);
    ASSERT_NE(page, nullptr);
    page->m_options[2]->OnClick();
    Engine::UI::Button* refresh = page->m_refreshBtn->GetComponent<Engine::UI::Button>();
    ASSERT_TRUE(refresh);
    // The caption greys while the button waits and reads in its own colour again once it works.
    const auto captionColour = [&page] { return page->m_refreshLabel->color(); };
    // Copied before the click, so it can be compared with the grey of the waiting button and with
    // the colour after the wait.
    const Engine::Color normal = captionColour();
    // Leaves out anything sent by the switch to the nearby list, so the single 23024 counted below
    // comes from the button.
    sent->Clear();
    page->RefreshOnClick();
    EXPECT_EQ(Sent(23024), 1);
    EXPECT_EQ(TextOf(page->m_refreshLabel), "10s");
    EXPECT_FALSE(refresh->isEnabled());
    EXPECT_NE(captionColour(), normal) << "a waiting button's caption is greyed";
    EXPECT_LT(captionColour().r, normal.r);
    // At 30 frames a second 4.5 s have gone, 5.5 s remain and the caption rounds up to 6s. Another
    // 171 frames make 306 in total, just past the ten seconds, so the button must work again.
    Frames(135);  // 4.5 s
    EXPECT_EQ(TextOf(page->m_refreshLabel), "6s");
    EXPECT_FALSE(refresh->isEnabled());
    Frames(171);  // 10.2 s
    EXPECT_EQ(TextOf(page->m_refreshLabel), "refresh");
    EXPECT_TRUE(refresh->isEnabled());
    EXPECT_EQ(captionColour(), normal);

    const int delFriend = static_cast<int>(GameCode::cmd_c2gs_del_friend);
    const int delEnemy = static_cast<int>(GameCode::cmd_c2gs_del_army);
    struct Case {
        eFriendOptionType option;
        int sentId;
        std::string text;
    };
    for (const Case& c : {Case{eFriendOptionType::Friend, delFriend, "drop Aldo?"},
                          Case{eFriendOptionType::Enemy, delEnemy, "drop enemy?"}}) {
        page->m_options[static_cast<int>(c.option)]->OnClick();
        ASSERT_FALSE(page->m_items.empty());
        page->m_items[0]->OnRowClick();
        const std::int64_t id = page->m_items[0]->m_data->friendId();
        // Declining comes first, then confirming, on the same row. The count is expected to be 0
        // before both answers, so the second pass also shows that declining sent nothing, and the
        // 1 after the loop comes from the confirming button.
        for (bool confirm : {false, true}) {
            if (c.option == eFriendOptionType::Friend)
                page->DeleteFriend(id, "Aldo");
            else
                page->DeleteEnemy(id);
            UICommonHint* hint = ui().GetUI<UICommonHint>();
            ASSERT_TRUE(hint);
            EXPECT_EQ(CommonHint::g_text, c.text);
            EXPECT_EQ(Sent(c.sentId), 0);
            if (confirm)
                CommonHint::g_rightEvent();
            else
                CommonHint::g_leftEvent();
            Frames(2);
        }
        EXPECT_EQ(Sent(c.sentId), 1);
        // The enemy request is read as a c2gs_del_friend too. That works as long as both messages
        // keep player_id under the same field number with a compatible type.
        EXPECT_EQ(Last<ProtoNetWorkMessage::c2gs_del_friend>(c.sentId).player_id(), id);
    }
}

// A deletion corrects the scroll: a long list scrolled past its end springs back to its last row,
// a short one to the top, and a long one in reach stays where it is. The time left of a row is
// written again once a second.
TEST_F(SocialWindowTest, MailPage_ScrollCorrectionAfterADeletion_TimeLeftEverySecond) {
    Text(80037, "{0} min");
    Text(80038, "{0} h");
    Text(80039, "{0} d");
    struct Case {
        int mails;
        float scrolled;
        int expect;  // -1 back toward the end, 0 at the top, 1 left where it was
    };
    // Rows are kept between fills: the short list goes first, while its last row is the last made.
    for (const Case& c : {Case{3, 150, 0}, Case{14, 5000, -1}, Case{14, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.mails) + " mails, scrolled " + std::to_string(c.scrolled));
        std::vector<ProtoNetWorkMessage::mail_info> mails;
        // Times rise with the id, so mail 1 is the oldest and stands in the last row. Deleting it
        // later shortens the list at its end, from 3 to 2 or from 14 to 13.
        for (int i = 1; i <= c.mails; ++i)
            mails.push_back(MailRecord(i, 100 + i, 1));
        Mails(mails);
        // Set again in each pass, as the close button at the end of the loop puts the tab back to
        // Friend.
        MailManager::m_SocialType = static_cast<int>(eSocialType::Mail);
        UISocial* window = Open();
        Frames(2 * c.mails);
        Mail* page = Part<Mail>(window);
        ASSERT_NE(page, nullptr);
        Engine::Transform* panel = page->m_panel->transform();
        panel->set_localPosition({0, c.scrolled, 0});
        ProtoNetWorkMessage::gs2c_mail_op gone;
        gone.set_op_type(2);
        gone.set_mail_id(1);
        RunHandler<Processergs2c_mail_op>(gone);
        // Three seconds for the list to settle. The long list is checked to have moved back from
        // 5000, not for an exact place; the short one must be within 0.5 of the top.
        Frames(90);
        const float y = panel->localPosition().y;
        if (c.expect < 0) {
            EXPECT_LT(y, c.scrolled);
        } else if (c.expect == 0) {
            EXPECT_NEAR(y, 0, 0.5f);
        } else {
            EXPECT_FLOAT_EQ(y, c.scrolled);
        }
        Part<SocialPanel>(window)->ExitOnClick();
        Frames(2);
    }

    Mails({MailRecord(1, 100, 1)});
    MailManager::m_SocialType = static_cast<int>(eSocialType::Mail);
    // Pinned before the window opens, so the first text is worked out against a known time. The
    // argument is in milliseconds.
    WinMain::PinServerTime(std::int64_t{1700000000} * 1000);
    UISocial* window = Open();
    Mail* page = Part<Mail>(window);
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->m_items.empty());
    MailItem* row = page->m_items[0].Get();
    EXPECT_EQ(TextOf(row->m_date), "1 d");
    // Moves the pinned clock by 3601 s, just over an hour, which takes the time left below a day.
    // Ten frames are a third of a second, so the old text still stands; with 25 more the next
    // rewrite has come round.
    WinMain::PinServerTime((std::int64_t{1700000000} + 3601) * 1000);
    Frames(10);
    EXPECT_EQ(TextOf(row->m_date), "1 d") << "not before a second has passed";
    Frames(25);
    EXPECT_EQ(TextOf(row->m_date), "23 h");
    // Clears the pinned time, which is static state and could otherwise carry over into later
    // tests.
    WinMain::PinServerTime(std::nullopt);
}

}  // namespace
