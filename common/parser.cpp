// Our own reader, not strtold: the grammar and separator are the program's, strtold's the locale's.
#include "common/numbertext.h"

#include "common/bigint.h"
#include "common/errors.h"
#include "common/extended.h"

#include <bit>
#include <cstdint>
#include <string_view>

// How an edit box's text becomes a number (declared with the formats in numbertext.h).
//
// The value is the extended number nearest to the text, halves to even, read without the
// C library's locale. A text of at most 19 significant digits with an exponent within 27
// of them is read in 128-bit integers; any other goes through the big integer
// (common/bigint.h). The grammar and the 128-bit path are constexpr and checked at compile
// time against examples beside them.

namespace vorneta {

using namespace extended;

namespace {

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// ---------------------------------------------------------------------------------------
// The grammar: spaces, an optional sign, digits, the separator and more digits, and an
// exponent whose digits are taken while it is below 500.

struct Scan
{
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
struct Significand
{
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

struct Bits
{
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
        const bool dropped = (low64(q) & 1) != 0;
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
static_assert(fastBits(1, 0) == Bits{kTop, kExponentBias});                            // 1
static_assert(fastBits(5, -1) == Bits{kTop, kExponentBias - 1});                       // 0.5
static_assert(fastBits(1, 1) == Bits{kTop | (kTop >> 2), kExponentBias + 3});          // 10
static_assert(fastBits(1, -1) == Bits{0xCCCCCCCCCCCCCCCDULL, kExponentBias - 4});      // 0.1, rounded up
static_assert(fastBits(~0ULL, 0) == Bits{~0ULL, kExponentBias + 63});                  // 2^64 - 1, exact
static_assert(fastBits(5902958103587056517ULL, 2) == Bits{kTop, kExponentBias + 69});  // carried to 2^69

// ---------------------------------------------------------------------------------------
// Every other text, through the big integers.

// Significant digits kept from a text; any digit after them only tells that the value
// lies above the kept ones. The halfway points between neighbouring extended values have
// at most 11515 significant digits, so this many decide every rounding correctly.
constexpr std::int64_t kMaxDigits = 11600;

// The bits of the nearest extended magnitude, put together only once the parser returns.
struct Rounded
{
    bool inRange;  // false beyond the extended range
    Bits bits;     // zero mantissa and field for zero
};

// The nearest extended value to num/den * 2^binExp, where the text's own digits stop at
// num and `sticky` says digits beyond them were not all zero.
Rounded roundQuotient(BigUInt &num, BigUInt &den, std::int64_t binExp, bool sticky)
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
        const bool dropped = (low64(q) & 1) != 0;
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
    if (mantissa == 0)
        return {true, {0, 0}};
    const std::int64_t field = mantissa >> 63 ? b - kSmallestExponent + 1 : 0;
    if (field > kMaxField)
        return {false, {0, 0}};
    return {true, {mantissa, static_cast<int>(field)}};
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

// The magnitude of a text beyond the 128-bit path.
Rounded bigValue(std::string_view text, const Scan &s, Significand v)
{
    // 10^(count-1+exp10) <= value < 10^(count+exp10)
    if (v.count - 1 + v.exp10 >= 4933)  // above 1e4933, beyond the largest extended value
        return {false, {0, 0}};
    if (v.count + v.exp10 <= -4952)  // below 1e-4952, under half the smallest denormal
        return {true, {0, 0}};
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
    return roundQuotient(num, den, v.exp10, sticky);
}

}  // namespace

Quantity parseQuantity(std::string_view text, char separator)
{
    const Scan s = scanNumber(text, separator);
    if (!s.valid)
        throw ConversionError(std::string(text));
    const Significand v = significand(text, s);
    if (v.zero)
        return Quantity::fromBits(s.negative, 0, 0);
    if (v.count <= 19 && v.exp10 >= -kFastPow5 && v.exp10 <= kFastPow5) {
        std::uint64_t digits = 0;
        for (std::int64_t k = v.first; k < v.first + v.count; ++k)
            digits = digits * 10 + std::uint64_t(digitAt(text, s, k) - '0');
        const Bits bits = fastBits(digits, static_cast<int>(v.exp10));
        return Quantity::fromBits(s.negative, bits.field, bits.mantissa);
    }
    const Rounded r = bigValue(text, s, v);
    if (!r.inRange)
        throw ConversionError(std::string(text));
    return Quantity::fromBits(s.negative, r.bits.field, r.bits.mantissa);
}

}  // namespace vorneta
