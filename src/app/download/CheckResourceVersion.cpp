/*
 * Prepares the resource version query, reads the answer and picks the next start-up step. Enter
 * fills m_query, CallBack turns the answer into flags and lists, and Update holds the chain until
 * m_bSuc is set. An answer of "1" sets it at once and leads to InitOver. A file list leads to
 * DownloadNewResource, but only after the player agrees in the hint, and the offered version is
 * saved before that, so an interrupted download can be resumed.
 */
#include "app/download/CheckResourceVersion.h"

#include <string_view>

#include "app/download/DownloadNewResource.h"
#include "app/init/InitSteps.h"
#include "core/DebugHelper.h"
#include "core/Define.h"
#include "helpers/GameHelpers.h"
#include "helpers/LocallySaveFile.h"
#include "platform/Device.h"
#include "platform/WebRequest.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"

namespace {

// Empty pieces are kept and at least one piece comes back: "a;;b" gives "a", "" and "b", and an
// empty text gives one empty string. Callers therefore check for empty entries themselves.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.emplace_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            return parts;
        start = at + 1;
    }
}

using HintWindow::CloseHint;

void Quit() {
    Engine::Device::Instance().Quit();
}

}  // namespace

void CheckResourceVersion::Enter(InitStatesData& data) {
    data.SetPre(0.7f);
    m_query = {{"ver", LocallySaveFile::instance().ResourceVersion()},
               {"channel", Define::IssueName},
               {"platform", "android"},
               {"vers", Define::ClientVersion}};
}

// Cuts the answer at '@', each entry at '%' and its files at '-', so none of these can be part of
// a file name. For example "5@maps@h1%a-b;h2%c" gives version "5", text "maps", files a, b and c,
// and addresses ending in h1/a, h1/b and h2/c.
bool CheckResourceVersion::ReadFiles(const std::string& reply, std::string& version, std::string& text) {
    const std::vector<std::string> fields = Split(reply, '@');
    if (fields.size() < 3)
        return false;
    // Collected locally first, so a bad entry halfway through returns false with the members and
    // both out parameters untouched.
    std::vector<std::string> files;
    std::vector<std::string> urls;
    for (const std::string& entry : Split(fields[2], ';')) {
        if (entry.empty())
            continue;
        const std::vector<std::string> hostAndFiles = Split(entry, '%');
        if (hostAndFiles.size() < 2)
            return false;
        for (const std::string& file : Split(hostAndFiles[1], '-')) {
            if (file.empty())
                continue;
            // Both lists grow together: the same index must name a file and its address, because
            // DownloadNewResource pairs them that way.
            files.push_back(file);
            urls.push_back("http://" + hostAndFiles[0] + "/" + file);
        }
    }
    version = fields[0];
    text = fields[1];
    m_fileList.insert(m_fileList.end(), files.begin(), files.end());
    m_urlList.insert(m_urlList.end(), urls.begin(), urls.end());
    return true;
}

void CheckResourceVersion::CallBack(const Engine::WebTransfer* www, bool ok) {
    auto failedHint = [] {
        if (UICommonHint* hint = UIManager::instance().OpenUI<UICommonHint>())
            hint->SetHint(HintType::Text | HintType::Center, "检测版本出现错误，请检查网络尝试重新进入游戏",
                          GameHelpers::Language(70002), Quit);
    };
    if (!ok) {
        if (DebugHelper::m_debug)
            DebugHelper::Log(DebugTypeEnum::ResourseLog, www ? www->error() : std::string(" www is null"));
        failedHint();
        return;
    }
    const std::string reply = www ? www->text() : std::string();
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::ResourseLog, "www.text " + reply);
    if (reply == "1") {
        m_bSuc = true;
        return;
    }
    if (reply == "0") {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::ResourseLog, "没有配置资源");
        return;
    }
    if (reply.empty())
        return;
    std::string version;
    std::string text;
    if (!ReadFiles(reply, version, text)) {
        // A garbled answer is a failed check, not a list of files.
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::ResourseLog, "unreadable version answer: " + reply);
        failedHint();
        return;
    }
    std::weak_ptr<bool> alive = m_alive;
    if (UICommonHint* hint = UIManager::instance().OpenUI<UICommonHint>())
        hint->SetHint(HintType::Text | HintType::Both, GameHelpers::Language(900323) + text,
                      GameHelpers::Language(70002), Quit, GameHelpers::Language(70001), [this, alive] {
                          if (alive.lock())
                              m_bSuc = true;
                          CloseHint();
                      });
    LocallySaveFile& save = LocallySaveFile::instance();
    // The finished list belongs to one offered version. Under the same version it is kept, so
    // files fetched earlier are skipped; under another, a file of the same name must be fetched
    // again. The comparison has to come before the new version is stored.
    if (save.DownloadResourceVersion() != version)
        save.DownloadFinishResourceList().clear();
    save.set_DownloadResourceVersion(version);
    save.Save();
    m_bNeedDownload = true;
}

void CheckResourceVersion::Update(InitStatesData& data) {
    if (!m_bSuc)
        return;
    if (m_bNeedDownload)
        data.m_machine->NextState(std::make_shared<DownloadNewResource>(m_fileList, m_urlList));
    else
        data.m_machine->NextState(std::make_shared<InitOver>());
}
