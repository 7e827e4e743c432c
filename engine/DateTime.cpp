// Calendar arithmetic on the proleptic Gregorian calendar, in ticks.
#include "engine/DateTime.h"

#include "engine/Log.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <string>

namespace engine {
namespace {

// Converts between calendar fields and a single tick count, and does date arithmetic on that
// count. Ticks folds the fields together through DaysFromCivil and FromTicks splits them again
// through CivilFromDays, so an Add call is a round trip that also normalises out-of-range fields.
// The larger units funnel through AddMilliseconds into AddTicks. Both directions clamp, so the
// steps in between can rely on a count from 0 to kMaxTicks.
constexpr int64_t kTicksPerMinute = 60 * DateTime::kTicksPerSecond;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
// Ticks of 1970-01-01 00:00, the system clock's epoch.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// Days from 0001-01-01 to y-m-d (month 1..12).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years run from March here, so January and February belong to the previous one and the leap
    // day comes last, where it shifts no other month.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Counted from March, month lengths repeat every five months, 153 days in total. The division
    // gives the days before the month: for April, (153 * 1 + 2) / 5 = 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;  // 0000-03-01 based; 306 days before 0001-01-01
}

// Inverse of DaysFromCivil. Day 59 becomes 365 after the shift, which gives yoe 1 and doy 0, hence
// 0001-03-01.
void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    days += 306;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t doe = days - era * 146097;
    // Leap days are taken out before dividing by 365, or the last day of a leap year would spill
    // into the next: doe 1460 gives 1459 / 365 = 3, not 4.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(era * 400 + yoe + (month <= 2));
}

int64_t Clamp(int64_t ticks) {
    if (ticks < 0) return 0;
    if (ticks > DateTime::kMaxTicks) return DateTime::kMaxTicks;
    return ticks;
}

int64_t UtcTicksNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

}  // namespace

int64_t DateTime::Ticks() const {
    int64_t y = year, m = month - 1;
    // Rounds down for negative months too: month 0 of 2024 has m = -1 and becomes December 2023.
    y += m >= 0 ? m / 12 : (m - 11) / 12;
    m = ((m % 12) + 12) % 12 + 1;
    const int64_t days = DaysFromCivil(y, m, 1) + (day - 1);
    // 128 bits: fields far out of range must clamp, not overflow.
    using Wide = __int128;
    const Wide ticks = Wide(days) * kTicksPerDay + Wide(hour) * kTicksPerHour + Wide(minute) * kTicksPerMinute +
                       Wide(second) * kTicksPerSecond + Wide(millisecond) * kTicksPerMillisecond + subTicks;
    if (ticks < 0) return 0;
    if (ticks > kMaxTicks) return kMaxTicks;
    return static_cast<int64_t>(ticks);
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
    if (ticks != Clamp(ticks)) {
        Log::Warning("tick count " + std::to_string(ticks) + " is outside the calendar, clamped");
        ticks = Clamp(ticks);
    }
    DateTime t;
    t.kind = kind;
    // The count is not negative after the clamp, so each / and % below yields a field in range:
    // 12,345,678 ticks give 1 s, 234 ms and 5,678 subTicks.
    CivilFromDays(ticks / kTicksPerDay, t.year, t.month, t.day);
    int64_t rest = ticks % kTicksPerDay;
    t.hour = static_cast<int>(rest / kTicksPerHour);
    rest %= kTicksPerHour;
    t.minute = static_cast<int>(rest / kTicksPerMinute);
    rest %= kTicksPerMinute;
    t.second = static_cast<int>(rest / kTicksPerSecond);
    rest %= kTicksPerSecond;
    t.millisecond = static_cast<int>(rest / kTicksPerMillisecond);
    t.subTicks = static_cast<int>(rest % kTicksPerMillisecond);
    return t;
}

DateTime DateTime::UtcNow() { return FromTicks(UtcTicksNow(), DateTimeKind::Utc); }

DateTime DateTime::Now() {
    const int64_t utc = UtcTicksNow();
    const std::time_t seconds = static_cast<std::time_t>((utc - kUnixEpochTicks) / kTicksPerSecond);
    std::tm local{};
    localtime_r(&seconds, &local);  // the time zone only (TZ), never the locale
    // The offset is the one in force at this instant, daylight saving included, so the fields show
    // local wall time.
    return FromTicks(utc + static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond, DateTimeKind::Local);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    const int64_t base = Ticks();
    // Compare before adding so that no sum can overflow.
    if ((ticks > 0 && ticks > kMaxTicks - base) || (ticks < 0 && ticks < -base)) {
        Log::Warning("date arithmetic beyond the calendar, clamped");
        return FromTicks(ticks > 0 ? kMaxTicks : 0, kind);
    }
    return FromTicks(base + ticks, kind);
}

DateTime DateTime::AddMilliseconds(double ms) const {
    const double ticks = std::round(ms * static_cast<double>(kTicksPerMillisecond));
    // A double cannot hold kMaxTicks exactly, so this test only keeps the cast below defined;
    // AddTicks applies the exact limit. NaN ends at tick 0.
    if (!(std::fabs(ticks) <= static_cast<double>(kMaxTicks))) {  // also catches NaN
        Log::Warning("date arithmetic beyond the calendar, clamped");
        return FromTicks(ticks > 0 ? kMaxTicks : 0, kind);
    }
    return AddTicks(static_cast<int64_t>(ticks));
}

DateTime DateTime::AddSeconds(double seconds) const { return AddMilliseconds(seconds * 1000.0); }
DateTime DateTime::AddMinutes(double minutes) const { return AddMilliseconds(minutes * 60'000.0); }
DateTime DateTime::AddHours(double hours) const { return AddMilliseconds(hours * 3'600'000.0); }
DateTime DateTime::AddDays(double days) const { return AddMilliseconds(days * 86'400'000.0); }

bool DateTime::IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DateTime::DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// Checks the raw fields, because Ticks accepts 30 February and carries it into March.
bool DateTime::IsValid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000 && subTicks >= 0 &&
           subTicks < kTicksPerMillisecond;
}

int DateTime::DayOfYear() const {
    // The round trip normalises the fields first: January 32 becomes 1 February, which is day 32.
    const DateTime t = FromTicks(Ticks());
    return static_cast<int>(DaysFromCivil(t.year, t.month, t.day) - DaysFromCivil(t.year, 1, 1)) + 1;
}

int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((Ticks() / kTicksPerDay + 1) % 7);
}

}  // namespace engine
