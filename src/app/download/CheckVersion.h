#pragma once

#include "app/init/InitState.h"

// A start-up step that ends the chain once told the version is fine. Nothing asks for it.
class CheckVersion : public InitState {
public:
    void Enter(InitStatesData&) override {}
    void Update(InitStatesData& data) override;
    void Release(InitStatesData&) override {}
    // Tells the player to download the new client.
    void ShowTips();

    bool m_bSuc = false;
    bool m_bNeedDownload = false;
};
