#!/usr/bin/env python3
"""The extended numbers nearest the multiples of pi/2 below 2^63, and the least distance any
of them has: the hard arguments of sin and cos in tests/elementary/elementary_test.cpp and the
figure behind the length of 2/pi in common/elementarytables.h.

For each binade x = m 2^k (m in [2^63, 2^64), k = -64 .. -1), x 2/pi = m alpha with
alpha = 2^(k+1)/pi. By the theory of continued fractions, if q is the largest convergent
denominator of alpha not above 2^64, no m below the next one is nearer an integer than q:
||m alpha|| >= ||q alpha||, a proven lower bound for the binade. The nearest m found is the
best among the sums a q_i + b q_j of the last convergent denominators (|a|, |b| <= 40) and the
m nearest n/alpha for small n, that fall in the binade; it reaches the bound in most binades.

    python3 tools/nearhalfpi.py      (about a minute)
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import elementarytables  # noqa: E402

BITS = 1500


def distance(num, den):
    """||num/den|| * den."""
    r = num % den
    return min(r, den - r)


def main():
    pi = elementarytables.pi_fixed(BITS)
    least = None
    for k in range(-64, 0):
        num, den = 1 << (k + 1 + BITS), pi  # alpha = num/den
        a, b = num, den
        p0, q0, p1, q1 = 0, 1, 1, 0
        denominators = []
        while b and q1 < 2**70:
            step = a // b
            a, b = b, a - step * b
            p0, q0, p1, q1 = p1, q1, step * p1 + p0, step * q1 + q0
            if q1 < 2**64:
                denominators.append(q1)
        bound = distance(denominators[-1] * num, den) / den
        least = bound if least is None else min(least, bound)
        candidates = set()
        for i in range(max(0, len(denominators) - 6), len(denominators)):
            for j in range(len(denominators)):
                for a_ in range(-40, 41):
                    for b_ in range(-40, 41):
                        m = a_ * denominators[i] + b_ * denominators[j]
                        if 2**63 <= m < 2**64:
                            candidates.add(m)
        for n in range(1, 64):
            m0 = n * den // num
            candidates.update(m for m in (m0, m0 + 1) if 2**63 <= m < 2**64)
        if not candidates:
            continue  # the binade lies below pi/2
        best = min(candidates, key=lambda m: distance(m * num, den))
        found = distance(best * num, den) / den
        print(f"{{{k}, 0x{best:016X}ULL}},  // 2^{math.log2(found):.2f} quadrants, bound 2^{math.log2(bound):.2f}")
    print(f"// least distance of any extended x < 2^63 from a multiple of pi/2: 2^{math.log2(least):.2f} quadrants")


if __name__ == "__main__":
    main()
