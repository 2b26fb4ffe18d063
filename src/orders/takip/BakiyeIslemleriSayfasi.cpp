/*
 * A sales-support page listing order balance requests in a grid. "Yenile" first completes cut
 * waybill runs the ERP already shipped, then rereads the list with the focused request kept.
 * "İşlemleri Kapat" closes every listed request after confirmation, and a row action opens the
 * window its action code calls for. Every user action runs inside the context's `yakala`.
 */
#include "BakiyeIslemleriSayfasi.h"

#include "orders/IrsaliyeAdimlari.h"
#include "orders/takip/SiparisTakibi.h"
#include "orders/takip/TakipSorgulari.h"
#include "ui/grid/TGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace orders::takip {

namespace {

using ui::Gosterim;
using ui::kolonTanimi;

}  // namespace

BakiyeIslemleriSayfasi::BakiyeIslemleriSayfasi(TakipBaglami baglam, Pencereler pencereler, QWidget* parent)
    : QWidget(parent), m_baglam(std::move(baglam)), m_pencereler(std::move(pencereler)), m_grid(new ui::TGrid(this)) {
    setObjectName(QStringLiteral("BakiyeIslemleri"));
    auto* yenileDugmesi = new QPushButton(QStringLiteral("Yenile"), this);
    yenileDugmesi->setObjectName(QStringLiteral("btnBakiyeIslemYenile"));
    auto* kapat = new QPushButton(QStringLiteral("İşlemleri Kapat"), this);
    kapat->setObjectName(QStringLiteral("btnIslemleriKapat"));
    // In a dialog, an auto-default button would take the Enter key.
    for (QPushButton* d : {yenileDugmesi, kapat})
        d->setAutoDefault(false);
    connect(yenileDugmesi, &QPushButton::clicked, this, [this] { m_baglam.yakala([this] { yenile(); }); });
    connect(kapat, &QPushButton::clicked, this, [this] { m_baglam.yakala([this] { islemleriKapat(); }); });

    m_grid->setObjectName(QStringLiteral("grdBakiyeIslemleri"));
    // The action column gets its own name and shows its codes through the `islemMetinleri` table.
    ui::GridKolonu islem = kolonTanimi("islem", "İşlem", 70);
    islem.ad = QStringLiteral("ISLEM_METNI");
    islem.kodMetinleri = &islemMetinleri();
    m_grid->setKolonlar({kolonTanimi("cari_kod", "Cari Kod", 95),
                         kolonTanimi("cari_isim", "Cari İsim", 220),
                         kolonTanimi("islem_tarih", "Tarih", 85, Gosterim::Tarih),
                         kolonTanimi("stok_kodu", "Stok Kodu", 120),
                         kolonTanimi("stok_adi", "Stok Adı", 220),
                         kolonTanimi("siparis_no", "Sipariş No", 130),
                         kolonTanimi("kalan_miktar", "Kalan Miktar", 80, Gosterim::Tamsayi),
                         islem,
                         kolonTanimi("ACIKLAMA", "Not", 260, Gosterim::Memo)});
    // Multiple selection does not narrow what `islemleriKapat` closes.
    m_grid->setCokluSecim(true);
    m_grid->setBaslikYuksekligi(40);
    connect(m_grid, &ui::TGrid::satirEylemi, this, [this] { m_baglam.yakala([this] { talebiAc(); }); });

    auto* ust = new QHBoxLayout;
    ust->addWidget(yenileDugmesi);
    ust->addWidget(kapat);
    ust->addStretch(1);
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addLayout(ust);
    duzen->addWidget(m_grid, 1);
}

void BakiyeIslemleriSayfasi::yenile() {
    if (!m_baglam.okunabilir())
        return;
    db::Database& db = *m_baglam.db();
    // Requests a cut waybill run shipped in the ERP are closed before the list is read.
    IrsaliyeAdimlari::yarimKalanlariTamamla(db, [&db](const QString& no, int sube, const QString& cari) {
        return irsaliyeErpdeVar(db, no, sube, cari);
    });
    // Rows are matched by `inc_key_no`, so focus returns to the same request after the reread.
    m_grid->satiriHatirla(QStringLiteral("inc_key_no"));
    m_grid->setVeri(db.query(sorgu::bakiyeIslemleri()));
    m_grid->hatirlananSatiraGit();
}

void BakiyeIslemleriSayfasi::islemleriKapat() {
    // The database getter may be empty, and it is checked before it is called.
    db::Database* db = m_baglam.db ? m_baglam.db() : nullptr;
    // Does nothing without a database, with a closed grid, or with an empty list.
    if (db == nullptr || !m_grid->acik() || m_grid->satirSayisi() == 0)
        return;
    if (!m_baglam.prompter.SorguOnay(QStringLiteral("Sipariş Bakiye İşlemleri Kapatılacak Eminmisiniz..")))
        return;
    // What the user saw listed, selected or not; a request that came in since stays open.
    QList<qint64> anahtarlar;
    // Every listed row is taken, selected or not.
    for (int satir = 0; satir < m_grid->satirSayisi(); ++satir)
        anahtarlar.append(m_grid->deger(satir, QStringLiteral("inc_key_no")).toLongLong());
    // The closing is recorded under the user's representative code.
    bakiyeIslemleriniKapat(*db, m_baglam.user.PlasiyerKodu, anahtarlar);
    m_baglam.prompter.UyariGoster(QStringLiteral("İşlemler tamamlandı.."), app::Olumlu);
    yenile();
}

void BakiyeIslemleriSayfasi::talebiAc() {
    if (m_grid->satirSayisi() == 0 || m_grid->odakSatir() < 0)
        return;
    // Trimmed and upper-cased, so " sevk" matches "SEVK".
    const QString islem = m_grid->odakDeger(QStringLiteral("islem")).toString().trimmed().toUpper();
    const QString cari = m_grid->odakDeger(QStringLiteral("cari_kod")).toString();
    // The window may have worked the request off: the list is read again however it ended.
    try {
        // Other codes, or a missing window hook, open nothing, but the list is still reread.
        if (islem == QLatin1String("SEVK") && m_pencereler.birlestir) {
            BirlestirmeAcilisi acilis;
            acilis.cariKodu = cari;
            acilis.bakiyeIslemleri = true;
            m_pencereler.birlestir(acilis);
        } else if (islem == QLatin1String("IPTAL") && m_pencereler.siparisKapat) {
            m_pencereler.siparisKapat(cari);
        }
    } catch (...) {
        yenile();
        throw;
    }
    yenile();
}

}  // namespace orders::takip
