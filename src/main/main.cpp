#include <cstdio>

#include "platform/Log.h"

int main() {
    Engine::Log::Message("orrin-client: the frame loop has nothing to run yet");
    return 0;
}
