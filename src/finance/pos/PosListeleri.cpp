/*
 * Three tab widgets, each wrapping one TGrid filled from a stored procedure: the logged-in
 * customer's card receipts, the distributor's bank accounts, and a card-payment report for a date
 * range. The database is reached through a getter that is called on every refresh. When that
 * getter gives null, the grid keeps its current rows and nothing is reported. A receipt is printed
 * from the focused row: KrediKartiMakbuzu reads its fields from that row's grid cells, and the
 * document goes to an injected printer or to the report preview.
 */
#include "PosListeleri.h"

#include "finance/pos/KrediKartiMakbuzu.h"
#include "ui/core/Bicim.h"
#include "ui/grid/TGrid.h"
#include "ui/report/RaporOnizleme.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QMenu>
#include <QVBoxLayout>

namespace finance::pos {

namespace {

using ui::kolonTanimi;

// Zero margins, so the grid fills the whole tab.
void yerlestir(QWidget* sahip, ui::TGrid* grid) {
    auto* l = new QVBoxLayout(sahip);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(grid);
}

}  // namespace

PosMakbuzlari::PosMakbuzlari(std::function<db::Database*()> dbSirket, const app::TProgramUser& user,
                             const app::TProperties& properties, QWidget* parent)
    : QWidget(parent), m_db(std::move(dbSirket)), m_user(user), m_properties(properties),
      m_grid(new ui::TGrid(this)) {
    setObjectName(QStringLiteral("PosMakbuzlari"));
    m_grid->setObjectName(QStringLiteral("grdPosMakbuz"));
    // Every column of this grid gets the same view name as the first argument of kolonTanimi.
    const QString on = QStringLiteral("grdPosMakbuzView");
    m_grid->setKolonlar({kolonTanimi(on, "ISLEMTARIHI", "İşlem Tarihi", 150, ui::Gosterim::TarihSaat),
                         kolonTanimi(on, "BANKAADI", "Banka Adı", 140),
                         kolonTanimi(on, "TAKSITSAYISI", "Taksit Sayısı", 80, ui::Gosterim::Tamsayi),
                         kolonTanimi(on, "KARTUZERINDEKIISIM", "Kart Sahibi", 180),
                         kolonTanimi(on, "CepTelefonu", "Cep Tel", 110),
                         kolonTanimi(on, "ONAYKODU", "Provizyon No", 100),
                         kolonTanimi(on, "ISLEMNO", "İşlem No", 100),
                         kolonTanimi(on, "KOMISYONLUTUTAR", "Tutar", 110, ui::Gosterim::Tutar)});
    // The action is inserted before the menu's first entry. On an empty menu, value(0) gives
    // nullptr and insertAction appends the action instead.
    auto* makbuz = new QAction(QStringLiteral("Sanal Pos Makbuz"), this);
    connect(makbuz, &QAction::triggered, this, &PosMakbuzlari::makbuzYazdir);
    m_grid->baglamMenusu()->insertAction(m_grid->baglamMenusu()->actions().value(0), makbuz);
    // Both arguments of the row action are ignored; the receipt is always taken from the focused
    // row.
    connect(m_grid, &ui::TGrid::satirEylemi, this, [this](int, const QString&) { makbuzYazdir(); });
    yerlestir(this, m_grid);
}

void PosMakbuzlari::yenile() {
    db::Database* db = m_db();
    if (db == nullptr)
        return;
    // The whole grid is replaced with the receipts of the user's CariKodu.
    m_grid->setVeri(db->query(QStringLiteral("EXEC ap_BankaMakbuz :KOD"), {{QStringLiteral("KOD"), m_user.CariKodu}}));
    // The last row gets focus, so printing without clicking uses that row. An empty result focuses
    // nothing, and makbuzYazdir then returns early.
    if (m_grid->satirSayisi() > 0)
        m_grid->setOdakSatir(m_grid->satirSayisi() - 1);
}

void PosMakbuzlari::makbuzYazdir() {
    // A negative row means there is no focused row, for example after an empty result.
    const int satir = m_grid->odakSatir();
    if (satir < 0)
        return;
    // The distributor's title, address and telephone from the properties, in the field order of
    // FirmaBasligi.
    const MakbuzBasligi baslik{m_properties.FirmaUnvan, m_properties.FirmaAdres, m_properties.FirmaTelefon};
    const ui::rapor::Belge belge =
        KrediKartiMakbuzu(baslik, [this, satir](const QString& alan) { return m_grid->deger(satir, alan); });
    // When a printer has been injected, it takes the document and no preview opens.
    if (m_yazdir) {
        m_yazdir(belge);
        return;
    }
    // The preview is parented to the top-level window, not to this tab.
    ui::rapor::RaporOnizleme::goster(belge, window());
}

BankaHesaplari::BankaHesaplari(std::function<db::Database*()> dbSirket, QWidget* parent)
    : QWidget(parent), m_db(std::move(dbSirket)), m_grid(new ui::TGrid(this)) {
    setObjectName(QStringLiteral("BankaHesaplari"));
    m_grid->setObjectName(QStringLiteral("grdBankaHesap"));
    const QString on = QStringLiteral("grdBankaHesapView");
    m_grid->setKolonlar({kolonTanimi(on, "banka_adi", "Banka Adı", 160),
                         kolonTanimi(on, "subesi", "Şubesi", 160),
                         kolonTanimi(on, "hesap_no", "Hesap No", 120),
                         kolonTanimi(on, "iban_no", "IBAN No", 260),
                         kolonTanimi(on, "aciklama", "Açıklama", 240)});
    yerlestir(this, m_grid);
}

void BankaHesaplari::yenile() {
    // The procedure takes no parameters. A null database leaves the current rows in place.
    if (db::Database* db = m_db())
        m_grid->setVeri(db->query(QStringLiteral("EXEC ap_BankaBilgileri")));
}

SanalPosRaporu::SanalPosRaporu(std::function<db::Database*()> dbSirket, const app::TProgramUser& user,
                               std::function<bool()> girisYapildi, QWidget* parent)
    : QWidget(parent), m_db(std::move(dbSirket)), m_user(user), m_girisYapildi(std::move(girisYapildi)),
      m_grid(new ui::TGrid(this)) {
    setObjectName(QStringLiteral("SanalPosRaporu"));
    // The two date boxes get their own object names, and baslama() and bitis() return them.
    m_aralik =
        new ui::TarihAraligiSecici(QStringLiteral("edtSanalPosBaslama"), QStringLiteral("edtSanalPosBitis"), this);
    m_aralik->setEtiketler(QStringLiteral("Başlangıç"), QStringLiteral("Bitiş"));
    auto* getir = new QPushButton(QStringLiteral("Getir"), this);
    getir->setObjectName(QStringLiteral("btnSanalPosRaporGetir"));
    // Kept from becoming a default button, so pressing Enter elsewhere does not run the report.
    getir->setAutoDefault(false);
    // Exceptions are caught here so none leaves the Qt slot. They go to m_hata when one is set;
    // otherwise they are dropped silently.
    connect(getir, &QPushButton::clicked, this, [this] {
        try {
            Getir();
        } catch (const std::exception& e) {
            if (m_hata)
                m_hata(e);
        }
    });
    m_grid->setObjectName(QStringLiteral("grdSanalPosRapor"));
    const QString on = QStringLiteral("grdSanalPosRaporView");
    m_grid->setKolonlar({kolonTanimi(on, "cari_kod", "Cari Kod", 100),
                         kolonTanimi(on, "cari_isim", "Cari İsim", 220),
                         kolonTanimi(on, "PLASIYER_KODU", "Plasiyer", 80),
                         kolonTanimi(on, "ISLEMTARIHI", "Tarih", 150, ui::Gosterim::TarihSaat),
                         kolonTanimi(on, "BANKAADI", "Banka", 130),
                         kolonTanimi(on, "TAKSITSAYISI", "Taksit", 60, ui::Gosterim::Tamsayi),
                         kolonTanimi(on, "KARTUZERINDEKIISIM", "Kart Sahibi", 180),
                         kolonTanimi(on, "IS3D", "3D", 40, ui::Gosterim::OnayKutusu),
                         kolonTanimi(on, "TUTAR", "Tutar", 110, ui::Gosterim::Tutar, ui::bicim::kPara)});
    // The footer shows the TUTAR column's total for the rows currently loaded.
    m_grid->addOzet({QStringLiteral("TUTAR"), QStringLiteral("Toplam"), ui::OzetTuru::Toplam, ui::bicim::kOzet});

    auto* ust = new QHBoxLayout;
    ust->addWidget(m_aralik);
    ust->addWidget(getir);
    ust->addStretch(1);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addLayout(ust);
    l->addWidget(m_grid, 1);
}

void SanalPosRaporu::Getir() {
    // An unset login check does not block the report. A check that is set and returns false stops
    // before the database is touched.
    if (m_girisYapildi && !m_girisYapildi())
        return;
    db::Database* db = m_db();
    if (db == nullptr)
        return;
    // An empty representative code is sent as a null QVariant, not as "", so the procedure
    // receives NULL for it.
    const QVariant kod = m_user.CariPlasiyerKodu.isEmpty() ? QVariant() : QVariant(m_user.CariPlasiyerKodu);
    // The start and end dates come straight from the range picker and are bound by name.
    m_grid->setVeri(db->query(QStringLiteral("EXEC ap_SanalPOSOdeme :PLASIYERKODU,:BASLAMA,:BITIS"),
                              {{QStringLiteral("PLASIYERKODU"), kod},
                               {QStringLiteral("BASLAMA"), m_aralik->baslangic()},
                               {QStringLiteral("BITIS"), m_aralik->bitis()}}));
}

}  // namespace finance::pos

