#pragma once

#include <string>

// A payment waiting for the client's own verification with the payment server. No channel bridge
// of this client asks for one, and a verified reply only saves the bridge's pending data: the game
// server alone credits a payment. The key and the sign are never logged.
class PayVerifyData {
public:
    std::string m_ID;
    std::string m_model = "ios";
    std::string m_attach;
    std::string m_orderno;
    std::string m_fee;
    std::string m_receipt;
    std::string m_sdkkey;
    std::string m_sign;
    int m_state = 0;
    double m_vierifyTime = 0;
    std::string m_callBackUrl;
    int m_vierifyCount = 0;

    void OnGetOk(const std::string& responseText);
    void OnGetErr(const std::string& error);
    void OnGetFail(const std::string& error);
};
