#pragma once

#include <QString>

#include <array>
#include <optional>

namespace app {

// The four numbers of a "%d.%d.%d.%d" version text; nothing for anything else (three or five
// parts, signs, spaces inside, letters, numbers too big for an int).
std::optional<std::array<int, 4>> surumParcalari(const QString& text);

// Below zero when `a` is older than `b`, zero when equal, above zero when newer; nothing when
// either text is not a version. Numbers compare as numbers: 1.0.0.10 is newer than 1.0.0.9.
std::optional<int> surumKarsilastir(const QString& a, const QString& b);

}  // namespace app
