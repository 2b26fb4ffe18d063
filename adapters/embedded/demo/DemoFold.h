#pragma once

#include <string>
#include <string_view>

struct sqlite3;

namespace embedded::demo {

// embedded::trFold on UTF-8 text without the round trip through QString: the search column of
// a million products is folded once per product, and through QString that costs several
// allocations and a Unicode lookup per letter. The fold of every UTF-16 unit is taken once from
// trFold itself, so the two cannot drift apart. Appends the folded text and returns true, or
// returns false with `out` unspecified when the text is not valid UTF-8 or leaves the Basic
// Multilingual Plane (the caller then uses trFold).
bool appendFolded(std::string& out, std::string_view utf8);

// While alive, the SQL function tr_fold of a connection is answered through appendFolded; the
// program's own registration comes back on destruction. For bulk loads only: no statement of
// the connection may be running when it is created or destroyed.
class FastFoldScope final {
public:
    explicit FastFoldScope(sqlite3* h);
    ~FastFoldScope();
    FastFoldScope(const FastFoldScope&) = delete;
    FastFoldScope& operator=(const FastFoldScope&) = delete;

private:
    sqlite3* m_h;
};

}  // namespace embedded::demo
