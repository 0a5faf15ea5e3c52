/*
 * Converts an account's settings to and from a JSON record in which every value is a text, and
 * keeps the password apart in protected storage. The constructor reads the members through small
 * helpers that throw std::invalid_argument on a malformed required value, while most switches are
 * optional and keep their defaults. GetData writes the same member names back, so the two lists
 * have to change together. ReadPassword and StorePassword work on the storage alone and need no
 * record.
 */
#include "login/AccountData.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "core/DebugHelper.h"
#include "platform/ProtectedStorage.h"

namespace {

// Reading, storing and deleting all build their key here; a different prefix would leave passwords
// already stored out of reach.
std::string PasswordKey(std::string_view account) {
    return "account-password:" + std::string(account);
}

// "True"/"False" in any case.
std::optional<bool> ParseBool(const std::string& text) {
    // Letters are lowered by hand for A to Z alone, so the result does not depend on the locale.
    std::string lower;
    lower.reserve(text.size());
    for (char c : text)
        lower.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    if (lower == "true")
        return true;
    if (lower == "false")
        return false;
    return std::nullopt;
}

// The whole text must be the number: "12" and "+12" give 12, while "12a", " 12", "+" and an empty
// text give nothing. A value too large for N also gives nothing instead of wrapping.
template <class N>
std::optional<N> ParseNumber(const std::string& text) {
    N value{};
    const char* first = text.data();
    const char* last = first + text.size();
    // std::from_chars does not accept a leading plus sign, so it is stepped over first.
    if (first != last && *first == '+')
        ++first;
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last || first == last)
        return std::nullopt;
    return value;
}

// The member's text; nothing when absent. A member that is not a string is malformed.
std::optional<std::string> Member(const nlohmann::json& json, const char* name) {
    const auto it = json.find(name);
    if (it == json.end())
        return std::nullopt;
    // This also rejects a JSON null, a bare number and a bare true: the record holds "3", not 3.
    if (!it->is_string())
        throw std::invalid_argument(std::string("member ") + name + " is not a text");
    return it->get<std::string>();
}

std::string Required(const nlohmann::json& json, const char* name) {
    auto text = Member(json, name);
    if (!text)
        throw std::invalid_argument(std::string("member ") + name + " is missing");
    return *text;
}

void ReadBool(const nlohmann::json& json, const char* name, bool& field, bool required) {
    // An absent optional switch leaves the field as it was. One that is present but not a string
    // still throws, because Member checks the type for both kinds.
    const auto text = required ? std::optional<std::string>(Required(json, name)) : Member(json, name);
    if (!text)
        return;
    const auto value = ParseBool(*text);
    if (value) {
        field = *value;
        return;
    }
    if (required)
        throw std::invalid_argument(std::string("member ") + name + " is not a boolean: " + *text);
    // An optional switch that does not read keeps its default rather than losing the record.
    if (DebugHelper::m_debugWarn)
        DebugHelper::LogWarning(DebugTypeEnum::RunningLog,
                                std::string("account record: ") + name + " is not a boolean, default kept");
}

template <class N>
void ReadNumber(const nlohmann::json& json, const char* name, N& field) {
    // Numbers have no optional form: a missing or unreadable one rejects the whole record.
    const std::string text = Required(json, name);
    const auto value = ParseNumber<N>(text);
    if (!value)
        throw std::invalid_argument(std::string("member ") + name + " is not a number: " + text);
    field = *value;
}

// These spellings are the ones ParseBool reads back.
const char* BoolText(bool v) {
    return v ? "True" : "False";
}

}  // namespace

// Throws on the first bad member, so an object exists only for a readable record. The password is
// dealt with last, after the other members have been read, and a record rejected before that
// leaves the storage untouched.
AccountData::AccountData(const nlohmann::json& json) {
    if (!json.is_object())
        throw std::invalid_argument("account record is not an object");
    ReadBool(json, "m_sfxOnOff", m_sfxOnOff, true);
    ReadBool(json, "m_soundOnOff", m_soundOnOff, true);
    // Must be read before the password step below, which uses it for the storage key.
    m_account = Required(json, "m_account");
    ReadNumber(json, "m_qualityLevel", m_qualityLevel);
    ReadNumber(json, "m_screenNumLevel", m_screenNumLevel);
    ReadNumber(json, "m_hpDrugId", m_hpDrugId);
    ReadNumber(json, "m_mpDrugId", m_mpDrugId);
    ReadBool(json, "m_pushOnOff", m_pushOnOff, true);
    // The member name differs from the field. GetData uses the same name, and changing it on one
    // side would lose the setting on the next load.
    ReadBool(json, "m_bCampKill", m_bShowWing, false);
    ReadBool(json, "m_drugPick", m_drugPick, false);
    ReadBool(json, "m_propPick", m_propPick, false);
    ReadBool(json, "m_moneyPick", m_moneyPick, false);
    ReadBool(json, "m_equWhitePick", m_equWhitePick, false);
    ReadBool(json, "m_equGreenPick", m_equGreenPick, false);
    ReadBool(json, "m_equBluePick", m_equBluePick, false);
    ReadBool(json, "m_equPurplePick", m_equPurplePick, false);
    ReadBool(json, "m_equGoldPick", m_equGoldPick, false);
    ReadBool(json, "m_otherPick", m_otherPick, false);
    ReadBool(json, "m_AutoBuyMedicine", m_AutoBuyMedicine, false);
    ReadBool(json, "m_SPAutoBuyMedicine", m_SPAutoBuyMedicine, false);
    ReadBool(json, "m_bShowTitle", m_bShowTitle, false);
    ReadBool(json, "m_bShowBind", m_bShowBind, false);
    ReadBool(json, "m_bShowPetBind", m_bShowPetBind, false);
    ReadBool(json, "m_bWhiteResolution", m_bWhiteResolution, false);
    ReadBool(json, "m_bGreenResolution", m_bGreenResolution, false);
    ReadBool(json, "m_bBlueResolution", m_bBlueResolution, false);

    // Older records kept the password in the clear: move it to protected storage; the member is
    // written empty from now on.
    const auto legacy = Member(json, "m_password");
    // The empty check matters: GetData writes an empty password, and passing that to StorePassword
    // would delete the stored one on every load.
    if (legacy && !legacy->empty())
        StorePassword(m_account, *legacy);
}

// Gives one compact line, with switches as "True" or "False" and numbers in quotes, as the
// constructor expects them.
std::string AccountData::GetData() const {
    // ordered_json keeps the members in the order they are set.
    nlohmann::ordered_json j;
    j["m_sfxOnOff"] = BoolText(m_sfxOnOff);
    j["m_soundOnOff"] = BoolText(m_soundOnOff);
    j["m_account"] = m_account;
    // The member stays in the record but never carries the password.
    j["m_password"] = "";
    j["m_qualityLevel"] = std::to_string(m_qualityLevel);
    j["m_screenNumLevel"] = std::to_string(m_screenNumLevel);
    j["m_hpDrugId"] = std::to_string(m_hpDrugId);
    j["m_mpDrugId"] = std::to_string(m_mpDrugId);
    j["m_pushOnOff"] = BoolText(m_pushOnOff);
    j["m_bCampKill"] = BoolText(m_bShowWing);
    j["m_drugPick"] = BoolText(m_drugPick);
    j["m_propPick"] = BoolText(m_propPick);
    j["m_moneyPick"] = BoolText(m_moneyPick);
    j["m_equWhitePick"] = BoolText(m_equWhitePick);
    j["m_equGreenPick"] = BoolText(m_equGreenPick);
    j["m_equBluePick"] = BoolText(m_equBluePick);
    j["m_equPurplePick"] = BoolText(m_equPurplePick);
    j["m_equGoldPick"] = BoolText(m_equGoldPick);
    j["m_otherPick"] = BoolText(m_otherPick);
    j["m_AutoBuyMedicine"] = BoolText(m_AutoBuyMedicine);
    j["m_SPAutoBuyMedicine"] = BoolText(m_SPAutoBuyMedicine);
    j["m_bShowTitle"] = BoolText(m_bShowTitle);
    j["m_bShowBind"] = BoolText(m_bShowBind);
    j["m_bShowPetBind"] = BoolText(m_bShowPetBind);
    j["m_bWhiteResolution"] = BoolText(m_bWhiteResolution);
    j["m_bGreenResolution"] = BoolText(m_bGreenResolution);
    j["m_bBlueResolution"] = BoolText(m_bBlueResolution);
    // A name that is not valid UTF-8 is kept with replacement characters rather than failing the save.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<std::string> AccountData::ReadPassword(std::string_view account) {
    return Engine::ProtectedStorage::Instance().Read(PasswordKey(account));
}

// An empty password means forget it: the entry is deleted and the call reports success. Otherwise
// the result is that of the storage.
bool AccountData::StorePassword(std::string_view account, std::string_view password) {
    auto& storage = Engine::ProtectedStorage::Instance();
    if (password.empty()) {
        storage.Delete(PasswordKey(account));
        return true;
    }
    return storage.Store(PasswordKey(account), password);
}
