#pragma once

#include <QtGlobal>
#include <cstddef>
#include <cstdint>

namespace embedded::demo {

// A seeded source of numbers that gives the same sequence on every platform and library
// version (std::uniform_*_distribution does not promise that), so demo files built from the
// same options are identical byte for byte in their table contents.
class DemoRandom final {
public:
    explicit DemoRandom(quint64 seed);

    // A child source for one table group: groups stay stable when another group draws more.
    DemoRandom fork(quint64 salt) const;

    quint64 next();
    // 0 <= result < n (n > 0).
    quint64 below(quint64 n);
    // lo <= result <= hi.
    int range(int lo, int hi);
    // [0, 1)
    double unit();
    double real(double lo, double hi);
    bool chance(double probability);
    // A price-like amount rounded to two decimals.
    double money(double lo, double hi);

    template <typename T, std::size_t N>
    const T& pick(const T (&items)[N]) {
        return items[below(N)];
    }

private:
    quint64 m_s[4];
};

}  // namespace embedded::demo
