/*
 * Turns fuzzer bytes into a filled protobuf message through descriptors and reflection, so one
 * routine serves any message class. Fill walks the fields, asks Number for the integer and enum
 * values and calls itself for nested records. Both draw from the caller's one FuzzedDataProvider,
 * so the order of the draws decides what a given input means, and changing it gives saved inputs
 * another meaning.
 */
#pragma once

// Typed random protobuf bodies for the fuzz targets of the message handlers: every field of the
// class present or not, numbers drawn from small values, the edges of their type and random ones,
// repeated fields of a few entries, nested records a few levels deep.
#include <fuzzer/FuzzedDataProvider.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace Fuzz {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

template <class T>
T Number(FuzzedDataProvider& in) {
    using L = std::numeric_limits<T>;
    switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:
            // For unsigned T the negative draws wrap: -2 becomes 4294967294 for uint32. Once the
            // input is used up every draw returns its lower bound, so Number then yields -2.
            return static_cast<T>(in.ConsumeIntegralInRange<int>(-2, 40));
        case 1: {
            // The last two aim at arithmetic: for int32, max / 1000 is 2147483, which still fits
            // after a multiplication by 1000, while one more would overflow.
            const T edges[] = {L::min(),
                               L::max(),
                               static_cast<T>(L::min() + 1),
                               static_cast<T>(L::max() - 1),
                               static_cast<T>(L::max() / 2 + 1),
                               static_cast<T>(L::max() / 1000)};
            return in.PickValueInArray(edges);
        }
        case 2:
            // Table row ids of the sample data lie around here.
            return static_cast<T>(in.ConsumeIntegralInRange<std::int64_t>(0, 100'000'000));
        default:
            return in.ConsumeIntegral<T>();
    }
}

// Callers start with depth 0; m is changed in place and fields not chosen stay unset.
inline void Fill(Message& m, FuzzedDataProvider& in, int depth) {
    const auto* type = m.GetDescriptor();
    const auto* r = m.GetReflection();
    // Stops once the input is spent, so the remaining fields stay absent.
    for (int i = 0; i < type->field_count() && in.remaining_bytes() > 0; ++i) {
        const FieldDescriptor* f = type->field(i);
        if (!in.ConsumeBool())
            continue;
        // A chosen repeated field may still get 0 entries and stay empty.
        const int count = f->is_repeated() ? in.ConsumeIntegralInRange(0, 4) : 1;
        for (int k = 0; k < count; ++k) {
            const bool rep = f->is_repeated();
            switch (f->cpp_type()) {
                case FieldDescriptor::CPPTYPE_INT32: {
                    const auto v = Number<std::int32_t>(in);
                    // Reflection's Set calls accept only singular fields and its Add calls only
                    // repeated ones, hence the choice in each case.
                    rep ? r->AddInt32(&m, f, v) : r->SetInt32(&m, f, v);
                    break;
                }
                case FieldDescriptor::CPPTYPE_INT64: {
                    const auto v = Number<std::int64_t>(in);
                    rep ? r->AddInt64(&m, f, v) : r->SetInt64(&m, f, v);
                    break;
                }
                case FieldDescriptor::CPPTYPE_UINT32: {
                    const auto v = Number<std::uint32_t>(in);
                    rep ? r->AddUInt32(&m, f, v) : r->SetUInt32(&m, f, v);
                    break;
                }
                case FieldDescriptor::CPPTYPE_UINT64: {
                    const auto v = Number<std::uint64_t>(in);
                    rep ? r->AddUInt64(&m, f, v) : r->SetUInt64(&m, f, v);
                    break;
                }
                case FieldDescriptor::CPPTYPE_DOUBLE: {
                    // Draws between the lowest and highest finite value, so never NaN or infinity.
                    const auto v = in.ConsumeFloatingPoint<double>();
                    rep ? r->AddDouble(&m, f, v) : r->SetDouble(&m, f, v);
                    break;
                }
                case FieldDescriptor::CPPTYPE_FLOAT: {
                    const auto v = in.ConsumeFloatingPoint<float>();
                    rep ? r->AddFloat(&m, f, v) : r->SetFloat(&m, f, v);
                    break;
                }
                case FieldDescriptor::CPPTYPE_BOOL: {
                    const bool v = in.ConsumeBool();
                    rep ? r->AddBool(&m, f, v) : r->SetBool(&m, f, v);
                    break;
                }
                case FieldDescriptor::CPPTYPE_ENUM: {
                    // Set by number, so values the enum does not declare are tried too.
                    const int v = Number<std::int32_t>(in);
                    rep ? r->AddEnumValue(&m, f, v) : r->SetEnumValue(&m, f, v);
                    break;
                }
                case FieldDescriptor::CPPTYPE_STRING: {
                    std::string v = in.ConsumeRandomLengthString(24);
                    rep ? r->AddString(&m, f, std::move(v)) : r->SetString(&m, f, std::move(v));
                    break;
                }
                case FieldDescriptor::CPPTYPE_MESSAGE:
                    // Bounds the recursion for records that contain themselves: depths 0 to 2 add
                    // children, and a record at depth 3 leaves its message fields unset.
                    if (depth < 3)
                        Fill(rep ? *r->AddMessage(&m, f) : *r->MutableMessage(&m, f), in, depth + 1);
                    break;
            }
        }
    }
}

}  // namespace Fuzz
