#pragma once

#include <optional>
#include <string>

#include "login/OrrinWebRequestMgr.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class Label;
}

// The notice window of the login road (the login server's bulletin): it loads its layout
// "UINotice" when started.
class UINotice : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* ResName = "UINotice";
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UINotice> s_class;
};

// The bulletin's JSON reply.
struct NewNoticeData {
    std::string content;
    std::string title;
    std::string code;
    std::string info;
    bool HasContent() const { return code == "0"; }
    // Throws std::invalid_argument on a reply that is no such object.
    static NewNoticeData FromJson(const std::string& text);
};

class Notice : public Engine::Behaviour {
public:
    // The bulletin address with the version and channel appended.
    static std::string NoticeUrl(const std::string& bulletin);
    void GetNotice();
    void OnGetNoticeOk(const OrrinWebRequestResponseData& response);
    void OnGetNoticeError(const OrrinWebRequestResponseData& response);
    void OnGetNoticeFail(const OrrinWebRequestResponseData& response);
    void ButtonOnClick();
    // The game server's board as the window shows it: the first notice's title over every
    // notice's text, each new one on its own line; "暂无公告" for an empty board.
    void ShowGameBoard();
    // The notice window shown now, if any.
    static Engine::Ref<Notice> s_shown;

    Engine::Ref<Engine::UI::Label> m_title;
    Engine::Ref<Engine::UI::Label> m_content;
    std::optional<NewNoticeData> notice;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<Notice> s_class;
};
