// The composite formatter, cultures, date ticks and number parsing.
#include <gtest/gtest.h>

#include "engine/Culture.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/NumberParse.h"
#include "engine/TextFormat.h"

#include <climits>
#include <cmath>
#include <optional>

using namespace engine;

namespace {

// The table further down stores the addresses of these functions, so Culture::Get runs when a test
// calls one, not while the table is being built at program start.
const Culture& En() { return Culture::Get("en-US"); }
const Culture& It() { return Culture::Get("it-IT"); }
const Culture& De() { return Culture::Get("de-DE"); }
const Culture& Fr() { return Culture::Get("fr-FR"); }
const Culture& Es() { return Culture::Get("es-ES"); }

// A macro rather than a constant because adjacent string literals are joined: "1" NNBSP "234"
// becomes one literal. The character takes three bytes in UTF-8, so in the width case below the
// text is 5 characters but 7 bytes, and a width of 6 still adds one space.
#define NNBSP "\u202F"

// One row carries a single argument, so an item with index 1 in its format has nothing to refer to
// and is expected back unchanged.
struct FormatCase {
    const char* format;
    // The literal's type matters: 5 arrives as an integer, 7.5 as a double and 0.4f as a float,
    // and a plain {0} of 0.1f must print 0.1 rather than the digits of its widened double.
    FormatArg value;
    const Culture& (*culture)();
    const char* expected;
};

// 2000-01-02 (a Sunday) 03:04:05.007
const DateTime kDate{2000, 1, 2, 3, 4, 5, 7};

// A section is chosen by the value after rounding. With #,##0;-#,##0; the value 0.3 rounds to 0,
// so the empty third section applies and the text is empty. With 0;(0) the value -0.2 also rounds
// to 0, but without a third section it takes the first and prints 0, while -5 prints (5). An empty
// second section counts as absent: -5 under 0; gives -5. The second section brings its own sign,
// so -1234 gets one minus. As for rounding, the double nearest 1.005 lies slightly below it, yet
// 1.01 is expected.
const FormatCase kCases[] = {
    // integer digits
    {"{0:00}", 5, En, "05"},
    {"{0:00}", 123, En, "123"},
    {"{0:00}", -3, En, "-03"},
    {"{0:00}", 7.5, En, "08"},
    {"{0:000}", 5, En, "005"},
    {"{0:000}", 1234, En, "1234"},
    {"{0:0}", 0.4f, En, "0"},
    // fixed decimals, culture separators
    {"{0:00.00}", 15.5, It, "15,50"},
    {"{0:0.0}", 33.87, En, "33.9"},
    {"{0:0.0}", 151.21f, De, "151,2"},
    {"{0:0.000}", 1.5f, Fr, "1,500"},
    {"{0:0.000};{1:0.000}", -12.3456, En, "-12.346;{1:0.000}"},
    {"{0:0.##}", 2.0, En, "2"},
    {"{0:0.##}", 0.5, En, "0.5"},
    {"{0:0.##}", 2.456, Fr, "2,46"},
    // grouping
    {"{0:#,##0}", 1234567, En, "1,234,567"},
    {"{0:#,##0}", 1234567, It, "1.234.567"},
    {"{0:#,##0}", 1234567, De, "1.234.567"},
    {"{0:#,##0}", 1234567, Fr, "1" NNBSP "234" NNBSP "567"},
    {"{0:#,##0}", 1234567, Es, "1.234.567"},
    {"{0:#,##0}", 12, En, "12"},
    {"{0:#,##0}", 0, En, "0"},
    {"{0:#,##0}", 999.5, En, "1,000"},
    {"{0:#,##0}", -1234.4, En, "-1,234"},
    {"{0:#,##0}", LLONG_MIN, En, "-9,223,372,036,854,775,808"},
    {"{0:#,##0.0}", 1234.25, De, "1.234,3"},
    {"{0:#,##0.00}", 1234567.891, It, "1.234.567,89"},
    {"{0:#,##0.00}", 0.001, En, "0.00"},
    {"{0:#,##0,}", 1234567, En, "1,235"},  // a comma before the point divides by 1000
    // half away from zero on the written digits, never on binary noise
    {"{0:0}", 0.5, En, "1"},
    {"{0:0}", 1.5, En, "2"},
    {"{0:0}", 2.5, En, "3"},
    {"{0:0}", -2.5, En, "-3"},
    {"{0:0.00}", 0.125, En, "0.13"},
    {"{0:0.00}", 0.005, En, "0.01"},
    {"{0:0.00}", 1.005, En, "1.01"},
    {"{0:0.00}", 2.675, En, "2.68"},
    {"{0:0.00}", 9.995, En, "10.00"},
    {"{0:0.0}", 1.45f, En, "1.5"},
    {"{0:0.000}", 1.0005, En, "1.001"},
    {"{0:0.00}", 0.1 + 0.2, En, "0.30"},
    // a zero result has no minus
    {"{0:0.000}", -0.0004, En, "0.000"},
    {"{0:0}", -0.0, En, "0"},
    {"{0:N2}", -0.001, En, "0.00"},
    // sections: positive;negative;zero
    {"{0:#,##0;-#,##0;}", 1234, En, "1,234"},
    {"{0:#,##0;-#,##0;}", -1234, En, "-1,234"},
    {"{0:#,##0;-#,##0;}", 0, En, ""},
    {"{0:#,##0;-#,##0;}", 0.3, En, ""},
    {"{0:#,##0;-#,##0;}", -0.4f, En, ""},
    {"{0:+#,##0;-#,##0;0}", 5, En, "+5"},
    {"{0:+#,##0;-#,##0;0}", -5, En, "-5"},
    {"{0:+#,##0;-#,##0;0}", 0, En, "0"},
    {"{0:0;(0)}", -5, En, "(5)"},
    {"{0:0;(0)}", -0.2, En, "0"},
    {"{0:0;}", -5, En, "-5"},
    {"{0:0' pt';'minus';'none'}", 0, En, "none"},
    // standard formats
    {"{0:N0}", 1234.5, En, "1,235"},
    {"{0:N1}", 1234.56, De, "1.234,6"},
    {"{0:N2}", 1234.5, Fr, "1" NNBSP "234,50"},
    {"{0:N}", 1234, En, "1,234.00"},
    {"{0:F0}", 2.5, En, "3"},
    {"{0:F0}", -2.5, En, "-3"},
    {"{0:F1}", 0.05, It, "0,1"},
    {"{0:F2}", 3, En, "3.00"},
    {"{0:D2}", 5, En, "05"},
    {"{0:D2}", -5, En, "-05"},
    {"{0:D}", 1234, De, "1234"},
    {"{0:0.0%}", 0.1234, En, "12.3%"},
    {"{0:0.0%}", 0.1234, It, "12,3%"},
    {"{0:P1}", 0.5, De, "50,0\u00A0%"},
    {"{0:E2}", 1234.5, En, "1.23E+003"},
    {"{0:X}", 255, En, "FF"},
    {"{0:x4}", 255, En, "00ff"},
    // plain values
    {"{0}", 0.1f, En, "0.1"},
    {"{0}", 0.1 + 0.2, En, "0.3"},
    {"{0}", 1234.5, De, "1234,5"},
    {"{0}", 1e20, En, "1E+20"},
    {"{0}", 0.00001, En, "1E-05"},
    {"{0}", 123456789012345678LL, En, "123456789012345678"},
    {"{0}", 16777216.0f, En, "16777216"},
    {"{0:R}", 0.1 + 0.2, En, "0.30000000000000004"},
    {"{0}", NAN, En, "NaN"},
    {"{0}", true, En, "True"},
    // alignment and braces
    {"{0,5}", 42, En, "   42"},
    {"{0,-5}|", 42, En, "42   |"},
    {"{0,6:0.0}", 3.14159, En, "   3.1"},
    {"[{0,-6}]", "ab", En, "[ab    ]"},
    {"{0,6:#,##0}", 1000, Fr, " 1" NNBSP "000"},  // width counts characters, not bytes
    {"{{{0}}}", 7, En, "{7}"},
    {"{0:00}}}", 7, En, "07}"},
    // dates
    {"{0:HH:mm}", kDate, En, "03:04"},
    {"{0:HH:mm} UTC", kDate, De, "03:04 UTC"},
    {"{0:HH:mm:ss}", kDate, En, "03:04:05"},
    {"{0:HH:mm:ss.fff}", kDate, En, "03:04:05.007"},
    {"{0:dd/MM/yyyy}", kDate, It, "02/01/2000"},
    {"{0:dd/MM/yyyy}", kDate, De, "02.01.2000"},  // '/' is the culture's date separator
    {"{0:d}", kDate, En, "1/2/2000"},
    {"{0}", kDate, En, "1/2/2000 3:04:05 AM"},
    {"{0}", kDate, It, "02/01/2000 03:04:05"},
    {"{0:D}", kDate, Es, "domingo, 2 de enero de 2000"},
    {"{0:dddd d MMMM yyyy}", kDate, Fr, "dimanche 2 janvier 2000"},
    {"{0:s}", kDate, De, "2000-01-02T03:04:05"},
    {"{0:hh:mm tt}", DateTime{2000, 1, 2, 15, 4}, En, "03:04 PM"},
};

}  // namespace

TEST(TextFormat, FormatsTheTableOfCases) {
    // The rows are checked for their text alone; nothing captured here is asserted.
    Log::StartCapture();
    for (const FormatCase& c : kCases) {
        // The culture is looked up here, once per row.
        const Culture& culture = c.culture();
        // The same format recurs under several cultures, so a failure names both. EXPECT lets the
        // remaining rows run after a mismatch.
        EXPECT_EQ(Format(culture, c.format, c.value), c.expected) << c.format << " in " << culture.name();
    }
    Log::StopCapture();
}

// Without a culture argument, Format writes a point as the decimal separator and puts no separator
// between thousands unless the format asks for grouping.
TEST(TextFormat, ComposesSeveralArgumentsInvariantByDefault) {
    // Minutes and seconds of a lap time: the seconds round, the minutes do not.
    EXPECT_EQ(Format("{0:00}:{1:00.00}", 1, 15.5), "01:15.50");
    // Items are formatted independently, so 59.999 rounding up to 60.00 does not carry into the
    // minutes. A caller that wants 01:00.00 has to round before splitting the time.
    EXPECT_EQ(Format("{0:00}:{1:00.00}", 0, 59.999f), "00:60.00");
    // The index picks the argument, so items may appear in another order than the arguments.
    EXPECT_EQ(Format("{1} // {0:00}", 3, "taranto"), "taranto // 03");
    // These semicolons stand outside the braces and are plain text; inside an item they would
    // separate sections.
    EXPECT_EQ(Format("{0:0.000};{1:0.000};{2:0.000}", 1.5f, -2.25, 1000.0), "1.500;-2.250;1000.000");
    EXPECT_EQ(Format("no items"), "no items");
    EXPECT_EQ(Format("{0:00}_{1:00}", 3, 41), "03_41");
}

// A bad item costs only itself: its braces stay in the text, the other items are still filled in,
// and the caller gets a string back in every row. With {1} and {0}, the first stays literal and
// the second becomes 5.
TEST(TextFormat, MalformedTextIsCopiedLiterallyAndLogged) {
    struct Case {
        const char* format;
        const char* expected;
    };
    // Every row is given the single argument 5. A malformed index or width keeps the item as
    // written, whereas an unknown standard format still prints the value. The huge width is well
    // formed as a number but refused, so no such padding is produced.
    const Case cases[] = {
        {"a {0", "a {0"},
        {"x {abc} y", "x {abc} y"},
        {"{0:00", "{0:00"},
        {"a } b", "a } b"},
        {"{1} and {0}", "{1} and 5"},  // no argument 1
        {"{0,abc}", "{0,abc}"},
        {"{0,99999999}", "{0,99999999}"},
        {"{0:Q}", "5"},  // unknown standard format: the plain value
        {"{-1}", "{-1}"},
        {"{", "{"},
    };
    for (const Case& c : cases) {
        // The capture is opened and closed per row because the check below asks about this format,
        // not about the table as a whole.
        Log::StartCapture();
        EXPECT_EQ(Format(c.format, 5), c.expected) << c.format;
        // The fallback text and the warning belong together: a row that falls back silently fails
        // here.
        EXPECT_TRUE(Log::CapturedContains("", LogLevel::Warning)) << c.format;
        Log::StopCapture();
    }
    Log::StartCapture();
    // The specifier is known but does not fit a double, so the value is printed plainly, as for an
    // unknown one.
    EXPECT_EQ(Format("{0:D2}", 1.5), "1.5");  // D is for integers
    // Here the warning must also quote the specifier, so the log shows which format to correct.
    EXPECT_TRUE(Log::CapturedContains("D2", LogLevel::Warning));
    // Custom formats never fail: unknown letters are literals, an unclosed quote ends the format.
    EXPECT_EQ(Format("{0:0.00'}", 1.5), "1.50");
    // The C++ literal holds a single backslash, which makes the # after it plain text. Only the 0
    // is a digit place, so 7 gives #7.
    EXPECT_EQ(Format("{0:\\#0}", 7), "#7");
    Log::StopCapture();
}

TEST(Culture, KnowsFiveCulturesAndFallsBackToEnglish) {
    // The lookup ignores case, and name() returns the usual spelling rather than the one asked
    // for.
    EXPECT_EQ(Culture::Get("de-de").name(), "de-DE");
    EXPECT_EQ(Culture::Invariant().decimalSeparator(), ".");
    // Comparing addresses shows that the invariant culture is the en-US object itself, and that
    // repeated lookups return the same object.
    EXPECT_EQ(&Culture::Invariant(), &En());
    Log::StartCapture();
    // An unknown name still yields a usable culture, and the warning names the one that was asked
    // for.
    EXPECT_EQ(Culture::Get("pt-BR").name(), "en-US");
    EXPECT_TRUE(Log::CapturedContains("pt-BR", LogLevel::Warning));
    Log::StopCapture();
    // Months count from 1, but days count from 0 with Sunday first, which matches
    // DateTime::DayOfWeek.
    EXPECT_EQ(It().MonthName(12), "dicembre");
    EXPECT_EQ(De().DayName(0), "Sonntag");
    // A month outside the year gives an empty name, not a failure.
    EXPECT_EQ(En().MonthName(13), "");
}

// A tick is 100 nanoseconds, counted from 1 January of year 1. For 1970 that is 719,162 days of
// 864,000,000,000 ticks each, which gives the second value.
TEST(DateTime, TicksMatchTheKnownCounts) {
    EXPECT_EQ((DateTime{1, 1, 1}.Ticks()), 0);
    EXPECT_EQ((DateTime{1970, 1, 1}.Ticks()), 621355968000000000);
    EXPECT_EQ((DateTime{2000, 1, 1}.Ticks()), 630822816000000000);
    // The day after 29 February 1600: the year divides by 400, so it is a leap year although it
    // ends a century.
    EXPECT_EQ((DateTime{1600, 3, 1}.Ticks()), 504646848000000000);
    EXPECT_EQ((DateTime{2024, 2, 29, 12, 34, 56, 789}.Ticks()), 638448068967890000);
    // The last field counts ticks below a millisecond, 0 to 9999, so this is the final tick of the
    // final day.
    EXPECT_EQ((DateTime{9999, 12, 31, 23, 59, 59, 999, 9999}.Ticks()), DateTime::kMaxTicks);
}

TEST(DateTime, RoundTripsThroughTicks) {
    // The values cover both ends of the range, a time with ticks below a millisecond, and the last
    // tick of 29 February 1600.
    for (int64_t ticks : {int64_t{0}, int64_t{630822816000000000}, int64_t{638448068967891234},
                          int64_t{504646848000000000} - 1, DateTime::kMaxTicks}) {
        const DateTime t = DateTime::FromTicks(ticks);
        EXPECT_TRUE(t.IsValid()) << ticks;
        EXPECT_EQ(t.Ticks(), ticks);
    }
    // The final four digits, 1234, are less than a millisecond's 10,000 ticks, so they land in
    // subTicks and the millisecond stays 789.
    const DateTime leap = DateTime::FromTicks(638448068967891234);
    EXPECT_EQ(leap.month, 2);
    EXPECT_EQ(leap.day, 29);
    EXPECT_EQ(leap.millisecond, 789);
    EXPECT_EQ(leap.subTicks, 1234);
}

TEST(DateTime, CalendarArithmetic) {
    const DateTime y2k{2000, 1, 1};
    EXPECT_EQ(y2k.AddSeconds(86400), (DateTime{2000, 1, 2}));
    EXPECT_EQ(y2k.AddHours(-1), (DateTime{1999, 12, 31, 23}));
    // 1440 hours are 60 days, which is 31 for January and 29 for February.
    EXPECT_EQ(y2k.AddHours(24 * 60), (DateTime{2000, 3, 1}));  // 2000 is a leap year
    // 0.0015 s is 15,000 ticks: one whole millisecond and 5000 left over.
    EXPECT_EQ(y2k.AddSeconds(0.0015).subTicks, 5000);
    EXPECT_EQ(y2k.DayOfWeek(), 6);  // Saturday
    EXPECT_EQ((DateTime{2000, 12, 31}.DayOfYear()), 366);
    // 31 + 28 + 1, as 2001 has no leap day.
    EXPECT_EQ((DateTime{2001, 3, 1}.DayOfYear()), 60);
    // Equality therefore cannot compare field by field: these two differ in both year and month.
    EXPECT_EQ((DateTime{2000, 13, 1}), (DateTime{2001, 1, 1}));  // fields carry over
    EXPECT_LT(y2k, y2k.AddSeconds(1));
    EXPECT_EQ((DateTime{2000, 1, 1, 0, 0, 0, 0, 0, DateTimeKind::Utc}), y2k);  // kind is not compared
    // IsValid judges the fields as written, although the comparison above accepts a month 13 and
    // carries it.
    EXPECT_FALSE((DateTime{2001, 2, 29}.IsValid()));
}

// Times outside the range stop at its nearer end instead of wrapping around.
TEST(DateTime, OutOfRangeClampsWithAWarning) {
    Log::StartCapture();
    EXPECT_EQ(DateTime::FromTicks(-5).Ticks(), 0);
    EXPECT_EQ(DateTime{}.AddSeconds(-1).Ticks(), 0);
    EXPECT_EQ((DateTime{9999, 12, 31}.AddDays(2).Ticks()), DateTime::kMaxTicks);
    // Converting a NaN to an integer is undefined in C++, so it has to be handled before any cast
    // to ticks.
    EXPECT_EQ(DateTime{}.AddSeconds(NAN).Ticks(), 0);
    // INT_MAX years alone are about 6.8e23 ticks, far beyond a 64-bit integer, so the limit must
    // be applied before the multiplication overflows.
    EXPECT_EQ((DateTime{INT_MAX, INT_MAX, INT_MAX, INT_MAX}.Ticks()), DateTime::kMaxTicks);
    // Checked once after the five calls, so it shows that at least one of them warned.
    EXPECT_TRUE(Log::CapturedContains("clamped", LogLevel::Warning));
    Log::StopCapture();
}

TEST(DateTime, NowIsLocalAndNearUtc) {
    const DateTime utc = DateTime::UtcNow();
    const DateTime local = DateTime::Now();
    EXPECT_EQ(utc.kind, DateTimeKind::Utc);
    EXPECT_EQ(local.kind, DateTimeKind::Local);
    // The ticks of a local time include the zone's offset. Zones reach 14 hours from UTC, so 15
    // leaves room for the moment between the two clock readings.
    EXPECT_LT(std::llabs(local.Ticks() - utc.Ticks()), 15 * 3600 * DateTime::kTicksPerSecond);
    EXPECT_GT(utc.year, 2020);
}

// Space around the number is skipped, but everything between must belong to it; a valid start such
// as 12abc is not enough.
TEST(NumberParse, ParsesStrictlyWithTheCultureSeparator) {
    struct Case {
        const char* text;
        const Culture& (*culture)();
        std::optional<double> expected;
    };
    // The other culture's separator is refused rather than skipped: reading 12.5 as German must
    // not give 125. Grouped numbers such as 1,000 are refused too. 1e400 and 1e-400 lie outside a
    // double's range and give no value, not infinity or zero.
    const Case cases[] = {
        {"12.5", En, 12.5},
        {"  -3.25e2 \r\n", En, -325},
        {"+7", En, 7},
        {".5", En, 0.5},
        {"5.", En, 5},
        {"1E5", En, 1e5},
        {"44.8345;", En, std::nullopt},
        {"12,5", En, std::nullopt},
        {"12,5", De, 12.5},
        {"12.5", De, std::nullopt},
        {"-0,25", Fr, -0.25},
        {"1,000", En, std::nullopt},
        {"", En, std::nullopt},
        {"   ", En, std::nullopt},
        {"12abc", En, std::nullopt},
        {"abc", En, std::nullopt},
        {"1 2", En, std::nullopt},
        {"--1", En, std::nullopt},
        {"+-1", En, std::nullopt},
        {"+", En, std::nullopt},
        {".", En, std::nullopt},
        {"1.2.3", En, std::nullopt},
        {"0x10", En, std::nullopt},
        {"nan", En, std::nullopt},
        {"inf", En, std::nullopt},
        {"1e400", En, std::nullopt},
        {"1e-400", En, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberParse::ParseDouble(c.text, c.culture()), c.expected) << c.text;

    EXPECT_EQ(NumberParse::ParseFloat("1.5"), 1.5f);
    // A float ends near 3.4e38, so this text has no float value, though the next line shows that a
    // double holds it.
    EXPECT_EQ(NumberParse::ParseFloat("3.5e38"), std::nullopt);
    EXPECT_EQ(NumberParse::ParseDouble("3.5e38"), 3.5e38);
}

TEST(NumberParse, ParsesIntegersWithoutDecimals) {
    struct Case {
        const char* text;
        std::optional<long long> expected;
    };
    // The two long numbers are the largest 64-bit value and the one after it, which must fail and
    // not wrap. 1.0 and 1e3 are refused for their notation, although both values are whole.
    const Case cases[] = {
        {"42", 42},
        {" -7 ", -7},
        {"+3", 3},
        {"007", 7},
        {"9223372036854775807", LLONG_MAX},
        {"9223372036854775808", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {"", std::nullopt},
        {"12abc", std::nullopt},
        {"-", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberParse::ParseInt(c.text), c.expected) << c.text;
    // Three billion fits in 64 bits but exceeds the 32-bit limit of 2,147,483,647.
    EXPECT_EQ(NumberParse::ParseInt32("3000000000"), std::nullopt);

    // 99 is a marker: a failed TryParse must leave the caller's value alone, so a default set
    // beforehand survives.
    int value = 99;
    EXPECT_FALSE(NumberParse::TryParse("x", value));
    EXPECT_EQ(value, 99);
    EXPECT_TRUE(NumberParse::TryParse("-12", value));
    EXPECT_EQ(value, -12);
}
