// A calendar date and time of day as a plain value, with the tick count of .NET
// (100 ns units since 0001-01-01 00:00) that the game stores in its preferences.
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };

struct DateTime {
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 864'000'000'000;
    // 9999-12-31 23:59:59.9999999, the last representable instant.
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    int year = 1;  // 1..9999
    int month = 1;  // 1..12
    int day = 1;  // 1..days in the month
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int subTicks = 0;  // 100 ns units below the millisecond, 0..9999
    DateTimeKind kind = DateTimeKind::Unspecified;

    // Fields out of their ranges carry over (month 13 is January of the next year);
    // the result is clamped to [0, kMaxTicks].
    int64_t Ticks() const;
    // Ticks outside [0, kMaxTicks] are clamped, with a warning.
    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime Now();  // local time of the machine's time zone
    static DateTime UtcNow();

    // Results beyond the representable range are clamped, with a warning.
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double ms) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;

    bool IsValid() const;
    int DayOfYear() const;  // 1..366
    int DayOfWeek() const;  // 0 = Sunday .. 6 = Saturday
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // Instants compare by ticks; the kind is not compared, as in .NET.
    bool operator==(const DateTime& other) const { return Ticks() == other.Ticks(); }
    std::strong_ordering operator<=>(const DateTime& other) const { return Ticks() <=> other.Ticks(); }
};

}  // namespace engine
