#!/usr/bin/env python3
"""Writes common/elementarytables.h: the constants of exp, sin, cos and atan.

Everything is computed here on Python's integers (no floating point), at more bits than any
table holds, and then cut: the long constants are truncated (each below its true value by less
than one unit of its last word), the 128-bit tables are rounded to nearest. The test of the
elementary functions checks every word against MPFR.

    python3 tools/elementarytables.py > common/elementarytables.h
"""

WORK = 3200  # bits carried while computing; every table needs fewer
LONG_WORDS = 30  # words of ln 2, pi/2 and atan(j/16): one integer word, then 29 fraction words
TWO_OVER_PI_WORDS = 40  # fraction words of 2/pi


def atan_inv(n, bits):
    """atan(1/n) * 2^bits, truncated, for an integer n > 1."""
    one = 1 << (bits + 32)
    power = one // n
    total = power
    k = 1
    n2 = n * n
    while power:
        power //= n2
        term = power // (2 * k + 1)
        total += -term if k % 2 else term
        k += 1
    return total >> 32


def pi_fixed(bits):
    """pi * 2^bits (Machin's formula), within a few units."""
    return 4 * (4 * atan_inv(5, bits + 8) - atan_inv(239, bits + 8)) >> 8


def ln2_fixed(bits):
    """ln 2 * 2^bits = 2 atanh(1/3) * 2^bits, within a few units."""
    one = 1 << (bits + 32)
    power = one // 3
    total = power
    k = 1
    while power:
        power //= 9
        total += power // (2 * k + 1)
        k += 1
    return (2 * total) >> 32


def exp_fixed(x, bits):
    """e^x * 2^bits for x given as x * 2^bits (|x| small), by its series."""
    one = 1 << bits
    term = one
    total = one
    k = 1
    while term:
        term = term * x // one // k
        total += term
        k += 1
    return total


def sin_cos_fixed(x, bits):
    """(sin x, cos x) * 2^bits for 0 <= x <= 1 given as x * 2^bits, by their series."""
    one = 1 << bits
    s = c = 0
    term = one
    k = 0
    while term:
        if k % 4 == 0:
            c += term
        elif k % 4 == 1:
            s += term
        elif k % 4 == 2:
            c -= term
        else:
            s -= term
        k += 1
        term = term * x // one // k
    return s, c


def atan_fixed(p, q, bits):
    """atan(p/q) * 2^bits for 0 <= p <= q, by Euler's series
    atan(x) = sum 2^(2k) (k!)^2 / (2k+1)! * x^(2k+1) / (1+x^2)^(k+1)."""
    one = 1 << bits
    # term_k = x/(1+x^2) * prod_{i<=k} (2i/(2i+1)) * (x^2/(1+x^2))^k
    y_num, y_den = p * p, p * p + q * q
    term = one * p * q // (p * p + q * q)
    total = term
    k = 1
    while term:
        term = term * y_num * (2 * k) // (y_den * (2 * k + 1))
        total += term
        k += 1
    return total


def words(value, count):
    """The integer value as count 64-bit words, most significant first."""
    out = []
    for i in range(count):
        out.append((value >> (64 * (count - 1 - i))) & (2**64 - 1))
    assert value >> (64 * count) == 0
    return out


def rounded(value, drop):
    """value / 2^drop rounded to nearest (ties cannot occur for these irrational values)."""
    return (value + (1 << (drop - 1))) >> drop


def fmt_words(ws, indent="    "):
    lines = []
    for i in range(0, len(ws), 3):
        lines.append(indent + ", ".join(f"0x{w:016X}ULL" for w in ws[i:i + 3]) + ",")
    return "\n".join(lines)


def fmt_u128(v):
    return f"{{0x{v >> 64:016X}ULL, 0x{v & (2**64 - 1):016X}ULL}}"


def main():
    bits = WORK
    pi = pi_fixed(bits)
    ln2 = ln2_fixed(bits)
    frac_bits = 64 * (LONG_WORDS - 1)

    def long_constant(value):
        return words(value >> (bits - frac_bits), LONG_WORDS)

    two_over_pi = (2 << (2 * bits)) // pi  # 2/pi * 2^bits
    top = []
    top.append("// Written by tools/elementarytables.py; do not edit.")
    top.append("// clang-format off")
    top.append("#pragma once")
    top.append("")
    top.append("#include <cstdint>")
    top.append("")
    top.append("namespace vorneta::elementary::tables {")
    top.append("")
    top.append("struct Word128")
    top.append("{")
    top.append("    std::uint64_t high, low;")
    top.append("};")
    top.append("")
    top.append(f"// Long constants, most significant word first: one integer word, then {LONG_WORDS - 1} fraction words,")
    top.append("// truncated.")
    top.append(f"inline constexpr int kLongWords = {LONG_WORDS};")
    top.append("inline constexpr std::uint64_t kLn2[kLongWords] = {")
    top.append(fmt_words(long_constant(ln2)))
    top.append("};")
    top.append("inline constexpr std::uint64_t kPiOverTwo[kLongWords] = {")
    top.append(fmt_words(long_constant(pi // 2)))
    top.append("};")
    top.append("// atan(j/16) for j = 0 .. 16.")
    top.append("inline constexpr std::uint64_t kAtanSixteenths[17][kLongWords] = {")
    for j in range(17):
        top.append("    {")
        top.append(fmt_words(long_constant(atan_fixed(j, 16, bits)), "        "))
        top.append("    },")
    top.append("};")
    top.append(f"// The fraction of 2/pi, {TWO_OVER_PI_WORDS} words from its first bit (weight 1/2), truncated.")
    top.append(f"inline constexpr int kTwoOverPiWords = {TWO_OVER_PI_WORDS};")
    top.append("inline constexpr std::uint64_t kTwoOverPi[kTwoOverPiWords] = {")
    top.append(fmt_words(words(two_over_pi >> (bits - 64 * TWO_OVER_PI_WORDS), TWO_OVER_PI_WORDS)))
    top.append("};")
    top.append("")

    # The fast paths' 128-bit tables, rounded to nearest.
    top.append("// 2^(j/256) * 2^127 for j = 0 .. 255, rounded to nearest.")
    top.append("inline constexpr Word128 kExp2Table[256] = {")
    for j in range(256):
        v = exp_fixed(ln2 * j // 256, bits)  # 2^(j/256) * 2^bits
        top.append("    " + fmt_u128(rounded(v, bits - 127)) + ",")
    top.append("};")
    top.append("// sin(j/64) and cos(j/64) * 2^127 for j = 0 .. 51, rounded to nearest.")
    top.append("inline constexpr int kSinCosSteps = 52;")
    top.append("inline constexpr Word128 kSinTable[kSinCosSteps] = {")
    cos_rows = []
    for j in range(52):
        s, c = sin_cos_fixed((1 << bits) * j // 64, bits)
        top.append("    " + fmt_u128(rounded(s, bits - 127)) + ",")
        cos_rows.append("    " + fmt_u128(min(rounded(c, bits - 127), 2**128 - 1)) + ",")
    top.append("};")
    top.append("inline constexpr Word128 kCosTable[kSinCosSteps] = {")
    top.extend(cos_rows)
    top.append("};")
    top.append("// 1/k! * 2^127 for k = 0 .. 12, rounded to nearest: the Taylor coefficients of the fast paths.")
    top.append("inline constexpr Word128 kInverseFactorials[13] = {")
    factorial = 1
    for k in range(13):
        factorial *= max(k, 1)
        top.append("    " + fmt_u128(((1 << 128) // factorial + 1) // 2) + ",")
    top.append("};")
    top.append("// 1/(2i+1) * 2^127 for i = 0 .. 7, rounded to nearest: the arc tangent's Taylor coefficients.")
    top.append("inline constexpr Word128 kOddReciprocals[8] = {")
    for i in range(8):
        top.append("    " + fmt_u128(((1 << 128) // (2 * i + 1) + 1) // 2) + ",")
    top.append("};")
    top.append("// atan(j/64) * 2^127 for j = 0 .. 64, rounded to nearest.")
    top.append("inline constexpr Word128 kAtanTable[65] = {")
    for j in range(65):
        top.append("    " + fmt_u128(rounded(atan_fixed(j, 64, bits), bits - 127)) + ",")
    top.append("};")
    top.append("")
    top.append("}  // namespace vorneta::elementary::tables")
    top.append("// clang-format on")
    print("\n".join(top))


if __name__ == "__main__":
    main()
