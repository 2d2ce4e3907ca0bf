// Our own digits, not std::to_chars (the same digits): 3.5 times faster for ordinary values, 9 at the range's ends.
#include "common/numbertext.h"

#include "common/bigint.h"
#include "common/errors.h"
#include "common/extended.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>

// How numbers become text; the way back is in parser.cpp.
//
// The texts are exact and use no part of the C library that reads the locale (the program
// runs with a Polish LC_NUMERIC, under which printf would write ","). An extended value is
// m * 2^e with a 64-bit integer m, so its 18 decimal digits are a question about integers:
//  - values from about 1e-9 to 1e18 fit 128-bit integers;
//  - everything else goes through the big integer (common/bigint.h), sized for the whole
//    extended range including denormals.
// The digits once known, the two formats only cut, round and lay them out; that part is
// constexpr and checked at compile time against examples beside it.

namespace vorneta {

using namespace extended;

namespace {

// ---------------------------------------------------------------------------------------
// Exact decimal digits of an extended value.

// 10^0 .. 10^18.
inline constexpr auto kPow10 = [] {
    std::array<std::uint64_t, 19> p{};
    p[0] = 1;
    for (int i = 1; i <= 18; ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();
inline constexpr std::uint64_t kTenTo17 = kPow10[17];
inline constexpr std::uint64_t kTenTo18 = kPow10[18];
static_assert(kTenTo17 == kPow5[17] << 17 && kTenTo18 == kPow5[18] << 18);

// log10(2), which turns a binary exponent into a decimal one.
inline constexpr double kLog10Of2 = 0.30102999566398119521;

// floor(v) for |v| < 2^31.
constexpr int floorToInt(double v)
{
    const int t = static_cast<int>(v);
    return t > v ? t - 1 : t;
}
static_assert(floorToInt(2.5) == 2 && floorToInt(-2.5) == -3 && floorToInt(-3.0) == -3);

// The decimal exponent x of a value in [2^(e+63), 2^(e+64)), or one below it.
constexpr int decimalExponentEstimate(int e)
{
    return floorToInt((e + 63) * kLog10Of2) + 1;
}
static_assert(decimalExponentEstimate(-63) == 1);   // 1 .. 2: x = 1
static_assert(decimalExponentEstimate(-64) == 0);   // 0.5 .. 1: x = 0
static_assert(decimalExponentEstimate(-60) == 1);   // 8 .. 16: x = 1 or 2
static_assert(decimalExponentEstimate(-67) == -1);  // 0.0625 .. 0.125: x = -1 or 0

// round(m * 2^e * 10^(18 - x)), ties to even, when that fits 128-bit arithmetic.
struct Scaled
{
    bool fits;
    std::uint64_t q;
};

constexpr Scaled scaledDigitsFast(std::uint64_t m, int e, int x)
{
    const int s = 18 - x;
    if (s < 0 || s > kFastPow5)
        return {false, 0};
    const u128 n = u128(m) * kPow5[s];
    const int shift = -(e + s);  // the result is n / 2^shift
    if (shift <= 0) {
        if (shift <= -64 || bitLength(n) - shift > 64)
            return {false, 0};
        return {true, static_cast<std::uint64_t>(n << -shift)};
    }
    if (shift >= 127)
        return {false, 0};
    u128 whole = n >> shift;
    const u128 rest = n & ((u128(1) << shift) - 1);
    const u128 half = u128(1) << (shift - 1);
    if (rest > half || (rest == half && (whole & 1)))
        ++whole;
    if (whole >> 64)
        return {false, 0};
    return {true, static_cast<std::uint64_t>(whole)};
}
static_assert(scaledDigitsFast(1ULL << 63, -63, 1).q == kTenTo17);                          // 1
static_assert(scaledDigitsFast(1ULL << 63, -64, 0).q == 5 * kTenTo17);                      // 0.5
static_assert(scaledDigitsFast(3ULL << 62, -62, 1).q == 3 * kTenTo17);                      // 3
static_assert(scaledDigitsFast(0xAAAAAAAAAAAAAAABULL, -65, 0).q == 333333333333333333ULL);  // ~1/3
static_assert(!scaledDigitsFast(1ULL << 63, -63, -10).fits);                                // 10^28 too far

// The same through the big integers, for any value of the extended range.
std::uint64_t scaledDigitsBig(std::uint64_t m, int e, int x)
{
    const int s = 18 - x;
    BigUInt num(m), den(1);
    if (s >= 0)
        num.mulPow5(s);
    else
        den.mulPow5(-s);
    const int two = e + s;
    Division d;
    if (s >= 0 && two < 0) {
        d = divideByPowerOfTwo(num, -two);
    } else {
        if (two >= 0)
            num.shiftLeft(two);
        else
            den.shiftLeft(-two);
        d = divide(num, den);
    }
    u128 q = d.quotient;
    if (d.half > 0 || (d.half == 0 && (q & 1)))
        ++q;
    return static_cast<std::uint64_t>(q);
}

// The decimal exponent from the leading bits of m: log10 of the value in double precision
// is off by less than 1e-11 over the whole range, so away from a power of ten its integer
// part is the exponent less one. Never more than the exponent; else the estimate stays.
// Only an estimate: exactDigits corrects it on integers, so a host's log10 that differed in
// its last bits could cost a step there but never change a digit.
int decimalExponentFromLog(std::uint64_t m, int e, int estimate)
{
    const double log10Value = (e + 63) * kLog10Of2 + std::log10(static_cast<double>(m >> 11) * 0x1p-52);
    const double whole = std::floor(log10Value);
    if (log10Value - whole > 1e-9 && log10Value - whole < 1 - 1e-9)
        return static_cast<int>(whole) + 1;
    return estimate;
}

// The value's 18 significant digits as an integer q, 10^17 <= q < 10^18, rounded to nearest
// (ties to even), and its decimal exponent x: value ~ q * 10^(x - 18). value is finite and
// normal; its sign is not looked at.
//
// Whatever the estimate of x, the loop moves x a step at a time until q is in range, by
// comparisons of integers: the digits depend on the value's bits alone. (q at x - 1 is at
// most ten times q at x, rounded, so the steps never pass the range to and fro.)
int exactDigits(Quantity value, std::uint64_t &digits)
{
    std::uint64_t m = value.significand();
    int e = (value.field() ? value.field() : 1) - kExponentBias - 63;
    const int lead = std::countl_zero(m);  // 0 for every normal number
    m <<= lead;
    e -= lead;
    int x = decimalExponentEstimate(e);
    std::uint64_t q = 0;
    for (int attempt = 0;; ++attempt) {
        if (attempt == 64) [[unlikely]]
            throw InternalError("the decimal exponent of a number not found");
        Scaled fast = scaledDigitsFast(m, e, x);
        if (!fast.fits && attempt == 0) {
            // The big integers cost far more than a logarithm: first settle the exponent.
            x = decimalExponentFromLog(m, e, x);
            fast = scaledDigitsFast(m, e, x);
        }
        q = fast.fits ? fast.q : scaledDigitsBig(m, e, x);
        if (q < kTenTo17) {
            --x;
            continue;
        }
        if (q > kTenTo18) {
            ++x;
            continue;
        }
        if (q == kTenTo18) {
            q = kTenTo17;
            ++x;
        }
        break;
    }
    digits = q;
    return x;
}

// ---------------------------------------------------------------------------------------
// Cutting the digits.

// Kept digits of a value after rounding, without trailing zeros; count 0 means the value
// rounded to nothing and is written as zero.
struct Kept
{
    char digits[18];
    int count;
    int exponent;
};

// Cuts the 18 digits to `keep` significant digits, rounding half away from zero: up when
// the first digit dropped is 5 or more, carrying into a new leading digit where needed.
constexpr Kept keepDigits(std::uint64_t q, int exponent, int keep)
{
    Kept k{{}, 0, exponent};
    if (keep <= 0) {
        if (keep == 0 && q >= 5 * kPow10[17]) {
            k.digits[0] = '1';
            k.count = 1;
            k.exponent = exponent + 1;
        }
        return k;
    }
    if (keep > 18)
        keep = 18;
    std::uint64_t kept = q / kPow10[18 - keep];
    if (keep < 18 && q % kPow10[18 - keep] >= 5 * kPow10[17 - keep] && ++kept == kPow10[keep]) {
        kept = kPow10[keep - 1];
        ++k.exponent;
    }
    k.count = keep;
    while (kept % 10 == 0) {
        kept /= 10;
        --k.count;
    }
    for (int i = k.count - 1; i >= 0; --i) {
        k.digits[i] = static_cast<char>('0' + kept % 10);
        kept /= 10;
    }
    return k;
}
constexpr bool keeps(std::uint64_t q, int keep, std::string_view digits, int exponent)
{
    const Kept k = keepDigits(q, 1, keep);
    return std::string_view(k.digits, static_cast<std::size_t>(k.count)) == digits && k.exponent == exponent;
}
static_assert(keeps(123456789012345678ULL, 3, "123", 1) && keeps(123456789012345678ULL, 18, "123456789012345678", 1));
static_assert(keeps(125000000000000000ULL, 2, "13", 1) && keeps(124999999999999999ULL, 2, "12", 1));
static_assert(keeps(999600000000000000ULL, 3, "1", 2) && keeps(100000000000000000ULL, 5, "1", 1));
static_assert(keeps(500000000000000000ULL, 0, "1", 2) && keeps(499999999999999999ULL, 0, "", 1));
static_assert(keeps(123456789012345678ULL, -1, "", 1) && keeps(999999999999999999ULL, 17, "1", 2));

constexpr int clampPrecision(int precision)
{
    return precision < 2 ? 2 : (precision > 18 ? 18 : precision);
}
static_assert(clampPrecision(-1) == 2 && clampPrecision(2) == 2 && clampPrecision(19) == 18);

// A negative count of decimals has no meaning here; it writes none.
constexpr int clampDigits(int digits)
{
    return digits > 18 ? 18 : (digits < 0 ? 0 : digits);
}
static_assert(clampDigits(-1) == 0 && clampDigits(6) == 6 && clampDigits(19) == 18);

// ---------------------------------------------------------------------------------------
// Laying them out.

// A text of a few dozen characters built in place. The longest the formats write is 38:
// a sign, 18 integer digits, the separator and 18 decimals.
class TextBuffer
{
public:
    constexpr void put(char c)
    {
        room(1);
        text_[size_++] = c;
    }
    constexpr void put(const char *s, int n)
    {
        room(n);
        for (int i = 0; i < n; ++i)
            text_[size_++] = s[i];
    }
    constexpr void fill(char c, int n)
    {
        room(n);
        for (int i = 0; i < n; ++i)
            text_[size_++] = c;
    }
    constexpr int size() const { return size_; }
    constexpr std::string_view view() const { return {text_, static_cast<std::size_t>(size_)}; }

private:
    constexpr void room(int n) const
    {
        if (n > kCapacity - size_)
            throw InternalError("a number text beyond its room");
    }

    static constexpr int kCapacity = 48;
    char text_[kCapacity] = {};
    int size_ = 0;
};

constexpr void putExponent(TextBuffer &out, int exponent)
{
    out.put('E');
    if (exponent < 0) {
        out.put('-');
        exponent = -exponent;
    }
    char reversed[8] = {};
    int n = 0;
    do {
        reversed[n++] = static_cast<char>('0' + exponent % 10);
        exponent /= 10;
    } while (exponent);
    while (n)
        out.put(reversed[--n]);
}

// The general format of kept digits: fixed notation for exponents -3 to the precision,
// else scientific; no trailing zeros, no separator without digits behind it.
constexpr void putGeneral(TextBuffer &out, const Kept &k, bool negative, int precision, char separator)
{
    if (k.count == 0) {
        out.put('0');
        return;
    }
    if (negative)
        out.put('-');
    const int x = k.exponent;
    if (x >= 1 && x <= precision) {
        out.put(k.digits, x < k.count ? x : k.count);
        if (x > k.count)
            out.fill('0', x - k.count);
        if (k.count > x) {
            out.put(separator);
            out.put(k.digits + x, k.count - x);
        }
    } else if (x >= -3 && x <= 0) {
        out.put('0');
        out.put(separator);
        out.fill('0', -x);
        out.put(k.digits, k.count);
    } else {
        out.put(k.digits[0]);
        if (k.count > 1) {
            out.put(separator);
            out.put(k.digits + 1, k.count - 1);
        }
        putExponent(out, x - 1);
    }
}

// The fixed format: the integer part, then exactly `digits` decimals; a value with more
// integer digits than the precision falls back to the general format.
constexpr void putFixed(TextBuffer &out, const Kept &k, bool negative, int precision, int digits, char separator)
{
    if (k.count == 0) {
        out.put('0');
        if (digits > 0) {
            out.put(separator);
            out.fill('0', digits);
        }
        return;
    }
    if (k.exponent > precision)
        return putGeneral(out, k, negative, precision, separator);
    if (negative)
        out.put('-');
    const int x = k.exponent;
    if (x <= 0) {
        out.put('0');
    } else {
        out.put(k.digits, x < k.count ? x : k.count);
        if (x > k.count)
            out.fill('0', x - k.count);
    }
    if (digits > 0) {
        out.put(separator);
        const int start = out.size();
        if (x < 0)
            out.fill('0', -x);
        const int from = x > 0 ? x : 0;
        if (k.count > from)
            out.put(k.digits + from, k.count - from);
        const int written = out.size() - start;
        if (written < digits)
            out.fill('0', digits - written);
    }
}

// Both formats from the 18 digits of a value that does not count as zero.
constexpr TextBuffer generalText(std::uint64_t d, int x, bool negative, int precision, char separator)
{
    TextBuffer out;
    putGeneral(out, keepDigits(d, x, precision), negative, precision, separator);
    return out;
}

constexpr TextBuffer fixedText(std::uint64_t d, int x, bool negative, int precision, int digits, char separator)
{
    const int keep = x + digits < precision ? x + digits : precision;
    TextBuffer out;
    putFixed(out, keepDigits(d, x, keep), negative, precision, digits, separator);
    return out;
}

// Checks of the layout: the digits of 0.<digits> * 10^x, with "," as the separator.
constexpr std::uint64_t digitsFrom(std::string_view s)
{
    std::uint64_t q = 0;
    for (int i = 0; i < 18; ++i)
        q = q * 10 + std::uint64_t(i < static_cast<int>(s.size()) ? s[i] - '0' : 0);
    return q;
}
constexpr bool generalIs(std::string_view digits, int x, int precision, std::string_view text)
{
    return generalText(digitsFrom(digits), x, false, precision, ',').view() == text;
}
constexpr bool fixedIs(std::string_view digits, int x, int precision, int decimals, std::string_view text)
{
    return fixedText(digitsFrom(digits), x, false, precision, decimals, ',').view() == text;
}
static_assert(generalIs("5", 0, 15, "0,5"));
static_assert(generalIs("333333333333333333", 0, 15, "0,333333333333333"));
static_assert(generalIs("1", -3, 15, "0,0001") && generalIs("1", -4, 15, "1E-5"));
static_assert(generalIs("1", 16, 15, "1E15") && generalIs("1234567890123456", 16, 15, "1,23456789012346E15"));
static_assert(generalIs("666666666666666667", 0, 4, "0,6667") && generalIs("12345", 5, 4, "1,235E4"));
static_assert(generalIs("33", 3, 2, "3,3E2") && generalIs("125", 2, 2, "13") && generalIs("125", 0, 2, "0,13"));
static_assert(generalIs("9996", 2, 3, "100"));  // carried into a new leading digit
static_assert(generalIs("1", 4933, 18, "1E4932"));
static_assert(fixedIs("123456", 2, 3, 3, "12,300") && fixedIs("5123456", 1, 3, 6, "5,120000"));
static_assert(fixedIs("4", -3, 3, 3, "0,000") && fixedIs("6", -3, 3, 3, "0,001"));
static_assert(fixedIs("9996", 3, 3, 3, "1E3") && fixedIs("2", 1, 18, 0, "2"));
static_assert(fixedIs("999999999999999999", 18, 18, 18, "999999999999999999,000000000000000000"));
static_assert(fixedText(digitsFrom("5"), 0, true, 3, 3, ',').view() == "-0,500");

// The texts that need no digits; returns false for a finite value that has some.
bool specialText(Quantity value, std::string &out)
{
    if (value.isNan()) {
        out = "NAN";
        return true;
    }
    if (value.isInf()) {
        out = value.negative() ? "-INF" : "INF";
        return true;
    }
    return false;
}

// Zero and the subnormals, below the smallest normal magnitude.
bool countsAsZero(Quantity value)
{
    return value.field() == 0;
}

// Negative, as the texts write a sign: -0 and the subnormals count as zero before this is asked.
bool belowZero(Quantity value)
{
    return value.negative();
}

}  // namespace

std::string formatGeneral(Quantity value, int precision, int /*digits*/, char separator)
{
    std::string special;
    if (specialText(value, special))
        return special;
    if (countsAsZero(value))
        return "0";
    std::uint64_t d = 0;
    const int x = exactDigits(value, d);
    return std::string(generalText(d, x, belowZero(value), clampPrecision(precision), separator).view());
}

std::string formatFixed(Quantity value, int precision, int digits, char separator)
{
    std::string special;
    if (specialText(value, special))
        return special;
    precision = clampPrecision(precision);
    digits = clampDigits(digits);
    std::uint64_t d = 0;
    int x = 0;
    if (!countsAsZero(value))
        x = exactDigits(value, d);
    else
        x = -digits - 1;  // keeps nothing: the text of zero
    return std::string(fixedText(d, x, belowZero(value), precision, digits, separator).view());
}

std::string defaultText(Quantity value, char separator)
{
    return formatGeneral(value, 15, 0, separator);
}

}  // namespace vorneta
