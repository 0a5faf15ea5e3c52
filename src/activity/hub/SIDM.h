/*
 * Declares the monthly sign-in model and its entry in the activity window. SIDM owns 28 day slots
 * and a list of serial rewards; each of these holds its own state and its link to the reward. The
 * panel reads them through pointers that SIDM hands out, while changes of progress go through
 * SIDM's methods, which also look after the reminder flag.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/hub/RewardActivityDataBase.h"
#include "core/SingleInstance.h"
#include "items/model/PropData.h"

class SignInActivityDef;

// A day slot goes from NotCanSignIn through CanSignIn to YetSignIn, and a claim is sent only from
// CanSignIn. SIDM gives serial rewards just the first and last of these.
enum class eSignInStateType : int { NotCanSignIn = 0, CanSignIn = 1, YetSignIn = 2 };

// One day slot of the monthly sign-in.
class SIID {
public:
    void Init(std::int32_t order, eSignInStateType state);
    std::int32_t order() const { return m_order; }
    eSignInStateType state() const { return m_state; }
    const SignInActivityDef* data() const { return m_data; }
    // The day's reward, or none.
    const std::optional<PropData>& prop() const { return m_prop; }
    // Changes the state alone; updating the reminder is left to the caller.
    void SetState(eSignInStateType state) { m_state = state; }

private:
    std::int32_t m_order = 0;
    eSignInStateType m_state = eSignInStateType::NotCanSignIn;
    // Points at the table row and does not own it; null when the day has no row.
    const SignInActivityDef* m_data = nullptr;
    std::optional<PropData> m_prop;
};

// One serial reward, unlocked at a count of signed days.
class SSID : public PropData {
public:
    SSID(std::int32_t serialDays, std::string_view award);
    std::int32_t serialDays() const { return m_serialDays; }
    eSignInStateType state() const { return m_state; }
    void SetState(eSignInStateType state) { m_state = state; }

private:
    std::int32_t m_serialDays = 0;
    bool m_sign = false;
    eSignInStateType m_state = eSignInStateType::NotCanSignIn;
};

// The sign-in entry of the reward-activity window (707).
class SignInActivityData : public RewardActivityDataBase {
public:
    void Construct(const ActivityDef* def) override;
    const std::string& name() const override { return mname; }
    static void RegisterReminder(const std::shared_ptr<SignInActivityData>& activity, bool show);
    std::string mname;
};

// The monthly sign-in of the role in play; dropped at each role change.
class SIDM : public SingleInstance::SingleInstance<SIDM> {
public:
    static constexpr std::int32_t kDays = 28;

    SIDM();

    std::int32_t order() const { return m_order; }
    std::int32_t serialSignIn() const { return m_serialSignIn; }
    void set_serialSignIn(std::int32_t v) { m_serialSignIn = v; }
    bool reminder() const { return m_reminder; }
    void set_reminder(bool v) { m_reminder = v; }

    // Day 1 to 28, else null.
    SIID* Get(std::int32_t order);
    // Counts from 0, unlike Get(), and gives null outside the list.
    SSID* GetSerial(std::int32_t index);
    // Null until an order from 1 to 28 has been set, since m_order starts at 0.
    SIID* GetCurrentSIID() { return Get(m_order); }
    std::int32_t SignInDay() const;
    const std::vector<SSID>& serial() const { return m_serial; }

    void InitSignIn(std::int32_t sign);
    void SetOrder(std::int32_t order);
    void SetSerialDays(std::int32_t days) { m_serialSignIn = days; }
    void InitSerialState(std::int32_t sign);
    void ResetByDay();
    void ResetByMonth();
    void SignInSuccess(std::int32_t order);
    void SerialSignInSuccess(std::int32_t days);
    void ReminderCheck(bool reminder);
    void Reset() {}

private:
    // Day n sits at index n - 1.
    std::array<SIID, kDays> m_data{};
    std::int32_t m_order = 0;
    std::int32_t m_serialSignIn = 0;
    // Filled in the constructor in ascending day order; afterwards only the states change.
    std::vector<SSID> m_serial;
    bool m_reminder = false;
};
