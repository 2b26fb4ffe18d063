#include "ui/core/AktarimTablosu.h"
#include "ui/grid/TGrid.h"

#include <QApplication>
#include <QFileDialog>

namespace ui {

namespace {

// The old program's save dialog offered "*.xls" while writing XLSX; the filter is kept so the
// dialog looks as users know it, and the extension is put right afterwards.
const QString kExcelFiltresi = QStringLiteral("Excel  (*.xls)");

KayitDosyasiSecici& secici() {
    static KayitDosyasiSecici s;
    return s;
}

QString dosyaSor(QWidget* pencere, const QString& filtre) {
    if (secici())
        return secici()(pencere, filtre);
    return QFileDialog::getSaveFileName(pencere, QString(), QString(), filtre);
}

// A long export must not look like a hung window.
class BeklemeImleci final {
public:
    BeklemeImleci() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BeklemeImleci() { QApplication::restoreOverrideCursor(); }
    BeklemeImleci(const BeklemeImleci&) = delete;
    BeklemeImleci& operator=(const BeklemeImleci&) = delete;
};

}  // namespace

void setKayitDosyasiSecici(KayitDosyasiSecici s) {
    secici() = std::move(s);
}

QString SaveToExcel(const TGrid& grid, QWidget* pencere) {
    const QString secilen = dosyaSor(pencere, kExcelFiltresi);
    if (secilen.isEmpty())
        return {};
    const QString dosya = uzantiDegistir(secilen, QStringLiteral("xlsx"));
    BeklemeImleci imlec;
    XlsxYaz(grid.aktarimTablosu(), dosya);
    return dosya;
}

void ExportViewToExcel(const TGrid& grid, const QString& dosya) {
    BeklemeImleci imlec;
    XlsYaz(grid.tumAlanlarTablosu(), uzantiDegistir(dosya, QStringLiteral("xls")));
}

}  // namespace ui
