#pragma once

#include <string>
#include <string_view>

#include "core/SingleInstance.h"
#include "protocol/block_10xxx.pb.h"

// What the login windows' inputs last showed and the account and password of the last
// registration, kept for the whole run.
class LoginData : public SingleInstance::SingleInstance<LoginData> {
public:
    const std::string& account() const { return m_account; }
    void set_account(std::string v) { m_account = std::move(v); }
    const std::string& password() const { return m_password; }
    void set_password(std::string v) { m_password = std::move(v); }
    bool tourist() const { return m_tourist; }
    void set_tourist(bool v) { m_tourist = v; }

    // The password sign the login server checks: MD5 of the password's UTF-16LE code units (no
    // byte-order mark), 32 lower-case hex digits.
    static std::string PasswordSign(std::string_view password);
    // The account login request as every own-account login fills it; `sign` is already signed.
    static ProtoNetWorkMessage::c2ls_login_test BuildAccountLogin(const std::string& account,
                                                                  const std::string& sign);
    // Builds it from a password and sends it on the login-server connection.
    static void SendAccountLogin(const std::string& account, const std::string& password);
    // The re-login of the road the account came by: the SDK's last login result on the SDK
    // road, else the own-account request from `account` and `password`.
    static void SendRoadLogin(const std::string& account, const std::string& password);
    // A fresh quick-registration password: 12 lower-case hex digits from a secure source.
    static std::string NewTouristPassword();

    std::string m_account;
    std::string m_password;
    bool m_tourist = false;
    std::string m_registerAccount;
    std::string m_registerPassword;
};
