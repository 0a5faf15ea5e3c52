#pragma once

#include <optional>

#include "boss/UIPersonBoss.h"
#include "helpers/DateTime.h"

struct VIPCardMode;

// The VIP boss tab: the boss copies bound to a privilege card, fought only by its holders.
class UIVIPBoss : public UIPersonBoss {
public:
    Engine::Ref<Engine::UI::Label> m_timeLabel;
    DateTime m_endTime;
    // Milliseconds of the card left at the last refresh.
    std::int64_t m_haveTime = 0;
    const VIPCardMode* m_vipCard = nullptr;

    void SetBottomInfos() override;
    void GoOnClick(Engine::SceneObject* sender) override;
    void RefreshTime();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool IsMine(std::int32_t tequanType) const override { return tequanType != 0; }
    bool ChecksCost() const override { return false; }

private:
    void StartRefresh();
    void StopRefresh();
    bool m_refreshing = false;
    static const Engine::ClassInfo<UIVIPBoss> s_class;
};
