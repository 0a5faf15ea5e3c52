#pragma once

#include <cstdint>
#include <iterator>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "core/SingleInstance.h"
#include "helpers/AccountData.h"
#include "helpers/DateTime.h"
#include "helpers/GameDatetime.h"

class Item;

// A map by text key that walks in insertion order, as the stored lists are written. Entries keep
// their address while others are added or erased. The lists stay small (accounts, roles, skills),
// so look-ups walk.
template <class V>
class SaveFileMap {
public:
    using value_type = std::pair<const std::string, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    void clear() { m_items.clear(); }

    iterator find(std::string_view key) {
        for (auto it = m_items.begin(); it != m_items.end(); ++it)
            if (it->first == key)
                return it;
        return m_items.end();
    }
    const_iterator find(std::string_view key) const {
        for (auto it = m_items.begin(); it != m_items.end(); ++it)
            if (it->first == key)
                return it;
        return m_items.end();
    }
    bool contains(std::string_view key) const { return find(key) != end(); }
    // The entry of the key, added with a default value at the end when missing.
    V& operator[](std::string_view key) {
        auto it = find(key);
        if (it == end())
            it = m_items.emplace(m_items.end(), std::string(key), V{});
        return it->second;
    }
    // False when the key is there already (nothing changes).
    bool insert(std::string_view key, V value) {
        if (contains(key))
            return false;
        m_items.emplace_back(std::string(key), std::move(value));
        return true;
    }
    bool erase(std::string_view key) {
        auto it = find(key);
        if (it == end())
            return false;
        m_items.erase(it);
        return true;
    }

private:
    std::list<value_type> m_items;
};

// Which account was selected last.
struct SystemData {
    // Part of the stored form; nothing sets or reads it.
    std::int32_t m_resvec = 0;
    std::string m_seleteAcc;
};

// A login server address as the last login kept it.
struct LoginEndPoint {
    std::string ip;
    std::uint16_t port = 0;
};

// The device's small persisted state: per-account settings, the data and resource versions, the
// download bookkeeping, role login times, auto-cast flags and a few last-used values. Loaded once
// at start-up and written back whole at a few fixed moments (and on pause and quit), always on
// the engine's preference store.
//
// Account, role and skill names share the store's one key space with the fixed keys, so their
// own keys carry a prefix no fixed key has ("acc:", "role:", "skill:"), and ";" inside a name is
// escaped in the joined lists.
class LocallySaveFile : public SingleInstance::SingleInstance<LocallySaveFile> {
public:
    static constexpr const char* AccHead = "accList";
    static constexpr const char* SystemDataHead = "SystemData";
    static constexpr const char* autoSkillHead = "skillList";
    static constexpr const char* PlayerIDHead = "playerIDList";

    // Reads the whole state; a data version other than the build's empties the store and the
    // top-level files of the persistent data folder first, but a version that is empty, damaged or
    // missing beside saved accounts keeps them (logged). A bad record is logged and skipped.
    void Load();
    // True once after a load that found the store damaged and set aside: the remembered accounts
    // are gone, and the login window tells the player so.
    bool TakeLostStoreNotice();
    // The accounts whose records a load found damaged and set aside (under DamagedAccountKey),
    // once: the login window names them.
    std::vector<std::string> TakeDamagedAccounts();
    static std::string DamagedAccountKey(std::string_view name);
    // Writes the whole state and flushes the store.
    void Save();

    // Selects the account (made with defaults when new) and answers its record; nothing is
    // written until the next save.
    AccountData& GetAcc(const std::string& acc);
    // Selects the account, remembers its password (protected storage) and saves.
    void SetLoginData(const std::string& acc, const std::string& pwd);
    std::vector<std::string> GetNameList() const;
    // The login time of a role, added (the smallest date) when missing.
    GameDatetime& GetTime(const std::string& playerID);
    // 1 on, 0 off; a skill never set answers 0 when its row asks not to be auto-released (2).
    std::int32_t AutoSkills(const std::string& name) const;
    void SetAutoSkill(const std::string& name, std::int32_t value);

    // Settings of the current account. Without one the getters answer their neutral value and
    // the setters change nothing; every change reaches the device at the next save.
    std::optional<std::string> account() const;
    void set_account(const std::string& v);
    std::optional<std::string> password() const;
    void set_password(const std::string& v);
    std::int32_t qualityLevel() const;
    void set_qualityLevel(std::int32_t v);
    std::int32_t screenNumLevel() const;
    void set_screenNumLevel(std::int32_t v);
    // The bag item with the stored unique id, or null.
    std::shared_ptr<Item> hpDrug() const;
    void set_hpDrug(const Item* item);
    std::shared_ptr<Item> mpDrug() const;
    void set_mpDrug(const Item* item);
    bool PlayMusic() const;
    void set_PlayMusic(bool v);
    bool PlayMusicFX() const;
    void set_PlayMusicFX(bool v);
    bool pushOnOff() const;
    void set_pushOnOff(bool v);
    bool ShowWing() const;
    void set_ShowWing(bool v);
    bool AutoBuyMedicine() const;
    void set_AutoBuyMedicine(bool v);
    bool AutoBuySunPotion() const;
    void set_AutoBuySunPotion(bool v);
    bool DrugPickup() const;
    void set_DrugPickup(bool v);
    bool PropPickup() const;
    void set_PropPickup(bool v);
    bool MoneyPickup() const;
    void set_MoneyPickup(bool v);
    bool EquWhitePickup() const;
    void set_EquWhitePickup(bool v);
    bool EquGreenPickup() const;
    void set_EquGreenPickup(bool v);
    bool EquBluePickup() const;
    void set_EquBluePickup(bool v);
    bool EquPurplePickup() const;
    void set_EquPurplePickup(bool v);
    bool EquGoldPickup() const;
    void set_EquGoldPickup(bool v);
    bool OtherPickup() const;
    void set_OtherPickup(bool v);
    // The three display switches also tell the settings hub (through OnShowTitle, OnShowBind,
    // OnShowPetBind), the wing switch the units (OnShowWing).
    bool ShowTitle() const;
    void set_ShowTitle(bool v);
    bool ShowBind() const;
    void set_ShowBind(bool v);
    bool ShowPetBind() const;
    void set_ShowPetBind(bool v);
    bool EquWhiteResolution() const;
    void set_EquWhiteResolution(bool v);
    bool EquGreenResolution() const;
    void set_EquGreenResolution(bool v);
    bool EquBlueResolution() const;
    void set_EquBlueResolution(bool v);

    const std::string& Version() const { return m_Version; }
    void set_Version(const std::string& v) { m_Version = v; }
    const std::string& ResourceVersion() const { return m_resourceVersion; }
    void set_ResourceVersion(const std::string& v) { m_resourceVersion = v; }
    const std::string& DownloadResourceVersion() const { return m_downloadResourceVersion; }
    void set_DownloadResourceVersion(const std::string& v) { m_downloadResourceVersion = v; }
    std::vector<std::string>& DownloadFinishResourceList() { return m_downloadFinishResourceList; }
    void set_DownloadFinishResourceList(std::vector<std::string> v) {
        m_downloadFinishResourceList = std::move(v);
    }

    // Local date and time of the last save made in game play (the smallest date before one).
    DateTime ClientTime() const;
    // The role in use at that save, 0 when none.
    std::int64_t LastPlayerId() const;
    const std::string& LastLoginUrl() const { return m_LastLoginUrl; }
    // Written to the store and flushed at once.
    void set_LastLoginUrl(const std::string& v);
    // "ip:port" as an address, or nothing when either part does not read.
    std::optional<LoginEndPoint> LastLoginEndPoint() const;

    // Told of a display switch's change; the settings hub and the units fill these.
    static Hooks::Hook<void(bool)>& OnShowWing();
    static Hooks::Hook<void(bool)>& OnShowTitle();
    static Hooks::Hook<void(bool)>& OnShowBind();
    static Hooks::Hook<void(bool)>& OnShowPetBind();
    // The bag's item with this unique id, or null; the player's data fills this.
    static Hooks::Hook<std::shared_ptr<Item>(std::int64_t)>& BagItem();
    // An item's unique id; the item model fills this.
    static Hooks::Hook<std::int64_t(const Item&)>& UniqueIdOf();

    // The store keys of names that share its key space.
    static std::string AccountKey(std::string_view name);
    static std::string RoleKey(std::string_view id);
    static std::string SkillKey(std::string_view id);
    // Names joined by ";" with ";" and "\" escaped, and back.
    static std::string JoinList(const std::vector<std::string>& names);
    static std::vector<std::string> SplitList(std::string_view text);

    SaveFileMap<AccountData> m_accList;
    SystemData m_systemData;
    // The current account's record (an entry of m_accList), or null before one was selected.
    AccountData* m_data = nullptr;
    std::string m_Version;
    std::string m_resourceVersion;
    std::string m_downloadResourceVersion;
    std::vector<std::string> m_downloadFinishResourceList;
    SaveFileMap<std::int32_t> m_autoSkills;
    // Read and changed directly by the role choice.
    SaveFileMap<GameDatetime> m_roleList;
    std::string m_ClientTime;
    std::string m_LastPlayerId;
    std::string m_LastLoginUrl;
    // Read and toggled directly by the login window.
    bool m_bAgreement = true;

private:
    void ApplyVersionGate();
    void LoadAccounts();
    void LoadRoleTimes();
    void LoadAutoSkills();

    // Accounts listed but unreadable: kept in the list (their key is left as it is) so that a
    // later client may still read them, until the account is used again.
    std::vector<std::string> m_unreadAccounts;
    bool m_lostStoreNotice = false;
    std::vector<std::string> m_damagedAccounts;
};

// The holder name of the same singleton.
class LocallySaveData : public SingleInstance::SingleInstance<LocallySaveFile> {};
