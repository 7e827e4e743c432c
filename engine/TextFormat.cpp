// The composite formatter: format items, numbers as decimal digit strings rounded half away
// from zero, and dates by pattern letters.
#include "engine/TextFormat.h"

#include "engine/Log.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Longest index and alignment accepted in a format item: a text with a huge width is an
// error of the text, not a request for megabytes of blanks.
constexpr int kMaxIndex = 999'999;
// An alignment above this makes the item malformed, so it is copied to the output as text.
constexpr int kMaxWidth = 9'999;
// A precision above this, as in "N100", logs a warning and the value is written plain.
constexpr int kMaxPrecision = 99;

// A finite number as decimal digits: value = 0.d1 d2 d3 ... × 10^scale. No leading or
// trailing zeros are kept; zero has no digits.
struct Decimal {
    // Room for the 19 digits of the largest long long magnitude and the 17 that a double may need
    // to round-trip.
    char digits[24];
    int count = 0;
    // Place of the decimal point relative to the first digit: 123.45 is "12345" with scale 3, 1500
    // is "15" with scale 4, and 0.05 is "5" with scale -1.
    int scale = 0;
    bool negative = false;

    // The negative flag can outlive the digits when a value rounds to zero. Code that writes a
    // sign therefore tests both, and -0.001 under "N2" prints 0.00.
    bool IsZero() const { return count == 0; }
    // The k-th digit from the first significant one ('0' outside the stored ones).
    char At(int k) const { return k >= 0 && k < count ? digits[k] : '0'; }

    void TrimZeros() {
        while (count > 0 && digits[count - 1] == '0') --count;
        // Zero has a single form, with scale 0, so no caller meets a zero with a leftover
        // magnitude.
        if (count == 0) scale = 0;
    }

    // Keeps `keep` significant digits, rounding half away from zero.
    void RoundTo(int keep) {
        if (count == 0 || keep >= count) return;
        // The first dropped place lies before the first digit, so the value is below half a unit.
        // For 0.004 to one decimal, scale -2 gives keep -1 and the result is zero.
        if (keep < 0) {
            count = 0;
            scale = 0;
            return;
        }
        // Also right for keep 0: 0.5 to no decimals looks at '5' and carries into a new digit,
        // giving 1, while 0.4 becomes zero.
        const bool up = digits[keep] >= '5';
        count = keep;
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[i] == '9') --i;
            // Only nines were kept, or nothing at all, so the carry makes a new leading digit.
            // 9.99 to one decimal keeps "99" and ends as "1" with scale 2, which is 10.
            if (i < 0) {
                digits[0] = '1';
                count = 1;
                ++scale;
                return;
            }
            ++digits[i];
            // The nines passed over became zeros, which are not stored. 1.996 to two decimals ends
            // as the single digit "2".
            count = i + 1;
        }
        TrimZeros();
    }
    // scale counts the digits before the point, so the sum is the number of significant digits to
    // keep. 123.456 to two decimals keeps 3 + 2 = 5 and becomes 123.46.
    void RoundToDecimals(int decimals) { RoundTo(scale + decimals); }
};

// Reads the digits and exponent of std::to_chars' scientific form ("1.25e-01").
void ReadScientific(const char* first, const char* last, Decimal& d) {
    d.count = 0;
    const char* p = first;
    for (; p != last && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9' && d.count < static_cast<int>(sizeof d.digits)) d.digits[d.count++] = *p;
    int exponent = 0;
    // from_chars accepts a minus sign but no plus, so a plus is stepped over.
    if (p != last) std::from_chars(p + 1 + (p[1] == '+'), last, exponent);
    // The text has one digit before its point and Decimal has none, hence the extra power of ten.
    // "1.25e-01" becomes "125" with scale 0.
    d.scale = exponent + 1;
    d.TrimZeros();
}

// Doubles give 15 significant digits (all a double carries faithfully), so that noise of
// binary arithmetic never decides a rounding; `shortest` asks for the round-trip digits.
Decimal FromDouble(double v, bool shortest = false) {
    Decimal d;
    d.negative = std::signbit(v);
    if (v == 0) return d;
    char buf[48];
    // One digit before the point and 14 after it make the 15. The double nearest to 1.005 lies
    // slightly below it, yet it is read here as 1.005 and rounds to 1.01 at two decimals.
    auto r = shortest ? std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific)
                      : std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
    ReadScientific(buf, r.ptr, d);
    return d;
}

// Floats give their shortest round-trip digits: 0.1f is "0.1", 16777216f keeps every digit.
Decimal FromFloat(float v) {
    Decimal d;
    d.negative = std::signbit(v);
    if (v == 0) return d;
    char buf[32];
    // The float overload is needed for the short digits. Widened to double and cut to 15 digits,
    // 0.1f would read 0.100000001490116.
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    ReadScientific(buf, r.ptr, d);
    return d;
}

Decimal FromInteger(long long v) {
    Decimal d;
    d.negative = v < 0;
    // Negated as unsigned because the smallest long long has no positive counterpart; the
    // subtraction wraps to its exact magnitude.
    unsigned long long magnitude = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : v;
    auto r = std::to_chars(d.digits, d.digits + sizeof d.digits, magnitude);
    d.count = static_cast<int>(r.ptr - d.digits);
    // Taken before trimming, so that 1500 keeps scale 4 after its zeros are dropped and At()
    // supplies them again.
    d.scale = d.count;
    d.TrimZeros();
    if (magnitude == 0) d.negative = false;
    return d;
}

// minDigits counts digits without the sign, so -5 with two digits gives "-05".
void AppendInt(std::string& out, long long v, int minDigits) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v < 0 ? -v : v);
    if (v < 0) out += '-';
    for (int n = static_cast<int>(r.ptr - buf); n < minDigits; ++n) out += '0';
    out.append(buf, r.ptr);
}

// ---------------------------------------------------------------- standard numeric formats

void AppendInteger(std::string& out, const Decimal& d, const Culture& c, bool group) {
    // With no digits before the point the value is below 1, and a single 0 stands for the integer
    // part.
    if (d.scale <= 0) {
        out += '0';
        return;
    }
    for (int i = 0; i < d.scale; ++i) {
        out += d.At(i);
        // Digits still to come. In 1234567 a separator follows the 1 (six left) and the 4 (three
        // left), and none follows the last digit.
        const int left = d.scale - 1 - i;
        if (group && left > 0 && left % 3 == 0) out += c.groupSeparator();
    }
}

// Writes digits without rounding them, so the caller must have rounded d to the same number of
// decimals.
void AppendFixed(std::string& out, const Decimal& d, int decimals, const Culture& c, bool group) {
    if (d.negative && !d.IsZero()) out += c.negativeSign();
    AppendInteger(out, d, c, group);
    if (decimals <= 0) return;
    out += c.decimalSeparator();
    // A negative scale gives indexes below 0, which At() reads as '0'. For 0.05, At(-1) and At(0)
    // give "05".
    for (int j = 0; j < decimals; ++j) out += d.At(d.scale + j);
}

void AppendExponent(std::string& out, int exponent, char letter, int minDigits) {
    out += letter;
    out += exponent < 0 ? '-' : '+';
    AppendInt(out, exponent < 0 ? -exponent : exponent, minDigits);
}

void AppendScientific(std::string& out, const Decimal& d, int decimals, char letter, int expDigits,
                      const Culture& c) {
    if (d.negative && !d.IsZero()) out += c.negativeSign();
    out += d.At(0);
    if (decimals > 0) out += c.decimalSeparator();
    for (int j = 1; j <= decimals; ++j) out += d.At(j);
    // The first digit now stands before the point, so the exponent is one less than scale. Zero
    // has scale 0 and would otherwise show -1.
    AppendExponent(out, d.IsZero() ? 0 : d.scale - 1, letter, expDigits);
}

// "G": every kept digit, in scientific form for very large or very small magnitudes.
void AppendGeneral(std::string& out, const Decimal& d, int precision, char letter, const Culture& c) {
    if (d.IsZero()) {
        out += '0';
        return;
    }
    const int exponent = d.scale - 1;
    // With precision 15, 1e15 has exponent 15 and prints 1E+15. At the small end 0.0001 stays
    // fixed, while 0.00001 prints 1E-05.
    if (exponent >= precision || exponent < -4) {
        AppendScientific(out, d, d.count - 1, letter, 2, c);
        return;
    }
    // Stored digits beyond the point give the decimals; 1500 has 2 - 4 = -2, so none.
    AppendFixed(out, d, std::max(0, d.count - d.scale), c, false);
}

void AppendHex(std::string& out, long long v, bool upper, int minDigits) {
    // Negative values print their two's complement at the narrowest width that holds them.
    unsigned long long bits = static_cast<unsigned long long>(v);
    // Anything that fits 32 bits is cut to eight digits, so -1 prints FFFFFFFF. -2147483649 does
    // not fit and prints all sixteen, FFFFFFFF7FFFFFFF.
    if (v < 0 && v >= INT_MIN) bits &= 0xFFFFFFFFULL;
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, bits, 16);
    for (int n = static_cast<int>(r.ptr - buf); n < minDigits; ++n) out += '0';
    for (char* p = buf; p != r.ptr; ++p) out += upper && *p >= 'a' ? static_cast<char>(*p - 'a' + 'A') : *p;
}

// A standard format is one letter and an optional precision ("N2"); anything else is custom.
bool ParseStandard(std::string_view f, char& letter, int& precision) {
    // Any ASCII letter counts here, even one that no format uses. A lone "Q" is therefore refused
    // later with a warning and is not taken as a custom format.
    if (f.empty() || !((f[0] >= 'A' && f[0] <= 'Z') || (f[0] >= 'a' && f[0] <= 'z'))) return false;
    // -1 means that no precision was given, and each format then applies its own default.
    precision = -1;
    if (f.size() == 1) {
        letter = f[0];
        return true;
    }
    int p = 0;
    auto r = std::from_chars(f.data() + 1, f.data() + f.size(), p);
    // Trailing characters or a number too large for int make the whole text a custom format.
    if (r.ec != std::errc() || r.ptr != f.data() + f.size()) return false;
    letter = f[0];
    precision = p;
    return true;
}

// ---------------------------------------------------------------- custom numeric formats

struct Section {
    int digitCount = 0;  // digit placeholders
    int decimalPos = -1;  // placeholders before the point
    int firstZero = INT_MAX;  // placeholder index of the first '0'
    int lastZero = 0;  // placeholder count up to the last '0'
    int scaleAdjust = 0;  // powers of ten from '%' and trailing ','
    bool grouping = false;
};

// Skips a quoted or escaped literal starting at s[i]; returns the index of its last char.
size_t SkipLiteral(std::string_view s, size_t i) {
    // A backslash at the very end escapes nothing, and the index stays on it so that it remains
    // within the text.
    if (s[i] == '\\') return std::min(i + 1, s.size() - 1);
    const size_t close = s.find(s[i], i + 1);
    return close == std::string_view::npos ? s.size() - 1 : close;
}

// The text of the quoted literal from s[open] to s[end] (an unclosed quote runs to the end).
std::string_view QuotedText(std::string_view s, size_t open, size_t end) {
    if (end <= open) return {};
    // The closing quote is left out only if there is one, so 'ab' and an unclosed 'ab both give
    // ab.
    return s.substr(open + 1, end - open - (s[end] == s[open] ? 1 : 0));
}

// Copies the quoted or escaped literal starting at s[i] and moves i to its last char;
// false when s[i] starts none.
bool AppendLiteral(std::string& out, std::string_view s, size_t& i) {
    const char ch = s[i];
    if (ch == '\\') {
        // A trailing backslash prints nothing but still counts as handled.
        if (i + 1 < s.size()) out += s[++i];
        return true;
    }
    if (ch != '\'' && ch != '"') return false;
    const size_t end = SkipLiteral(s, i);
    out += QuotedText(s, i, end);
    i = end;
    return true;
}

// Scans a section once, before any digit is written, because rounding and digit placement depend
// on all its placeholders. "#,##0.00" gives digitCount 6, decimalPos 4, firstZero 3, lastZero 6
// and grouping on.
Section Analyze(std::string_view s) {
    Section info;
    int groupPos = -1, groupCount = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        switch (s[i]) {
            case '#': ++info.digitCount; break;
            case '0':
                if (info.firstZero == INT_MAX) info.firstZero = info.digitCount;
                ++info.digitCount;
                info.lastZero = info.digitCount;
                break;
            case '.':
                // Only the first point counts.
                if (info.decimalPos < 0) info.decimalPos = info.digitCount;
                break;
            case ',':
                // A comma before any placeholder or after the point has no effect.
                if (info.digitCount > 0 && info.decimalPos < 0) {
                    if (groupPos >= 0) {
                        // Commas in a row share one position and are counted, since they may turn
                        // out to be divisors. "0,," counts two, so 12000000 prints 12.
                        if (groupPos == info.digitCount) {
                            ++groupCount;
                            break;
                        }
                        // A comma at a new position proves that the earlier one stood between
                        // digits. In "#,##0," the first groups and the last divides, so 1234567
                        // prints 1,235.
                        info.grouping = true;
                    }
                    groupPos = info.digitCount;
                    groupCount = 1;
                }
                break;
            // Two powers of ten multiply by 100, so 0.25 under "0%" prints 25%.
            case '%': info.scaleAdjust += 2; break;
            case '\'':
            case '"':
            case '\\': i = SkipLiteral(s, i); break;
            default: break;
        }
    }
    if (info.decimalPos < 0) info.decimalPos = info.digitCount;
    if (groupPos >= 0) {
        // Commas right before the point (or the end) divide by 1000 each.
        if (groupPos == info.decimalPos)
            info.scaleAdjust -= groupCount * 3;
        else
            info.grouping = true;
    }
    return info;
}

// Splits at ';' outside literals; sections after the third are ignored.
int SplitSections(std::string_view f, std::string_view (&sections)[3]) {
    // The result is between 1 and 3, as an empty format still yields one empty section.
    int n = 0;
    size_t start = 0;
    for (size_t i = 0; i < f.size() && n < 3; ++i) {
        const char ch = f[i];
        if (ch == '\'' || ch == '"' || ch == '\\') {
            i = SkipLiteral(f, i);
        } else if (ch == ';') {
            sections[n++] = f.substr(start, i - start);
            start = i + 1;
        }
    }
    // The text after the last ';' is a section too, unless three are already filled.
    if (n < 3) sections[n++] = f.substr(start);
    return n;
}

// Writes d through one section's placeholders, filling integer digits from the right.
void AppendSection(std::string& out, const Decimal& d, std::string_view s, const Section& info, bool withSign,
                   const Culture& c) {
    const int decimalPos = info.decimalPos;
    // Both limits are turned into places counted from the point: positive for integer places, zero
    // and below for decimals. "#,##0.00" gives firstZero 4 - 3 = 1 and lastZero 4 - 6 = -2.
    const int firstZero = info.firstZero < decimalPos ? decimalPos - info.firstZero : 0;
    const int lastZero = info.lastZero > decimalPos ? decimalPos - info.lastZero : 0;
    int digPos = std::max(d.scale, decimalPos);  // integer places still to write
    // Under "#,##0.00", 1234567 has scale 7 and adjust 3, so three digits come early. 5 has scale
    // 1 and adjust -3, so three places pass without a digit.
    int adjust = d.scale - decimalPos;  // > 0: more digits than places; < 0: places without digits
    int cur = 0;
    bool pointWritten = false;
    if (withSign) out += c.negativeSign();

    auto putDigit = [&](char digit) {
        out += digit;
        // Must run before digPos is lowered: digPos - 1 is the number of integer digits still to
        // follow.
        if (info.grouping && digPos > 1 && (digPos - 1) % 3 == 0) out += c.groupSeparator();
    };
    for (size_t i = 0; i < s.size(); ++i) {
        const char ch = s[i];
        if (AppendLiteral(out, s, i)) continue;
        // Surplus integer digits go out in front of the first placeholder or point, so a format
        // with too few places still shows the whole number. At() supplies zeros that were trimmed
        // from the value.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            for (; adjust > 0; --adjust, --digPos) putDigit(d.At(cur++));
        }
        switch (ch) {
            case '#':
            case '0': {
                char digit = 0;
                // This place lies left of the value's first digit. A zero appears only from the
                // first '0' rightwards: 5 under "000" prints 005, under "###" just 5.
                if (adjust < 0) {
                    ++adjust;
                    if (digPos <= firstZero) digit = '0';
                } else if (cur < d.count) {
                    digit = d.digits[cur++];
                } else if (digPos > lastZero) {
                    // The stored digits have run out. Integer places are still filled, so 1500
                    // keeps its zeros, but decimals only as far as the last '0': 1.5 under "0.0#"
                    // prints 1.5.
                    digit = '0';
                }
                if (digit) putDigit(digit);
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || pointWritten) break;
                // The point needs a decimal behind it, either a forced '0' or a digit still
                // unwritten. 5 under "0.##" prints 5 with no point.
                if (lastZero < 0 || (decimalPos < info.digitCount && cur < d.count)) {
                    out += c.decimalSeparator();
                    pointWritten = true;
                }
                break;
            case '%': out += c.percentSymbol(); break;
            case ',': break;
            default: out += ch; break;
        }
    }
}

void AppendCustom(std::string& out, const Decimal& value, std::string_view f, const Culture& c) {
    std::string_view sections[3];
    const int n = SplitSections(f, sections);
    // With fewer than three sections, zero uses the first one.
    const int zeroSection = n == 3 ? 2 : 0;
    int index = 0;
    if (value.IsZero())
        index = zeroSection;
    else if (value.negative && n >= 2 && !sections[1].empty())
        index = 1;
    for (;;) {
        // A zero section that is present but empty prints nothing.
        if (index == 2 && sections[2].empty()) return;
        const Section info = Analyze(sections[index]);
        Decimal d = value;
        // Zero is left alone because its scale has to stay 0.
        if (!d.IsZero()) d.scale += info.scaleAdjust;
        d.RoundToDecimals(info.digitCount - info.decimalPos);
        // Rounding depends on the section, so a value can turn out to be zero only after one was
        // chosen. -0.001 under "0.00;(0.00)" starts in the second section, rounds to zero and
        // prints 0.00 through the first. The second pass cannot come back here.
        if (d.IsZero() && index != zeroSection) {
            index = zeroSection;
            continue;
        }
        // Only the first section gets an automatic minus; the negative section supplies its own
        // marks.
        AppendSection(out, d, sections[index], info, index == 0 && d.negative && !d.IsZero(), c);
        return;
    }
}

// Integers print every digit; fractions go scientific only far from 1.
void AppendPlainNumber(std::string& out, const Decimal& d, bool integer, const Culture& c) {
    if (!integer) return AppendGeneral(out, d, 15, 'E', c);
    if (d.negative && !d.IsZero()) out += c.negativeSign();
    AppendInteger(out, d, c, false);
}

// Takes d by value, so the rounding below leaves the caller's number intact. When it returns false
// nothing has been written, and the caller can still append the plain value.
bool AppendStandardNumber(std::string& out, Decimal d, bool integer, char letter, int precision, const Culture& c) {
    switch (letter) {
        case 'N':
        case 'n':
        case 'F':
        case 'f': {
            const int decimals = precision < 0 ? 2 : precision;
            d.RoundToDecimals(decimals);
            AppendFixed(out, d, decimals, c, letter == 'N' || letter == 'n');
            return true;
        }
        case 'P':
        case 'p': {
            const int decimals = precision < 0 ? 2 : precision;
            // Multiplies by 100 without arithmetic. 0.125 under "P0" becomes 12.5 and rounds to
            // 13.
            if (!d.IsZero()) d.scale += 2;
            d.RoundToDecimals(decimals);
            AppendFixed(out, d, decimals, c, true);
            out += c.percentSpace();
            out += c.percentSymbol();
            return true;
        }
        case 'E':
        case 'e': {
            const int decimals = precision < 0 ? 6 : precision;
            // One more than the decimals, for the digit before the point.
            d.RoundTo(decimals + 1);
            AppendScientific(out, d, decimals, letter, 3, c);
            return true;
        }
        case 'G':
        case 'g': {
            if (integer && precision <= 0) {
                AppendPlainNumber(out, d, true, c);
                return true;
            }
            if (precision > 0) d.RoundTo(precision);
            // The precision is also the limit for fixed form: 12345 under "G3" is cut to 123 with
            // exponent 4 and prints 1.23E+04.
            AppendGeneral(out, d, precision > 0 ? precision : 15, letter == 'G' ? 'E' : 'e', c);
            return true;
        }
        case 'D':
        case 'd': {
            if (!integer) return false;
            if (d.negative && !d.IsZero()) out += c.negativeSign();
            // The padding goes between sign and digits, so -5 under "D3" gives -005. Zero has
            // scale 0 but prints one digit, hence the minimum of 1.
            for (int n = std::max(d.scale, 1); n < precision; ++n) out += '0';
            AppendInteger(out, d, c, false);
            return true;
        }
        default: return false;
    }
}

// ---------------------------------------------------------------- dates

int RunLength(std::string_view s, size_t i) {
    size_t j = i;
    while (j < s.size() && s[j] == s[i]) ++j;
    return static_cast<int>(j - i);
}

void AppendDateCustom(std::string& out, const DateTime& t, std::string_view p, const Culture& c) {
    for (size_t i = 0; i < p.size(); ++i) {
        if (AppendLiteral(out, p, i)) continue;
        const char ch = p[i];
        const int n = RunLength(p, i);
        switch (ch) {
            case 'd':
                // The run length picks the form: one or two letters give the number with that many
                // digits at least, three the short name, four or more the full name.
                if (n >= 4) out += c.DayName(t.DayOfWeek());
                else if (n == 3) out += c.AbbreviatedDayName(t.DayOfWeek());
                else AppendInt(out, t.day, n);
                break;
            case 'M':
                if (n >= 4) out += c.MonthName(t.month);
                else if (n == 3) out += c.AbbreviatedMonthName(t.month);
                else AppendInt(out, t.month, n);
                break;
            // Up to two letters give the year within its century, so 2005 is 5 under "%y" and 05
            // under "yy". Longer runs pad the full year.
            case 'y': AppendInt(out, n <= 2 ? t.year % 100 : t.year, n); break;
            // Hours 0 and 12 both show as 12 on the twelve-hour clock.
            case 'h': AppendInt(out, t.hour % 12 == 0 ? 12 : t.hour % 12, std::min(n, 2)); break;
            case 'H': AppendInt(out, t.hour, std::min(n, 2)); break;
            case 'm': AppendInt(out, t.minute, std::min(n, 2)); break;
            case 's': AppendInt(out, t.second, std::min(n, 2)); break;
            case 'f':
            case 'F': {
                char frac[9];
                // The added ten million keeps the leading zeros: 45 ms becomes 10450000, and "fff"
                // takes 045 from behind the 1. It relies on milliseconds and ticks being within
                // their ranges.
                std::to_chars(frac, frac + sizeof frac, 10'000'000 + t.millisecond * 10'000 + t.subTicks);
                // frac[1..7] are the seven decimals of the second
                int len = std::min(n, 7);
                if (ch == 'F') {
                    while (len > 0 && frac[len] == '0') --len;
                    // With no decimals left, the point already written before them is removed, so
                    // "ss.FFF" on a whole second prints only the seconds.
                    if (len == 0 && !out.empty() && out.back() == '.') out.pop_back();
                }
                out.append(frac + 1, static_cast<size_t>(len));
                break;
            }
            case 't': {
                const std::string_view designator = t.hour < 12 ? c.amDesignator() : c.pmDesignator();
                out += n == 1 ? designator.substr(0, 1) : designator;
                break;
            }
            case 'K':
                if (t.kind == DateTimeKind::Utc) out += 'Z';
                break;
            case ':': out += c.timeSeparator(); break;
            case '/': out += c.dateSeparator(); break;
            case '%': continue;  // "%H": one letter used as a custom format
            default: out += ch; continue;
        }
        // Steps over the rest of the run, less the one the loop adds. Separators are not in the
        // list, so each of them is written by itself.
        if (std::strchr("dMyhHmsfFtK", ch)) i += static_cast<size_t>(n) - 1;
    }
}

// The pattern of a standard date format, or "" when the letter is not one.
std::string StandardDatePattern(char letter, const Culture& c) {
    const auto join = [](std::string_view a, std::string_view b) { return std::string(a) + " " + std::string(b); };
    switch (letter) {
        case 'd': return std::string(c.shortDatePattern());
        case 'D': return std::string(c.longDatePattern());
        case 't': return std::string(c.shortTimePattern());
        case 'T': return std::string(c.longTimePattern());
        case 'f': return join(c.longDatePattern(), c.shortTimePattern());
        case 'F': return join(c.longDatePattern(), c.longTimePattern());
        case 'g': return join(c.shortDatePattern(), c.shortTimePattern());
        case 'G': return join(c.shortDatePattern(), c.longTimePattern());
        // In the fixed patterns the separators are quoted, as a bare ':' or '/' would be replaced
        // by the culture's own.
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'o':
        case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'r':
        case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        default: return {};
    }
}

void AppendDate(std::string& out, DateTime t, std::string_view format, const Culture& c) {
    if (!t.IsValid()) t = DateTime::FromTicks(t.Ticks(), t.kind);  // carry fields over
    if (format.empty()) format = "G";
    // One character is read as a standard format, so a single custom letter has to be written as
    // "%d".
    if (format.size() == 1) {
        const std::string pattern = StandardDatePattern(format[0], c);
        if (pattern.empty()) {
            Log::Warning("unknown date format \"" + std::string(format) + "\"");
            // The recursion ends after one step, because "G" is known and its pattern holds at
            // least the joining space.
            AppendDate(out, t, "G", c);
            return;
        }
        const bool fixedNames = std::strchr("sSuoOrR", format[0]) != nullptr;
        AppendDateCustom(out, t, pattern, fixedNames ? Culture::Invariant() : c);
        return;
    }
    AppendDateCustom(out, t, format, c);
}

// ---------------------------------------------------------------- values

void AppendNumber(std::string& out, const Decimal& value, bool integer, std::string_view format, const Culture& c) {
    if (format.empty()) {
        AppendPlainNumber(out, value, integer, c);
        return;
    }
    char letter = 0;
    int precision = -1;
    if (!ParseStandard(format, letter, precision)) {
        AppendCustom(out, value, format, c);
        return;
    }
    // Both a precision out of range and a letter that does not suit the value, such as "D" on a
    // fraction, fall through to the warning and the plain number.
    if (precision <= kMaxPrecision && AppendStandardNumber(out, value, integer, letter, precision, c)) return;
    Log::Warning("format \"" + std::string(format) + "\" does not apply to the value; plain value written");
    AppendPlainNumber(out, value, integer, c);
}

// These values have no digits to lay out, so format and culture play no part.
void AppendNonFinite(std::string& out, double v) {
    if (std::isnan(v)) out += "NaN";
    else out += v < 0 ? "-Infinity" : "Infinity";
}

// Code points, for the width of an aligned item.
size_t Width(std::string_view s) {
    // In UTF-8 each byte after the first of a character has the bits 10 on top and is not counted,
    // so a two-byte letter is one wide.
    size_t n = 0;
    for (char ch : s)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
    return n;
}

// ---------------------------------------------------------------- format items

struct Item {
    int index = 0;
    // Positive pads on the left, negative on the right, 0 not at all.
    int alignment = 0;
    std::string format;  // with "{{" and "}}" undone
    size_t end = 0;  // index just past the closing brace
};

void SkipBlanks(std::string_view s, size_t& i) {
    while (i < s.size() && s[i] == ' ') ++i;
}

bool ReadNumber(std::string_view s, size_t& i, int limit, int& value) {
    const size_t start = i;
    long long v = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        v = v * 10 + (s[i++] - '0');
        // Tested after each digit, so v stays small and cannot overflow however long the digits
        // run.
        if (v > limit) return false;
    }
    value = static_cast<int>(v);
    // At least one digit is required, which makes "{}" and "{,5}" malformed.
    return i > start;
}

// Parses the item starting at fmt[start] == '{'. False for a malformed item; `end` is then
// where the literal copy stops (past its '}' or at the end of the text).
bool ParseItem(std::string_view fmt, size_t start, Item& item) {
    size_t i = start + 1;
    const size_t close = fmt.find('}', i);
    // Set before parsing, so that every early failure below already has a place where the literal
    // copy stops.
    item.end = close == std::string_view::npos ? fmt.size() : close + 1;
    SkipBlanks(fmt, i);
    if (!ReadNumber(fmt, i, kMaxIndex, item.index)) return false;
    SkipBlanks(fmt, i);
    if (i < fmt.size() && fmt[i] == ',') {
        ++i;
        SkipBlanks(fmt, i);
        const bool left = i < fmt.size() && fmt[i] == '-';
        if (left) ++i;
        if (!ReadNumber(fmt, i, kMaxWidth, item.alignment)) return false;
        if (left) item.alignment = -item.alignment;
        SkipBlanks(fmt, i);
    }
    if (i < fmt.size() && fmt[i] == ':') {
        for (++i; i < fmt.size(); ++i) {
            const char ch = fmt[i];
            // Pairs are taken from the left: in "{0:0}}}" the first two closing braces become one
            // '}' of the format and the third ends the item.
            if ((ch == '}' || ch == '{') && i + 1 < fmt.size() && fmt[i + 1] == ch) {
                item.format += ch;
                ++i;
            } else if (ch == '}') {
                break;
            } else if (ch == '{') {
                // Stops at the inner brace so that the caller scans it afresh. "{0:a{1}" copies
                // "{0:a" as text and then formats item 1.
                item.end = i;
                return false;
            } else {
                item.format += ch;
            }
        }
    }
    if (i >= fmt.size() || fmt[i] != '}') return false;
    item.end = i + 1;
    return true;
}

}  // namespace

void TextFormat::AppendValue(std::string& out, const Culture& c, const FormatArg& arg, std::string_view format) {
    const FormatArg::Value& v = arg.value();
    if (const auto* i = std::get_if<long long>(&v)) {
        char letter = 0;
        int precision = -1;
        // Hex is handled here because it needs the bits of the integer, which a Decimal no longer
        // has.
        if (ParseStandard(format, letter, precision) && (letter == 'X' || letter == 'x') &&
            precision <= kMaxPrecision) {
            AppendHex(out, *i, letter == 'X', precision);
            return;
        }
        AppendNumber(out, FromInteger(*i), true, format, c);
    } else if (const auto* d = std::get_if<double>(&v)) {
        if (!std::isfinite(*d)) return AppendNonFinite(out, *d);
        // "R" chooses the digits, not the layout: the shortest round-trip digits are then written
        // as a plain number. 0.1 + 0.2 prints 0.30000000000000004 with it and 0.3 without.
        const bool roundTrip = format == "R" || format == "r";
        if (roundTrip) format = {};
        AppendNumber(out, FromDouble(*d, roundTrip), false, format, c);
    } else if (const auto* f = std::get_if<float>(&v)) {
        if (!std::isfinite(*f)) return AppendNonFinite(out, *f);
        // Floats already carry round-trip digits, so "R" reduces to the plain form.
        if (format == "R" || format == "r") format = {};
        AppendNumber(out, FromFloat(*f), false, format, c);
    } else if (const auto* s = std::get_if<std::string_view>(&v)) {
        // Text is copied as it is and its format is ignored.
        out += *s;
    } else {
        AppendDate(out, std::get<DateTime>(v), format, c);
    }
}

std::string TextFormat::FormatValue(const Culture& c, const FormatArg& arg, std::string_view format) {
    std::string out;
    AppendValue(out, c, arg, format);
    return out;
}

void TextFormat::AppendList(std::string& out, const Culture& c, std::string_view fmt,
                            std::span<const FormatArg> args) {
    size_t i = 0;
    while (i < fmt.size()) {
        const size_t brace = fmt.find_first_of("{}", i);
        if (brace == std::string_view::npos) {
            out.append(fmt.substr(i));
            return;
        }
        out.append(fmt.substr(i, brace - i));
        const char ch = fmt[brace];
        // Tested before anything else, so a doubled brace neither opens an item nor counts as
        // stray.
        if (brace + 1 < fmt.size() && fmt[brace + 1] == ch) {  // "{{" or "}}"
            out += ch;
            i = brace + 2;
            continue;
        }
        if (ch == '}') {
            Log::Warning("stray '}' in format \"" + std::string(fmt) + "\"");
            out += ch;
            i = brace + 1;
            continue;
        }
        Item item;
        const bool ok = ParseItem(fmt, brace, item);
        const std::string_view literal = fmt.substr(brace, item.end - brace);
        // Moved on before the error checks, so each path continues past this brace and the loop
        // ends.
        i = item.end;
        if (!ok) {
            Log::Warning("malformed item " + std::string(literal) + " in format \"" + std::string(fmt) + "\"");
            out.append(literal);
            continue;
        }
        // An index without an argument leaves the item in the output as it was written.
        if (item.index >= static_cast<int>(args.size())) {
            Log::Warning("format \"" + std::string(fmt) + "\" has no argument " + std::to_string(item.index));
            out.append(literal);
            continue;
        }
        // The value goes straight into out, and this mark lets its width be measured and blanks be
        // put in front afterwards.
        const size_t before = out.size();
        AppendValue(out, c, args[static_cast<size_t>(item.index)], item.format);
        const size_t width = static_cast<size_t>(item.alignment < 0 ? -item.alignment : item.alignment);
        const size_t written = Width(std::string_view(out).substr(before));
        // A value wider than its field is not cut. 42 under "{0,6}" gets four blanks in front,
        // under "{0,-6}" four behind.
        if (written < width) {
            if (item.alignment > 0)
                out.insert(before, width - written, ' ');
            else
                out.append(width - written, ' ');
        }
    }
}

std::string TextFormat::FormatList(const Culture& c, std::string_view fmt, std::span<const FormatArg> args) {
    std::string out;
    // Only a starting size; longer results make the string grow.
    out.reserve(fmt.size() + 16);
    AppendList(out, c, fmt, args);
    return out;
}

}  // namespace engine
