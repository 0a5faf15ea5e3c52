/*
 * Takes the replies to a payment verification: "ok" sets the state to 1 and has the SDK front save
 * its pay data, "fail" sets it to 0. The two error handlers only log, so the state stays as it
 * was.
 */
#include "login/sdk/PayVerifyData.h"

#include "core/DebugHelper.h"
#include "login/sdk/ZSDKManager.h"

void PayVerifyData::OnGetOk(const std::string& responseText) {
    DebugHelper::LogError(DebugTypeEnum::RunningLog, "OrrinWebRequest返回内容ResponseTxt:" + responseText);
    // Compared exactly: "OK" or "ok" with a line break matches neither branch and changes nothing.
    if (responseText == "ok") {
        m_state = 1;
        DebugHelper::Log(DebugTypeEnum::RunningLog, "订单" + m_orderno + "支付验证成功");
        Zenfold::SDK::ZSDKManager::instance().SavePayData();
    } else if (responseText == "fail") {
        m_state = 0;
        DebugHelper::Log(DebugTypeEnum::RunningLog, "订单" + m_orderno + "支付验证失败");
    }
}

void PayVerifyData::OnGetErr(const std::string& error) {
    (void)error;
    DebugHelper::LogError(DebugTypeEnum::RunningLog, "订单" + m_orderno + "请求服务器支付验证出错");
}

void PayVerifyData::OnGetFail(const std::string& error) {
    (void)error;
    DebugHelper::LogError(DebugTypeEnum::RunningLog, "订单" + m_orderno + "请求服务器支付验证OnGetFai");
}
