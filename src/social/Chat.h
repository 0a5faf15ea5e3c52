#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class Item;
class PopupMenu;
class SMS;
enum class ChatChannel_Type : int;
namespace Engine::UI {
class Button;
class InputField;
class Label;
class Panel;
class PopupList;
class ScrollView;
class TweenPosition;
}  // namespace Engine::UI

// The chat window's body: channel buttons, the message list, the input with its links, and the
// send rules. The send intervals are shared by the whole client.
class Chat : public Engine::Behaviour {
public:
    using ObjRef = Engine::Ref<Engine::SceneObject>;
    using ButtonRef = Engine::Ref<Engine::UI::Button>;
    using LabelRef = Engine::Ref<Engine::UI::Label>;

    // The 40 stars keywords are masked with.
    static constexpr const char* STR = "****************************************";

    // Seconds between two sends, and the real time of the last send, by channel value. A channel
    // without an interval entry (Camp) is not held back.
    static std::map<std::int32_t, float> m_ChatCDTime;
    static std::map<std::int32_t, float> m_LastChatTime;
    static bool Inited;
    static void InitChatTime();
    static void ResetStatics();
    // Seconds to wait before the channel may send again (the refusal's number), 0 when it may.
    static int SecondsLeft(std::int32_t channel, float now);
    static void MarkSent(std::int32_t channel, float now);

    static bool CheckForbiddenWord(const std::string& text);
    static std::string ChatOptimization(const std::string& text);

    // --- layout ---
    ButtonRef m_currentBtn, m_teamBtn, m_factionBtn, m_worldBtn, m_privateBtn, m_systemBtn, m_recruitBtn;
    Engine::Ref<Engine::UI::InputField> m_input, m_receiverInput;
    Engine::Ref<Engine::UI::Panel> m_panel;
    Engine::Ref<Engine::UI::ScrollView> m_scrollView;
    std::vector<Engine::Ref<SMS>> m_items;
    ObjRef m_tipsBtn;
    LabelRef m_tipsBtnLabel;
    ObjRef m_inputArea;
    LabelRef m_tipsLabel;
    ObjRef m_colon;
    ObjRef m_exitArrow;
    ObjRef m_redDot;
    ObjRef m_insertPanel;
    // Said over the list while its channel holds no line yet.
    ObjRef m_emptyHint;
    ObjRef m_addPosBtn;
    ObjRef m_channelPanel;
    Engine::Ref<Engine::UI::TweenPosition> m_tween;
    Engine::Ref<Engine::UI::PopupList> m_menu;
    // The send-channel selector by the message input; it and the channel buttons always agree.
    Engine::Ref<PopupMenu> m_sendMenu;

    float m_margin = 12;
    Engine::Ref<SMS> m_first, m_last;
    bool recount = true;
    int startcount = 0;
    int m_newSMScount = 0;
    bool canShowTips = false;
    bool isfirst = true;
    std::map<std::string, ChatChannel_Type> m_dic;
    std::function<void(const std::string&)> m_action;
    ButtonRef m_curClickBtn;
    bool m_exitState = false;
    bool isDrag = false;
    float iMoveDistance = 5;

    // --- window ---
    void CurrentChannelOnClick();
    void TeamChannelOnClick();
    void FactionChannelOnClick();
    void WorldChannelOnClick();
    void SystemChannelOnClick();
    void RecruitChannelOnClick();
    void PrivateChannelOnClick();
    void EventCallPrivateBtnClick();
    void ChooseChannel(ChatChannel_Type type, Engine::UI::Button* button);
    void PopupMenuOnChange(const std::string& name);
    // The selector's choice: the channel of that caption, chosen as its button would choose it.
    void SendMenuOnChange(const std::string& caption);
    void Show();
    void ExitOnClick();
    void TweenFinish();
    void Init();
    void ShowTipBtn();
    void OnClickTipsBtn();
    void OnDragFinished();
    void PortraitOnClick(Engine::Ref<SMS> row);
    void RecruitOnClick(Engine::Ref<SMS> row);
    void OpenInsertMenu();
    void InsertOnClick();
    void HidePosBtn();
    void SetMiniChat();
    void PrivateMsgRefresh(bool show);
    void LeaveItem() {}
    void SetChangeAction(std::function<void(const std::string&)> action) { m_action = std::move(action); }
    void VoIPOnClick(Engine::SceneObject* obj, bool pressed);
    void VoIPOnDrag(Engine::SceneObject* obj, float dx, float dy);

    // --- input and sending ---
    void InputOnChange();
    void InsertItem(std::shared_ptr<Item> item);
    void AddPostion();
    void SendOnClick();
    void Send(ChatChannel_Type channelType);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Engine::UI::Button* ButtonOf(ChatChannel_Type channel) const;
    std::string InputText() const;
    void SetInput(const std::string& text);
    void ScrollToEnd(float overflow);
    bool InView(const SMS* row) const;
    void Private(const std::string& name);
    void See(std::int64_t id);
    void AddFriend(std::int64_t id);
    void Team(std::int64_t id);
    void League(std::int64_t id);
    void VoiceEnd();
    void VoiceSendAudio();
    void VoiceOnClickEvent(Engine::Ref<SMS> row);

    int m_menuHandle = 0;

    static const Engine::ClassInfo<Chat> s_class;
};
