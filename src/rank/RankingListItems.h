#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "rank/RankingData.h"

namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI

// The rows of the leaderboard window, one class per board layout. Each shows one cached entry;
// a click on the row raises ItemButtonClick with the row's node, a click on the name the row's own
// name key with the row. Player and guild names are shown literally, never as mark-up.
class RankingRowBase : public Engine::Behaviour {
public:
    using Entry = std::shared_ptr<RankingListData>;

    const Entry& data() const { return m_data; }
    void Reset();
    void ButtonOnClick();

    Engine::Ref<Engine::UI::Sprite> m_rankingSprite;
    Engine::Ref<Engine::UI::Label> m_rankingLabel;
    Entry m_data;

protected:
    // Steps shared by all rows: keep the entry, the rank badge, show the row. False for no entry.
    bool Begin(Entry data);
};

class RankingListItem : public RankingRowBase {
public:
    Engine::Ref<Engine::UI::Label> m_name, m_vip, m_career, m_fighting, m_level, m_faction;
    Engine::Vector3 m_originPos{-239, 0, 0};

    void Init(Entry data);
    void NameOnClick();

private:
    static const Engine::ClassInfo<RankingListItem> s_class;
};

class LuckListItem : public RankingRowBase {
public:
    Engine::Ref<Engine::UI::Label> m_name, m_vip, m_career, m_fighting, m_level, m_luck;
    Engine::Vector3 m_originPos{-239, 0, 0};

    void Init(Entry data);
    void NameOnClick();

private:
    static const Engine::ClassInfo<LuckListItem> s_class;
};

class warsoulListItem : public RankingRowBase {
public:
    Engine::Ref<Engine::UI::Label> m_name, m_vip, m_career, m_fighting, m_level, m_warsoul;
    Engine::Vector3 m_originPos{-239, 0, 0};

    void Init(Entry data);
    void NameOnClick();

private:
    static const Engine::ClassInfo<warsoulListItem> s_class;
};

class PurgaryListItem : public RankingRowBase {
public:
    Engine::Ref<Engine::UI::Label> m_name, m_career, m_fighting, m_level, m_vip, m_purgary;
    Engine::Vector3 m_originPos{-226.3f, 0, 0};

    void Init(Entry data);
    void NameOnClick();

private:
    static const Engine::ClassInfo<PurgaryListItem> s_class;
};

class MoneyListItem : public RankingRowBase {
public:
    Engine::Ref<Engine::UI::Label> m_name, m_career, m_fighting, m_level, m_vip, m_money;
    Engine::Vector3 m_originPos{-218, 0, 0};

    void Init(Entry data);
    void NameOnClick();

private:
    static const Engine::ClassInfo<MoneyListItem> s_class;
};

class WingListItem : public RankingRowBase {
public:
    Engine::Ref<Engine::UI::Label> m_name, m_vip, m_career, m_wingName, m_wingLv, m_fighting;
    Engine::Vector3 m_originPos{-235, 0, 0};

    void Init(Entry data);
    void NameOnClick();

private:
    static const Engine::ClassInfo<WingListItem> s_class;
};

class CinemaListItem : public RankingRowBase {
public:
    Engine::Ref<Engine::UI::Label> m_name, m_vip, m_career, m_baowuName, m_baowuLv, m_fighting;
    Engine::Vector3 m_originPos{-235, 0, 0};

    void Init(Entry data);
    void NameOnClick();
    // The grade 1 to 10 whose word the name holds; 0 for none.
    static std::int32_t CheckLevel(const std::string& name);

private:
    static const Engine::ClassInfo<CinemaListItem> s_class;
};

class PKListItem : public RankingRowBase {
public:
    Engine::Ref<Engine::UI::Label> m_name, m_vip, m_career, m_fighting, m_pk, m_lv;

    void Init(Entry data);
    void NameOnClick();

private:
    static const Engine::ClassInfo<PKListItem> s_class;
};

class FactionListItem : public RankingRowBase {
public:
    Engine::Ref<Engine::UI::Label> m_fighting, m_level, m_faction, m_number;

    void Init(Entry data);
    void NameOnClick();

private:
    static const Engine::ClassInfo<FactionListItem> s_class;
};
