/*
 * Declares the hub's tab types, the table that links them to commands and pages, and the panel
 * that switches between them. A new tab needs an enum value, a larger kTabs, a row in Tabs(), a
 * page ref and a mark, plus its cases in the source.
 */
#pragma once

#include <array>
#include <string_view>

#include "boss/BossCollection.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

// The tab switcher of the boss hub: one page per boss kind, shown one at a time.
class BossCollectionPanel : public Engine::Behaviour {
public:
    // These values are not the command texts: vipBoss is 8 here, but command "8" opens tianFuBoss.
    // Convert with TypeOfCommand.
    enum class BossCollection_Type : int {
        // Stands for no tab; it has no page, mark or table row.
        None = 0,
        worldBoss = 1,
        guildBoss = 2,
        eliteBoss = 3,
        personBoss = 4,
        BTMonster = 5,
        AncientBoss = 6,
        canBeatBoss = 7,
        vipBoss = 8,
        tianFuBoss = 9,
        SYBoss = 10,
    };
    // Sizes the table and bounds the page loop in OnCreate.
    static constexpr int kTabs = 10;
    // The page of a type under the panel; the command that opens it.
    struct Tab {
        BossCollection_Type type;
        std::string_view command;
        std::string_view path;
    };
    static const std::array<Tab, kTabs>& Tabs();
    // The type a hub command opens; None for a command outside the table.
    static BossCollection_Type TypeOfCommand(std::string_view command);

    // Marks lit on the selected tab, reached through Marker.
    Engine::Ref<Engine::SceneObject> worldbossSelect, guildbossSelect, elitebossSelect, personbossSelect,
        vipbossSelect, BTMonsterSelect, AncientbossSelect, beatbossSelect, tianFubossSelect, sybossSelect;
    // Reminder marks on the tab buttons, each switched by the handler of the same name.
    Engine::Ref<Engine::SceneObject> m_personBossReminder, m_vipCardBossReminder, m_tianFuBossReminder,
        m_oldBossReminder, m_syBossReminder;
    Engine::Ref<Engine::SceneObject> m_CloseButton;
    Engine::Ref<BossCollection> m_worldBoss, m_guildBoss, m_LeaderBoss, m_PersonBoss, m_BTMonster,
        m_AncientBoss, m_BeatBoss, m_vipBoss, m_TianFuBossWindow, m_sybossWindow;

    // Static, so the selection is common to all panels and outlives each of them.
    static Engine::Ref<BossCollection> m_selected;
    static BossCollection_Type m_selectedType;

    void Open();
    void SetSelect(BossCollection* act, BossCollection_Type type);
    void Close(Engine::SceneObject* sender);
    void OnWorldBossClick();
    void OnGuildBossClick();
    void OnEliteBossClick();
    void OnPersonBossClick();
    void OnBTMonsterClick();
    void OnAncientBossClick();
    void OnBeatBossClick();
    void OnVIPBossClick();
    void OnTianFuBossClick();
    void OnSYBossClick();
    void PersonBossReminder();
    void VIPCardBossReminder();
    void OldBossReminder();
    void TianFuBossReminder();
    void SYBossReminder();

    // Non-owning pointer, null when the layout lacks the page.
    BossCollection* Page(BossCollection_Type type) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // Button paths used both to write a lock caption and to clear it.
    static constexpr const char* kTianFuBossTab = "LeftTabs/TabList/Grid/TianFuBossButton";
    static constexpr const char* kSYBossTab = "LeftTabs/TabList/Grid/SYBossButton";
    Engine::SceneObject* Marker(BossCollection_Type type) const;
    Engine::SceneObject* TabButton(const char* path) const;
    void Select(BossCollection_Type type);
    static const Engine::ClassInfo<BossCollectionPanel> s_class;
};
