#pragma once

#include <QString>
#include <QVariant>
#include <functional>

namespace catalog {

// The stock hints of the product grids other subsystems own, worded as the search grid words
// them. The catalogue offers it on the session's services; a grid whose owner finds nobody
// offering it shows no hints.
class IStokIpuclari {
public:
    // Reads a field of the hovered row (case-insensitive); it may throw for a field the row lacks.
    using SatirOkuyucu = std::function<QVariant(const QString& alan)>;

    virtual ~IStokIpuclari() = default;
    // Basket grid: stok_durum (the customer's state text, or a representative's order lines),
    // TSTOKDURUM (the factory-stock statement), muadil (with availability marks always).
    virtual QString sepetIpucu(const QString& alan, const SatirOkuyucu& satir) const = 0;
    // Order-balance grid: its "Stok Durumu" column (field stok_durum) for the row's stok_kodu.
    virtual QString siparisBakiyeIpucu(const QString& alan, const SatirOkuyucu& satir) const = 0;
};

}  // namespace catalog
