#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class Prop;
class SamsaraSecretDef;
class ActivityDataBase;
namespace Engine::UI {
class Label;
}

// One secret realm: its name, rewards and the state of its boss.
class SamsaraMJItemCell : public Engine::Behaviour {
public:
    void InitShow(const SamsaraSecretDef* row);
    void UpdateState();

    Engine::Ref<Engine::UI::Label> m_name, m_bossState;
    std::vector<Engine::Ref<Prop>> m_props;
    const SamsaraSecretDef* m_row = nullptr;
    ActivityDataBase* m_activity = nullptr;
    std::string m_notOpen, m_alive;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<SamsaraMJItemCell> s_class;
};

// The secret-realm tab: the six realms, the running effect, and a change button that sends the
// player into a random realm whose boss still lives.
class SamsaraMJ : public Engine::Behaviour {
public:
    static constexpr std::int32_t kMasterActivity = 57;
    static constexpr std::int32_t kRealms = 6;

    void InitData();
    void FreshData();
    void ShowEffect(bool show);
    void OnClickChangeBtn();
    // The realm activities the change button picks among now.
    std::vector<std::int32_t> Candidates() const;
    // The pick's generator; tests seed it.
    static std::mt19937& Random();

    std::vector<Engine::Ref<SamsaraMJItemCell>> m_lists;
    Engine::Ref<Engine::UI::Label> m_rule, m_time;
    Engine::Ref<Engine::SceneObject> m_changleBtn, m_noBtn, m_effect;
    std::vector<const SamsaraSecretDef*> m_rows;
    ActivityDataBase* m_activity = nullptr;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<SamsaraMJ> s_class;
};
