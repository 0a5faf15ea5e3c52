#pragma once

#include "boss/UIWorldBossControl.h"
#include "platform/ClassRegistry.h"
#include "ui/widgets/UINodeList.h"

// Every world boss as a plain list of cards; rows are reused from the list's pool.
class WorldBossList : public UINodeList<UIWorldBossNode> {
public:
    void Ref();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<WorldBossList> s_class;
};
