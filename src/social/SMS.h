/*
 * Declares a chat row that holds the widgets of all three layouts, of which Init shows one at a
 * time. The own and the other player's layouts have matching fields, which Side gathers so that
 * one set of helpers serves both.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

class SMSData;
// The fixed underlying type lets the enum be passed by value here without its list of values.
enum class ChatChannel_Type : int;
namespace Engine {
class BoxCollider;
}
namespace Engine::UI {
class Button;
class Label;
class Sprite;
}  // namespace Engine::UI

// One row of the chat window's list: an own message (right), another player's (left) or a
// system line.
class SMS : public Engine::Behaviour {
public:
    using ObjRef = Engine::Ref<Engine::SceneObject>;
    using SpriteRef = Engine::Ref<Engine::UI::Sprite>;
    using LabelRef = Engine::Ref<Engine::UI::Label>;

    SpriteRef m_line;
    ObjRef m_that;
    SpriteRef m_thatChannel;
    LabelRef m_thatVip, m_thatName;
    SpriteRef m_thatCareer;
    LabelRef m_thatLevel;
    SpriteRef m_thatBubble;
    LabelRef m_thatLabel;
    ObjRef m_thatVoiceTips;
    LabelRef m_thatTimeLabel;
    ObjRef m_system;
    LabelRef m_systemLabel;
    ObjRef m_this;
    SpriteRef m_thisChannel;
    LabelRef m_thisVip, m_thisName;
    SpriteRef m_thisCareer;
    LabelRef m_thisLevel;
    SpriteRef m_thisBubble;
    LabelRef m_thisLabel;
    ObjRef m_thisVoiceTips;
    LabelRef m_thisTimeLabel;
    Engine::Ref<Engine::BoxCollider> m_collider;
    // Space between the text and each edge of the bubble; cut to whole units before use, so 10.7
    // counts as 10.
    Engine::Vector2 m_padding{10, 10};
    // Templates for the channel mark: ChannelSprite reads only their sprite names.
    SpriteRef m_currentChannel, m_teamChannel, m_factionChannel, m_campChannel, m_worldChannel,
        m_privateChannel, m_RecruitChannel;
    Engine::Ref<Engine::UI::Button> m_RecruitBtn;
    ObjRef m_voiceBtn;
    // Null until Init gives a message. Shared, so the row keeps its message alive after SMSManager
    // drops it from a full list.
    std::shared_ptr<SMSData> m_data;

    // Counts the padding in, so a one-letter text still gets a bubble 70 wide.
    static constexpr float kMinBubbleWidth = 70;

    const std::shared_ptr<SMSData>& data() const { return m_data; }
    Engine::BoxCollider* collider() const;

    void Init(std::shared_ptr<SMSData> data, bool line);
    std::string ChannelSprite(ChatChannel_Type channel) const;
    void OnClick();
    void PortraitOnClick();
    void RecruitOnClick();
    void VoiceBtnOnClick(Engine::SceneObject* obj);
    void SystemKillOnClick(Engine::SceneObject* obj);
    // Follows one link's URL text, as a click on it does.
    void FollowUrl(const std::string& url, bool systemRow);
    void FitCollider();

protected:
    void OnCreate() override;

private:
    // Copies of one layout's references, in the order that ThisSide and ThatSide list them.
    struct Side {
        ObjRef root;
        SpriteRef channel;
        LabelRef vip, name;
        SpriteRef career;
        LabelRef level;
        SpriteRef bubble;
        LabelRef label;
        ObjRef voiceTips;
        LabelRef timeLabel;
    };
    Side ThisSide() const;
    Side ThatSide() const;
    void Common(const Side& side, bool own);
    void Recruit(const Side& side);
    void Voice(const Side& side, float x);
    void LayoutSystem();
    std::string UrlUnderTouch(Engine::UI::Label* label) const;

    static const Engine::ClassInfo<SMS> s_class;
};
