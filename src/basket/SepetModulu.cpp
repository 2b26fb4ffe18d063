#include "SepetModulu.h"

#include "app/Oturum.h"
#include "app/windows/TfrmListeMain.h"
#include "basket/SepetSayfaAdlari.h"
#include "marketing/PazarlamaSayfaAdlari.h"
#include "orders/SiparisSayfaAdlari.h"

namespace basket {

namespace {
constexpr int kTakipListesiAraligiMs = 3600000;
}  // namespace

bool sepetteSatirVar(db::Database& database, const QString& cariKodu) {
    try {
        db::ResultSet rs =
            database.query(QStringLiteral("SELECT COUNT(*) AS ADET FROM tb_sepet WHERE cari_kodu=:CARI"),
                           {{QStringLiteral("CARI"), cariKodu}});
        return !rs.isEmpty() && rs.integer(QStringLiteral("ADET")) > 0;
    } catch (...) {
        return false;
    }
}

void SepetModulu::kur(app::Oturum& oturum, app::TfrmListeMain& kabuk) {
    const QString sepet = QLatin1String(sayfa::Sepet);
    app::PageDef sayfaTanimi{sepet, QStringLiteral("pgcSepet"), QStringLiteral("Sepet"), 20};
    sayfaTanimi.followsCustomer = true;
    kabuk.addPage(sayfaTanimi);
    kabuk.addTab(sepet, {QStringLiteral("tabSepetListesi"), QStringLiteral("Sepet")});
    kabuk.addTab(QLatin1String(orders::sayfa::Siparis),
                 {QStringLiteral("tabTakipListesi"), QStringLiteral("Takip Edilecek Stok Listesi"), 40});
    kabuk.addTab(QLatin1String(marketing::sayfa::Plasiyer),
                 {QStringLiteral("tabTakipListesiKontrol"), QStringLiteral("Takip Listesi Kontrol"), 110});
    kabuk.addToolButton({QStringLiteral("actSepet"), QStringLiteral("Sepet"), QStringLiteral("Sepet"),
                         QStringLiteral(":/icons/sepet.svg"), sepet, app::ToolBarId::Pages, 20, true});

    m_tmrTakipListesi.setObjectName(QStringLiteral("tmrTakipListesi"));
    m_tmrTakipListesi.setInterval(kTakipListesiAraligiMs);
    oturum.adimEkle(app::BaslangicYeri::TakipListesi, [this] { m_tmrTakipListesi.start(); });
    QObject::connect(&oturum, &app::Oturum::kapaniyor, &m_tmrTakipListesi, &QTimer::stop);

    // Closing with lines in the basket asks first; staying shows the basket.
    oturum.setBekleyenIs({[&oturum] {
                              db::Database* db = oturum.dbSirket();
                              return db != nullptr && sepetteSatirVar(*db, oturum.user().CariKodu);
                          },
                          [&kabuk, sepet] { kabuk.showPage(sepet); }});
}

}  // namespace basket
