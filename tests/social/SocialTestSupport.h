/*
 * Gives the social tests a common start and the tools to feed and read the managers. Set-up starts
 * the engine with what the derived test lists, then listens on the event hub and writes what it
 * hears into two vectors that the tests compare. Static builders make protocol records whose texts
 * follow from the id, and small readers turn lists back into ids. A derived SetUp calls this one
 * first and adds its own data afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "growth/treasure/GrowthPageTest.h"
#include "social/FriendManager.h"
#include "social/MailManager.h"
#include "ui/framework/UIEventManager.h"
#include "ui/hud/NewTipsManager.h"

// The social tests' engine: the UI root with the social layouts, a recording game connection,
// floating messages, new-tips events and the mail and friend events recorded; the two remembered
// places of the social window start where a new role finds them.
class SocialTest : public GrowthPageTest {
protected:
    // The engine is started here and not in a constructor, because only now do the virtual calls
    // to Layouts and Resources reach the derived class.
    void SetUp() override {
        MailManager::m_SocialType = static_cast<int>(eSocialType::Friend);
        FriendManager::m_FriendOption = static_cast<int>(eFriendOptionType::Friend);
        StartWith(Layouts(), Resources());
        UIEventManager& hub = UIEM::instance();
        // The callbacks write into this fixture through `this`, so they are valid only while it
        // lives.
        hub.AddEvent<std::shared_ptr<NewTipsData>>(
            UIEventEnum::AddNewTips, this, nullptr,
            [this](std::shared_ptr<NewTipsData> d) { tips.push_back(d); });
        hub.AddEvent<std::int64_t>(UIEventEnum::MailOpen, this, nullptr, [this](std::int64_t id) {
            events.push_back("open " + std::to_string(id));
        });
        hub.AddEvent<std::int64_t>(UIEventEnum::MailDelete, this, nullptr, [this](std::int64_t id) {
            events.push_back("delete " + std::to_string(id));
        });
        hub.AddEvent(UIEventEnum::MailAdd, this, nullptr, [this] { events.push_back("add"); });
    }
    // Both places are statics that tests change, so they are put back for whichever test runs next
    // in the process.
    void TearDown() override {
        GrowthPageTest::TearDown();
        MailManager::m_SocialType = static_cast<int>(eSocialType::Friend);
        FriendManager::m_FriendOption = static_cast<int>(eFriendOptionType::Friend);
    }
    virtual std::vector<std::string> Layouts() { return {}; }
    // Further resources by name and file, as a model's body.
    virtual std::vector<std::pair<std::string, std::string>> Resources() { return {}; }

    // `read` 0 is unread mail, and `items` holds pairs of item id and amount. The expiry is fixed
    // and doesn't follow `sent`, so the sending time can be a small number that only sets the
    // order.
    static ProtoNetWorkMessage::mail_info MailRecord(std::int64_t id, std::int64_t sent, int read = 0,
                                                     std::vector<std::pair<int, int>> items = {}) {
        ProtoNetWorkMessage::mail_info m;
        m.set_id(id);
        m.set_title("title" + std::to_string(id));
        m.set_content("content" + std::to_string(id));
        m.set_send_name("sender" + std::to_string(id));
        m.set_read_state(read);
        m.set_send_time(sent);
        m.set_expire_time(1700000000 + 86400);
        for (const auto& [item, num] : items) {
            auto* i = m.add_items();
            i->set_item_data_id(item);
            i->set_num(num);
        }
        return m;
    }
    // Without a name, player 5 becomes "p5" and has a fight value of 1005. The id is cut to an int
    // for that sum, so it should be small.
    static ProtoNetWorkMessage::friend_info Info(std::int64_t id, int level, int career, int online,
                                                 const std::string& name = "") {
        ProtoNetWorkMessage::friend_info f;
        f.set_player_id(id);
        f.set_name(name.empty() ? "p" + std::to_string(id) : name);
        f.set_level(level);
        f.set_career(career);
        f.set_sex(1);
        f.set_fight(1000 + static_cast<int>(id));
        f.set_online(online);
        f.set_team_id(77);
        return f;
    }
    static ProtoNetWorkMessage::army_info Army(std::int64_t id, int online) {
        ProtoNetWorkMessage::army_info a;
        a.set_player_id(id);
        a.set_name("e" + std::to_string(id));
        a.set_level(30);
        a.set_career(1);
        a.set_online(online);
        return a;
    }
    // Works on lists of pointers to anything with friendId(), and keeps their order so that a
    // comparison checks it too.
    template <class List>
    static std::vector<std::int64_t> Ids(const List& list) {
        std::vector<std::int64_t> ids;
        for (const auto& e : list)
            ids.push_back(e->friendId());
        return ids;
    }
    static std::vector<std::int64_t> MailIds() {
        std::vector<std::int64_t> ids;
        for (const auto& m : MailManager::instance().data())
            ids.push_back(m->mailId());
        return ids;
    }
    // Parsing replaces what the message held, so the latest frame with this id wins. If none was
    // sent the answer is a default message, so test a field whose expected value isn't its
    // default.
    template <class M>
    M Last(int id) const {
        M msg;
        for (const auto& f : sent->Frames())
            if (f.id == id)
                msg.ParseFromString(f.body);
        return msg;
    }

    std::vector<std::shared_ptr<NewTipsData>> tips;
    std::vector<std::string> events;
};
