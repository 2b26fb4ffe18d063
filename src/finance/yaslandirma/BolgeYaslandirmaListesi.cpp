/*
 * Lists customers by region with their balance and six amount columns, read by
 * ap_BolgeYaslandirmaListesi for the user's representative code. Yenile fills the grid, but only
 * when the login callback allows it and a connection exists. The grid's context menu gets two
 * actions placed before Excel export. Both actions pass the focused row's trimmed CARI_KOD to the
 * callback each one names. Errors from the Yenile button and from those callbacks go to m_hata.
 */
#include "BolgeYaslandirmaListesi.h"

#include "app/windows/TfrmPreloader.h"
#include "ui/core/Bicim.h"
#include "ui/grid/TGrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace finance::yaslandirma {

namespace {

const QString kOnEk = QStringLiteral("grdBolgeYaslandirmaView");
// The sums under the columns use this format, not the columns' own kPara.
const QString kToplamBicimi = QStringLiteral("###,###,##0.00");

// Gives every column an object name made of kOnEk plus the field.
ui::GridKolonu kolon(const char* alan, const char* baslik, int genislik,
                     ui::Gosterim gosterim = ui::Gosterim::Metin, const QString& bicim = {}) {
    return ui::kolonTanimi(kOnEk, alan, baslik, genislik, gosterim, bicim);
}

// The amounts: the balance and the six day ranges, each summed under its column.
const char* const kTutarlar[] = {"BAKIYE", "S1", "S2", "S3", "S4", "S5", "S6"};

}  // namespace

BolgeYaslandirmaListesi::BolgeYaslandirmaListesi(std::function<db::Database*()> dbSirket,
                                                 const app::TProgramUser& user,
                                                 std::function<bool()> girisYapildi, QWidget* parent)
    : QWidget(parent),
      m_db(std::move(dbSirket)),
      m_user(user),
      m_girisYapildi(std::move(girisYapildi)),
      m_grid(new ui::TGrid(this)) {
    setObjectName(QStringLiteral("BolgeYaslandirmaListesi"));
    m_grid->setObjectName(QStringLiteral("grdBolgeYaslandirma"));
    // Room for the two-line captions "Plasiyer Kodu" and "Koşul Kodu".
    m_grid->setBaslikYuksekligi(40);
    using ui::Gosterim;
    m_grid->setKolonlar({kolon("KOD_ACIKLAMA", "Bölge", 110), kolon("PLASIYER_KODU", "Plasiyer Kodu", 80),
                         kolon("IL", "İl", 90), kolon("ILCE", "İlçe", 90), kolon("CARI_KOD", "Cari Kod", 95),
                         kolon("CARI_ISIM", "Cari İsim", 220), kolon("KOSUL_KODU", "Koşul Kodu", 70),
                         kolon("VADE", "Vade", 50, Gosterim::Tamsayi, ui::bicim::kTamsayi),
                         kolon("BAKIYE", "Bakiye", 100, Gosterim::Tutar, ui::bicim::kPara),
                         kolon("KILIT", "Kilit", 45),
                         kolon("S1", "[-60..0]", 90, Gosterim::Tutar, ui::bicim::kPara),
                         kolon("S2", "[1..15]", 90, Gosterim::Tutar, ui::bicim::kPara),
                         kolon("S3", "[16..30]", 90, Gosterim::Tutar, ui::bicim::kPara),
                         kolon("S4", "[31..45]", 90, Gosterim::Tutar, ui::bicim::kPara),
                         kolon("S5", "[46..90]", 90, Gosterim::Tutar, ui::bicim::kPara),
                         kolon("S6", "[91..360]", 90, Gosterim::Tutar, ui::bicim::kPara)});
    // One sum for each of the seven amount fields in kTutarlar.
    for (const char* alan : kTutarlar)
        m_grid->addOzet({QLatin1String(alan), QString(), ui::OzetTuru::Toplam, kToplamBicimi});
    m_grid->setGezgini(true);

    QMenu* menu = m_grid->baglamMenusu();
    QAction* excel = m_grid->excelAktarEylemi();
    auto* cariHareket = new QAction(QStringLiteral("Cari Hareket Göster"), this);
    cariHareket->setObjectName(QStringLiteral("actCariHareketGoster"));
    // The lambda reads m_cariHareket when the action is triggered, so a callback set after
    // construction is still used.
    connect(cariHareket, &QAction::triggered, this, [this] { odaktakiCari(m_cariHareket); });
    auto* yaslandirma = new QAction(QStringLiteral("Yaşlandırma Göster"), this);
    yaslandirma->setObjectName(QStringLiteral("actYaslandirmaGoster"));
    connect(yaslandirma, &QAction::triggered, this, [this] { odaktakiCari(m_yaslandirma); });
    // Inserted before the export action, so the two items appear above it in the menu.
    menu->insertAction(excel, cariHareket);
    menu->insertAction(excel, yaslandirma);
    excel->setVisible(true);

    auto* yenile = new QPushButton(QStringLiteral("Yenile"), this);
    yenile->setObjectName(QStringLiteral("btnBolgeYaslandirmaYenile"));
    yenile->setAutoDefault(false);
    // Only this button catches Yenile's exceptions; code that calls Yenile directly gets them
    // itself.
    connect(yenile, &QPushButton::clicked, this, [this] {
        try {
            Yenile();
        } catch (const std::exception& e) {
            if (m_hata)
                m_hata(e);
        }
    });
    auto* ust = new QHBoxLayout;
    ust->addWidget(yenile);
    ust->addStretch(1);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addLayout(ust);
    l->addWidget(m_grid, 1);
}

void BolgeYaslandirmaListesi::Yenile() {
    // When no login callback is set, the refresh is not blocked.
    if (m_girisYapildi && !m_girisYapildi())
        return;
    db::Database* db = m_db();
    if (db == nullptr)
        return;
    // Without a representative code of his own the user sees every representative's customers.
    const QVariant kod = m_user.CariPlasiyerKodu.isEmpty() ? QVariant() : QVariant(m_user.CariPlasiyerKodu);
    // The scope object lives until the function returns, so it covers both the query and the grid
    // fill, also when the query throws.
    app::MesgulKapsami mesgul(m_mesgul);
    // If the query throws, setVeri is not reached and the grid keeps its earlier rows.
    m_grid->setVeri(db->query(QStringLiteral("EXEC ap_BolgeYaslandirmaListesi :PLASIYERKODU"),
                              {{QStringLiteral("PLASIYERKODU"), kod}}));
}

void BolgeYaslandirmaListesi::odaktakiCari(const CariIslemi& islem) {
    const int satir = m_grid->odakSatir();
    // An empty callback does nothing, just like a grid with no focused row.
    if (satir < 0 || !islem)
        return;
    // The code is trimmed, and a blank code is skipped, so the callback only gets non-empty codes.
    const QString kod = m_grid->deger(satir, QStringLiteral("CARI_KOD")).toString().trimmed();
    if (kod.isEmpty())
        return;
    try {
        // An error from the callback goes to m_hata; when m_hata is empty it is swallowed.
        islem(kod);
    } catch (const std::exception& e) {
        if (m_hata)
            m_hata(e);
    }
}

}  // namespace finance::yaslandirma
