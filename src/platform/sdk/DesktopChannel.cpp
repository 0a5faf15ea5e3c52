#include "platform/sdk/DesktopChannel.h"

#include <sodium.h>

#include <chrono>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/sdk/ChannelToken.h"

namespace Engine::Sdk {
namespace {

std::string RandomHex(std::size_t bytes) {
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
    std::vector<unsigned char> raw(bytes);
    randombytes_buf(raw.data(), raw.size());
    std::string hex(bytes * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), raw.data(), raw.size());
    hex.pop_back();
    return hex;
}

bool ValidAccount(const std::string& account) {
    if (account.empty() || account.size() > 64)
        return false;
    for (unsigned char c : account)
        if (c < 0x21 || c > 0x7e)
            return false;
    return true;
}

}  // namespace

std::string DesktopChannel::FolderAccount() {
    const std::filesystem::path file = Paths::PersistentData() / kAccountFile;
    std::string account;
    {
        std::ifstream in(file, std::ios::binary);
        account.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    while (!account.empty() && (account.back() == '\n' || account.back() == '\r'))
        account.pop_back();
    if (ValidAccount(account))
        return account;
    account = "player-" + RandomHex(6);
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << account << '\n';
    if (!out)
        Log::Warning("desktop channel: cannot keep the account in " + file.string());
    return account;
}

DesktopChannel::DesktopChannel(std::string account) : m_account(std::move(account)) {}

void DesktopChannel::Answer(std::string method, std::string text) {
    m_pending.emplace_back(std::move(method), std::move(text));
}

void DesktopChannel::Call(std::string_view method, const std::vector<Arg>& args) {
    if (method == "SetOrrinGameObjectName") {
        const std::string* name = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
        if (!name || name->empty()) {
            Log::Error("desktop channel: SetOrrinGameObjectName needs the object's name");
            return;
        }
        m_objectName = *name;
        Answer("onInitSuccess", "desktop channel");
    } else if (method == "SDK_Login") {
        if (m_account.empty())
            m_account = FolderAccount();
        const std::string session = RandomHex(16);
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        const std::string secret = Settings::GetString(kChannelSecretSetting, kDefaultChannelSecret);
        nlohmann::json info{
            {"userId", m_account},
            {"timeStamp", std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count())},
            {"token", ChannelToken(secret, m_account, session)},
            {"sessionID", session}};
        Log::Message("desktop channel: logged in " + m_account);
        Answer("onLoginSuccess", info.dump());
    } else if (method == "SDK_Logout") {
        Answer("onLogoutSuccess", "desktop channel");
    } else if (method == "SDK_Exit") {
        Answer("onExitSuccess", "desktop channel");
    } else if (method == "SDK_Pay") {
        Answer("onPayFailed", "the desktop channel takes no payments");
    } else if (method == "SetGameData") {
        Log::Message("desktop channel: role report");
    } else {
        Log::Warning("desktop channel: no method " + std::string(method));
    }
}

void DesktopChannel::Pump() {
    if (m_pending.empty() || m_objectName.empty())
        return;
    std::vector<std::pair<std::string, std::string>> due;
    due.swap(m_pending);
    for (const auto& [method, text] : due)
        SendMessage(m_objectName, method, text);
}

}  // namespace Engine::Sdk
