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

template <std::size_t N>
DesktopChannel::Record MakeRecord(const char* const (&names)[N], const std::vector<Arg>& args) {
    DesktopChannel::Record record;
    for (std::size_t i = 0; i < N; ++i) {
        std::string value;
        if (i < args.size()) {
            if (const auto* text = std::get_if<std::string>(&args[i]))
                value = *text;
            else
                value = std::to_string(std::get<std::int32_t>(args[i]));
        }
        record.emplace_back(names[i], std::move(value));
    }
    return record;
}

DesktopChannel::PayOutcome OutcomeSetting() {
    const std::string v = Settings::GetString(DesktopChannel::kPayOutcomeSetting, "failed");
    if (v == "success")
        return DesktopChannel::PayOutcome::Success;
    if (v == "cancel")
        return DesktopChannel::PayOutcome::Cancel;
    if (v == "none")
        return DesktopChannel::PayOutcome::None;
    if (v != "failed")
        Log::Warning("desktop channel: unknown pay outcome " + v + "; payments fail");
    return DesktopChannel::PayOutcome::Failed;
}

DesktopChannel::LoginOutcome LoginOutcomeSetting() {
    const std::string v = Settings::GetString(DesktopChannel::kLoginOutcomeSetting, "success");
    if (v == "failed")
        return DesktopChannel::LoginOutcome::Failed;
    if (v == "none")
        return DesktopChannel::LoginOutcome::None;
    if (v != "success")
        Log::Warning("desktop channel: unknown login outcome " + v + "; logins succeed");
    return DesktopChannel::LoginOutcome::Success;
}

}  // namespace

std::string DesktopChannel::Field(const Record& record, std::string_view name) {
    for (const auto& [key, value] : record)
        if (key == name)
            return value;
    return {};
}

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

bool DesktopChannel::IsLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "::1" || host == "[::1]")
        return true;
    // 127.0.0.0/8, written as a dotted quad.
    if (host.substr(0, 4) != "127.")
        return false;
    int parts = 1;
    int digits = 0;
    for (char c : host.substr(4)) {
        if (c == '.') {
            if (digits == 0)
                return false;
            ++parts;
            digits = 0;
        } else if (c >= '0' && c <= '9' && digits < 3) {
            ++digits;
        } else {
            return false;
        }
    }
    return parts == 3 && digits > 0;
}

bool DesktopChannel::NoteLoginServer(std::string_view host) {
    auto* channel = dynamic_cast<DesktopChannel*>(CurrentActivity());
    if (!channel || channel->m_remoteNoted || IsLoopbackHost(host))
        return false;
    channel->m_remoteNoted = true;
    const bool builtIn = Settings::GetString(kChannelSecretSetting, "").empty();
    Log::Warning("desktop channel: it is meant for a local server, and the login server " +
                 std::string(host) + " is not on this machine; its tokens are keyed with " +
                 (builtIn ? std::string("the built-in secret (set ") + std::string(kChannelSecretSetting) +
                                " to the server's)"
                          : std::string("the ") + std::string(kChannelSecretSetting) + " setting"));
    return true;
}

DesktopChannel::DesktopChannel(std::string account)
    : m_account(std::move(account)), m_payOutcome(OutcomeSetting()), m_loginOutcome(LoginOutcomeSetting()) {}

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
        if (m_loginOutcome == LoginOutcome::None)
            return;
        if (m_loginOutcome == LoginOutcome::Failed) {
            Log::Message("desktop channel: login turned down");
            Answer("onLoginFailed", "desktop channel: login turned down");
            return;
        }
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
        m_pays.push_back(MakeRecord(kPayFields, args));
        const std::string order = Field(m_pays.back(), "orderNum");
        // The order, its item and price; the rest of the order (the role, the address) stays in the
        // record.
        Log::Message("desktop channel: pay order " + order + " recorded: item " +
                     Field(m_pays.back(), "fixProductDiyId") + ", price " + Field(m_pays.back(), "price"));
        switch (m_payOutcome) {
            case PayOutcome::Success:
                Answer("onPaySuccess", order);
                break;
            case PayOutcome::Failed:
                Answer("onPayFailed", order);
                break;
            case PayOutcome::Cancel:
                Answer("onPayCancel", order);
                break;
            case PayOutcome::None:
                break;
        }
    } else if (method == "SDK_PayLog") {
        m_payLogs.push_back(MakeRecord(kPayLogFields, args));
        Log::Message("desktop channel: pay report " + Field(m_payLogs.back(), "orderId"));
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
