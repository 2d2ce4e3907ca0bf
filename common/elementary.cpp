#include "common/elementary.h"

#include "common/elementarytables.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

// How the results are made (DESIGN.md, Numbers, says it in one paragraph):
//
// Each function first tries a fast path in 128-bit fixed point: table-driven argument
// reduction, a truncated Taylor polynomial whose remainder and rounding errors are bounded
// below, and a result Y with its leading bit at 2^127 known to within `err` units of its last
// bit. The 64-bit significand is the top half of Y and the rounding is decided unless the low
// half lies within `err` of the midpoint 2^63 (at most once in 2^37 calls) or the result is
// not a normal number (exp's subnormal results); then the exact path takes over. The exact
// path is Ziv's strategy on multi-word fixed point (Fix below): the same function at 3, 6, 12,
// 24, ... fraction words, every operation's error counted in units of the last word, doubling
// the words until the lower and the upper end of the error interval round to the same number.
// exp, sin, cos and atan of a non-zero representable argument are transcendental (Lindemann),
// never a midpoint nor a boundary of the range (those are dyadic), and the error interval
// shrinks about the exact value as the words double (its bound grows with the number of terms
// only), so the doubling ends, and every rounding is decided, never guessed. Of the some 2^80
// arguments the nearest to a midpoint may be expected about 2^-80 of an ulp from it, which 192
// bits resolve; past the tables' 29 fraction words the long constants are computed (below).

namespace vorneta::elementary {

namespace {

using u64 = std::uint64_t;
using u128 = extended::u128;

thread_local std::uint64_t exactRuns = 0;
thread_local int forcedLevel = 0;  // testing::forceExactPath

constexpr int kBias = extended::kExponentBias;      // 16383
constexpr int kTiny = extended::kSmallestExponent;  // -16445: the subnormals' last bit
constexpr u64 kTop = 1ULL << 63;

constexpr u128 make128(u64 high, u64 low)
{
    return (u128(high) << 64) | low;
}
constexpr u128 word(tables::Word128 w)
{
    return make128(w.high, w.low);
}
// The high 128 bits of a 256-bit product, rounded down. The partial products take the carries
// below them without overflow ((2^64 - 1)^2 + 2 (2^64 - 1) < 2^128).
inline u128 mulHigh(u128 a, u128 b)
{
    const u64 a1 = static_cast<u64>(a >> 64), a0 = static_cast<u64>(a);
    const u64 b1 = static_cast<u64>(b >> 64), b0 = static_cast<u64>(b);
    const u128 low = u128(a0) * b1 + static_cast<u64>((u128(a0) * b0) >> 64);
    const u128 middle = u128(a1) * b0 + static_cast<u64>(low);
    return u128(a1) * b1 + static_cast<u64>(low >> 64) + static_cast<u64>(middle >> 64);
}
// A difference modulo 2^128 whose true value lies within +-2^127: its magnitude, and whether
// it is negative.
inline u128 magnitude(u128 difference, bool &negative)
{
    negative = (difference >> 127) != 0;
    return negative ? u128(0) - difference : difference;
}
// The same short by less than 3 units, for the fast path of exp, whose bound allows it: the
// three products that reach the high half, without the carries of their low halves.
inline u128 mulHighShort(u128 a, u128 b)
{
    const u64 a1 = static_cast<u64>(a >> 64), a0 = static_cast<u64>(a);
    const u64 b1 = static_cast<u64>(b >> 64), b0 = static_cast<u64>(b);
    return u128(a1) * b1 + static_cast<u64>((u128(a1) * b0) >> 64) + static_cast<u64>((u128(a0) * b1) >> 64);
}
inline int leadingZeros(u128 x)  // x != 0
{
    const auto high = static_cast<u64>(x >> 64);
    return high ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<u64>(x));
}

// ---------------------------------------------------------------------------------------
// Arguments and results.

// The x87 unit's default NaN, the answer to an invalid operation.
constexpr Extended kDefaultNaN = Extended::fromBits(true, 0x7FFF, 0xC000000000000000ULL);

enum class Kind {
    Zero,
    Finite,
    Infinite,
    NotANumber,
};
// A finite non-zero argument as |x| = m * 2^k with m's top bit set.
struct Argument
{
    Kind kind = Kind::Zero;
    bool negative = false;
    u64 m = 0;
    int k = 0;
    Extended nan;  // the quiet NaN a NaN argument gives
};

[[gnu::always_inline]] inline Argument unpack(Extended x)
{
    Argument a;
    a.negative = x.negative();
    const int field = x.field();
    const u64 m = x.significand();
    if (field == 0x7FFF) {
        if (m == kTop) {
            a.kind = Kind::Infinite;
        } else {
            // A NaN comes back quiet, its payload kept; pseudo-NaNs and pseudo-infinities
            // (no integer bit) are invalid operands, as on the x87 unit.
            a.kind = Kind::NotANumber;
            a.nan = (m & kTop) ? Extended::fromBits(a.negative, 0x7FFF, m | (1ULL << 62)) : kDefaultNaN;
        }
        return a;
    }
    if (field == 0) {
        if (m == 0)
            return a;                           // zero
        const int shift = std::countl_zero(m);  // a denormal (or pseudo-denormal) m * 2^-16445
        a.kind = Kind::Finite;
        a.m = m << shift;
        a.k = kTiny - shift;
        return a;
    }
    if (!(m & kTop)) {  // an unnormal: invalid
        a.kind = Kind::NotANumber;
        a.nan = kDefaultNaN;
        return a;
    }
    a.kind = Kind::Finite;
    a.m = m;
    a.k = field - kBias - 63;
    return a;
}

// x itself, a pseudo-denormal written as the normal number it is.
Extended canonical(Extended x)
{
    if (x.field() == 0 && (x.significand() & kTop))
        return Extended::fromBits(x.negative(), 1, x.significand());
    return x;
}

constexpr Extended one(bool negative = false)
{
    return Extended::fromBits(negative, kBias, kTop);
}
constexpr Extended infinity()
{
    return Extended::fromBits(false, 0x7FFF, kTop);
}

// The magnitude `limbs` (n words, least significant first) times 2^exp2, rounded to nearest
// with ties to even onto the extended grid, subnormals and overflow included.
Extended roundToExtended(bool negative, const u64 *limbs, int n, int exp2)
{
    int top = n - 1;
    while (top >= 0 && limbs[top] == 0)
        --top;
    if (top < 0)
        return Extended::fromBits(negative, 0, 0);
    const int length = 64 * top + 64 - std::countl_zero(limbs[top]);  // bits of the integer
    const int lead = length - 1 + exp2;                               // value in [2^lead, 2^(lead+1))
    int last = std::max(lead - 63, kTiny);                            // weight of the significand's last bit
    const int drop = last - exp2;
    auto bitsAt = [&](int position) {  // the 64 bits from `position` up
        const int index = position >> 6, shift = position & 63;
        u64 v = index < n ? limbs[index] >> shift : 0;
        if (shift && index + 1 < n)
            v |= limbs[index + 1] << (64 - shift);
        return v;
    };
    if (drop - 1 >= 64 * n)
        return Extended::fromBits(negative, 0, 0);  // below half the smallest subnormal
    u64 q;
    if (drop <= 0) {
        q = limbs[0] << -drop;  // the whole value fits the significand (length <= 64 + drop)
    } else {
        q = bitsAt(drop);
        const bool half = (limbs[(drop - 1) >> 6] >> ((drop - 1) & 63)) & 1;
        bool sticky = false;
        for (int i = 0; i < ((drop - 1) >> 6) && !sticky; ++i)
            sticky = limbs[i] != 0;
        if (!sticky && ((drop - 1) & 63))
            sticky = (limbs[(drop - 1) >> 6] & ((1ULL << ((drop - 1) & 63)) - 1)) != 0;
        if (half && (sticky || (q & 1))) {
            if (++q == 0) {
                q = kTop;
                ++last;
            }
        }
    }
    if (q == 0)
        return Extended::fromBits(negative, 0, 0);
    if (!(q & kTop))
        return Extended::fromBits(negative, 0, q);  // subnormal
    const int field = last + 63 + kBias;
    if (field >= 0x7FFF)
        return Extended::fromBits(negative, 0x7FFF, kTop);
    return Extended::fromBits(negative, field, q);
}

bool sameBits(Extended a, Extended b)
{
    return a.negative() == b.negative() && a.field() == b.field() && a.significand() == b.significand();
}

// The fast paths' rounding: Y (leading bit 2^127) times 2^(lead-127) is within err units of
// the exact value. Decided unless the low half lies within err of the midpoint, or the
// result is not a normal number (the exact path rounds those).
[[gnu::always_inline]] inline bool roundFast(bool negative, u128 y, int lead, u64 err, Extended &out)
{
    const auto low = static_cast<u64>(y);
    const u64 distance = low >= kTop ? low - kTop : kTop - low;
    if (distance <= err)
        return false;
    u64 q = static_cast<u64>(y >> 64);
    if (low > kTop && ++q == 0) {
        q = kTop;
        ++lead;
    }
    const int field = lead + kBias;
    if (field < 1 || field > 0x7FFE)
        return false;
    out = Extended::fromBits(negative, field, q);
    return true;
}

// ---------------------------------------------------------------------------------------
// The exact path's numbers: unsigned fixed point in n words, least significant first, the
// top word the integer part: value = integer * 2^(-64 (n-1)). Every operation truncates, so
// it errs by less than one unit of the last word (an ulp) unless said otherwise.

constexpr int kFirstLevel = 3;  // fraction words of the exact path's first try, then doubled

struct Fix
{
    int n = 0;
    std::vector<u64> w;

    explicit Fix(int words) : n(words), w(static_cast<std::size_t>(words)) {}
    bool isZero() const
    {
        for (int i = 0; i < n; ++i)
            if (w[i])
                return false;
        return true;
    }
    bool below(const Fix &b) const  // *this < b
    {
        for (int i = n - 1; i >= 0; --i)
            if (w[i] != b.w[i])
                return w[i] < b.w[i];
        return false;
    }
};

// A table's long constant (most significant word first, integer word first), truncated.
Fix fromConstant(const u64 *constant, int n)
{
    Fix r(n);
    for (int i = 0; i < n; ++i)
        r.w[n - 1 - i] = constant[i];
    return r;
}
// m * 2^k exactly; the caller makes sure every bit has its place.
Fix fromScaled(u64 m, int k, int n)
{
    Fix r(n);
    const int position = k + 64 * (n - 1);  // the bit that holds m's last bit
    const int index = position >> 6, shift = position & 63;
    r.w[index] = m << shift;
    if (shift && index + 1 < n)
        r.w[index + 1] = m >> (64 - shift);
    return r;
}
Fix add(const Fix &a, const Fix &b)
{
    Fix r(a.n);
    u64 carry = 0;
    for (int i = 0; i < a.n; ++i) {
        const u128 s = u128(a.w[i]) + b.w[i] + carry;
        r.w[i] = static_cast<u64>(s);
        carry = static_cast<u64>(s >> 64);
    }
    return r;
}
Fix sub(const Fix &a, const Fix &b)  // a >= b
{
    Fix r(a.n);
    u64 borrow = 0;
    for (int i = 0; i < a.n; ++i) {
        const u64 d = a.w[i] - b.w[i];
        const u64 nextBorrow = (a.w[i] < b.w[i]) || (d < borrow);
        r.w[i] = d - borrow;
        borrow = nextBorrow;
    }
    return r;
}
// |a - b|, and whether a < b.
Fix difference(const Fix &a, const Fix &b, bool &negative)
{
    negative = a.below(b);
    return negative ? sub(b, a) : sub(a, b);
}
Fix mul(const Fix &a, const Fix &b)  // the product's integer part must fit a word
{
    const int n = a.n;
    std::vector<u64> p(2 * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        if (!a.w[i])
            continue;
        u64 carry = 0;
        for (int j = 0; j < n; ++j) {
            const u128 t = u128(a.w[i]) * b.w[j] + p[i + j] + carry;
            p[i + j] = static_cast<u64>(t);
            carry = static_cast<u64>(t >> 64);
        }
        p[i + n] = carry;
    }
    Fix r(n);
    for (int i = 0; i < n; ++i)
        r.w[i] = p[i + n - 1];
    return r;
}
Fix mulSmall(const Fix &a, u64 factor)  // exact while the integer part fits
{
    Fix r(a.n);
    u64 carry = 0;
    for (int i = 0; i < a.n; ++i) {
        const u128 t = u128(a.w[i]) * factor + carry;
        r.w[i] = static_cast<u64>(t);
        carry = static_cast<u64>(t >> 64);
    }
    return r;
}
Fix divSmall(const Fix &a, u64 divisor)
{
    Fix r(a.n);
    u64 remainder = 0;
    for (int i = a.n - 1; i >= 0; --i) {
        const u128 t = (u128(remainder) << 64) | a.w[i];
        r.w[i] = static_cast<u64>(t / divisor);
        remainder = static_cast<u64>(t % divisor);
    }
    return r;
}
Fix shiftRight(const Fix &a, int bits)
{
    Fix r(a.n);
    const int words = bits >> 6, shift = bits & 63;
    for (int i = 0; i + words < a.n; ++i) {
        u64 v = a.w[i + words] >> shift;
        if (shift && i + words + 1 < a.n)
            v |= a.w[i + words + 1] << (64 - shift);
        r.w[i] = v;
    }
    return r;
}
// a / b for a < 2b, bit by bit.
Fix divide(const Fix &a, const Fix &b)
{
    const int n = a.n;
    Fix q(n);
    std::vector<u64> rest(n + 1), divisor(n + 1);
    std::copy_n(a.w.begin(), n, rest.begin());
    std::copy_n(b.w.begin(), n, divisor.begin());
    auto notBelow = [&] {
        for (int i = n; i >= 0; --i)
            if (rest[i] != divisor[i])
                return rest[i] > divisor[i];
        return true;
    };
    auto subtract = [&] {
        u64 borrow = 0;
        for (int i = 0; i <= n; ++i) {
            const u64 d = rest[i] - divisor[i];
            const u64 nextBorrow = (rest[i] < divisor[i]) || (d < borrow);
            rest[i] = d - borrow;
            borrow = nextBorrow;
        }
    };
    if (notBelow()) {
        subtract();
        q.w[n - 1] = 1;
    }
    for (int bit = 64 * (n - 1) - 1; bit >= 0; --bit) {
        for (int i = n; i > 0; --i)
            rest[i] = (rest[i] << 1) | (rest[i - 1] >> 63);
        rest[0] <<= 1;
        if (notBelow()) {
            subtract();
            q.w[bit >> 6] |= 1ULL << (bit & 63);
        }
    }
    return q;
}

// The exact path at doubling precision until it decides (which it does: see the top of this
// file); out of the fast paths' way.
template <typename Exact>
[[gnu::noinline]] void exactly(Exact exact)
{
    ++exactRuns;
    for (int level = forcedLevel ? forcedLevel : kFirstLevel; !exact(level); level *= 2) {
    }
}
// The fast path, or when it leaves the rounding undecided the exact path.
template <typename Fast, typename Exact>
[[gnu::always_inline]] inline void decide(Fast fast, Exact exact)
{
    if (!forcedLevel && fast())
        return;
    exactly(exact);
}

// v - err and v + err, the ends of an error interval (the lower one at least zero).
struct Interval
{
    Fix low, high;
};
Interval around(const Fix &v, u64 err)
{
    Fix e(v.n);
    e.w[0] = err;
    return {e.below(v) ? sub(v, e) : Fix(v.n), add(v, e)};
}

// The rounding of the exact path: value v * 2^(exp2) is within err ulps of the exact one.
// Decided when both ends of the interval round to the same number.
bool roundExact(bool negative, const Fix &v, u64 err, int exp2, Extended &out)
{
    const Interval ends = around(v, err);
    const int shift = exp2 - 64 * (v.n - 1);
    const Extended a = roundToExtended(negative, ends.low.w.data(), v.n, shift);
    if (!sameBits(a, roundToExtended(negative, ends.high.w.data(), v.n, shift)))
        return false;
    out = a;
    return true;
}

// ---------------------------------------------------------------------------------------
// The exact path's long constants: ln 2, pi/2 and atan(j/16) from their integer word, 2/pi
// from its first fraction word, most significant word first, truncated. The tables hold 29
// fraction words of the first three and 40 of 2/pi, more than any argument is expected to
// need; beyond them the same words are computed here, by series on Fix whose errors are
// bounded, with a guard word more than asked, and again with more until both ends of the
// error interval truncate to the same words. Kept for the thread once computed.

using Long = testing::LongConstant;  // atan(j/16) for j = 0 .. 16

struct Approximation
{
    Fix value;
    u64 err;  // ulps
};

// ln 2 = 2 atanh(1/3) = 2 sum 1/((2k+1) 3^(2k+1)). The powers of 1/3 are short of their value
// by less than 1.2 ulps, the terms by less than 2.2, the terms left out add up to less than
// 2.4: within 2 (3 terms + 3) ulps.
Approximation ln2Series(int n)
{
    Fix power = divSmall(fromScaled(1, 0, n), 3), sum = power;
    u64 terms = 1;
    for (u64 k = 1;; ++k) {
        power = divSmall(power, 9);
        const Fix term = divSmall(power, 2 * k + 1);
        if (term.isZero())
            break;
        sum = add(sum, term);
        ++terms;
    }
    return {add(sum, sum), 2 * (3 * terms + 3)};
}

// atan(1/m) = sum (-1)^k / ((2k+1) m^(2k+1)) for m >= 5: every term short of its value by
// less than 2.1 ulps, the alternating rest below the first term left out: within 3 (terms + 1)
// ulps.
Approximation atanOfInverse(u64 m, int n)
{
    Fix power = divSmall(fromScaled(1, 0, n), m), plus = power, minus(n);
    u64 terms = 1;
    for (u64 k = 1;; ++k) {
        power = divSmall(power, m * m);
        const Fix term = divSmall(power, 2 * k + 1);
        if (term.isZero())
            break;
        ++terms;
        if (k & 1)
            minus = add(minus, term);
        else
            plus = add(plus, term);
    }
    return {sub(plus, minus), 3 * (terms + 1)};
}

// pi/2 = 8 atan(1/5) - 2 atan(1/239) (Machin's formula).
Approximation halfPiSeries(int n)
{
    const Approximation fifth = atanOfInverse(5, n), other = atanOfInverse(239, n);
    return {sub(mulSmall(fifth.value, 8), mulSmall(other.value, 2)), 8 * fifth.err + 2 * other.err};
}

// atan(j/16) by Euler's series: with y = j^2/(256 + j^2) <= 1/2, atan(j/16) = sum t_k for
// t_0 = 16j/(256 + j^2), t_(k+1) = t_k y (2k+2)/(2k+3). One truncation a step and the error
// before at most halved keep each t_k short by less than 2 ulps, and the rest left out below
// 4: within 2 terms + 4 ulps.
Approximation atanSixteenthSeries(u64 j, int n)
{
    const u64 denominator = 256 + j * j;
    Fix t = divSmall(fromScaled(16 * j, 0, n), denominator), sum = t;
    u64 terms = 1;
    for (u64 k = 0; !t.isZero(); ++k) {
        t = divSmall(mulSmall(t, (2 * k + 2) * j * j), (2 * k + 3) * denominator);
        sum = add(sum, t);
        ++terms;
    }
    return {sum, 2 * terms + 4};
}

// 2/pi = 1/(pi/2): pi/2 within e ulps gives its inverse within 0.43 e ulps, and the division
// truncates: within e + 1.
Approximation twoOverPiSeries(int n)
{
    const Approximation halfPi = halfPiSeries(n);
    return {divide(fromScaled(1, 0, n), halfPi.value), halfPi.err + 1};
}

// `words` words of the constant, truncated, computed.
std::vector<u64> computeLong(Long which, int j, int words)
{
    const int skip = which == Long::TwoOverPi ? 1 : 0;  // 2/pi's integer word, zero
    for (int guard = 1;; ++guard) {
        const int n = skip + words + guard;
        const Approximation a = which == Long::Ln2 ? ln2Series(n)
            : which == Long::HalfPi                ? halfPiSeries(n)
            : which == Long::TwoOverPi             ? twoOverPiSeries(n)
                                                   : atanSixteenthSeries(static_cast<u64>(j), n);
        const Interval ends = around(a.value, a.err);
        if (!std::equal(ends.low.w.begin() + guard, ends.low.w.end(), ends.high.w.begin() + guard))
            continue;  // the truncation not yet decided
        std::vector<u64> out(static_cast<std::size_t>(words));
        for (int i = 0; i < words; ++i)
            out[i] = ends.low.w[n - 1 - skip - i];
        return out;
    }
}

// At least `words` words of the constant: the table's, or computed.
const u64 *longConstant(Long which, int j, int words)
{
    const u64 *table = which == Long::Ln2 ? tables::kLn2
        : which == Long::HalfPi           ? tables::kPiOverTwo
        : which == Long::TwoOverPi        ? tables::kTwoOverPi
                                          : tables::kAtanSixteenths[j];
    if (words <= (which == Long::TwoOverPi ? tables::kTwoOverPiWords : tables::kLongWords))
        return table;
    thread_local std::array<std::vector<u64>, 3 + 17> computed;
    std::vector<u64> &kept = computed[static_cast<std::size_t>(which) + static_cast<std::size_t>(j)];
    if (kept.size() < static_cast<std::size_t>(words))
        kept = computeLong(which, j, std::max(words, 2 * static_cast<int>(kept.size())));
    return kept.data();
}
Fix constant(Long which, int j, int n)
{
    return fromConstant(longConstant(which, j, n), n);
}

// sum (-1)^i z^i / d_i with d_i = (2i+1)! (sine), (2i)! (cosine) or 2i+1 (arc tangent),
// for 0 <= z < 1; `terms` counts the terms taken (each adds at most 3 ulps of error).
enum class Series {
    Sine,
    Cosine,
    ArcTangent,
};
Fix alternatingSeries(const Fix &z, Series kind, int &terms)
{
    const int n = z.n;
    Fix plus = fromScaled(1, 0, n), minus(n);
    Fix power = fromScaled(1, 0, n);  // z^i / (the factorial part of d_i)
    terms = 1;
    for (u64 i = 1;; ++i) {
        power = mul(power, z);
        if (kind == Series::Sine)
            power = divSmall(power, (2 * i) * (2 * i + 1));
        else if (kind == Series::Cosine)
            power = divSmall(power, (2 * i - 1) * (2 * i));
        if (power.isZero())
            break;
        const Fix term = kind == Series::ArcTangent ? divSmall(power, 2 * i + 1) : power;
        if (term.isZero())
            break;
        ++terms;
        if (i & 1)
            minus = add(minus, term);
        else
            plus = add(plus, term);
    }
    return sub(plus, minus);
}

// 1/k! * 2^127, the Taylor coefficients of the fast paths.
constexpr u128 inverseFactorial(int k)
{
    return word(tables::kInverseFactorials[k]);
}

// ---------------------------------------------------------------------------------------
// exp

// N = round(x * 256 / ln 2) from x's bits, for 2^-65 < |x| < 2^14 (|N| < 2^23).
int expIndex(const Argument &a)
{
    constexpr u64 kScale = 0xB8AA3B295C17F0BCULL;  // 256/ln 2 * 2^55, rounded
    const u128 p = u128(a.m) * kScale;             // |x| * 256/ln 2 * 2^(55-k)
    const int shift = 55 - a.k;                    // 104 .. 183
    const int magnitude = shift > 128 ? 0 : static_cast<int>(((p >> (shift - 1)) + 1) >> 1);
    return a.negative ? -magnitude : magnitude;
}

// The fast path. With N = 256 n + j, x = N ln2/256 + r and |r| <= ln2/512 (1 + 2^-30) < 2^-9.528:
//   e^x = 2^n * 2^(j/256) * e^r.
// R = |r| 2^128 is formed modulo 2^128 (its true value is below 2^119): x's bits exactly,
// N ln2/256 from 184 bits of ln 2, within 1.01 units. Then, in units of 2^-128 unless said,
//   e^r = 1 + r + r^2 (1/2 + r/6) + r^4 q(r),   q(r) = 1/4! + r/5! + ... + r^4/8!,
// the first part on 128 bits, the second, far smaller, on 64:
// - r^2 within 3.003 (mulHighShort); 1/2 + r/6 within 3.17 (1/6 rounded, the product short);
//   their product within 4.6.
// - q by Horner in units of 2^-68 from r to 2^-73: each step truncates once, each coefficient
//   is rounded within 0.51, so q is within 1.51 of those units; r^4 from the top 64 bits of
//   r^2 (2^-83) within 2^-100.45 absolutely; r^4 q < 2^-42.7 within 2^-104.25.
// The terms left out are below |r|^9/9! * 1.001 < 2^-104.22. So E = e^r 2^127 is within 2^23.8
// units of 2^-127, 2^-103.2 relatively (e^r > 0.998); with the table entry within half a unit
// and the final product within three, Y normalized is within 2^24.8 units: err = 2^26.
bool expFast(const Argument &a, Extended &out)
{
    using tables::kLn2;
    constexpr u128 kLn2High = make128(kLn2[1], kLn2[2]) >> 8;  // ln2 * 2^120
    constexpr u64 kLn2Low = (kLn2[2] << 56) | (kLn2[3] >> 8);  // the next 64 bits
    const int N = expIndex(a);
    const u64 absN = static_cast<u64>(N < 0 ? -N : N);
    const u128 xBits = u128(a.m) << (a.k + 128);  // k + 128 in 0 .. 79
    const u128 nBits = absN * kLn2High + static_cast<u128>((u128(absN) * kLn2Low) >> 64);
    // R (mod 2^128), with N of x's sign.
    bool dNegative = false;
    const u128 r = magnitude(xBits - nBits, dNegative);
    const bool rNegative = a.negative != dNegative;
    // q(r) * 2^68; the coefficients 1/i! 2^68 from the table's 1/i! 2^127.
    static constexpr auto kCoefficients = [] {
        std::array<u64, 9> c{};
        for (int i = 4; i <= 8; ++i)
            c[static_cast<std::size_t>(i)] = static_cast<u64>((inverseFactorial(i) + (u128(1) << 58)) >> 59);
        return c;
    }();
    const auto r73 = static_cast<u64>(r >> 55);
    const auto step = [r73, rNegative](u64 coefficient, u64 q) {
        const auto t = static_cast<u64>((u128(r73) * q) >> 73);
        return rNegative ? coefficient - t : coefficient + t;
    };
    const u64 q = step(kCoefficients[4],
                       step(kCoefficients[5], step(kCoefficients[6], step(kCoefficients[7], kCoefficients[8]))));
    const u128 r2 = mulHighShort(r, r);
    const auto r2Top = static_cast<u64>(r2 >> 45);                  // r^2 2^83
    const auto r4 = static_cast<u64>((u128(r2Top) * r2Top) >> 64);  // r^4 2^102
    const u128 tail = (u128(r4) * q) >> 42;                         // r^4 q(r)
    constexpr u128 kSixth = word(tables::kOddReciprocals[1]);       // 1/3 2^127 = 1/6 2^128
    constexpr u128 kHalf = u128(1) << 127;
    const u128 sixth = mulHighShort(r, kSixth);
    const u128 square = mulHighShort(r2, rNegative ? kHalf - sixth : kHalf + sixth);  // r^2 (1/2 + r/6)
    const u128 p = rNegative ? kHalf - ((r - square - tail) >> 1) : kHalf + ((r + square + tail) >> 1);
    u128 y = mulHighShort(word(tables::kExp2Table[N & 255]), p);  // 2^(j/256) e^r * 2^126
    const int shift = leadingZeros(y);                            // 0 .. 2
    y <<= shift;
    const int lead = (N >> 8) + 1 - shift;
    return roundFast(false, y, lead, 1ULL << 26, out);
}

bool expExact(const Argument &a, int fraction, Extended &out)
{
    const int n = fraction + 1;
    const Fix x = fromScaled(a.m, a.k, n);   // |x| < 2^14 and k >= -128: every bit has its place
    const int N = (expIndex(a) + 128) >> 8;  // round(x / ln 2), so |r| < 0.35
    const u64 absN = static_cast<u64>(N < 0 ? -N : N);
    const Fix nLn2 = mulSmall(constant(Long::Ln2, 0, n), absN);  // below by < |N| + 1 ulps
    bool below = false;
    const Fix r = difference(x, nLn2, below);  // | |x| - |N| ln2 |
    const bool rNegative = a.negative != below;
    // e^r = sum r^i/i!, the odd powers subtracted when r < 0.
    Fix plus = fromScaled(1, 0, n), minus(n), term = fromScaled(1, 0, n);
    u64 terms = 1;
    for (u64 i = 1;; ++i) {
        term = divSmall(mul(term, r), i);
        if (term.isZero())
            break;
        ++terms;
        if (rNegative && (i & 1))
            minus = add(minus, term);
        else
            plus = add(plus, term);
    }
    const Fix v = sub(plus, minus);
    // r's error (|N| + 2 ulps) grows by at most e^0.35 < 1.5; each term adds at most 3.
    const u64 err = 2 * (absN + 2) + 3 * terms + 4;
    return roundExact(false, v, err, N, out);
}

// ---------------------------------------------------------------------------------------
// sin and cos

// |x| < pi/4: no reduction.
bool belowQuarterPi(const Argument &a)
{
    constexpr u64 kQuarterPi = (1ULL << 63) | (tables::kPiOverTwo[1] >> 1);  // pi/4 * 2^64, rounded down
    return a.k < -64 || (a.k == -64 && a.m <= kQuarterPi);
}

// `count` words of 2/pi starting at the bit of weight 2^(1-k), most significant first; the
// bits of higher weight make multiples of 4 when multiplied by x = m 2^k. `twoOverPi` holds
// `count` words of its fraction at least.
void twoOverPiWindow(int k, u64 *window, int count, const u64 *twoOverPi)
{
    // 2/pi with two zero words before it: word i holds the bits of weight 2^(127-64i) ..
    // 2^(64-64i).
    auto word = [twoOverPi](int i) { return i < 2 ? 0 : twoOverPi[i - 2]; };
    const int start = 126 + k;  // 62 .. 125
    const int index = start >> 6, shift = start & 63;
    for (int j = 0; j < count; ++j) {
        u64 v = word(index + j) << shift;
        if (shift)
            v |= word(index + j + 1) >> (64 - shift);
        window[j] = v;
    }
}

// x 2/pi modulo 4 in `words` words (least significant first, the top two bits the quadrant)
// made the fraction nearest zero, in [-1/2, 1/2): its magnitude replaces it, scaled by
// 2^(64 words), and the quadrant is that of the nearest multiple. Whether it is negative.
bool centreFraction(u64 *f, int words, int &quadrant)
{
    const u64 top = f[words - 1];
    quadrant = static_cast<int>((top >> 62) + ((top >> 61) & 1)) & 3;
    for (int i = words - 1; i > 0; --i)
        f[i] = (f[i] << 2) | (f[i - 1] >> 62);
    f[0] <<= 2;
    if (!(f[words - 1] & kTop))
        return false;
    u64 carry = 1;
    for (int i = 0; i < words; ++i) {
        f[i] = ~f[i] + carry;
        carry = carry && f[i] == 0;
    }
    return true;
}

// The reduced argument of the fast path: |r| = R * 2^(lead-127) with R's top bit set, x =
// (4i + quadrant) pi/2 + r.
struct Reduced
{
    u128 r;
    int lead;
    bool negative;  // r < 0
    int quadrant;
};

// Payne and Hanek's reduction with 256 bits of 2/pi: x * 2/pi modulo 4 is the low 256 bits of
// m * window, scaled by 2^-254, short of the true value by less than m 2^-254 < 2^-190. The
// fraction f in [-1/2, 1/2) is used only when |f| >= 2^-81, so its relative error is below
// 2^-109; with its top 128 bits, pi/2 rounded to 128 bits and the product rounded down, r's
// relative error stays below 2^-108.9. Arguments nearer a multiple of pi/2 go to the exact path.
bool reduceFast(const Argument &a, Reduced &out)
{
    out.negative = false;
    if (belowQuarterPi(a)) {
        out.r = u128(a.m) << 64;
        out.lead = a.k + 63;
        out.quadrant = 0;
        return true;
    }
    u64 w[4];
    twoOverPiWindow(a.k, w, 4, tables::kTwoOverPi);
    const u128 p3 = u128(a.m) * w[3], p2 = u128(a.m) * w[2], p1 = u128(a.m) * w[1];
    const u64 p0 = a.m * w[0];
    // The low four words of the five-word product, least significant first.
    u64 f[4];
    f[0] = static_cast<u64>(p3);
    u128 acc = (p3 >> 64) + static_cast<u64>(p2);
    f[1] = static_cast<u64>(acc);
    acc = (acc >> 64) + (p2 >> 64) + static_cast<u64>(p1);
    f[2] = static_cast<u64>(acc);
    f[3] = static_cast<u64>(acc >> 64) + static_cast<u64>(p1 >> 64) + p0;
    out.negative = centreFraction(f, 4, out.quadrant);
    int zeros = 0;
    int i = 3;
    while (i >= 0 && f[i] == 0) {
        zeros += 64;
        --i;
    }
    if (i < 0 || zeros + std::countl_zero(f[i]) > 80)
        return false;
    zeros += std::countl_zero(f[i]);
    // The top 128 bits of |f| << zeros.
    auto wordAt = [&](int bit) {  // 64 bits of f from bit `bit` (from 0) up
        const int index = bit >> 6, shift = bit & 63;
        u64 v = index >= 0 && index < 4 ? f[index] >> shift : 0;
        if (shift && index + 1 < 4 && index + 1 >= 0)
            v |= f[index + 1] << (64 - shift);
        return v;
    };
    const int base = 128 - zeros;  // bit of f that becomes bit 0 of the 128-bit window
    const u128 top = make128(wordAt(base + 64), wordAt(base));
    using tables::kPiOverTwo;  // pi/2 * 2^127, rounded to nearest
    constexpr u128 kHalfPi =
        make128((kPiOverTwo[0] << 63) | (kPiOverTwo[1] >> 1), (kPiOverTwo[1] << 63) | (kPiOverTwo[2] >> 1))
        + (kPiOverTwo[2] & 1);
    u128 r = mulHigh(top, kHalfPi);  // |r| * 2^(127 + zeros)
    const int shift = leadingZeros(r);
    out.r = r << shift;
    out.lead = -zeros - shift;
    return true;
}

// sin |r| and cos |r| from the fast reduction. With j = round(64 |r|) and t = |r| - j/64
// (|t| <= 2^-7): sin|r| = S_j cos t + C_j sin t, cos|r| = C_j cos t - S_j sin t, where
// sin t = t (1 - t^2/3! + ... - t^10/11!) (remainder below 2^-116.5 relatively) and
// cos t = 1 - t^2/2! + ... + t^12/12! (below 2^-134). For j = 0 they are sin|r| and cos|r|
// themselves, sin|r| in floating form so that its relative error stays that of r. With r's
// relative error below 2^-108.9 the results err by less than 2^-105 relatively (sin|r| >=
// 2^-7 when j > 0): below 2^23 units of Y; err = 2^24.
struct FastPair
{
    u128 sin, cos;  // normalized, leading bit 2^127
    int sinLead, cosLead;
};
void sinCosReduced(const Reduced &reduced, FastPair &out)
{
    int j = 0;
    u128 t = reduced.r;  // |t| = t * 2^(tLead-127)
    int tLead = reduced.lead;
    bool tNegative = false;
    if (reduced.lead >= -7) {
        const u128 fixed = reduced.r >> (-reduced.lead - 1);  // |r| * 2^128
        j = static_cast<int>((fixed + (u128(1) << 121)) >> 122);
        if (j) {
            const u128 tBits = magnitude(fixed - (u128(j) << 122), tNegative);  // |t| * 2^128
            if (tBits == 0) {
                t = 0;
            } else {
                const int zeros = leadingZeros(tBits);
                t = tBits << zeros;
                tLead = -1 - zeros;
            }
        }
    }
    u128 sinT = 0, cosT = inverseFactorial(0);  // sin|t| * 2^(126 - tLead) and cos t * 2^127
    if (t) {
        const int zShift = -2 - 2 * tLead;  // t^2 * 2^128 = mulHigh(t, t) >> zShift
        const u128 z = zShift >= 128 ? 0 : mulHigh(t, t) >> zShift;
        u128 ps = inverseFactorial(11);
        for (int i = 4; i >= 0; --i)
            ps = inverseFactorial(2 * i + 1) - mulHigh(z, ps);
        u128 pc = inverseFactorial(12);
        for (int i = 5; i >= 0; --i)
            pc = inverseFactorial(2 * i) - mulHigh(z, pc);
        sinT = mulHigh(t, ps);  // sin|t| * 2^(126 - tLead)
        cosT = pc;
    }
    if (j == 0) {
        const int s = leadingZeros(sinT);
        out.sin = sinT << s;
        // sinT = sin|t| 2^(126-tLead): its bit 127 - s is the leading one, of weight
        // 2^(127 - s - 126 + tLead) = 2^(tLead + 1 - s).
        out.sinLead = tLead + 1 - s;
        const int c = leadingZeros(cosT);
        out.cos = cosT << c;
        out.cosLead = -c;
        return;
    }
    const u128 sinFixed = t ? sinT >> (-tLead - 1) : 0;  // sin|t| * 2^127
    const u128 sj = word(tables::kSinTable[j]), cj = word(tables::kCosTable[j]);
    const u128 a = mulHigh(sj, cosT), b = mulHigh(cj, sinFixed);  // * 2^126
    const u128 c = mulHigh(cj, cosT), d = mulHigh(sj, sinFixed);
    const u128 s = tNegative ? a - b : a + b;
    const u128 co = tNegative ? c + d : c - d;
    const int sz = leadingZeros(s), cz = leadingZeros(co);
    out.sin = s << sz;
    out.sinLead = 1 - sz;
    out.cos = co << cz;
    out.cosLead = 1 - cz;
}

constexpr u64 kSinCosError = 1ULL << 24;

// The signs and exchanges of the quadrant: sin x and cos x from sin|r| and cos|r|.
struct Placed
{
    bool sinNegative, cosNegative, swap;
};
Placed place(bool xNegative, bool rNegative, int quadrant)
{
    // x = sign * (q pi/2 + r): sin|x| = sin r, cos r, -sin r, -cos r; cos|x| = cos r, -sin r,
    // -cos r, sin r for q = 0, 1, 2, 3; sin r = sign(r) sin|r|.
    Placed p;
    p.swap = quadrant & 1;
    const bool sinOfR = rNegative, cosOfR = false;
    bool s = p.swap ? cosOfR : sinOfR;
    bool c = p.swap ? !sinOfR : cosOfR;
    if (quadrant & 2) {
        s = !s;
        c = !c;
    }
    p.sinNegative = s != xNegative;
    p.cosNegative = c;
    return p;
}

bool sinCosFast(const Argument &a, Extended *sinOut, Extended *cosOut)
{
    Reduced reduced;
    if (!reduceFast(a, reduced))
        return false;
    FastPair pair;
    sinCosReduced(reduced, pair);
    const Placed p = place(a.negative, reduced.negative, reduced.quadrant);
    const u128 sinY = p.swap ? pair.cos : pair.sin, cosY = p.swap ? pair.sin : pair.cos;
    const int sinLead = p.swap ? pair.cosLead : pair.sinLead, cosLead = p.swap ? pair.sinLead : pair.cosLead;
    if (sinOut && !roundFast(p.sinNegative, sinY, sinLead, kSinCosError, *sinOut))
        return false;
    if (cosOut && !roundFast(p.cosNegative, cosY, cosLead, kSinCosError, *cosOut))
        return false;
    return true;
}

// The exact path: the same reduction with a window of (fraction + 4) words, its fraction used
// only while its leading bit leaves 64 fraction + 4 bits above the window's error (below 2^66
// units); r = |f| pi/2 then within 6 ulps relatively, |r| = v 2^-s with v in [1/2, 1).
bool sinCosExact(const Argument &a, int fraction, Extended *sinOut, Extended *cosOut)
{
    const int n = fraction + 1;
    Fix v(n);
    int s = 0;
    int quadrant = 0;
    bool rNegative = false;
    u64 vErr = 0;
    if (belowQuarterPi(a)) {
        v.w[n - 2] = a.m;
        s = -(a.k + 64);
    } else {
        const int words = fraction + 4;
        std::vector<u64> window(words), f(words);
        twoOverPiWindow(a.k, window.data(), words, longConstant(Long::TwoOverPi, 0, words));
        // f = low `words` words of m * window, least significant first.
        u64 carry = 0;
        for (int j = words - 1, i = 0; j >= 0; --j, ++i) {
            const u128 t = u128(a.m) * window[j] + carry;
            f[i] = static_cast<u64>(t);
            carry = static_cast<u64>(t >> 64);
        }
        rNegative = centreFraction(f.data(), words, quadrant);
        int top = words - 1;
        while (top >= 0 && f[top] == 0)
            --top;
        if (top < 0)
            return false;
        const int length = 64 * top + 64 - std::countl_zero(f[top]);
        if (length < 66 + 64 * fraction + 4)
            return false;  // too near a multiple of pi/2 for this window
        // v = the top 64 * fraction bits of |f|, as a fraction in [1/2, 1).
        const int from = length - 64 * fraction;
        for (int i = 0; i < fraction; ++i) {
            const int bit = from + 64 * i;
            const int index = bit >> 6, shift = bit & 63;
            u64 w = f[index] >> shift;
            if (shift && index + 1 < words)
                w |= f[index + 1] << (64 - shift);
            v.w[i] = w;
        }
        v = mul(v, constant(Long::HalfPi, 0, n));
        s = 64 * words - length;  // |f| = v 2^-s before the product
        if (v.w[n - 1]) {
            v = shiftRight(v, 1);
            --s;
        }
        vErr = 6;
    }
    // z = r^2 = v^2 2^-2s, then the series.
    Fix z = mul(v, v);
    z = 2 * s >= 64 * n ? Fix(n) : shiftRight(z, 2 * s);
    const u64 zErr = 2 * vErr + 2;
    int sinTerms = 0, cosTerms = 0;
    const Fix sinSeries = alternatingSeries(z, Series::Sine, sinTerms);
    const Fix cosR = alternatingSeries(z, Series::Cosine, cosTerms);
    const Fix sinR = mul(v, sinSeries);  // sin|r| = sinR 2^-s
    const u64 sinErr = vErr + zErr + 3 * static_cast<u64>(sinTerms) + 2;
    const u64 cosErr = zErr + 3 * static_cast<u64>(cosTerms) + 1;
    const Placed p = place(a.negative, rNegative, quadrant);
    const Fix &sinY = p.swap ? cosR : sinR, &cosY = p.swap ? sinR : cosR;
    const int sinShift = p.swap ? 0 : -s, cosShift = p.swap ? -s : 0;
    const u64 sErr = p.swap ? cosErr : sinErr, cErr = p.swap ? sinErr : cosErr;
    if (sinOut && !roundExact(p.sinNegative, sinY, sErr, sinShift, *sinOut))
        return false;
    if (cosOut && !roundExact(p.cosNegative, cosY, cErr, cosShift, *cosOut))
        return false;
    return true;
}

// Both results, or either; the special arguments first.
void sinCosAll(Extended x, Extended *sinOut, Extended *cosOut)
{
    const Argument a = unpack(x);
    switch (a.kind) {
    case Kind::NotANumber:
        if (sinOut)
            *sinOut = a.nan;
        if (cosOut)
            *cosOut = a.nan;
        return;
    case Kind::Infinite:
        if (sinOut)
            *sinOut = kDefaultNaN;
        if (cosOut)
            *cosOut = kDefaultNaN;
        return;
    case Kind::Zero:
        if (sinOut)
            *sinOut = x;
        if (cosOut)
            *cosOut = one();
        return;
    case Kind::Finite: break;
    }
    // |x| < 2^-33: sin x = x and cos x = 1, as x^2/6 and x^2/2 lie below half an ulp.
    if (a.k < -33 - 63) {
        if (sinOut)
            *sinOut = canonical(x);
        if (cosOut)
            *cosOut = one();
        return;
    }
    if (a.k > -1) {  // |x| >= 2^63: outside the functions' domain here
        if (sinOut)
            *sinOut = kDefaultNaN;
        if (cosOut)
            *cosOut = kDefaultNaN;
        return;
    }
    decide([&] { return sinCosFast(a, sinOut, cosOut); },
           [&](int level) { return sinCosExact(a, level, sinOut, cosOut); });
}

// ---------------------------------------------------------------------------------------
// atan

// atan(v) = v (1 - v^2/3 + v^4/5 - ...) for 0 <= v = value 2^-s < 1; err counts ulps of value.
Fix atanSeries(const Fix &value, int s, u64 &err)
{
    const int n = value.n;
    Fix z = mul(value, value);
    z = 2 * s >= 64 * n ? Fix(n) : shiftRight(z, 2 * s);
    int terms = 0;
    const Fix series = alternatingSeries(z, Series::ArcTangent, terms);
    err = 2 * err + 3 * static_cast<u64>(terms) + 4;
    return mul(value, series);
}

// t (1 - z/3 + z^2/5 - ... - z^7/15) for z = t^2 * 2^128 <= 2^-14 * 2^128: rounded down at each
// of its steps, within 9 units of its last bit (t's leading bit 2^127 or lower), the
// remainder below 2^-116 relatively.
u128 atanPolynomial(u128 t, u128 z)
{
    u128 p = word(tables::kOddReciprocals[7]);
    for (int i = 6; i >= 0; --i)
        p = word(tables::kOddReciprocals[i]) - mulHigh(z, p);
    return mulHigh(t, p);  // * 2^-127 of t's scale
}

// floor(n 2^128 / d) for 0 < d, n <= d / 64: a reciprocal of d to 62 bits from the hardware's
// 128-by-64 division, one Newton step to 121, the product. Within 2^-120 relatively and 4 units.
u128 quotient(u128 n, u128 d)
{
    const int shift = leadingZeros(d);
    d <<= shift;  // [2^127, 2^128)
    n <<= shift;
    const u128 top = (d >> 64) + 1;                                   // <= 2^64
    const u128 r0 = static_cast<u128>((u128(1) << 127) / top) << 64;  // 2^255/d, low by < 2^-62
    const u128 e = (u128(1) << 127) - mulHigh(d, r0);                 // (1 - d r0 2^-255) 2^127 >= 0
    const u128 r = r0 + (mulHigh(r0, e) << 1);                        // r0 (1 + e): low by < 2^-121
    return mulHigh(n, r) << 1;
}

// The fast path, in fixed point of 2^-127 but for tiny arguments: |x| < 1/128: atan|x| = |x| P(x^2)
// in floating form. Up to 128: with c = j/64 the nearest, atan|x| = atan(c) + atan(v) for
// v = (|x| - c)/(1 + c|x|), or pi/2 - atan(c) - atan(v) for v = (1 - c|x|)/(|x| + c) when
// |x| > 1; |v| <= 1/128. Beyond, pi/2 - atan(1/|x|). Every input of the division is exact, the
// quotient within 2^-120 relatively and 4 units, the polynomial within 2^-116 relatively and 9
// units, the table entries within half a unit: below 32 units of 2^-127 in all, or 2^13.1 once
// normalized from a result above atan(1/128) > 2^-7.01; err = 2^20 leaves room to spare.
bool atanFast(const Argument &a, Extended &out)
{
    constexpr u64 kAtanError = 1ULL << 20;
    if (a.k < -70) {  // |x| < 1/128
        const u128 t = u128(a.m) << 64;
        const int lead = a.k + 63;
        const int zShift = -2 - 2 * lead;  // as for sin: x^2 2^128 = mulHigh(t, t) >> zShift
        const u128 z = zShift >= 128 ? 0 : mulHigh(t, t) >> zShift;
        const u128 y = atanPolynomial(t, z);  // atan|x| * 2^(126 - lead)
        const int s = leadingZeros(y);
        return roundFast(a.negative, y << s, lead + 1 - s, kAtanError, out);
    }
    using tables::kPiOverTwo;
    constexpr u128 kHalfPi =
        make128((kPiOverTwo[0] << 63) | (kPiOverTwo[1] >> 1), (kPiOverTwo[1] << 63) | (kPiOverTwo[2] >> 1))
        + (kPiOverTwo[2] & 1);  // pi/2 * 2^127
    u128 y;
    if (a.k >= -56) {  // |x| >= 128: v = 1/|x| = (2^191/m) 2^(-63-k) 2^-128
        const u128 top = (u128(1) << 127) - 1, high = top / a.m, rest = top % a.m;
        const u128 low = ((rest << 64) | ~0ULL) / a.m;  // (2^191 - 1)/m in two steps
        const u128 q = (high << 64) + low;
        const int shift = 63 + a.k;
        const u128 v = shift >= 128 ? 0 : q >> shift;
        y = kHalfPi - atanPolynomial(v, mulHigh(v, v));
    } else {
        const bool atMostOne = a.k < -63 || (a.k == -63 && a.m == kTop);
        u128 n, d;
        u64 j;
        bool vNegative;
        if (atMostOne) {                                  // 1/128 <= |x| <= 1, in units of 2^-124
            const u128 x = u128(a.m) << (a.k + 124);      // its last 54 bits zero
            j = static_cast<u64>(((x >> 117) + 1) >> 1);  // round(64|x|)
            const u128 c = u128(j) << 118;
            vNegative = x < c;
            n = vNegative ? c - x : x - c;
            d = (u128(1) << 124) + (x >> 6) * j;
        } else {  // 1 < |x| < 128, in units of 2^-117
            const u128 x = u128(a.m) << (a.k + 117);
            j = static_cast<u64>((((u128(1) << (7 - a.k)) / a.m) + 1) >> 1);  // round(64/|x|)
            const u128 one = u128(1) << 117, cx = (x >> 6) * j;
            vNegative = one < cx;
            n = vNegative ? cx - one : one - cx;
            d = x + (u128(j) << 111);
        }
        const u128 v = n == 0 ? 0 : quotient(n, d);           // |v| 2^128
        const u128 atanV = atanPolynomial(v, mulHigh(v, v));  // atan|v| 2^127
        const u128 atanC = word(tables::kAtanTable[j]);
        const u128 part = vNegative ? atanC - atanV : atanC + atanV;
        y = atMostOne ? part : kHalfPi - part;
    }
    const int s = leadingZeros(y);
    return roundFast(a.negative, y << s, -s, kAtanError, out);
}

// The exact path; its first level takes about a microsecond. |x| < 1/32: the series itself in
// floating form. Up to 32:
// atan|x| = atan(c) +- atan(v), or pi/2 minus that for 1/|x|, with c = j/16 nearest and
// |v| <= 1/32 from one division. Beyond: pi/2 - atan(1/|x|).
bool atanExact(const Argument &a, int fraction, Extended &out)
{
    const int n = fraction + 1;
    if (a.k < -68) {  // |x| < 1/32
        Fix v(n);
        v.w[n - 2] = a.m;
        u64 err = 0;
        const Fix y = atanSeries(v, -(a.k + 64), err);
        return roundExact(a.negative, y, err, a.k + 64, out);
    }
    const Fix halfPi = constant(Long::HalfPi, 0, n);
    Fix y(n);
    u64 err = 0;
    if (a.k <= -59) {  // 1/32 <= |x| < 32: every bit of x has its place
        const Fix x = fromScaled(a.m, a.k, n);
        const bool atMostOne = a.k < -63 || (a.k == -63 && a.m == kTop);
        u64 j;
        if (atMostOne) {
            const int shift = -(a.k + 4);  // 16|x| = m 2^-shift, shift in 59 .. 64
            j = ((a.m >> (shift - 1)) + 1) >> 1;
        } else {
            j = static_cast<u64>((((u128(1) << (5 - a.k)) / a.m) + 1) >> 1);  // round(16/|x|)
        }
        const Fix c = fromScaled(j, -4, n);
        const Fix cx = shiftRight(mulSmall(x, j), 4);  // exact: x's bits reach 2^-68 only
        bool minus = false;
        Fix numerator(n), denominator(n);
        if (atMostOne) {  // v = (x - c) / (1 + cx)
            numerator = difference(x, c, minus);
            denominator = add(fromScaled(1, 0, n), cx);
        } else {  // 1/x = c + ..., v = (1 - cx) / (x + c)
            numerator = difference(fromScaled(1, 0, n), cx, minus);
            denominator = add(x, c);
        }
        const Fix v = divide(numerator, denominator);
        u64 vErr = 1;
        const Fix atanV = atanSeries(v, 0, vErr);
        const Fix atanC = constant(Long::AtanSixteenth, static_cast<int>(j), n);
        const Fix part = minus ? sub(atanC, atanV) : add(atanC, atanV);
        y = atMostOne ? part : sub(halfPi, part);
        err = vErr + 3;
    } else {  // |x| >= 32: atan|x| = pi/2 - atan(w), w = 1/|x| = (1/m') 2^-(k+63), m' in [1, 2)
        const Fix inverse = divide(fromScaled(1, 0, n), fromScaled(a.m, -63, n));
        const int s = a.k + 63;
        Fix w = s >= 64 * n ? Fix(n) : shiftRight(inverse, s);
        u64 wErr = 2;
        const Fix atanW = atanSeries(w, 0, wErr);
        y = sub(halfPi, atanW);
        err = wErr + 2;
    }
    return roundExact(a.negative, y, err, 0, out);
}

}  // namespace

Extended exp(Extended x)
{
    const Argument a = unpack(x);
    switch (a.kind) {
    case Kind::NotANumber: return a.nan;
    case Kind::Infinite: return a.negative ? Extended() : x;
    case Kind::Zero: return one();
    case Kind::Finite: break;
    }
    // |x| <= 2^-65: e^x lies within half an ulp of 1 on either side (and is not a midpoint).
    if (a.k + 63 <= -65 && (a.k + 63 < -65 || a.m == kTop))
        return one();
    if (a.k >= -50) {  // |x| >= 8192: beyond the range from 11357 up (e^11356.53 is the
                       // largest finite result) and from -11400 down (e^-11399.5 is half the
                       // smallest subnormal)
        const u64 whole = a.k >= -49 ? ~0ULL : a.m >> 50;
        if (whole >= (a.negative ? 11400u : 11357u))
            return a.negative ? Extended() : infinity();
    }
    Extended out;
    decide([&] { return expFast(a, out); }, [&](int level) { return expExact(a, level, out); });
    return out;
}

Extended sin(Extended x)
{
    Extended s;
    sinCosAll(x, &s, nullptr);
    return s;
}

Extended cos(Extended x)
{
    Extended c;
    sinCosAll(x, nullptr, &c);
    return c;
}

SinCos sinCos(Extended x)
{
    SinCos r;
    sinCosAll(x, &r.sin, &r.cos);
    return r;
}

Extended atan(Extended x)
{
    const Argument a = unpack(x);
    switch (a.kind) {
    case Kind::NotANumber: return a.nan;
    case Kind::Zero: return x;
    case Kind::Infinite: {
        Extended out;
        for (int n = 4; !roundExact(a.negative, constant(Long::HalfPi, 0, n), 1, 0, out); n *= 2) {
        }
        return out;
    }
    case Kind::Finite: break;
    }
    if (a.k < -33 - 63)  // |x| < 2^-33: x^2/3 lies below half an ulp
        return canonical(x);
    Extended out;
    decide([&] { return atanFast(a, out); }, [&](int level) { return atanExact(a, level, out); });
    return out;
}

std::uint64_t exactPathRuns()
{
    return exactRuns;
}

void testing::forceExactPath(int fractionWords)
{
    forcedLevel = fractionWords;
}

std::vector<std::uint64_t> testing::computedConstant(LongConstant which, int j, int words)
{
    return computeLong(which, j, words);
}

}  // namespace vorneta::elementary
