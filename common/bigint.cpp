#include "common/bigint.h"

#include "common/errors.h"

#include <bit>
#include <cstring>
#include <utility>
#include <vector>

namespace vorneta {

using extended::kPow5;
using extended::u128;

namespace {

// Powers 5^(26k) for 26k up to 4992, the most either conversion of a value in the
// extended range needs to form its digits; built once, on first use, about 140 KB.
// Larger powers (texts of many digits) are products of these.
class Pow5Table
{
public:
    static constexpr int kStep = 26;
    static constexpr int kCount = 193;  // 5^0 .. 5^4992

    Pow5Table()
    {
        BigUInt p(1);
        for (int k = 0; k < kCount; ++k) {
            offset_[k] = static_cast<int>(limbs_.size());
            size_[k] = p.size();
            limbs_.insert(limbs_.end(), p.limbs(), p.limbs() + p.size());
            p.mulAdd(static_cast<std::uint32_t>(kPow5[13]), 0);
            p.mulAdd(static_cast<std::uint32_t>(kPow5[13]), 0);
        }
    }

    // 5^(kStep * k)
    const std::uint32_t *limbs(int k) const { return limbs_.data() + offset_[k]; }
    int size(int k) const { return size_[k]; }

private:
    std::vector<std::uint32_t> limbs_;
    int offset_[kCount];
    int size_[kCount];
};

const Pow5Table &pow5Table()
{
    static const Pow5Table table;
    return table;
}

}  // namespace

void BigUInt::beyondCapacity()
{
    throw InternalError("a number beyond the big integer's capacity");
}

void BigUInt::assign(const std::uint32_t *limbs, int count)
{
    ensure(count);
    std::memcpy(limb_, limbs, sizeof(std::uint32_t) * count);
    size_ = count;
    trim();
}

void BigUInt::mulPow5(std::int64_t n)
{
    if (size_ == 0)
        return;
    const Pow5Table &table = pow5Table();
    constexpr std::int64_t kLargest = std::int64_t(Pow5Table::kStep) * (Pow5Table::kCount - 1);
    while (n >= Pow5Table::kStep) {
        const int k = static_cast<int>((n < kLargest ? n : kLargest) / Pow5Table::kStep);
        mulLimbs(table.limbs(k), table.size(k));
        n -= std::int64_t(k) * Pow5Table::kStep;
    }
    if (n >= 13) {
        mulAdd(static_cast<std::uint32_t>(kPow5[13]), 0);
        n -= 13;
    }
    if (n > 0)
        mulAdd(static_cast<std::uint32_t>(kPow5[n]), 0);
}

void BigUInt::mulLimbs(const std::uint32_t *b, int nb)
{
    if (size_ == 0 || nb == 0) {
        size_ = 0;
        return;
    }
    // The product has size_ + nb or one limb less; only the real size must fit.
    std::uint32_t product[kCapacity + 1];
    const int n = size_ + nb;
    ensure(n - 1);
    std::memset(product, 0, sizeof(std::uint32_t) * n);
    const std::uint32_t *a = limb_;
    int na = size_;
    if (na < nb) {
        std::swap(a, b);
        std::swap(na, nb);
    }
    for (int j = 0; j < nb; ++j) {
        const std::uint64_t f = b[j];
        if (f == 0)
            continue;
        std::uint64_t carry = 0;
        for (int i = 0; i < na; ++i) {
            const std::uint64_t t = a[i] * f + product[i + j] + carry;
            product[i + j] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        product[j + na] = static_cast<std::uint32_t>(carry);
    }
    int used = n;
    while (used > 0 && product[used - 1] == 0)
        --used;
    assign(product, used);
}

// ---------------------------------------------------------------------------------------
// Division.

namespace {

// The quotient limbs a 128-bit quotient can have.
constexpr int kQuotientLimbs = 4;

[[noreturn]] [[gnu::cold]] void quotientTooLarge()
{
    throw InternalError("a quotient beyond 128 bits in the big integer");
}

// The sign of 2*r - d, for d of n limbs and r of nr <= n limbs.
int twiceAgainst(const std::uint32_t *r, int nr, const std::uint32_t *d, int n)
{
    const auto at = [&](int i) { return i >= 0 && i < nr ? r[i] : 0u; };
    for (int i = n; i >= 0; --i) {
        const std::uint32_t twice = (at(i) << 1) | (at(i - 1) >> 31);
        const std::uint32_t div = i < n ? d[i] : 0;
        if (twice != div)
            return twice < div ? -1 : 1;
    }
    return 0;
}

bool allZero(const std::uint32_t *limbs, int n)
{
    for (int i = 0; i < n; ++i)
        if (limbs[i])
            return false;
    return true;
}

u128 join(const std::uint32_t *q, int n)
{
    u128 out = 0;
    for (int j = n - 1; j >= 0; --j)
        out = (out << 32) | q[j];
    return out;
}

Division divideByLimb(const BigUInt &u, std::uint64_t d)
{
    std::uint32_t q[kQuotientLimbs] = {};
    std::uint64_t r = 0;
    for (int j = u.size() - 1; j >= 0; --j) {
        const std::uint64_t cur = (r << 32) | u.limb(j);
        q[j] = static_cast<std::uint32_t>(cur / d);
        r = cur % d;
    }
    return {join(q, u.size()), 2 * r < d ? -1 : (2 * r == d ? 0 : 1), r == 0};
}

// x * 2^s, s < 32, into out[0..x.size()-1]; returns the bits shifted out at the top.
[[gnu::always_inline]] inline std::uint32_t normalise(const BigUInt &x, int s, std::uint32_t *out)
{
    const int n = x.size();
    const std::uint32_t *a = x.limbs();
    for (int i = n - 1; i > 0; --i)
        out[i] = (a[i] << s) | (s ? a[i - 1] >> (32 - s) : 0);
    out[0] = a[0] << s;
    return s ? a[n - 1] >> (32 - s) : 0;
}

// One step of the long division: the quotient limb at j, by which un[j..j+n] is reduced.
std::uint32_t divisionStep(std::uint32_t *un, const std::uint32_t *vn, int n, int j)
{
    constexpr std::uint64_t kBase = 1ULL << 32;
    const std::uint64_t top = (std::uint64_t(un[j + n]) << 32) | un[j + n - 1];
    std::uint64_t qhat = top / vn[n - 1];
    std::uint64_t rhat = top % vn[n - 1];
    while (qhat >= kBase || qhat * vn[n - 2] > ((rhat << 32) | un[j + n - 2])) {
        --qhat;
        rhat += vn[n - 1];
        if (rhat >= kBase)
            break;
    }
    std::int64_t borrow = 0;
    std::int64_t t;
    for (int i = 0; i < n; ++i) {
        const std::uint64_t p = qhat * vn[i];
        t = std::int64_t(un[i + j]) - borrow - std::int64_t(p & 0xFFFFFFFFu);
        un[i + j] = static_cast<std::uint32_t>(t);
        borrow = std::int64_t(p >> 32) - (t >> 32);
    }
    t = std::int64_t(un[j + n]) - borrow;
    un[j + n] = static_cast<std::uint32_t>(t);
    auto q = static_cast<std::uint32_t>(qhat);
    if (t < 0) {
        // qhat was one too large: add the divisor back.
        --q;
        std::uint64_t carry = 0;
        for (int i = 0; i < n; ++i) {
            const std::uint64_t sum = std::uint64_t(un[i + j]) + vn[i] + carry;
            un[i + j] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
        un[j + n] = static_cast<std::uint32_t>(un[j + n] + carry);
    }
    return q;
}

// Knuth's algorithm D for a divisor of two limbs or more.
Division longDivide(const BigUInt &u, const BigUInt &v)
{
    const int n = v.size();
    const int m = u.size();
    std::uint32_t un[BigUInt::kCapacity + 1];
    std::uint32_t vn[BigUInt::kCapacity];
    const int s = std::countl_zero(v.limb(n - 1));
    normalise(v, s, vn);
    un[m] = normalise(u, s, un);
    std::uint32_t q[kQuotientLimbs] = {};
    for (int j = m - n; j >= 0; --j)
        q[j] = divisionStep(un, vn, n, j);
    // The remainder is un[0..n-1], scaled by 2^s like vn.
    return {join(q, m - n + 1), twiceAgainst(un, n, vn, n), allZero(un, n)};
}

}  // namespace

Division divide(const BigUInt &u, const BigUInt &v)
{
    const int n = v.size();
    const int m = u.size();
    if (n == 0) [[unlikely]]
        throw InternalError("a division by zero in the big integer");
    if (m < n)  // quotient 0, remainder u
        return {0, twiceAgainst(u.limbs(), m, v.limbs(), n), m == 0};
    if (m - n + 1 > kQuotientLimbs) [[unlikely]]
        quotientTooLarge();
    if (n == 1)
        return divideByLimb(u, v.limb(0));
    return longDivide(u, v);
}

Division divideByPowerOfTwo(const BigUInt &u, int k)
{
    const int w = k / 32;
    const int b = k % 32;
    if (u.size() - w > kQuotientLimbs) [[unlikely]]
        quotientTooLarge();
    u128 q = 0;
    for (int i = u.size() - 1; i >= w; --i)
        q = (q << 32) | u.limb(i);
    q >>= b;
    // The remainder's top bit (worth half of 2^k) and whether any bit below it is set.
    const auto limbOrZero = [&](int i) { return i < u.size() ? u.limb(i) : 0u; };
    const int halfLimb = (k - 1) / 32;
    const int halfBit = (k - 1) % 32;
    const bool halfSet = (limbOrZero(halfLimb) >> halfBit) & 1;
    bool below = (limbOrZero(halfLimb) & ((1u << halfBit) - 1)) != 0;
    for (int i = 0; !below && i < halfLimb && i < u.size(); ++i)
        below = u.limb(i) != 0;
    return {q, halfSet ? (below ? 1 : 0) : -1, !halfSet && !below};
}

}  // namespace vorneta
