/*
 * Checks renaming at three depths: the static text rules, the form that applies them while typing
 * and on confirm, and the logout that follows an accepted name. The fixture loads the window
 * layouts, a keyword table and numbered texts, then listens for new messages and game logouts so
 * that tests can count them. Form opens the window and hands back the component under test;
 * results are read from the input, the captured hint, the sent frames and those counters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../helpers/HelpersTestSupport.h"
#include "../../ui/UITestWorld.h"
#include "config/KeywordDefManager.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/tables/GuildTeamChat.h"
#include "core/GameEventManager.h"
#include "growth/character/ChangeName.h"
#include "login/sdk/ZSDK.h"
#include "login/sdk/ZSDKManager.h"
#include "platform/Log.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "protocol/block_12xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UICommonHint.h"

namespace {

TEST(ChangeNameRulesTest, SpacesGo_TrimmingCutsWholeCharactersOfTheShownText) {
    // The trim flag decides whether the text is cut to six shown units; spaces go in both modes.
    struct Case {
        const char* in;
        bool trim;
        const char* out;
    };
    const Case cases[] = {
        {"a b c", false, "abc"},
        {"abcdefg", false, "abcdefg"},  // no limit on the input: kept, the confirm refuses it
        {"abcdefg", true, "abcdef"},
        {"[ff0000]abcdef[-]", true, "[ff0000]abcdef[-]"},  // mark-up does not count
        {"\u738b\u5c0f\u4e8c\u4e09\u56db\u4e94\u516d", true, "\u738b\u5c0f\u4e8c\u4e09\u56db\u4e94"},
        // Five plus a character outside the basic plane (two UTF-16 units): cut whole.
        {"abcde\U0001F600", true, "abcde"},
        {"abcd\U0001F600", true, "abcd\U0001F600"},
    };
    for (const Case& c : cases) {
        const std::string out = ChangeName::Filter(c.in, c.trim);
        EXPECT_EQ(out, c.out) << c.in;
        // Never a broken character left behind.
        EXPECT_EQ(Engine::UI::EncodeUtf8(Engine::UI::DecodeUtf8(out)), out) << c.in;
    }
    // Bracketed colour tags count as nothing, while the character outside the basic plane counts
    // as two units: 4 + 2 = 6, which just fits.
    EXPECT_EQ(ChangeName::ShownLength("[ff0000]abcdef[-]"), 6);
    EXPECT_EQ(ChangeName::ShownLength("abcd\U0001F600"), 6);
}

class ChangeNameTest : public UITest {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        // The hint text is a global that outlives a test, so a leftover from an earlier one is
        // removed first.
        CommonHint::g_text.clear();
        TableWriter words;
        for (const char* key : {"bad", ""}) {
            KeywordDef row;
            row.m_key = key;
            row.SavePublicData(words);
        }
        KeywordDefManagerInstance::instance().LoadBytes(words.Take());
        // Each text carries its own id, so an expected string such as "text10119" tells which
        // message was chosen.
        for (int id : {1011453, 10119, 10110, 70001, 1011509})
            LanguageManager::instance().m_language.InsertOrAssign(id, "text" + std::to_string(id));
        Start({{"UIChangeName", DataFile("UI/UIChangeName.xml")},
               {"UICommonHint", DataFile("UI/UICommonHint.xml")},
               {"HoldOn", DataFile("UI/HoldOn.xml")}});
        // The callbacks capture the fixture, so they must be removed before it goes. Removal uses
        // the same owner and key pair as here.
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { messages.push_back(t); });
        GEM::instance().AddEvent<>(GameSpace::GameEventEnum::Game_Logout, this, &logouts,
                                   [this] { ++logouts; });
    }
    void TearDown() override {
        UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, nullptr);
        GEM::instance().RemoveEvent<>(GameSpace::GameEventEnum::Game_Logout, this, &logouts);
    }
    // Opens the window and lets five frames pass before looking for the component. Returns null
    // when the window is not there, so callers assert on it.
    ChangeName* Form() {
        ui().OpenUI<UIChangeName>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        world.Step(5);
        auto* window = ui().GetUI<UIChangeName>();
        return window ? window->sceneObject()->GetComponentInChildren<ChangeName>(true) : nullptr;
    }
    // The text of the hint asked for since the last call.
    static std::string HintText() { return std::exchange(CommonHint::g_text, std::string()); }

    std::vector<std::string> messages;
    int logouts = 0;
};

TEST_F(ChangeNameTest, LocalRefusalsHintAndSendNothing_AGoodNameIsSentTrimmed) {
    ChangeName* form = Form();
    ASSERT_NE(form, nullptr);
    Engine::UI::InputField* input = form->m_input.Get();
    ASSERT_NE(input, nullptr);
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    // One name for each refusal: seven characters exceed the limit of six, three spaces leave an
    // empty name, and "xbadx" contains the keyword loaded in setup.
    const std::pair<const char*, int> refusals[] = {{"abcdefg", 1011453}, {"   ", 10119}, {"xbadx", 10110}};
    for (const auto& [name, text] : refusals) {
        // A limit of 0 lets the over-long name stand in the field, so it is the confirm step that
        // has to refuse it.
        input->set_characterLimit(0);
        input->set_value(name);
        form->SureOnClick();
        EXPECT_EQ(HintText(), "text" + std::to_string(text)) << name;
        EXPECT_TRUE(sent.Frames().empty()) << name;
    }
    input->set_value("a b");
    form->SureOnClick();
    // The field is rewritten with the cleaned name as well, so what the player sees matches what
    // is sent.
    EXPECT_EQ(input->value(), "ab");
    const auto request = sent.Only<ProtoNetWorkMessage::c2gs_rename>(12043);
    EXPECT_EQ(request.new_name(), "ab");
}

TEST_F(ChangeNameTest, TheInputLosesSpacesAndAnOverLongTailAsItChanges) {
    ChangeName* form = Form();
    ASSERT_NE(form, nullptr);
    Engine::UI::InputField* input = form->m_input.Get();
    // With a limit set, the space goes first and "abcdefgh" is then cut to six, not to the field's
    // own twelve. With a limit of 0 below, the same text keeps all eight characters.
    input->set_characterLimit(12);
    input->set_value("ab cdefgh");
    form->NameChange();
    EXPECT_EQ(input->value(), "abcdef");
    input->set_characterLimit(0);
    input->set_value("abcdefgh");
    form->NameChange();
    EXPECT_EQ(input->value(), "abcdefgh");
}

// Replaces the channel's SDK, counts its logouts and reports a chosen answer on whether it
// supports them, which decides the route taken.
class CountingSdk : public Zenfold::SDK::ZSDK {
public:
    explicit CountingSdk(bool support) : m_support(support) {}
    void Logout() override { ++logouts; }
    bool SupportLogout() override { return m_support; }
    int logouts = 0;

private:
    bool m_support;
};

TEST_F(ChangeNameTest, AnAcceptedNameIsAnnouncedAndLogsOutASecondLater) {
    for (const bool channelLogout : {true, false}) {
        SCOPED_TRACE(channelLogout ? "channel logout" : "game logout");
        auto sdk = std::make_shared<CountingSdk>(channelLogout);
        auto& manager = Zenfold::SDK::ZSDKManager::instance();
        // The bridge is set before Init, so the manager starts up with the counting one.
        manager.SetBridge(sdk);
        manager.Init();
        ChangeName* form = Form();
        ASSERT_NE(form, nullptr);
        // The fixture's counters carry over between passes, while the SDK object is new each time.
        messages.clear();
        logouts = 0;
        UIEM::instance().OnEvent(UIEventEnum::ChangeName);
        EXPECT_EQ(messages, std::vector<std::string>{"text1011509"});
        // Nothing may happen within 29 frames, and exactly one logout must have happened by frame
        // 32, so the wait ends between the two.
        world.Step(29);
        EXPECT_EQ(logouts + sdk->logouts, 0);
        world.Step(3);
        EXPECT_EQ(sdk->logouts, channelLogout ? 1 : 0);
        EXPECT_EQ(logouts, channelLogout ? 0 : 1);
        // Closes the window so that the next pass opens a fresh one under the other SDK answer.
        ui().DelAllUI();
        world.Step(2);
    }
}

}  // namespace
