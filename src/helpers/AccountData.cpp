#include "helpers/AccountData.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

#include <nlohmann/json.hpp>

#include "core/DebugHelper.h"
#include "platform/ProtectedStorage.h"

namespace {

std::string PasswordKey(std::string_view account) {
    return "account-password:" + std::string(account);
}

// Every member of the stored record, in the order it is written. Reading and writing both walk
// this table, so a member cannot be read under one name and written under another.
struct Member {
    const char* key;
    std::variant<bool AccountData::*, std::string AccountData::*, std::int32_t AccountData::*,
                 std::int64_t AccountData::*>
        field;
    // A record without it cannot be read; an optional member keeps its default when absent.
    bool required;
};

const Member kMembers[] = {
    {"m_sfxOnOff", &AccountData::m_sfxOnOff, true},
    {"m_soundOnOff", &AccountData::m_soundOnOff, true},
    {"m_account", &AccountData::m_account, true},
    {"m_password", &AccountData::m_password, false},
    {"m_qualityLevel", &AccountData::m_qualityLevel, true},
    {"m_screenNumLevel", &AccountData::m_screenNumLevel, true},
    {"m_hpDrugId", &AccountData::m_hpDrugId, true},
    {"m_mpDrugId", &AccountData::m_mpDrugId, true},
    {"m_pushOnOff", &AccountData::m_pushOnOff, true},
    {"m_bCampKill", &AccountData::m_bShowWing, false},
    {"m_drugPick", &AccountData::m_drugPick, false},
    {"m_propPick", &AccountData::m_propPick, false},
    {"m_moneyPick", &AccountData::m_moneyPick, false},
    {"m_equWhitePick", &AccountData::m_equWhitePick, false},
    {"m_equGreenPick", &AccountData::m_equGreenPick, false},
    {"m_equBluePick", &AccountData::m_equBluePick, false},
    {"m_equPurplePick", &AccountData::m_equPurplePick, false},
    {"m_equGoldPick", &AccountData::m_equGoldPick, false},
    {"m_otherPick", &AccountData::m_otherPick, false},
    {"m_AutoBuyMedicine", &AccountData::m_AutoBuyMedicine, false},
    {"m_SPAutoBuyMedicine", &AccountData::m_SPAutoBuyMedicine, false},
    {"m_bShowTitle", &AccountData::m_bShowTitle, false},
    {"m_bShowBind", &AccountData::m_bShowBind, false},
    {"m_bShowPetBind", &AccountData::m_bShowPetBind, false},
    {"m_bWhiteResolution", &AccountData::m_bWhiteResolution, false},
    {"m_bGreenResolution", &AccountData::m_bGreenResolution, false},
    {"m_bBlueResolution", &AccountData::m_bBlueResolution, false},
};
static_assert(std::size(kMembers) == 27);

// "True"/"False" in any case.
std::optional<bool> ParseBool(const std::string& text) {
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

template <class N>
std::optional<N> ParseNumber(const std::string& text) {
    N value{};
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+')
        ++first;
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last || first == last)
        return std::nullopt;
    return value;
}

// The member's text; nothing when absent. A member that is not a string is malformed.
std::optional<std::string> Text(const nlohmann::json& json, const char* name) {
    const auto it = json.find(name);
    if (it == json.end())
        return std::nullopt;
    if (!it->is_string())
        throw std::invalid_argument(std::string("member ") + name + " is not a text");
    return it->get<std::string>();
}

// Sets the field from the member's text; false when the text does not read as the field's kind.
template <class T>
bool Assign(T& field, const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
        field = text;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        const auto value = ParseBool(text);
        if (value)
            field = *value;
        return value.has_value();
    } else {
        const auto value = ParseNumber<T>(text);
        if (value)
            field = *value;
        return value.has_value();
    }
}

template <class T>
std::string Written(const T& field) {
    if constexpr (std::is_same_v<T, std::string>)
        return field;
    else if constexpr (std::is_same_v<T, bool>)
        return field ? "True" : "False";
    else
        return std::to_string(field);
}

}  // namespace

AccountData::AccountData(const nlohmann::json& json) {
    if (!json.is_object())
        throw std::invalid_argument("account record is not an object");
    for (const Member& member : kMembers) {
        const auto text = Text(json, member.key);
        if (!text) {
            if (member.required)
                throw std::invalid_argument(std::string("member ") + member.key + " is missing");
            continue;
        }
        const bool read = std::visit([&](auto field) { return Assign(this->*field, *text); }, member.field);
        if (read)
            continue;
        if (member.required)
            // The member only, never its text: a damaged record may hold anything, a password too.
            throw std::invalid_argument(std::string("member ") + member.key + " does not read");
        // An optional member that does not read keeps its default rather than losing the record.
        if (DebugHelper::m_debugWarn)
            DebugHelper::LogWarning(DebugTypeEnum::RunningLog, std::string("account record: ") + member.key +
                                                                   " does not read, default kept");
    }
    // Older records kept the password in the clear: it moves to protected storage.
    MovePasswordToStorage();
}

bool AccountData::MovePasswordToStorage() {
    if (m_password.empty())
        return true;
    // Until the storage takes it, the record keeps it as it was stored, rather than losing it.
    if (!StorePassword(m_account, m_password))
        return false;
    m_password.clear();
    return true;
}

std::string AccountData::GetData() const {
    // ordered_json keeps the members in the order they are set.
    nlohmann::ordered_json j;
    for (const Member& member : kMembers)
        j[member.key] = std::visit([&](auto field) { return Written(this->*field); }, member.field);
    // A name that is not valid UTF-8 is kept with replacement characters rather than failing the save.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<std::string> AccountData::ReadPassword(std::string_view account) {
    return Engine::ProtectedStorage::Instance().Read(PasswordKey(account));
}

bool AccountData::StorePassword(std::string_view account, std::string_view password) {
    auto& storage = Engine::ProtectedStorage::Instance();
    if (password.empty()) {
        storage.Delete(PasswordKey(account));
        return true;
    }
    return storage.Store(PasswordKey(account), password);
}
