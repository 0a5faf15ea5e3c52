/*
 * Declares a handler class for each payment message through one macro, along with the report that
 * the two booked-payment handlers share.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_10xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "protocol/block_25xxx.pb.h"
#include "protocol/block_320xx.pb.h"

namespace NetWorkMessage {

// Message serves as the protobuf type, as part of the class name and as the ClassName() text, so
// the three cannot drift apart. Code is passed separately because the enum names follow no single
// pattern, as CMD_LS2C_Pay_Type shows. The body ends without a semicolon, which each use supplies.
#define ORRIN_PAY_PROCESSER(Message, Code)                                                              \
    class Processer##Message : public ProcesserBase<ProtoNetWorkMessage::Message, Processer##Message> { \
    public:                                                                                             \
        static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::Code);                \
        void process() override;                                                                        \
        const char* ClassName() const override { return "Processer" #Message; }                         \
    }

ORRIN_PAY_PROCESSER(gs2c_get_pay_list, cmd_gs2c_get_pay_list);
ORRIN_PAY_PROCESSER(gs2c_recharge, cmd_gs2c_recharge);
ORRIN_PAY_PROCESSER(ls2c_pay_type, CMD_LS2C_Pay_Type);

// The two booked-payment pushes report alike to the channel SDK.
ORRIN_PAY_PROCESSER(gs2c_pay_time, cmd_gs2c_pay_time);
ORRIN_PAY_PROCESSER(gs2c_pay_rebate, cmd_gs2c_pay_rebate);

#undef ORRIN_PAY_PROCESSER

}  // namespace NetWorkMessage

namespace PayReports {
// Forwards a booked payment to the channel SDK's payment report.
void OnRechargeSuccess(const std::string& payOrder, std::int32_t payCount, std::int32_t rebateCount);
}  // namespace PayReports
