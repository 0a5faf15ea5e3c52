#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "world/units/ObjectHead.h"

class GameCharacterInfo;

// The player's own name bar: name, guild line with the castle title, team mark, chat bubble, and
// the floating numbers of damage taken, experience and healing. It is re-placed over the
// character only after a change, until the next fixed step of a frame whose count divides by 90.
class MainCharacterHead : public OtherPlayerHead {
public:
    void SetName(const std::string& name) override;
    void Move() override;

protected:
    // The player's own name stands mid-screen, where the main view lays nothing over it.
    void Words(std::vector<Engine::UI::Widget*>&) override {}

public:
    void UpdateShabakeTitle();
    void SetExpHUD(const GameCharacterInfo& info);
    void AddExp(std::int64_t num) override;
    void AddHp(std::int64_t num) override;
    void ShowHurt(std::int32_t num, bool IsMainCharacter, std::int64_t casterID) override;
    // The title sprite of the title row; none for an unknown title.
    void SetTitle(std::int32_t titleId) override;
    void SetMine(const std::vector<ProtoNetWorkMessage::mine>* mines) override;
    void RefreshTeam();
    void OnChatQiPao(std::int32_t channel, const std::string& text, std::int64_t playerID) override;

    std::string m_BeHitFont = "BeHit";
    std::string m_HpFont = "Hp";
    Engine::Ref<Engine::SceneObject> m_ExpFont;
    Engine::Ref<FloatLabels> m_EXP;
    Engine::Ref<FloatLabels> m_Hp;
    Engine::Ref<Engine::SceneObject> m_team;
    bool NeedReset = true;

    static constexpr int kExpThreshold = 1001;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    // Every fixed step: the follow stops on a frame count, in whichever step meets it first.
    void OnFixedUpdate() override { Move(); }

private:
    void OnChatKey(std::int32_t channel, std::string text, std::int64_t playerID) {
        OnChatQiPao(channel, text, playerID);
    }
    void Fill();
    bool m_subscribed = false;
};
