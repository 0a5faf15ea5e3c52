#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// One account's settings on this device, kept by the local save file as a JSON object whose
// members are all strings. The remembered password is not part of it: it lives in protected
// storage under the account name, and "m_password" is written empty, except for a password an
// older client left there in the clear while protected storage has not yet taken it.
class AccountData {
public:
    AccountData() = default;
    // Raises std::invalid_argument when a required member is missing or malformed. A password
    // left in "m_password" by an older client is moved to protected storage.
    explicit AccountData(const nlohmann::json& json);

    // Moves a password still held in m_password to protected storage; false (and m_password
    // kept) when the storage did not take it, so the next save still writes it.
    bool MovePasswordToStorage();

    // The record's JSON text, members in their fixed order.
    std::string GetData() const;

    // The remembered password of an account, or nothing.
    static std::optional<std::string> ReadPassword(std::string_view account);
    // An empty password forgets the remembered one. False (logged by the storage) when it
    // could not be kept.
    static bool StorePassword(std::string_view account, std::string_view password);

    bool m_sfxOnOff = true;
    bool m_soundOnOff = true;
    std::string m_account;
    // Empty but for an older client's password not yet moved: see above.
    std::string m_password;
    std::int32_t m_qualityLevel = 2;
    std::int32_t m_screenNumLevel = 2;
    std::int64_t m_hpDrugId = 0;
    std::int64_t m_mpDrugId = 0;
    bool m_pushOnOff = true;
    // Stored as "m_bCampKill".
    bool m_bShowWing = true;
    bool m_drugPick = true;
    bool m_propPick = true;
    bool m_moneyPick = true;
    bool m_equWhitePick = true;
    bool m_equGreenPick = true;
    bool m_equBluePick = true;
    bool m_equPurplePick = true;
    bool m_equGoldPick = true;
    bool m_otherPick = true;
    bool m_AutoBuyMedicine = true;
    bool m_SPAutoBuyMedicine = false;
    bool m_bShowTitle = true;
    bool m_bShowBind = true;
    bool m_bShowPetBind = true;
    bool m_bWhiteResolution = false;
    bool m_bGreenResolution = false;
    bool m_bBlueResolution = false;
};
