#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "social/SMSManager.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Label;
class ScrollView;
class Sprite;
class Table;
class TweenPosition;
}  // namespace Engine::UI

// One line of the mini chat: channel badge, VIP mark, name, voice icon, then the text, which
// starts its first line after them.
class MinChatItem : public Engine::Behaviour {
public:
    void Init(const SMSData* data);
    static std::string ChannelSprite(ChatChannel_Type channel);
    int height() const;

    Engine::Ref<Engine::UI::Sprite> m_channel;
    Engine::Ref<Engine::UI::Label> m_vip;
    Engine::Ref<Engine::UI::Label> m_NameLabel;
    Engine::Ref<Engine::UI::Sprite> m_voice;
    Engine::Ref<Engine::UI::Label> m_content;

private:
    static const Engine::ClassInfo<MinChatItem> s_class;
};

// The main view's small chat box: the latest messages of the chosen channels, sliding out to the
// left and back; a tap opens the chat window.
class MinChat : public Engine::Behaviour {
public:
    static constexpr float kMoveDelay = 0.18f;
    static constexpr float kHideDelay = 0.19f;
    // The drag to the newest line starts once the lines are this tall.
    static constexpr float kScrollHeight = 70;

    void ChatOnClick();
    void MinChatOnClick();
    void MinChatSetOnClick();
    void MinChatRefresh(const std::shared_ptr<SMSData>& data);
    void HideMinChatWindow(Engine::SceneObject* obj);
    void HideChat();
    void ShowChat();
    void MinChatSetMove(bool show);

    // In while the box's x is above 0, out while below.
    bool IsIn() const;

    std::vector<Engine::Ref<MinChatItem>> m_array;
    std::vector<std::shared_ptr<SMSData>> m_minChat;
    Engine::Ref<Engine::UI::TweenPosition> tp;
    Engine::Ref<Engine::SceneObject> m_btnChat;
    Engine::Ref<Engine::UI::Table> m_Table;
    Engine::Ref<Engine::UI::ScrollView> m_ScrollView;
    float allwidth = 0;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void SlideOut();
    void SlideIn(float delay);
    void OnSlideFinished();
    void ParkButton();
    void ShowLines(bool show);
    void SayToggle(bool in);

    bool m_subscribed = false;
    // Where the layout puts the chat button: a slide parks it there, beside the lines, not over them.
    Engine::Vector3 m_buttonHome{0, 0, 0};
    static const Engine::ClassInfo<MinChat> s_class;
};
