#pragma once

#include "ui/widgets/ChangePos.h"

// Scales its node by aspect / 16:9: freely with bChangeScale, else never above 1 on an axis.
class ChangeScale : public Engine::Behaviour {
public:
    bool bChangeScale = false;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<ChangeScale> s_class;
};
