/*
 * Converts feature state to a JSON tree with the overloaded Put and back with the matching Get,
 * while Encode and Decode carry the tree to and from bytes. Saving runs Put over a tuple of the
 * fields and then Encode; loading runs Decode and then Get over std::tie of the same fields in the
 * same order. The functions share no state. A Get that returns false may already have overwritten
 * part of its target, so a caller that must keep its old state reads into a fresh object first.
 */
#pragma once

// The form of a feature's record: CBOR, the state's fields in a fixed order as arrays (a record
// shorter than the fields leaves the rest at their defaults, so a field added at the end reads
// older records), texts and protocol messages as bytes.

#include <google/protobuf/message.h>

#include <array>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace DevServer::RecordCodec {

using Json = nlohmann::json;

// Bytes rather than a JSON string, so the text need not be valid UTF-8.
inline Json Put(const std::string& v) {
    return Json::binary(std::vector<std::uint8_t>(v.begin(), v.end()));
}
inline Json Put(const google::protobuf::Message& m) {
    const std::string bytes = m.SerializeAsString();
    return Json::binary(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}
// A bool is arithmetic too and stays a JSON boolean, which the bool overload of Get insists on.
template <class T>
requires(std::is_arithmetic_v<T>) Json Put(T v) {
    return Json(v);
}
// Declared ahead of the bodies because containers nest: argument-dependent lookup on standard
// types does not search this namespace, so a map of vectors finds the vector overload only if it
// is declared before the map's body.
template <class A, class B>
Json Put(const std::pair<A, B>& p);
template <class K, class V>
Json Put(const std::map<K, V>& m);
template <class T>
Json Put(const std::vector<T>& v);
template <class T>
Json Put(const std::set<T>& v);
template <class T, std::size_t N>
Json Put(const std::array<T, N>& v);
template <class... T>
Json Put(const std::tuple<T...>& t);
template <class T, std::size_t N>
Json Put(const T (&v)[N]);

template <class A, class B>
Json Put(const std::pair<A, B>& p) {
    return Json::array({Put(p.first), Put(p.second)});
}
// An array of pairs, since JSON object keys can only be strings: {7: 2} becomes [[7, 2]].
template <class K, class V>
Json Put(const std::map<K, V>& m) {
    Json out = Json::array();
    for (const auto& [k, v] : m)
        out.push_back(Json::array({Put(k), Put(v)}));
    return out;
}
template <class T>
Json Put(const std::vector<T>& v) {
    Json out = Json::array();
    for (const auto& e : v)
        out.push_back(Put(e));
    return out;
}
template <class T>
Json Put(const std::set<T>& v) {
    Json out = Json::array();
    for (const auto& e : v)
        out.push_back(Put(e));
    return out;
}
template <class T, std::size_t N>
Json Put(const std::array<T, N>& v) {
    Json out = Json::array();
    for (const auto& e : v)
        out.push_back(Put(e));
    return out;
}
template <class T, std::size_t N>
Json Put(const T (&v)[N]) {
    Json out = Json::array();
    for (const auto& e : v)
        out.push_back(Put(e));
    return out;
}
template <class... T>
Json Put(const std::tuple<T...>& t) {
    // The comma fold runs left to right, so a field's position in the tuple is its position in the
    // record.
    Json out = Json::array();
    std::apply([&](const auto&... e) { (out.push_back(Put(e)), ...); }, t);
    return out;
}

inline bool Get(const Json& j, std::string& v) {
    if (!j.is_binary())
        return false;
    v.assign(j.get_binary().begin(), j.get_binary().end());
    return true;
}
inline bool Get(const Json& j, google::protobuf::Message& m) {
    if (!j.is_binary())
        return false;
    const auto& b = j.get_binary();
    return m.ParseFromArray(b.data(), static_cast<int>(b.size()));
}
inline bool Get(const Json& j, bool& v) {
    if (!j.is_boolean())
        return false;
    v = j.get<bool>();
    return true;
}
template <class T>
requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) bool Get(const Json& j, T& v) {
    // Integers and floats both pass and are cast to T without a range check, so giving a field a
    // narrower type changes large values in older records.
    if (!j.is_number())
        return false;
    v = j.get<T>();
    return true;
}
template <class A, class B>
bool Get(const Json& j, std::pair<A, B>& p);
template <class K, class V>
bool Get(const Json& j, std::map<K, V>& m);
template <class T>
bool Get(const Json& j, std::vector<T>& v);
template <class T>
bool Get(const Json& j, std::set<T>& v);
template <class T, std::size_t N>
bool Get(const Json& j, std::array<T, N>& v);
template <class... T>
bool Get(const Json& j, std::tuple<T...>&& t);
template <class T, std::size_t N>
bool Get(const Json& j, T (&v)[N]);

template <class A, class B>
bool Get(const Json& j, std::pair<A, B>& p) {
    return j.is_array() && j.size() == 2 && Get(j[0], p.first) && Get(j[1], p.second);
}
template <class K, class V>
bool Get(const Json& j, std::map<K, V>& m) {
    if (!j.is_array())
        return false;
    m.clear();
    for (const auto& e : j) {
        std::pair<K, V> kv;
        if (!Get(e, kv))
            return false;
        // A repeated key keeps its last value: [[7, 1], [7, 4]] reads as 7 with 4.
        m.insert_or_assign(std::move(kv.first), std::move(kv.second));
    }
    return true;
}
template <class T>
bool Get(const Json& j, std::vector<T>& v) {
    if (!j.is_array())
        return false;
    v.clear();
    for (const auto& e : j) {
        T item{};
        if (!Get(e, item))
            return false;
        v.push_back(std::move(item));
    }
    return true;
}
template <class T>
bool Get(const Json& j, std::set<T>& v) {
    if (!j.is_array())
        return false;
    v.clear();
    for (const auto& e : j) {
        T item{};
        if (!Get(e, item))
            return false;
        v.insert(std::move(item));
    }
    return true;
}
// Unlike a tuple, the length must match exactly, so changing N makes older records unreadable.
template <class T, std::size_t N>
bool Get(const Json& j, std::array<T, N>& v) {
    if (!j.is_array() || j.size() != N)
        return false;
    for (std::size_t i = 0; i < N; ++i)
        if (!Get(j[i], v[i]))
            return false;
    return true;
}
template <class T, std::size_t N>
bool Get(const Json& j, T (&v)[N]) {
    if (!j.is_array() || j.size() != N)
        return false;
    for (std::size_t i = 0; i < N; ++i)
        if (!Get(j[i], v[i]))
            return false;
    return true;
}
// Fields bound by reference (std::tie): as many as the record holds are read, the rest kept;
// a record with more than the fields is a newer server's and does not read.
template <class... T>
bool Get(const Json& j, std::tuple<T...>&& t) {
    if (!j.is_array() || j.size() > sizeof...(T))
        return false;
    bool ok = true;
    std::size_t i = 0;
    // A position past the record's end counts as read: [4, true] into three fields sets two and
    // keeps the third. After the first failure ok stops further reads, but the fields before it
    // stay overwritten.
    std::apply([&](auto&... e) { ((ok = ok && (i >= j.size() || Get(j[i], e)), ++i), ...); }, t);
    return ok;
}

inline std::string Encode(const Json& j) {
    const std::vector<std::uint8_t> bytes = Json::to_cbor(j);
    return std::string(bytes.begin(), bytes.end());
}
inline bool Decode(const std::string& bytes, Json& j) {
    // The two flags mean strict and no exceptions: bytes left over after the value fail, and
    // malformed or empty input gives a discarded value instead of a throw.
    j = Json::from_cbor(bytes.begin(), bytes.end(), true, false);
    return !j.is_discarded();
}

}  // namespace DevServer::RecordCodec
