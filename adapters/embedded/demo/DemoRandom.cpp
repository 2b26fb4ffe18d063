/*
 * Produces a repeatable stream from a seed: the constructor spreads the seed over four state words
 * through splitMix, next() advances them with the xoshiro256** steps, and every other method
 * derives its value from next(). fork() seeds a new generator from this one's state and a salt
 * without drawing, so the parent's stream stays as it was.
 */
#include "DemoRandom.h"

#include <cmath>

namespace embedded::demo {

namespace {

quint64 splitMix(quint64& x) {
    quint64 z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

quint64 rotl(quint64 x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

DemoRandom::DemoRandom(quint64 seed) {
    quint64 x = seed;
    for (quint64& s : m_s)
        s = splitMix(x);
}

DemoRandom DemoRandom::fork(quint64 salt) const {
    return DemoRandom(m_s[0] ^ (salt * 0xD1B54A32D192ED03ULL) ^ m_s[3]);
}

// xoshiro256**
quint64 DemoRandom::next() {
    const quint64 result = rotl(m_s[1] * 5, 7) * 9;
    const quint64 t = m_s[1] << 17;
    m_s[2] ^= m_s[0];
    m_s[3] ^= m_s[1];
    m_s[1] ^= m_s[2];
    m_s[0] ^= m_s[3];
    m_s[2] ^= t;
    m_s[3] = rotl(m_s[3], 45);
    return result;
}

// With n of 0 or 1 the answer is 0 and nothing is drawn, so the stream does not advance.
quint64 DemoRandom::below(quint64 n) {
    if (n <= 1)
        return 0;
    // Rejection keeps small ranges free of modulo bias.
    const quint64 limit = ~quint64(0) - (~quint64(0) % n);
    quint64 v;
    do {
        v = next();
    } while (v >= limit);
    return v % n;
}

int DemoRandom::range(int lo, int hi) {
    if (hi <= lo)
        return lo;
    // The width is taken in 64 bits so a span as wide as the whole int range cannot overflow;
    // range(1, 6) calls below(6) and adds 1, giving 1 to 6.
    return lo + int(below(quint64(qint64(hi) - lo + 1)));
}

double DemoRandom::unit() {
    // The top 53 bits scaled by 2^-53 give multiples of 2^-53 from 0 up to just below 1.
    return double(next() >> 11) * (1.0 / 9007199254740992.0);
}

double DemoRandom::real(double lo, double hi) {
    return lo + (hi - lo) * unit();
}

bool DemoRandom::chance(double probability) {
    return unit() < probability;
}

double DemoRandom::money(double lo, double hi) {
    return std::round(real(lo, hi) * 100.0) / 100.0;
}

}  // namespace embedded::demo
