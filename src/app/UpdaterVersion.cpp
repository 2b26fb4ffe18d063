/*
 * Parses four-part dotted version texts into integers and compares two of them part by part, where
 * the first differing part decides. A text that fails to parse makes the comparison return nothing
 * rather than a guess.
 */
#include "UpdaterVersion.h"

#include <QStringList>

namespace app {

std::optional<std::array<int, 4>> surumParcalari(const QString& text) {
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    std::array<int, 4> numbers{};
    for (int i = 0; i < 4; ++i) {
        const QString& part = parts[i];
        if (part.isEmpty())
            return std::nullopt;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        }
        // Text made only of digits can still fail when it overflows an int, as "99999999999" does.
        bool ok = false;
        numbers[i] = part.toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return numbers;
}

std::optional<int> surumKarsilastir(const QString& a, const QString& b) {
    const auto left = surumParcalari(a);
    const auto right = surumParcalari(b);
    if (!left || !right)
        return std::nullopt;
    for (int i = 0; i < 4; ++i) {
        if ((*left)[i] != (*right)[i])
            return (*left)[i] < (*right)[i] ? -1 : 1;
    }
    return 0;
}

}  // namespace app
