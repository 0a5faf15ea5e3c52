#include "core/Define.h"

#include "core/CONST.h"
#include "platform/Device.h"

const std::string& Define::ClientVersionUI() {
    static const std::string v = Engine::Device::Instance().Version();
    return v;
}

int Identity::g_identity = 0;
