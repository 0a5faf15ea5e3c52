#pragma once

#include <string>

// A private line from 路人甲 to the latest client (gs2c_chat_private_to_recver), as the server sends
// one: sender 9001 at level 10, "一起打怪吗？", in hex for the local server's `push game 15004`.
inline std::string PrivateLine() {
    const auto varint = [](std::string& out, unsigned long long v) {
        do {
            const unsigned char b = v & 0x7F;
            v >>= 7;
            out.push_back(static_cast<char>(v ? b | 0x80 : b));
        } while (v);
    };
    std::string body;
    const auto number = [&](int field, unsigned long long v) {
        varint(body, static_cast<unsigned>(field) << 3);
        varint(body, v);
    };
    const auto text = [&](int field, const std::string& s) {
        varint(body, static_cast<unsigned>(field) << 3 | 2);
        varint(body, s.size());
        body += s;
    };
    number(1, 9001);
    text(2, "路人甲");
    number(3, 10);
    number(4, 1);
    text(6, "一起打怪吗？");
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char c : body)
        out += {hex[c >> 4], hex[c & 15]};
    return out;
}
