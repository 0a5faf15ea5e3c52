/*
 * Turns a ValueKind into the lower-case word that Value::As puts in its error text, as in "module
 * value is int32, expected text".
 */
#include "platform/module/Value.h"

namespace Engine::Module {

const char* ToString(ValueKind kind) {
    switch (kind) {
        case ValueKind::None:
            return "none";
        case ValueKind::Int32:
            return "int32";
        case ValueKind::Int64:
            return "int64";
        case ValueKind::Float:
            return "float";
        case ValueKind::Double:
            return "double";
        case ValueKind::Bool:
            return "bool";
        case ValueKind::Text:
            return "text";
        case ValueKind::Bytes:
            return "bytes";
        case ValueKind::Object:
            return "object";
    }
    // Reached only by a number outside the enumerators.
    return "unknown";
}

}  // namespace Engine::Module
