// Measures the program's grid against the cheapest possible table: a plain QTableView over a
// model that answers every cell with one constant text. Both show 20 columns in a window of the
// same size; the grid gets a realistic result (codes, names, state codes with icons, quantities
// and money) with a row style and the balance cell rule, as the product search uses it.
// "first paint" is new data + show + one complete repaint; "scroll" is one page-down with its
// repaint, averaged over the steps. Usage: bench_grid [steps] (default 50).
#include "ui/core/KodTablolari.h"
#include "ui/grid/TGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTableView>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

// Twenty columns, the same count as the field names alanlar() returns, so the grid and the
// constant model paint the same number of cells per row.
constexpr int kKolonSayisi = 20;
// Each measurement is taken five times and ortanca() keeps the middle value, here the third
// smallest of the five.
constexpr int kTekrar = 5;

// The baseline model stores nothing per cell: every valid index answers the same text for the
// display role and an empty value for every other role, so its paint time is almost all the view's
// own work.
class SabitModel final : public QAbstractTableModel {
public:
    explicit SabitModel(int satir) : m_satir(satir) {}
    // A valid parent has no children, which keeps the model a flat table.
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : m_satir; }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : kKolonSayisi; }
    QVariant data(const QModelIndex& i, int role) const override {
        return role == Qt::DisplayRole && i.isValid() ? QVariant(m_metin) : QVariant();
    }

private:
    int m_satir;
    QString m_metin = QStringLiteral("12.345,67");
};

// Built once and shared by sonuc() and kolonlar(); the values appended in sonuc() must stay in
// this order or cells land under the wrong column.
const QStringList& alanlar() {
    static const QStringList a = {
        QStringLiteral("stok_kodu"),   QStringLiteral("stok_adi"),     QStringLiteral("Marka"),
        QStringLiteral("arac_marka"),  QStringLiteral("olcu_br1"),     QStringLiteral("br1_payda"),
        QStringLiteral("br2_payda"),   QStringLiteral("stok_durum"),   QStringLiteral("stok_durum1"),
        QStringLiteral("stok_bakiye"), QStringLiteral("stok_bakiye1"), QStringLiteral("LISTE_FIAT"),
        QStringLiteral("oran1"),       QStringLiteral("oran2"),        QStringLiteral("oran3"),
        QStringLiteral("oran4"),       QStringLiteral("netmaliyet"),   QStringLiteral("KDVNETMALIYET"),
        QStringLiteral("sizin_fiat"),  QStringLiteral("KAMPANYA")};
    return a;
}

// The rows are made in memory and their values cycle with i. For example, row 14 gets brand
// markalar[2] "MANN", states "3YOL" and "5YOK", balance 14 % 7 − 2 = −2 (a red cell) and no
// campaign, since 14 % 13 ≠ 0.
db::ResultSet sonuc(int satirSayisi) {
    static const QStringList durumlar = {QStringLiteral("1VAR"), QStringLiteral("2KRT"),
                                         QStringLiteral("3YOL"), QStringLiteral("5YOK")};
    static const QStringList markalar = {QStringLiteral("FAG"), QStringLiteral("SKF"), QStringLiteral("MANN"),
                                         QStringLiteral("BOSCH")};
    db::ResultSet rs(QStringLiteral("EXEC ap_Liste"), alanlar());
    for (int i = 0; i < satirSayisi; ++i) {
        // The price repeats every 997 rows: row 0 gives 10, row 996 gives 10 + 996 × 1.37 =
        // 1374.52.
        const double fiyat = 10 + (i % 997) * 1.37;
        // (i % 7) − 2 gives balances from −2 to 4, so the balance rule paints both its red and its
        // green style.
        rs.appendRow({QStringLiteral("%1.%2").arg(100000 + i).arg(i % 10),
                      QStringLiteral("RULMAN ÖN TEKER İÇ %1").arg(i % 503),
                      markalar[i % 4],
                      QStringLiteral("FORD"),
                      QStringLiteral("ADET"),
                      1 + i % 5,
                      10 * (1 + i % 3),
                      durumlar[i % 4],
                      durumlar[(i + 1) % 4],
                      (i % 7) - 2,
                      i % 11,
                      fiyat,
                      10.0,
                      5.0,
                      0.0,
                      2.0,
                      fiyat * 0.8,
                      fiyat * 0.96,
                      fiyat * 1.1,
                      i % 13 == 0 ? 1 : 0});
    }
    return rs;
}

// Every column is 70 wide and takes its display kind from its field name; a field that matches no
// branch keeps GridKolonu's default display.
QList<ui::GridKolonu> kolonlar() {
    QList<ui::GridKolonu> k;
    for (const QString& alan : alanlar()) {
        ui::GridKolonu c;
        c.alan = alan;
        c.baslik = alan.toUpper();
        c.genislik = 70;
        // The prefix catches both stok_durum and stok_durum1.
        if (alan.startsWith(QLatin1String("stok_durum"))) {
            c.gosterim = ui::Gosterim::KodIkonu;
            c.kodlar = &ui::stokDurumKodlari();
        } else if (alan == QLatin1String("KAMPANYA")) {
            c.gosterim = ui::Gosterim::KodIkonu;
            c.kodlar = &ui::kampanyaKodlari();
        } else if (alan.contains(QLatin1String("payda")) || alan.startsWith(QLatin1String("stok_bakiye")) ||
                   alan.startsWith(QLatin1String("oran"))) {
            c.gosterim = ui::Gosterim::Tamsayi;
        } else if (alan.contains(QLatin1String("FIAT"), Qt::CaseInsensitive) ||
                   alan.contains(QLatin1String("MALIYET"), Qt::CaseInsensitive)) {
            c.gosterim = ui::Gosterim::Tutar;
        }
        k.append(c);
    }
    return k;
}

// The key event is delivered at once, the events it queued are processed, and then a synchronous
// repaint runs, so each timed step includes its painting.
void sayfaAsagi(QTableView& tablo) {
    QKeyEvent bas(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QCoreApplication::sendEvent(&tablo, &bas);
    QCoreApplication::processEvents();
    tablo.viewport()->repaint();
}

struct Olcum {
    double ilkBoyama = 0;  // ms
    double kaydirma = 0;   // ms per step
};

// Takes its argument by value so that sorting does not change the caller's vector; with an odd
// count it returns the true median.
double ortanca(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Each repetition builds a fresh grid, so no layout or cache from an earlier pass is carried over.
Olcum gridOlc(int satirSayisi, int adim) {
    std::vector<double> ilk, kay;
    for (int t = 0; t < kTekrar; ++t) {
        ui::TGrid grid;
        grid.resize(1280, 800);
        grid.setKolonlar(kolonlar());
        // The row rule gives rows whose KAMPANYA is above zero (every 13th row, from row 0) a
        // light yellow background.
        grid.setSatirStili([](const ui::GridSatiri& s) -> std::optional<ui::HucreStili> {
            if (s.deger(QStringLiteral("KAMPANYA")).toInt() > 0)
                return ui::HucreStili{QColor(255, 255, 160), QColor(), false};
            return std::nullopt;
        });
        // The cell rule applies only to balance columns: above zero is green with black text, and
        // zero or below is red with white text.
        grid.setHucreStili([](const ui::GridSatiri& s,
                              const ui::GridKolonu& k) -> std::optional<ui::HucreStili> {
            if (!k.alan.startsWith(QLatin1String("stok_bakiye")))
                return std::nullopt;
            return s.deger(k.alan).toDouble() > 0 ? ui::HucreStili{QColor(121, 255, 121), QColor(Qt::black)}
                                                  : ui::HucreStili{QColor(255, 91, 91), QColor(Qt::white)};
        });
        grid.setRenkler(QColor(245, 245, 245), QColor(49, 106, 197));
        db::ResultSet veri = sonuc(satirSayisi);  // the query's cost, not the grid's

        QElapsedTimer sure;
        sure.start();
        grid.setVeri(std::move(veri));
        grid.show();
        QCoreApplication::processEvents();
        grid.repaint();
        // The first-paint time covers setVeri, show, the processing of pending events and one full
        // repaint.
        ilk.push_back(sure.nsecsElapsed() / 1e6);

        // Focus is set outside the timed part, so the scroll time holds only the page-down steps.
        grid.tablo()->setFocus();
        sure.restart();
        for (int i = 0; i < adim; ++i)
            sayfaAsagi(*grid.tablo());
        // The total time is divided by the step count to give the time per page-down.
        kay.push_back(sure.nsecsElapsed() / 1e6 / adim);
    }
    return {ortanca(ilk), ortanca(kay)};
}

// Runs the same timed steps as gridOlc on a plain QTableView; setting the model is inside the
// first-paint timing, just as setVeri is for the grid.
Olcum sabitOlc(int satirSayisi, int adim) {
    std::vector<double> ilk, kay;
    for (int t = 0; t < kTekrar; ++t) {
        QTableView tablo;
        tablo.resize(1280, 800);
        SabitModel model(satirSayisi);
        QElapsedTimer sure;
        sure.start();
        tablo.setModel(&model);
        tablo.show();
        QCoreApplication::processEvents();
        tablo.repaint();
        ilk.push_back(sure.nsecsElapsed() / 1e6);

        tablo.setFocus();
        sure.restart();
        for (int i = 0; i < adim; ++i)
            sayfaAsagi(tablo);
        kay.push_back(sure.nsecsElapsed() / 1e6 / adim);
    }
    return {ortanca(ilk), ortanca(kay)};
}

}  // namespace

int main(int argc, char** argv) {
    // Uses the offscreen platform unless the caller has chosen one, so the benchmark runs without
    // a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The step count is at least 1, which keeps the per-step division valid; a non-numeric
    // argument gives 0 from toInt and so becomes 1.
    const int adim = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 50;
    QTextStream out(stdout);
    out << "satır      tablo       ilk boyama (ms)   sayfa kaydırma (ms/adım)\n";
    // Keeps the 10,000-row grid result for the scaling ratio printed after the 100,000-row run.
    // That ratio depends on 10,000 coming first in the loop.
    Olcum grid10{};
    for (int n : {10000, 100000}) {
        const Olcum g = gridOlc(n, adim);
        const Olcum s = sabitOlc(n, adim);
        if (n == 10000)
            grid10 = g;
        out << QStringLiteral("%1  TGrid       %2             %3\n")
                   .arg(n, 7)
                   .arg(g.ilkBoyama, 8, 'f', 2)
                   .arg(g.kaydirma, 8, 'f', 2);
        out << QStringLiteral("%1  sabit model %2             %3\n")
                   .arg(n, 7)
                   .arg(s.ilkBoyama, 8, 'f', 2)
                   .arg(s.kaydirma, 8, 'f', 2);
        // A ratio above 1 means the grid is slower than the constant model.
        out << QStringLiteral("         oran TGrid/sabit: ilk %1x, kaydırma %2x\n")
                   .arg(g.ilkBoyama / s.ilkBoyama, 0, 'f', 2)
                   .arg(g.kaydirma / s.kaydirma, 0, 'f', 2);
        if (n == 100000)
            out << QStringLiteral("         oran 100.000/10.000 (TGrid): ilk %1x, kaydırma %2x\n")
                       .arg(g.ilkBoyama / grid10.ilkBoyama, 0, 'f', 2)
                       .arg(g.kaydirma / grid10.kaydirma, 0, 'f', 2);
    }
    out.flush();
    return 0;
}
