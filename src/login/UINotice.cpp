/*
 * Shows the notice window, which has two uses chosen by m_gameBoard in NoticeDataManager. With the
 * flag set it shows the board entries already held there. Otherwise it requests the current
 * server's bulletin, reads the JSON reply and puts its content and title into the labels. The same
 * flag decides on closing whether showLoginNotice is raised, so it has to keep its value while the
 * window is open.
 */
#include "login/UINotice.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/AppEntry.h"
#include "core/DebugHelper.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "login/LoginServerMgr.h"
#include "login/NoticeDataManager.h"
#include "login/sdk/ZSDKManager.h"
#include "platform/Behaviour.h"
#include "platform/ui/Label.h"
#include "ui/framework/StartProblem.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"

using Zenfold::SDK::ZSDKManager;

namespace {

// "暂无公告".
constexpr int kNoNotices = 302400005;

}  // namespace

const Engine::ClassInfo<UINotice> UINotice::s_class = Engine::ClassInfo<UINotice>("UINotice");

const Engine::ClassInfo<Notice> Notice::s_class = Engine::ClassInfo<Notice>("Notice")
                                                      .Field("m_title", &Notice::m_title)
                                                      .Field("m_content", &Notice::m_content)
                                                      .Method("ButtonOnClick", &Notice::ButtonOnClick);

void UINotice::OnStart() {
    LoadLayout(ResName, ResName, StopWithoutLayout(ResName));
}

NewNoticeData NewNoticeData::FromJson(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    // The parse is told not to throw and gives a discarded value for malformed text. That is no
    // object either, so broken text and a valid array both end here.
    if (!json.is_object())
        throw std::invalid_argument("the notice reply is no JSON object");
    NewNoticeData d;
    // A missing or null key leaves the field empty, and an integer is taken as text, so a code of
    // 200 becomes "200". Other kinds, such as a fraction or true, throw and the whole reply is
    // given up.
    auto read = [&json](const char* key, std::string& out) {
        auto it = json.find(key);
        if (it == json.end() || it->is_null())
            return;
        if (it->is_string())
            out = it->get<std::string>();
        else if (it->is_number_integer())
            out = std::to_string(it->get<long long>());
        else
            throw std::invalid_argument(std::string("notice key ") + key + " is no text");
    };
    read("content", d.content);
    read("title", d.title);
    read("code", d.code);
    read("info", d.info);
    return d;
}

// The parameters are appended with "&", so the bulletin must already contain a query: "board?id=7"
// with version 3 and channel 2 gives "board?id=7&ver=3&channel=2". Without an SDK the platform id
// stands in for the channel.
std::string Notice::NoticeUrl(const std::string& bulletin) {
    ZSDKManager& sdk = ZSDKManager::instance();
    const int channel = sdk.UseSdk() ? sdk.channelType() : AppEntry::PlatformId()();
    const int version = AppEntry::VersionNumber()();
    return Format("{0}&ver={1}&channel={2}", bulletin, version, channel);
}

Engine::Ref<Notice> Notice::s_shown;

// The game board goes before the server's notice. With neither a board nor a bulletin the layout's
// own texts stay.
void Notice::OnStart() {
    s_shown = Engine::Ref<Notice>(this);
    if (NoticeDataManager::instance().m_gameBoard) {
        ShowGameBoard();
        return;
    }
    const auto& server = LoginServerMgr::instance().CurrentServer();
    if (server && !server->bulletin.empty())
        GetNotice();
}

void Notice::GetNotice() {
    // Emptied before the request, so the layout's text does not pass for a notice while waiting;
    // after a failed request it stays empty.
    if (m_content.Get())
        m_content->set_text({});
    const auto& server = LoginServerMgr::instance().CurrentServer();
    Engine::Behaviour* entry = AppEntry::LiveRunner()();
    if (!server || !entry)
        return;
    // The request runs on the application's runner, not on this behaviour, and can outlast the
    // window. bind wraps a handler so that a reply arriving after that is dropped.
    auto bind = [self =
                     Engine::Ref<Notice>(this)](void (Notice::*handler)(const OrrinWebRequestResponseData&)) {
        return [self, handler](const OrrinWebRequestResponseData& r) {
            if (Notice* n = self.Get())
                (n->*handler)(r);
        };
    };
    entry->StartRoutine(OrrinWebRequestMgr::OrrinWebRequestGet(
        OrrinWebRequestData(NoticeUrl(server->bulletin), bind(&Notice::OnGetNoticeOk),
                            bind(&Notice::OnGetNoticeError), bind(&Notice::OnGetNoticeFail))));
}

void Notice::OnGetNoticeOk(const OrrinWebRequestResponseData& response) {
    try {
        // FromJson throws before the assignment, so a bad reply leaves notice and both labels
        // untouched and is only logged.
        notice = NewNoticeData::FromJson(response.ResponseTxt);
        if (m_content.Get())
            m_content->set_text(notice->content);
        // The layout's own heading stands when the reply gives none.
        if (m_title.Get() && !notice->title.empty())
            m_title->set_text(notice->title);
    } catch (const std::exception&) {
        DebugHelper::LogError(DebugTypeEnum::NetWorkLog, "公告获取失败：" + response.ResponseTxt);
    }
}

void Notice::OnGetNoticeError(const OrrinWebRequestResponseData& response) {
    DebugHelper::LogError(DebugTypeEnum::NetWorkLog, "公告获取失败:" + response.ResponseTxt);
}

void Notice::OnGetNoticeFail(const OrrinWebRequestResponseData& response) {
    DebugHelper::LogError(DebugTypeEnum::NetWorkLog, "公告获取失败:" + response.ResponseTxt);
}

// Joins the entries with a line break between them, so "A" and "B" become two lines. The heading
// comes from the first entry alone; if that has no title, the present heading stays.
void Notice::ShowGameBoard() {
    const auto& board = NoticeDataManager::instance().notice();
    std::string text;
    for (const NoticeData& n : board)
        text += (text.empty() ? "" : "\n") + n.content();
    if (m_content.Get())
        m_content->set_text(board.empty() ? GameHelpers::Language(kNoNotices) : text);
    if (m_title.Get() && !board.empty() && !board.front().title().empty())
        m_title->set_text(board.front().title());
}

void Notice::ButtonOnClick() {
    if (NoticeDataManager::instance().m_gameBoard) {
        // Read in play: closing it leads nowhere else.
        NoticeDataManager::instance().m_gameBoard = false;
        UIManager::instance().CloseUI<UINotice>();
        return;
    }
    UIManager::instance().CloseUI<UINotice>();
    // Raised after the close and only for the login notice, so whoever listens for showLoginNotice
    // acts once this window has been told to close.
    UIEM::instance().OnEvent(UIEventEnum::showLoginNotice, true);
}
