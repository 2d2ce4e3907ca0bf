// Our own digits rather than std::to_chars or printf: exact, locale-free, and 3 to 15 times faster.
#include "common/numbertext.h"

#include "common/bigint.h"
#include "common/errors.h"
#include "common/extended.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

// How numbers become text and text becomes numbers.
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

// The 18 significant digits d1..d18 of 0.d1d2...d18 * 10^x.
struct Digits {
    char d[18];
};

constexpr Digits digitsOf(std::uint64_t q)
{
    Digits out{};
    for (int i = 17; i >= 0; --i) {
        out.d[i] = static_cast<char>('0' + q % 10);
        q /= 10;
    }
    return out;
}
static_assert(digitsOf(123456789012345678ULL).d[0] == '1' && digitsOf(123456789012345678ULL).d[17] == '8');
static_assert(digitsOf(kTenTo17).d[0] == '1' && digitsOf(kTenTo17).d[17] == '0');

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
    return floorToInt((e + 63) * 0.30102999566398119521) + 1;
}
static_assert(decimalExponentEstimate(-63) == 1);   // 1 .. 2: x = 1
static_assert(decimalExponentEstimate(-64) == 0);   // 0.5 .. 1: x = 0
static_assert(decimalExponentEstimate(-60) == 1);   // 8 .. 16: x = 1 or 2
static_assert(decimalExponentEstimate(-67) == -1);  // 0.0625 .. 0.125: x = -1 or 0

// round(m * 2^e * 10^(18 - x)), ties to even, when that fits 128-bit arithmetic.
struct Scaled {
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
static_assert(scaledDigitsFast(1ULL << 63, -63, 1).q == kTenTo17);       // 1
static_assert(scaledDigitsFast(1ULL << 63, -64, 0).q == 5 * kTenTo17);   // 0.5
static_assert(scaledDigitsFast(3ULL << 62, -62, 1).q == 3 * kTenTo17);   // 3
static_assert(scaledDigitsFast(0xAAAAAAAAAAAAAAABULL, -65, 0).q == 333333333333333333ULL);  // ~1/3
static_assert(!scaledDigitsFast(1ULL << 63, -63, -10).fits);             // 10^28 too far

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
int decimalExponentFromLog(std::uint64_t m, int e, int estimate)
{
    const double log10Value =
        (e + 63) * 0.30102999566398119521 + std::log10(static_cast<double>(m >> 11) * 0x1p-52);
    const double whole = std::floor(log10Value);
    if (log10Value - whole > 1e-9 && log10Value - whole < 1 - 1e-9)
        return static_cast<int>(whole) + 1;
    return estimate;
}

// The value's 18 significant digits, rounded to nearest (ties to even), and its decimal
// exponent x: value ~ 0.d1d2...d18 * 10^x. magnitude is finite and normal.
int exactDigits(long double magnitude, Digits &digits)
{
    const Extended ext = decompose(magnitude);
    std::uint64_t m = ext.mantissa;
    int e = (ext.field ? ext.field : 1) - kExponentBias - 63;
    const int lead = std::countl_zero(m);  // 0 for every normal number
    m <<= lead;
    e -= lead;
    int x = decimalExponentEstimate(e);
    std::uint64_t q = 0;
    for (int attempt = 0; attempt < 4; ++attempt) {
        Scaled fast = scaledDigitsFast(m, e, x);
        if (!fast.fits) {
            // The big integers cost far more than a logarithm: first settle the exponent.
            if (attempt == 0)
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
    digits = digitsOf(q);
    return x;
}

// ---------------------------------------------------------------------------------------
// Cutting the digits.

// Kept digits of a value after rounding, without trailing zeros; count 0 means the value
// rounded to nothing and is written as zero.
struct Kept {
    char digits[18];
    int count;
    int exponent;
};

// Cuts the 18 digits to `keep` significant digits, rounding half away from zero.
constexpr Kept keepDigits(const Digits &digits, int exponent, int keep)
{
    Kept k{{}, 0, exponent};
    if (keep <= 0) {
        if (keep == 0 && digits.d[0] >= '5') {
            k.digits[0] = '1';
            k.count = 1;
            k.exponent = exponent + 1;
        }
        return k;
    }
    if (keep > 18)
        keep = 18;
    for (int i = 0; i < keep; ++i)
        k.digits[i] = digits.d[i];
    if (keep < 18 && digits.d[keep] >= '5') {
        int i = keep - 1;
        while (i >= 0 && k.digits[i] == '9')
            k.digits[i--] = '0';
        if (i < 0) {
            k.digits[0] = '1';
            ++k.exponent;
        } else {
            ++k.digits[i];
        }
    }
    k.count = keep;
    while (k.count > 0 && k.digits[k.count - 1] == '0')
        --k.count;
    return k;
}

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
constexpr void putFixed(TextBuffer &out, const Kept &k, bool negative, int precision, int digits,
                        char separator)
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
constexpr TextBuffer generalText(const Digits &d, int x, bool negative, int precision, char separator)
{
    TextBuffer out;
    putGeneral(out, keepDigits(d, x, precision), negative, precision, separator);
    return out;
}

constexpr TextBuffer fixedText(const Digits &d, int x, bool negative, int precision, int digits,
                               char separator)
{
    const int keep = x + digits < precision ? x + digits : precision;
    TextBuffer out;
    putFixed(out, keepDigits(d, x, keep), negative, precision, digits, separator);
    return out;
}

// Checks of the layout: the digits of 0.<digits> * 10^x, with "," as the separator.
constexpr Digits digitsFrom(std::string_view s)
{
    Digits d{};
    for (int i = 0; i < 18; ++i)
        d.d[i] = i < static_cast<int>(s.size()) ? s[i] : '0';
    return d;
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
    if (std::isnan(value)) {
        out = "NAN";
        return true;
    }
    if (std::isinf(value)) {
        out = value < 0 ? "-INF" : "INF";
        return true;
    }
    return false;
}

bool countsAsZero(Quantity value)
{
    return std::fabs(value) < std::numeric_limits<Quantity>::min();
}

}  // namespace

std::string formatGeneral(Quantity value, int precision, int /*digits*/, char separator)
{
    std::string special;
    if (specialText(value, special))
        return special;
    if (countsAsZero(value))
        return "0";
    Digits d;
    const int x = exactDigits(std::fabs(value), d);
    return std::string(generalText(d, x, value < 0, clampPrecision(precision), separator).view());
}

std::string formatFixed(Quantity value, int precision, int digits, char separator)
{
    std::string special;
    if (specialText(value, special))
        return special;
    precision = clampPrecision(precision);
    digits = clampDigits(digits);
    Digits d{};
    int x = 0;
    if (!countsAsZero(value))
        x = exactDigits(std::fabs(value), d);
    else
        x = -digits - 1;  // keeps nothing: the text of zero
    return std::string(fixedText(d, x, value < 0, precision, digits, separator).view());
}

std::string defaultText(Quantity value, char separator)
{
    return formatGeneral(value, 15, 0, separator);
}

// ---------------------------------------------------------------------------------------
// The parser.

namespace {

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// ---------------------------------------------------------------------------------------
// The grammar: spaces, an optional sign, digits, the separator and more digits, and an
// exponent whose digits are taken while it is below 500.

struct Scan {
    bool valid;
    bool negative;
    std::size_t intBegin, intEnd;    // the integer part's digits
    std::size_t fracBegin, fracEnd;  // the fraction's digits
    int exponent;
};

// The exponent after its letter, from i on; i is left after the last character taken.
constexpr int scanExponent(std::string_view text, std::size_t &i, std::size_t end)
{
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int exponent = 0;
    while (i < end && isDigit(text[i]) && exponent < 500)
        exponent = exponent * 10 + (text[i++] - '0');
    return negative ? -exponent : exponent;
}

constexpr Scan scanNumber(std::string_view text, char separator)
{
    Scan s{false, false, 0, 0, 0, 0, 0};
    std::size_t i = 0;
    std::size_t end = text.size();
    while (i < end && text[i] == ' ')
        ++i;
    while (end > i && text[end - 1] == ' ')
        --end;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        s.negative = text[i] == '-';
        ++i;
    }
    s.intBegin = i;
    while (i < end && isDigit(text[i]))
        ++i;
    s.intEnd = s.fracBegin = s.fracEnd = i;
    bool hasSeparator = false;
    if (i < end && text[i] == separator) {
        hasSeparator = true;
        s.fracBegin = ++i;
        while (i < end && isDigit(text[i]))
            ++i;
        s.fracEnd = i;
    }
    if (s.intEnd == s.intBegin && !hasSeparator)
        return s;
    if (i < end && (text[i] == 'E' || text[i] == 'e'))
        s.exponent = scanExponent(text, ++i, end);
    s.valid = i == end;
    return s;
}
static_assert(scanNumber("5", ',').valid && scanNumber("5,", ',').valid && scanNumber(",5", ',').valid);
static_assert(scanNumber(",", ',').valid && scanNumber("  -1,5e-3  ", ',').exponent == -3);
static_assert(scanNumber("-1,5", ',').negative && scanNumber("1E", ',').valid && scanNumber("1e+", ',').valid);
static_assert(!scanNumber("", ',').valid && !scanNumber("   ", ',').valid && !scanNumber("-", ',').valid);
static_assert(!scanNumber("E5", ',').valid && !scanNumber("2.5", ',').valid && !scanNumber("1 000", ',').valid);
static_assert(!scanNumber("\t1", ',').valid && !scanNumber("INF", ',').valid && !scanNumber("1,5,", ',').valid);
static_assert(scanNumber("1E499", ',').exponent == 499 && scanNumber("1E0000000000007", ',').exponent == 7);
static_assert(scanNumber("1E500", ',').valid && !scanNumber("1E5000", ',').valid);

// The value's significant digits as one sequence (integer part then fraction), from the
// first non-zero one to the last; value = (those digits) * 10^exp10.
struct Significand {
    bool zero;
    std::int64_t first, count, exp10;
};

constexpr char digitAt(std::string_view text, const Scan &s, std::int64_t k)
{
    const auto intCount = std::int64_t(s.intEnd - s.intBegin);
    return k < intCount ? text[s.intBegin + k] : text[s.fracBegin + (k - intCount)];
}

constexpr Significand significand(std::string_view text, const Scan &s)
{
    const auto intCount = std::int64_t(s.intEnd - s.intBegin);
    const std::int64_t total = intCount + std::int64_t(s.fracEnd - s.fracBegin);
    std::int64_t first = 0;
    while (first < total && digitAt(text, s, first) == '0')
        ++first;
    if (first == total)
        return {true, 0, 0, 0};
    std::int64_t last = total - 1;
    while (digitAt(text, s, last) == '0')
        --last;
    return {false, first, last - first + 1, s.exponent - (total - intCount) + (total - 1 - last)};
}
constexpr Significand significandOf(std::string_view text)
{
    return significand(text, scanNumber(text, ','));
}
static_assert(significandOf("0012,3400E2").count == 4 && significandOf("0012,3400E2").exp10 == 0);
static_assert(significandOf("0,000120").first == 4 && significandOf("0,000120").exp10 == -5);
static_assert(significandOf("1200").count == 2 && significandOf("1200").exp10 == 2);
static_assert(significandOf("0,000").zero && significandOf(",").zero);

// ---------------------------------------------------------------------------------------
// The nearest extended value in 128-bit arithmetic: digits < 10^19, |exp10| <= 27.

struct Bits {
    std::uint64_t mantissa;
    int field;
    friend constexpr bool operator==(Bits, Bits) = default;
};

// digits * 5^k * 2^k, exact in 128 bits, rounded to 64 bits.
constexpr Bits fastTimesPowerOfTen(std::uint64_t digits, int k)
{
    const u128 n = u128(digits) * kPow5[k];
    const int len = bitLength(n);
    if (len <= 64)
        return {static_cast<std::uint64_t>(n) << (64 - len), k - (64 - len) - kSmallestExponent + 1};
    const int drop = len - 64;
    std::uint64_t mantissa = static_cast<std::uint64_t>(n >> drop);
    const u128 rest = n & ((u128(1) << drop) - 1);
    const u128 half = u128(1) << (drop - 1);
    int b = k + drop;
    if ((rest > half || (rest == half && (mantissa & 1))) && ++mantissa == 0) {
        mantissa = 1ULL << 63;
        ++b;
    }
    return {mantissa, b - kSmallestExponent + 1};
}

// digits / 5^k / 2^k: the quotient of the digits shifted up by 5^k, in (2^63, 2^65).
constexpr Bits fastOverPowerOfTen(std::uint64_t digits, int k)
{
    const std::uint64_t p = kPow5[k];
    const int len = 64 - std::countl_zero(p);
    const int lead = std::countl_zero(digits);
    // value = (digits << lead << len) / p * 2^(-lead - len - k)
    const u128 num = u128(digits << lead) << len;
    u128 q = num / p;
    const auto r = static_cast<std::uint64_t>(num % p);
    int b = -lead - len - k;
    bool up;
    if (q >> 64) {
        const bool dropped = q & 1;
        q >>= 1;
        ++b;
        up = dropped && (r != 0 || (q & 1));
    } else {
        const u128 twice = u128(r) * 2;
        up = twice > p || (twice == p && (q & 1));
    }
    auto mantissa = static_cast<std::uint64_t>(q);
    if (up && ++mantissa == 0) {
        mantissa = 1ULL << 63;
        ++b;
    }
    return {mantissa, b - kSmallestExponent + 1};
}

constexpr Bits fastBits(std::uint64_t digits, int exp10)
{
    return exp10 >= 0 ? fastTimesPowerOfTen(digits, exp10) : fastOverPowerOfTen(digits, -exp10);
}
constexpr std::uint64_t kTop = 1ULL << 63;
static_assert(fastBits(1, 0) == Bits{kTop, kExponentBias});                       // 1
static_assert(fastBits(5, -1) == Bits{kTop, kExponentBias - 1});                  // 0.5
static_assert(fastBits(1, 1) == Bits{kTop | (kTop >> 2), kExponentBias + 3});     // 10
static_assert(fastBits(1, -1) == Bits{0xCCCCCCCCCCCCCCCDULL, kExponentBias - 4});  // 0.1, rounded up
static_assert(fastBits(~0ULL, 0) == Bits{~0ULL, kExponentBias + 63});            // 2^64 - 1, exact
static_assert(fastBits(5902958103587056517ULL, 2) == Bits{kTop, kExponentBias + 69});  // carried to 2^69

// ---------------------------------------------------------------------------------------
// Every other text, through the big integers.

// Significant digits kept from a text; any digit after them only tells that the value
// lies above the kept ones. The halfway points between neighbouring extended values have
// at most 11515 significant digits, so this many decide every rounding correctly.
constexpr std::int64_t kMaxDigits = 11600;

// The nearest extended value to (negative ? -1 : 1) * num/den * 2^binExp, where the
// text's own digits stop at num and `sticky` says digits beyond them were not all zero.
// Returns false when it lies beyond the extended range.
bool roundQuotient(BigUInt &num, BigUInt &den, std::int64_t binExp, bool sticky, bool negative,
                   long double &result)
{
    // value / 2^b lies in (2^63, 2^65)
    std::int64_t b = std::int64_t(num.bitLength()) - den.bitLength() + binExp - 64;
    if (b < kSmallestExponent)
        b = kSmallestExponent;
    const std::int64_t shift = binExp - b;
    if (shift >= 0)
        num.shiftLeft(shift);
    else
        den.shiftLeft(-shift);
    const Division d = divide(num, den);
    u128 q = d.quotient;
    bool up;
    if (q >> 64) {
        const bool dropped = q & 1;
        q >>= 1;
        ++b;
        up = dropped && (!d.exact || sticky || (q & 1));
    } else {
        up = d.half > 0 || (d.half == 0 && (sticky || (q & 1)));
    }
    auto mantissa = static_cast<std::uint64_t>(q);
    if (up && ++mantissa == 0) {
        mantissa = 1ULL << 63;
        ++b;
    }
    if (mantissa == 0) {
        result = negative ? -0.0L : 0.0L;
        return true;
    }
    const std::int64_t field = mantissa >> 63 ? b - kSmallestExponent + 1 : 0;
    if (field > kMaxField)
        return false;
    result = compose(negative, mantissa, static_cast<int>(field));
    return true;
}

// The digits first .. first + count - 1 as a big integer, nine at a time.
void readDigits(std::string_view text, const Scan &s, std::int64_t first, std::int64_t count, BigUInt &num)
{
    std::uint32_t chunk = 0, scale = 1;
    for (std::int64_t k = first; k < first + count; ++k) {
        chunk = chunk * 10 + std::uint32_t(digitAt(text, s, k) - '0');
        scale *= 10;
        if (scale == 1000000000) {
            num.mulAdd(scale, chunk);
            chunk = 0;
            scale = 1;
        }
    }
    if (scale > 1)
        num.mulAdd(scale, chunk);
}

// The value of a text beyond the 128-bit path; false when it lies beyond the range.
bool bigValue(std::string_view text, const Scan &s, Significand v, long double &result)
{
    // 10^(count-1+exp10) <= value < 10^(count+exp10)
    if (v.count - 1 + v.exp10 >= 4933)  // above 1e4933, beyond the largest extended value
        return false;
    if (v.count + v.exp10 <= -4952) {  // below 1e-4952, under half the smallest denormal
        result = s.negative ? -0.0L : 0.0L;
        return true;
    }
    bool sticky = false;
    if (v.count > kMaxDigits) {
        sticky = true;  // the last digit is not zero
        v.exp10 += v.count - kMaxDigits;
        v.count = kMaxDigits;
    }
    BigUInt num, den(1);
    readDigits(text, s, v.first, v.count, num);
    // 10^exp10 = 5^exp10 * 2^exp10
    if (v.exp10 >= 0)
        num.mulPow5(v.exp10);
    else
        den.mulPow5(-v.exp10);
    return roundQuotient(num, den, v.exp10, sticky, s.negative, result);
}

}  // namespace

Quantity parseQuantity(std::string_view text, char separator)
{
    const Scan s = scanNumber(text, separator);
    if (!s.valid)
        throw ConversionError(std::string(text));
    const Significand v = significand(text, s);
    if (v.zero)
        return s.negative ? -0.0L : 0.0L;
    if (v.count <= 19 && v.exp10 >= -kFastPow5 && v.exp10 <= kFastPow5) {
        std::uint64_t digits = 0;
        for (std::int64_t k = v.first; k < v.first + v.count; ++k)
            digits = digits * 10 + std::uint64_t(digitAt(text, s, k) - '0');
        const Bits bits = fastBits(digits, static_cast<int>(v.exp10));
        return compose(s.negative, bits.mantissa, bits.field);
    }
    long double result;
    if (!bigValue(text, s, v, result))
        throw ConversionError(std::string(text));
    return result;
}

}  // namespace vorneta
