#pragma once

#include <string>

// A payment waiting for the client's own verification. No channel bridge of this client verifies
// payments itself, so none is ever made; the payment subsystem fills in its fields with the first
// bridge that does.
struct PayVerifyData {
    std::string orderNum;
};
