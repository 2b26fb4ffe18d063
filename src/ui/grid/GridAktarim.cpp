#include "ui/core/AktarimTablosu.h"
#include "ui/grid/TGrid.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace ui {

namespace {

// The save dialog offers "*.xls" as users know it while the export writes XLSX; the extension is
// put right afterwards.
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

// The save dialog's own question, in its words (Turkish once Qt's texts are loaded).
bool uzerineYazilsinMi(QWidget* pencere, const QString& dosya) {
    const QString metin =
        QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
            .arg(QFileInfo(dosya).fileName());
    return QMessageBox::warning(pencere, QCoreApplication::translate("QFileDialog", "Save As"), metin,
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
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
    // The dialog asked about the name it returned; a file under the completed name is another
    // file, and replacing it needs its own yes.
    if (QFileInfo(dosya) != QFileInfo(secilen) && QFileInfo::exists(dosya) &&
        !uzerineYazilsinMi(pencere, dosya))
        return {};
    BeklemeImleci imlec;
    XlsxYaz(grid.aktarimTablosu(), dosya);
    return dosya;
}

void ExportViewToExcel(const TGrid& grid, const QString& dosya) {
    BeklemeImleci imlec;
    XlsYaz(grid.tumAlanlarTablosu(), uzantiDegistir(dosya, QStringLiteral("xls")));
}

}  // namespace ui
