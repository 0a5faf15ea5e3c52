/*
 * Keeps the client's remembered state between runs in the preference store: accounts with their
 * settings, login times of roles, auto-skill flags and version marks. Load runs the version gate
 * first, which may clear the store, then reads the fixed keys and the lists; a list names records
 * that each lie under a prefixed key of their own. The account accessors work on one selected
 * record through m_data, set by LoadAccounts or GetAcc; without a selection getters give defaults
 * and setters change no record. Changed settings stay in memory until Save, while the last login
 * address is written at once.
 */
#include "helpers/LocallySaveFile.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "config/SkillDefManager.h"
#include "core/DebugHelper.h"
#include "core/Define.h"
#include "core/GameGlobalData.h"
#include "core/states/GameStateMachine.h"
#include "helpers/TimeUtility.h"
#include "net/NetworkHooks.h"
#include "platform/PersistentFiles.h"
#include "platform/Prefs.h"

namespace {

// These texts are the stored format: renaming one makes the value saved under the old name
// unreachable. A new fixed key also belongs in IsFixedKey.
constexpr const char* kVersionKey = "m_Version";
constexpr const char* kResourceVersionKey = "m_resourceVersion";
constexpr const char* kDownloadVersionKey = "m_downloadResourceVersion";
constexpr const char* kDownloadListKey = "m_downloadFinishResourceList";
constexpr const char* kAgreementKey = "m_bAgreement";
constexpr const char* kClientTimeKey = "m_ClientTime";
constexpr const char* kLastPlayerIdKey = "m_LastPlayerId";
constexpr const char* kLastLoginUrlKey = "m_LastLoginUrl";

// Ticks (100 ns) from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kEpochTicks = 621355968000000000;

Engine::Prefs& Store() {
    return Engine::Prefs::Instance();
}

void LogInfo(const std::string& text, DebugTypeEnum type = DebugTypeEnum::RunningLog) {
    if (DebugHelper::m_debug)
        DebugHelper::Log(type, text);
}

// Written only while m_debugError is on. The version gate and the setting aside of a damaged
// account call DebugHelper::LogError directly, without this condition.
void LogProblem(const std::string& text) {
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::RunningLog, text);
}

// Guards the bare-name lookup in ReadNamed. An account called "m_Version" without a record of its
// own would otherwise be given the stored version text as its record.
bool IsFixedKey(std::string_view key) {
    static constexpr std::string_view kFixed[] = {
        kVersionKey,
        LocallySaveFile::SystemDataHead,
        LocallySaveFile::AccHead,
        kResourceVersionKey,
        kDownloadVersionKey,
        kDownloadListKey,
        kAgreementKey,
        kClientTimeKey,
        kLastPlayerIdKey,
        kLastLoginUrlKey,
        LocallySaveFile::PlayerIDHead,
        LocallySaveFile::autoSkillHead,
    };
    for (std::string_view fixed : kFixed)
        if (fixed == key)
            return true;
    return false;
}

// The record of a name under its own key; a store written before names had their prefix kept
// them under the bare name, which is still read (never a fixed key).
std::optional<std::string> ReadNamed(const std::string& key, std::string_view bare) {
    // The prefixed key wins, so once Save has written a record under it, a bare one left from
    // before is no longer read.
    if (Store().Has(key))
        return Store().GetString(key);
    if (!IsFixedKey(bare) && Store().Has(bare))
        return Store().GetString(bare);
    return std::nullopt;
}

// Accepts a text only when the whole of it is one number that fits N. Empty text, "12a", a leading
// space or plus sign, and an overflow such as 70000 for a 16-bit port all give none.
template <class N>
std::optional<N> ParseDecimal(std::string_view text) {
    N value{};
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last || first == last)
        return std::nullopt;
    return value;
}

// Nothing is escaped here, unlike in JoinList, so the names must not contain '#': Load splits at
// each one.
std::string JoinHash(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i)
            out += '#';
        out += names[i];
    }
    return out;
}

// Why a stored record does not read, naming the record but quoting none of its text: the
// parser's own message quotes the last token it read, which in an old account record can be
// the password.
std::string ReadError(const std::string& what, const std::exception& e) {
    // The narrower type has to be tested first. A parse_error is also a json exception, so in the
    // other order the byte position would never be reported.
    if (const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&e))
        return what + " is not valid JSON (at byte " + std::to_string(parse->byte) + ")";
    if (dynamic_cast<const nlohmann::json::exception*>(&e))
        return what + " does not have the stored form";
    return what + ": " + e.what();
}

// A list key the store holds but cannot read is left as stored, never replaced by the empty
// list this run knows: that would drop every entry for good.
void WriteList(const char* key, const std::vector<std::string>& names) {
    if (Store().Unreadable(key)) {
        LogProblem(std::string("save file: the stored ") + key + " cannot be read and is kept as it is");
        return;
    }
    Store().SetString(key, LocallySaveFile::JoinList(names));
}

// Save uses this to decide whether the client time and the player id are worth recording.
bool InGamePlay() {
    return GameStateMachine::instance().IsIn(GameStateEnum::Game_Play);
}

}  // namespace

// The prefixes keep the kinds of record apart: account, role and skill "7" lie under "acc:7",
// "role:7" and "skill:7". With an empty name this gives the bare prefix, which LoadAccounts uses
// to search for records.
std::string LocallySaveFile::AccountKey(std::string_view name) {
    return "acc:" + std::string(name);
}

std::string LocallySaveFile::RoleKey(std::string_view id) {
    return "role:" + std::string(id);
}

std::string LocallySaveFile::SkillKey(std::string_view id) {
    return "skill:" + std::string(id);
}

std::string LocallySaveFile::JoinList(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i)
            out += ';';
        for (char c : names[i]) {
            if (c == ';' || c == '\\')
                out += '\\';
            out += c;
        }
    }
    return out;
}

// Reverses JoinList. An empty text gives one empty name, not an empty list, which is why the
// loaders test for an empty text before they call this.
std::vector<std::string> LocallySaveFile::SplitList(std::string_view text) {
    // Starts with one name because each separator opens another: two separators make three names,
    // some of them possibly empty.
    std::vector<std::string> names(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The character after a backslash is taken literally and skipped. A backslash at the very
        // end has nothing to escape and falls through to be kept as it is.
        if (c == '\\' && i + 1 < text.size()) {
            names.back() += text[++i];
        } else if (c == ';') {
            names.emplace_back();
        } else {
            names.back() += c;
        }
    }
    return names;
}

namespace {

// A data version as the builds write it: numbers joined by dots ("1.0.0").
bool IsVersionText(std::string_view text) {
    if (text.empty() || text.front() == '.' || text.back() == '.')
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The test above has ruled out a dot at the front, so text[i - 1] is never read at index
        // 0. In "1..0" the second dot finds a dot before it and the text is refused.
        if (c == '.' ? text[i - 1] == '.' : (c < '0' || c > '9'))
            return false;
    }
    return true;
}

}  // namespace

// Decides whether the stored state may be used by this build. It is kept when the version matches,
// is damaged or empty, or is missing beside saved data; it is cleared when a well-formed version
// differs or when there is neither a version nor saved data. The comparison is for equality, so a
// store from a newer build is cleared as well. m_Version takes the build's version on each path,
// but reaches the store only with the next Save.
void LocallySaveFile::ApplyVersionGate() {
    const std::string build = Define::ClientVersion;
    m_Version = build;
    // A version that cannot be read is damage, not age: nothing is wiped for it, and the build's
    // version is written over it. So is a missing version beside saved accounts; without them the
    // store is a first start's, which is cleared as an old one is.
    if (Store().Unreadable(kVersionKey)) {
        DebugHelper::LogError(DebugTypeEnum::RunningLog,
                              "save file: the stored data version cannot be read; the accounts and settings "
                              "are kept as they are and marked as of data version " +
                                  build);
        return;
    }
    // Either of the two heads is enough to show that the store has been used before.
    if (!Store().Has(kVersionKey) && (Store().Has(AccHead) || Store().Has(SystemDataHead))) {
        DebugHelper::LogError(DebugTypeEnum::RunningLog,
                              "save file: the stored data version is missing beside saved accounts; they are "
                              "kept as they are and marked as of data version " +
                                  build);
        return;
    }
    // "none" stands for a missing key from here on. It skips the form check and the warning about
    // deleted accounts, and goes on to the clearing.
    const std::string stored =
        Store().Has(kVersionKey) ? Store().GetString(kVersionKey) : std::string("none");
    // Tested before the form check, so the build's own version is accepted whatever it looks like.
    if (stored == build)
        return;
    // No build writes an empty version: a store that holds one was damaged, not made by an old build.
    if (stored.empty()) {
        DebugHelper::LogError(
            DebugTypeEnum::RunningLog,
            "save file: the stored data version is empty; the accounts and settings are kept "
            "as they are and marked as of data version " +
                build);
        return;
    }
    if (stored != "none" && !IsVersionText(stored)) {
        DebugHelper::LogError(DebugTypeEnum::RunningLog,
                              "save file: the stored data version is damaged (" +
                                  std::to_string(stored.size()) +
                                  " bytes that are no version); the accounts and settings are kept as they "
                                  "are and marked as of data version " +
                                  build);
        return;
    }
    if (stored != "none")
        DebugHelper::LogWarning(DebugTypeEnum::RunningLog,
                                "save file: the stored state is of data version " + stored +
                                    ", this build is " + build +
                                    "; the saved accounts, roles and settings are deleted");
    Store().DeleteAll();
    // Only what the client wrote there itself, and only while it holds what the client wrote: the
    // folder may be one the user chose, with documents of their own in it. Sub-folders (the
    // engine's own among them) stay.
    for (const std::string& name : Engine::PersistentFiles::WrittenFiles()) {
        // A file in the list may already be gone; that is no error.
        if (!Engine::PersistentFiles::FileExists(name))
            continue;
        std::string error;
        // A file that cannot be deleted is logged with the reason, and the loop goes on with the
        // others.
        if (Engine::PersistentFiles::DeleteWritten(name, &error))
            DebugHelper::LogWarning(
                DebugTypeEnum::RunningLog,
                "save file: deleted " + name + ", a file the client wrote for data version " + stored);
        else
            LogProblem("save file: " + name + " is not deleted: " + error);
    }
}

// The order matters: the version gate comes before anything is read, and the system record before
// the accounts, because it names the one to select.
void LocallySaveFile::Load() {
    // Kept in a member so that the notice can be fetched later through TakeLostStoreNotice.
    m_lostStoreNotice = Store().SetAsideAtOpen();
    if (m_lostStoreNotice)
        DebugHelper::LogError(DebugTypeEnum::RunningLog,
                              "save file: the preference store was damaged and set aside; the remembered "
                              "accounts and settings it held are not loaded");
    // Reading anything before this would bring values of a store about to be cleared into memory,
    // and the next Save would write them back.
    ApplyVersionGate();

    // Starts from defaults, so a field that is absent or of the wrong type below simply keeps its
    // default.
    m_systemData = SystemData{};
    if (Store().Has(SystemDataHead)) {
        try {
            const auto json = nlohmann::json::parse(Store().GetString(SystemDataHead));
            if (!json.is_object())
                throw std::invalid_argument("not an object");
            if (auto it = json.find("m_resvec"); it != json.end() && it->is_number_integer())
                m_systemData.m_resvec = it->get<std::int32_t>();
            if (auto it = json.find("m_seleteAcc"); it != json.end() && it->is_string())
                m_systemData.m_seleteAcc = it->get<std::string>();
        } catch (const std::exception& e) {
            // Only the last selection is lost; the accounts themselves still load.
            LogProblem("system record unreadable, a new one is used: " + ReadError("the system record", e));
            m_systemData = SystemData{};
        }
    }

    // An empty or missing value falls back to the build's resource version; Save applies the same
    // fallback.
    m_resourceVersion = Store().GetString(kResourceVersionKey);
    if (m_resourceVersion.empty())
        m_resourceVersion = Define::ResourceVersion;

    m_bAgreement = true;
    if (Store().Has(kAgreementKey)) {
        // Save writes "False" with a capital, so the ASCII letters are lowered before the
        // comparison. "False", "FALSE" and "false" all count as a refusal.
        std::string text = Store().GetString(kAgreementKey);
        for (char& c : text)
            c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        // Anything but a false is taken as the accepted default.
        m_bAgreement = text != "false";
    }

    LogInfo("file load ; m_resourceVersion is === " + m_resourceVersion, DebugTypeEnum::ResourseLog);

    if (Store().Has(kDownloadVersionKey))
        m_downloadResourceVersion = Store().GetString(kDownloadVersionKey);

    m_downloadFinishResourceList.clear();
    if (Store().Has(kDownloadListKey)) {
        const std::string text = Store().GetString(kDownloadListKey);
        std::size_t start = 0;
        while (true) {
            const std::size_t hash = text.find('#', start);
            // At the last entry hash is npos and the count becomes larger than the rest of the
            // text; substr cuts it at the end. "a#b" gives "a" and "b".
            m_downloadFinishResourceList.push_back(text.substr(start, hash - start));
            if (hash == std::string::npos)
                break;
            start = hash + 1;
        }
    }

    // Kept as text and parsed only when ClientTime or LastPlayerId is called; "0" stands for no
    // value.
    m_ClientTime = Store().GetString(kClientTimeKey, "0");
    m_LastPlayerId = Store().GetString(kLastPlayerIdKey, "0");
    // Written back only when the store lacks it: rewriting the same value would cost every start
    // a synchronous write of the store.
    if (Store().Has(kLastLoginUrlKey))
        m_LastLoginUrl = Store().GetString(kLastLoginUrlKey);
    else
        set_LastLoginUrl(Store().GetString(kLastLoginUrlKey));

    // Needs m_systemData from above to restore the selected account.
    LoadAccounts();
    LoadRoleTimes();
    LoadAutoSkills();
}

// Sorts each name into one of three outcomes: loaded into m_accList, missing and kept in
// m_unreadAccounts so that the list still names it, or damaged and moved to a key of its own. The
// selection is restored last, from the accounts that did load.
void LocallySaveFile::LoadAccounts() {
    m_accList.clear();
    // m_data points into m_accList, so it must not outlive the clear.
    m_data = nullptr;
    m_unreadAccounts.clear();
    const std::string list = Store().GetString(AccHead);
    std::vector<std::string> names = list.empty() ? std::vector<std::string>{} : SplitList(list);
    // A record the list does not name (the list lost or cut) is still a remembered account: the
    // list is rebuilt from the records, and the next save writes it whole again.
    const std::string prefix = AccountKey("");
    // The name is what follows the prefix: "acc:bob" gives "bob". Names already in the list are
    // skipped, so the list keeps its order and found ones are added at its end.
    for (const std::string& key : Store().KeysWithPrefix(prefix)) {
        const std::string name = key.substr(prefix.size());
        if (name.empty() || std::find(names.begin(), names.end(), name) != names.end())
            continue;
        LogProblem("save file: account record \"" + name + "\" is not in the account list; it is kept");
        names.push_back(name);
    }
    // One bad record costs only that record. A record that is there but does not read (damaged
    // bytes) is set aside under a key of its own, as a damaged store is set aside as a file, and the
    // login window names its account; one that is missing stays listed for a later client.
    std::vector<std::string> damaged;
    for (const std::string& name : names) {
        // Declared outside the try so that the handler can tell the cases apart: still empty means
        // that no record was found, a value means that there was one and it did not read.
        std::optional<std::string> text;
        try {
            if (m_accList.contains(name))
                throw std::invalid_argument("account listed twice: " + name);
            text = ReadNamed(AccountKey(name), name);
            if (!text)
                throw std::invalid_argument("no record for account " + name);
            m_accList.insert(name, AccountData(nlohmann::json::parse(*text)));
        } catch (const std::exception& e) {
            const std::string why = ReadError("account record \"" + name + "\"", e);
            LogProblem("init save data error ,error is  " + why);
            // A name listed twice was dealt with at its first entry and is only logged now.
            // Without this test, a repeat of a name set aside could find its record gone and be
            // filed as missing too.
            if (m_accList.contains(name) ||
                std::find(m_unreadAccounts.begin(), m_unreadAccounts.end(), name) != m_unreadAccounts.end() ||
                std::find(damaged.begin(), damaged.end(), name) != damaged.end())
                continue;
            if (!text) {
                m_unreadAccounts.push_back(name);
                continue;
            }
            const std::string aside = DamagedAccountKey(name);
            // The copy is written before the original is deleted, so the text is held under at
            // least one key throughout. The key depends only on the name, so a later damaged
            // record of the same account replaces this copy.
            Store().SetString(aside, *text);
            // Deletes the key the text was read from; the test follows the same preference as
            // ReadNamed.
            Store().Delete(Store().Has(AccountKey(name)) ? AccountKey(name) : name);
            damaged.push_back(name);
            DebugHelper::LogError(DebugTypeEnum::RunningLog,
                                  "save file: " + why + "; it was set aside as \"" + aside +
                                      "\" and the account is no longer remembered");
        }
    }
    if (!damaged.empty()) {
        // The rewritten list leaves out the damaged names and repeats, but keeps the names whose
        // records are missing.
        std::vector<std::string> kept;
        for (const std::string& name : names)
            if (std::find(damaged.begin(), damaged.end(), name) == damaged.end() &&
                std::find(kept.begin(), kept.end(), name) == kept.end())
                kept.push_back(name);
        WriteList(AccHead, kept);
        // Set aside on the disk now: the next start must not meet the damaged record again.
        Store().Save();
        // Appended, not assigned, so names from an earlier Load that nobody has fetched yet are
        // not lost.
        m_damagedAccounts.insert(m_damagedAccounts.end(), damaged.begin(), damaged.end());
    }
    // When the selected account did not load, m_data stays null and the accessors answer with
    // their defaults.
    if (!m_systemData.m_seleteAcc.empty()) {
        auto it = m_accList.find(m_systemData.m_seleteAcc);
        if (it != m_accList.end())
            m_data = &it->second;
    }
}

// Each role is read in a try of its own, so a bad entry is logged and the others still load. A
// role that failed is not noted as missing the way an account is; Save lists only the roles held
// in m_roleList.
void LocallySaveFile::LoadRoleTimes() {
    const std::string list = Store().GetString(PlayerIDHead);
    if (list.empty())
        return;
    for (const std::string& id : SplitList(list)) {
        try {
            const auto text = ReadNamed(RoleKey(id), id);
            if (!text)
                throw std::invalid_argument("no login time for role " + id);
            GameDatetime time(nlohmann::json::parse(*text));
            // A false result means that the id is already there; the first entry is kept.
            if (!m_roleList.insert(id, time))
                throw std::invalid_argument("role listed twice: " + id);
        } catch (const std::exception& e) {
            LogProblem("init login time saved data error ,error is  " +
                       ReadError("login time of role \"" + id + "\"", e));
        }
    }
}

void LocallySaveFile::LoadAutoSkills() {
    m_autoSkills.clear();
    const std::string list = Store().GetString(autoSkillHead);
    if (list.empty())
        return;
    for (const std::string& id : SplitList(list)) {
        try {
            const auto text = ReadNamed(SkillKey(id), id);
            if (!text)
                throw std::invalid_argument("no flag for skill " + id);
            // The flag must be a whole number with nothing after it. A skill that fails here has
            // no entry, and AutoSkills then falls back to the skill table.
            const auto flag = ParseDecimal<std::int32_t>(*text);
            if (!flag)
                throw std::invalid_argument("skill " + id + " flag is not a number: " + *text);
            if (!m_autoSkills.insert(id, *flag))
                throw std::invalid_argument("skill listed twice: " + id);
        } catch (const std::exception& e) {
            LogProblem(std::string("init save data error ,error is  ") + e.what());
        }
    }
}

// Puts the whole state into the store and ends with a single write to disk. Records are set before
// the list that names them.
void LocallySaveFile::Save() {
    nlohmann::ordered_json system;
    system["m_resvec"] = m_systemData.m_resvec;
    system["m_seleteAcc"] = m_systemData.m_seleteAcc;
    // By default dump throws on text that is not valid UTF-8. The replace handler writes U+FFFD
    // instead, so an odd account name cannot stop the rest of the save.
    Store().SetString(SystemDataHead,
                      system.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));

    std::vector<std::string> names;
    for (auto& [name, record] : m_accList) {
        // Has to come before GetData, which would otherwise write the record as it was before the
        // password was moved.
        record.MovePasswordToStorage();
        Store().SetString(AccountKey(name), record.GetData());
        names.push_back(name);
    }
    // Names without a readable record stay in the list, unless GetAcc has created a record for
    // them in the meantime.
    for (const std::string& name : m_unreadAccounts)
        if (!m_accList.contains(name))
            names.push_back(name);
    WriteList(AccHead, names);

    Store().SetString(kResourceVersionKey,
                      m_resourceVersion.empty() ? Define::ResourceVersion : m_resourceVersion);
    Store().SetString(kDownloadVersionKey, m_downloadResourceVersion);
    // This is the version that ApplyVersionGate compares at the next start.
    Store().SetString(kVersionKey, m_Version.empty() ? Define::ClientVersion : m_Version);
    Store().SetString(kDownloadListKey, JoinHash(m_downloadFinishResourceList));
    Store().SetString(kAgreementKey, m_bAgreement ? "True" : "False");

    std::vector<std::string> roles;
    for (const auto& [id, time] : m_roleList) {
        Store().SetString(RoleKey(id), time.GetTime());
        roles.push_back(id);
    }
    // Outside game play the values of the last session stay in the store. They are set only there,
    // not in m_ClientTime or m_LastPlayerId, so ClientTime and LastPlayerId go on answering with
    // what Load read.
    if (InGamePlay()) {
        const std::int64_t ms = TimeUtility::Now().milliseconds();
        // One millisecond is 10000 ticks. 1000 ms after the 1970 epoch gives 10000000 ticks plus
        // the offset, 621355968010000000, and ClientTime turns it back into 1000 ms.
        Store().SetString(kClientTimeKey, std::to_string(ms * 10000 + kEpochTicks));
        Store().SetString(kLastPlayerIdKey, std::to_string(NetworkHooks::RolePlayerId()()));
    }
    WriteList(PlayerIDHead, roles);

    std::vector<std::string> skills;
    for (const auto& [id, flag] : m_autoSkills) {
        Store().SetString(SkillKey(id), std::to_string(flag));
        skills.push_back(id);
    }
    WriteList(autoSkillHead, skills);

    Store().Save();
}

// Reading clears the notice, so a second call answers false until another Load finds a store that
// was set aside.
bool LocallySaveFile::TakeLostStoreNotice() {
    return std::exchange(m_lostStoreNotice, false);
}

// Hands the names over and leaves an empty list, so each one is reported once.
std::vector<std::string> LocallySaveFile::TakeDamagedAccounts() {
    return std::exchange(m_damagedAccounts, {});
}

// This prefix does not begin with "acc:", so the search in LoadAccounts does not take a copy that
// was set aside for an account.
std::string LocallySaveFile::DamagedAccountKey(std::string_view name) {
    return "damaged-acc:" + std::string(name);
}

// Selects the account and creates a default record when there is none. The reference points into
// m_accList and is invalid once LoadAccounts clears it. Nothing is stored until Save.
AccountData& LocallySaveFile::GetAcc(const std::string& acc) {
    m_systemData.m_seleteAcc = acc;
    auto it = m_accList.find(acc);
    if (it == m_accList.end()) {
        m_accList.insert(acc, AccountData{});
        it = m_accList.find(acc);
        // A fresh record replaces one that could not be read.
        std::erase(m_unreadAccounts, acc);
    }
    m_data = &it->second;
    return *m_data;
}

// The order is needed: GetAcc selects the record the two setters work on, and the password is
// filed under the account name in that record, so the name must be set first.
void LocallySaveFile::SetLoginData(const std::string& acc, const std::string& pwd) {
    GetAcc(acc);
    set_account(acc);
    set_password(pwd);
    Save();
}

// Names only accounts whose record is loaded; those in m_unreadAccounts are left out, although
// Save keeps them in the stored list.
std::vector<std::string> LocallySaveFile::GetNameList() const {
    std::vector<std::string> names;
    for (const auto& entry : m_accList)
        names.push_back(entry.first);
    return names;
}

// An id not seen before gets a default entry, which the next Save writes with the others. The
// caller changes the time through the reference.
GameDatetime& LocallySaveFile::GetTime(const std::string& playerID) {
    return m_roleList[playerID];
}

// A flag set by the player or loaded from the store wins. Otherwise the skill table decides:
// m_autoRelease 2 gives 0, any other value 1. A name that is no number or has no row gives 1.
std::int32_t LocallySaveFile::AutoSkills(const std::string& name) const {
    auto it = m_autoSkills.find(name);
    if (it != m_autoSkills.end())
        return it->second;
    if (const auto id = ParseDecimal<std::int32_t>(name))
        if (const SkillDef* row = SkillDefManagerInstance::instance().GetDataByID(*id))
            return row->m_autoRelease == 2 ? 0 : 1;
    return 1;
}

// Changes memory only; Save writes the flag and adds the name to the stored list.
void LocallySaveFile::SetAutoSkill(const std::string& name, std::int32_t value) {
    m_autoSkills[name] = value;
}

// None means that no account is selected, which differs from a selected record whose name is
// empty.
std::optional<std::string> LocallySaveFile::account() const {
    if (!m_data)
        return std::nullopt;
    return m_data->m_account;
}

void LocallySaveFile::set_account(const std::string& v) {
    if (m_data)
        m_data->m_account = v;
}

std::optional<std::string> LocallySaveFile::password() const {
    if (!m_data)
        return std::nullopt;
    // Protected storage is asked first, by the account name in the record; the password inside the
    // record counts only when storage has none.
    if (auto stored = AccountData::ReadPassword(m_data->m_account))
        return stored;
    // An older client's password that protected storage has not taken yet.
    if (!m_data->m_password.empty())
        return m_data->m_password;
    return std::nullopt;
}

void LocallySaveFile::set_password(const std::string& v) {
    // A new password that the storage refuses is not remembered, and never kept in the record.
    if (m_data && AccountData::StorePassword(m_data->m_account, v))
        m_data->m_password.clear();
}

// 0 stands both for no selected account and for a stored level of 0; a caller that must tell them
// apart can ask account().
std::int32_t LocallySaveFile::qualityLevel() const {
    return m_data ? m_data->m_qualityLevel : 0;
}

void LocallySaveFile::set_qualityLevel(std::int32_t v) {
    if (m_data)
        m_data->m_qualityLevel = v;
}

std::int32_t LocallySaveFile::screenNumLevel() const {
    return m_data ? m_data->m_screenNumLevel : 0;
}

void LocallySaveFile::set_screenNumLevel(std::int32_t v) {
    if (m_data)
        m_data->m_screenNumLevel = v;
}

// The record keeps only the item's id, and the bag is asked again on each call, so the answer
// follows the bag's present contents.
std::shared_ptr<Item> LocallySaveFile::hpDrug() const {
    return m_data ? BagItem()(m_data->m_hpDrugId) : nullptr;
}

// A null item is ignored, so the saved choice can be replaced but not cleared this way.
void LocallySaveFile::set_hpDrug(const Item* item) {
    if (m_data && item)
        m_data->m_hpDrugId = UniqueIdOf()(*item);
}

std::shared_ptr<Item> LocallySaveFile::mpDrug() const {
    return m_data ? BagItem()(m_data->m_mpDrugId) : nullptr;
}

void LocallySaveFile::set_mpDrug(const Item* item) {
    if (m_data && item)
        m_data->m_mpDrugId = UniqueIdOf()(*item);
}

// Without a selected account music and sound effects count as on, whereas the push, auto-buy,
// pickup, resolution and show flags below count as off. Music is kept in m_soundOnOff and effects
// in m_sfxOnOff.
bool LocallySaveFile::PlayMusic() const {
    return m_data ? m_data->m_soundOnOff : true;
}

void LocallySaveFile::set_PlayMusic(bool v) {
    if (m_data)
        m_data->m_soundOnOff = v;
}

bool LocallySaveFile::PlayMusicFX() const {
    return m_data ? m_data->m_sfxOnOff : true;
}

void LocallySaveFile::set_PlayMusicFX(bool v) {
    if (m_data)
        m_data->m_sfxOnOff = v;
}

bool LocallySaveFile::pushOnOff() const {
    return m_data ? m_data->m_pushOnOff : false;
}

void LocallySaveFile::set_pushOnOff(bool v) {
    if (m_data)
        m_data->m_pushOnOff = v;
}

bool LocallySaveFile::AutoBuyMedicine() const {
    return m_data ? m_data->m_AutoBuyMedicine : false;
}

void LocallySaveFile::set_AutoBuyMedicine(bool v) {
    if (m_data)
        m_data->m_AutoBuyMedicine = v;
}

// Kept in m_SPAutoBuyMedicine, separate from the m_AutoBuyMedicine flag above.
bool LocallySaveFile::AutoBuySunPotion() const {
    return m_data ? m_data->m_SPAutoBuyMedicine : false;
}

void LocallySaveFile::set_AutoBuySunPotion(bool v) {
    if (m_data)
        m_data->m_SPAutoBuyMedicine = v;
}

bool LocallySaveFile::DrugPickup() const {
    return m_data ? m_data->m_drugPick : false;
}

void LocallySaveFile::set_DrugPickup(bool v) {
    if (m_data)
        m_data->m_drugPick = v;
}

bool LocallySaveFile::PropPickup() const {
    return m_data ? m_data->m_propPick : false;
}

void LocallySaveFile::set_PropPickup(bool v) {
    if (m_data)
        m_data->m_propPick = v;
}

bool LocallySaveFile::MoneyPickup() const {
    return m_data ? m_data->m_moneyPick : false;
}

void LocallySaveFile::set_MoneyPickup(bool v) {
    if (m_data)
        m_data->m_moneyPick = v;
}

bool LocallySaveFile::EquWhitePickup() const {
    return m_data ? m_data->m_equWhitePick : false;
}

void LocallySaveFile::set_EquWhitePickup(bool v) {
    if (m_data)
        m_data->m_equWhitePick = v;
}

bool LocallySaveFile::EquGreenPickup() const {
    return m_data ? m_data->m_equGreenPick : false;
}

void LocallySaveFile::set_EquGreenPickup(bool v) {
    if (m_data)
        m_data->m_equGreenPick = v;
}

bool LocallySaveFile::EquBluePickup() const {
    return m_data ? m_data->m_equBluePick : false;
}

void LocallySaveFile::set_EquBluePickup(bool v) {
    if (m_data)
        m_data->m_equBluePick = v;
}

bool LocallySaveFile::EquPurplePickup() const {
    return m_data ? m_data->m_equPurplePick : false;
}

void LocallySaveFile::set_EquPurplePickup(bool v) {
    if (m_data)
        m_data->m_equPurplePick = v;
}

bool LocallySaveFile::EquGoldPickup() const {
    return m_data ? m_data->m_equGoldPick : false;
}

void LocallySaveFile::set_EquGoldPickup(bool v) {
    if (m_data)
        m_data->m_equGoldPick = v;
}

bool LocallySaveFile::OtherPickup() const {
    return m_data ? m_data->m_otherPick : false;
}

void LocallySaveFile::set_OtherPickup(bool v) {
    if (m_data)
        m_data->m_otherPick = v;
}

bool LocallySaveFile::EquWhiteResolution() const {
    return m_data ? m_data->m_bWhiteResolution : false;
}

void LocallySaveFile::set_EquWhiteResolution(bool v) {
    if (m_data)
        m_data->m_bWhiteResolution = v;
}

bool LocallySaveFile::EquGreenResolution() const {
    return m_data ? m_data->m_bGreenResolution : false;
}

void LocallySaveFile::set_EquGreenResolution(bool v) {
    if (m_data)
        m_data->m_bGreenResolution = v;
}

bool LocallySaveFile::EquBlueResolution() const {
    return m_data ? m_data->m_bBlueResolution : false;
}

void LocallySaveFile::set_EquBlueResolution(bool v) {
    if (m_data)
        m_data->m_bBlueResolution = v;
}

bool LocallySaveFile::ShowWing() const {
    return m_data ? m_data->m_bShowWing : false;
}

void LocallySaveFile::set_ShowWing(bool v) {
    if (m_data)
        m_data->m_bShowWing = v;
    // Called after the record has changed, so a listener that reads ShowWing sees the new value.
    // It is also called when the value is the same as before or no account is selected. The three
    // show setters below follow the same order.
    OnShowWing()(v);
}

bool LocallySaveFile::ShowTitle() const {
    return m_data ? m_data->m_bShowTitle : false;
}

void LocallySaveFile::set_ShowTitle(bool v) {
    if (m_data)
        m_data->m_bShowTitle = v;
    OnShowTitle()(v);
}

bool LocallySaveFile::ShowBind() const {
    return m_data ? m_data->m_bShowBind : false;
}

void LocallySaveFile::set_ShowBind(bool v) {
    if (m_data)
        m_data->m_bShowBind = v;
    OnShowBind()(v);
}

bool LocallySaveFile::ShowPetBind() const {
    return m_data ? m_data->m_bShowPetBind : false;
}

void LocallySaveFile::set_ShowPetBind(bool v) {
    if (m_data)
        m_data->m_bShowPetBind = v;
    OnShowPetBind()(v);
}

// Text that does not parse, zero and negative values all give MinValue, so a caller has one value
// to test for "no time known".
DateTime LocallySaveFile::ClientTime() const {
    const auto ticks = ParseDecimal<std::int64_t>(m_ClientTime).value_or(0);
    if (ticks <= 0)
        return DateTime::MinValue();
    // The epoch offset is taken off in ticks before the division to milliseconds, the reverse of
    // the order in Save.
    return DateTime::FromMilliseconds((ticks - kEpochTicks) / 10000);
}

std::int64_t LocallySaveFile::LastPlayerId() const {
    return ParseDecimal<std::int64_t>(m_LastPlayerId).value_or(0);
}

// Writes the store at once because Save does not write this key; without the write here the
// address would not outlast the run.
void LocallySaveFile::set_LastLoginUrl(const std::string& v) {
    m_LastLoginUrl = v;
    Store().SetString(kLastLoginUrlKey, v);
    Store().Save();
}

// Splits at the first colon and gives an end point only when both halves read; otherwise there is
// none. The host is returned as the text it was stored as, not rebuilt from the parsed numbers.
std::optional<LoginEndPoint> LocallySaveFile::LastLoginEndPoint() const {
    const std::size_t colon = m_LastLoginUrl.find(':');
    if (colon == std::string::npos)
        return std::nullopt;
    const std::string ip = m_LastLoginUrl.substr(0, colon);
    const std::string rest = m_LastLoginUrl.substr(colon + 1);
    // An IPv4 literal: four decimal parts of 0 to 255.
    int parts = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = ip.find('.', start);
        const std::string_view piece =
            std::string_view(ip).substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // The length test refuses parts of more than three digits, such as "0001". An empty part,
        // as between two neighbouring dots, fails in ParseDecimal.
        const auto value = piece.size() <= 3 ? ParseDecimal<int>(piece) : std::nullopt;
        if (!value || *value > 255)
            return std::nullopt;
        ++parts;
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    if (parts != 4)
        return std::nullopt;
    // Parsing as a 16-bit unsigned number does the range check: 65535 is accepted, 65536 is not,
    // and neither is an empty text or one with anything after the digits.
    const auto port = ParseDecimal<std::uint16_t>(rest);
    if (!port)
        return std::nullopt;
    return LoginEndPoint{ip, *port};
}

Hooks::Hook<void(bool)>& LocallySaveFile::OnShowWing() {
    static Hooks::Hook<void(bool)> hook;
    return hook;
}

Hooks::Hook<void(bool)>& LocallySaveFile::OnShowTitle() {
    static Hooks::Hook<void(bool)> hook;
    return hook;
}

Hooks::Hook<void(bool)>& LocallySaveFile::OnShowBind() {
    static Hooks::Hook<void(bool)> hook;
    return hook;
}

Hooks::Hook<void(bool)>& LocallySaveFile::OnShowPetBind() {
    static Hooks::Hook<void(bool)> hook;
    return hook;
}

// Counterpart of UniqueIdOf: an id that one gave, perhaps in an earlier run, is handed to the
// other to find the item, so whoever fills them must use the same id for both.
Hooks::Hook<std::shared_ptr<Item>(std::int64_t)>& LocallySaveFile::BagItem() {
    static Hooks::Hook<std::shared_ptr<Item>(std::int64_t)> hook;
    return hook;
}

Hooks::Hook<std::int64_t(const Item&)>& LocallySaveFile::UniqueIdOf() {
    static Hooks::Hook<std::int64_t(const Item&)> hook;
    return hook;
}
