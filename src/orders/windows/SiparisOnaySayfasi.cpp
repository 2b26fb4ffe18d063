/*
 * Lists the orders waiting for approval and lets the user open, lock or transfer the selected ones
 * to the ERP, or inspect an order's error. yenile reloads the list on the context's timer and on
 * demand, keeping the focused order by its number. It then calls bildir, which focuses the last
 * row and plays a sound or shows a popup as the ticks say. The ticks are kept in an ini file when
 * a settings folder is given. Each action that changes orders reloads the list afterwards. The
 * transfer stops the timer for its run and restarts it only if it was running.
 */
#include "SiparisOnaySayfasi.h"

#include "app/IniFile.h"
#include "app/windows/TfrmPreloader.h"
#include "orders/windows/TfrmHataAciklama.h"
#include "orders/windows/TfrmSiparisKilit.h"
#include "orders/SiparisSorgulari.h"
#include "ui/core/Bicim.h"
#include "ui/grid/TGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace orders {

namespace {

// The status column's own name differs from its field ONAYLANMIS, so the cell style can find the
// column by this name.
const QString kIslemDurumu = QStringLiteral("ISLEM_DURUMU");

// ONAYLANMIS in words.
const QHash<QString, QString>& islemDurumlari() {
    // X is also the code that hataGoster and the first highlighted style look for, and A is the
    // code the second style marks.
    static const QHash<QString, QString> t{{QStringLiteral("H"), QStringLiteral("Beklemede")},
                                           {QStringLiteral("E"), QStringLiteral("Aktarildi")},
                                           {QStringLiteral("X"), QStringLiteral("Hata Aktarılamadı")},
                                           {QStringLiteral("A"), QStringLiteral("Aktarılıyor")}};
    return t;
}

const ui::KodTablosu& kilitResmi() {
    // The table has one entry: only code E maps to the lock icon.
    static const ui::KodTablosu t{{{QStringLiteral("E"), QStringLiteral(":/icons/kod/kilit.svg"), QString()}}};
    return t;
}

QList<ui::GridKolonu> onayKolonlari() {
    using ui::Gosterim;
    using ui::kolonTanimi;
    ui::GridKolonu durum = kolonTanimi("ONAYLANMIS", "İşlem Durumu", 140);
    durum.ad = kIslemDurumu;
    durum.kodMetinleri = &islemDurumlari();
    ui::GridKolonu sebep = kolonTanimi("KILIT_SEBEP", "Sebep", 120);
    // KILIT_SEBEP stays hidden; the lock column's hint falls back to it when the lock description
    // is empty.
    sebep.gorunur = false;
    ui::GridKolonu kilit = kolonTanimi("kilitli", "Kilit", 36, Gosterim::KodIkonu);
    kilit.kodlar = &kilitResmi();
    return {sebep,
            kolonTanimi("siparis_no", "Sipariş No", 80, Gosterim::Tamsayi, QStringLiteral("0")),
            kolonTanimi("SUBEADI", "Sevkiyat Yeri", 190),
            kolonTanimi("tarih", "Sipariş Tarihi", 125, Gosterim::TarihSaat),
            kolonTanimi("SEVKTIPI", "Bakiye Takip", 80),
            kolonTanimi("SEVKFIRMA", "Sevk Firma", 90),
            kilit,
            kolonTanimi("cari_kodu", "Cari Kodu", 95),
            kolonTanimi("kosul_kodu", "Koşul Kodu", 75),
            kolonTanimi("KALEMADEDI", "Kalem Adedi", 75, Gosterim::Tamsayi),
            kolonTanimi("plasiyer_kodu", "Plasiyer Kodu", 85),
            kolonTanimi("muhasebe_onay", "Muhasebe Onay", 95),
            kolonTanimi("cari_isim", "Cari İsim", 220),
            kolonTanimi("ilce", "İlçe", 90),
            kolonTanimi("il", "İl", 80),
            kolonTanimi("genel_toplam", "Tutar", 95, Gosterim::Tutar),
            kolonTanimi("siparis_not", "Siparis Not", 160, Gosterim::Memo),
            durum,
            kolonTanimi("YETKILI", "Bilgi", 120)};
}

}  // namespace

SiparisOnaySayfasi::SiparisOnaySayfasi(Baglam baglam, QWidget* parent) : QWidget(parent), m_baglam(std::move(baglam)) {
    setObjectName(QStringLiteral("SiparisOnaySayfasi"));
    auto* yenileDugmesi = new QPushButton(QStringLiteral("Yenile"), this);
    yenileDugmesi->setObjectName(QStringLiteral("btnSiparisOnayYenile"));
    auto* acDugmesi = new QPushButton(QStringLiteral("Sipariş Aç"), this);
    acDugmesi->setObjectName(QStringLiteral("btnSiparisAc"));
    m_ses = new QCheckBox(QStringLiteral("Ses"), this);
    m_ses->setObjectName(QStringLiteral("chkSes"));
    m_mesaj = new QCheckBox(QStringLiteral("Mesaj"), this);
    m_mesaj->setObjectName(QStringLiteral("chkMesaj"));
    m_kilitliler = new QCheckBox(QStringLiteral("Kilitliler Gelmesin"), this);
    m_kilitliler->setObjectName(QStringLiteral("chkKilitlilerGelmesin"));
    // All ticks start on; stored ini values, when there is a folder, replace this below.
    for (QCheckBox* k : {m_ses, m_mesaj, m_kilitliler})
        k->setChecked(true);
    auto* kilitDugmesi = new QPushButton(QStringLiteral("Kilitle / Aç"), this);
    kilitDugmesi->setObjectName(QStringLiteral("btnKilitleAc"));
    connect(yenileDugmesi, &QPushButton::clicked, this, &SiparisOnaySayfasi::yenile);
    connect(acDugmesi, &QPushButton::clicked, this, &SiparisOnaySayfasi::siparisAc);
    connect(kilitDugmesi, &QPushButton::clicked, this, &SiparisOnaySayfasi::kilitleAc);
    // The ticks are the workstation's own: they come back as they were left.
    const struct {
        QCheckBox* kutu;
        const char* anahtar;
    } isaretler[] = {{m_ses, "Ses"}, {m_mesaj, "Mesaj"}, {m_kilitliler, "KilitlilerGelmesin"}};
    for (const auto& i : isaretler) {
        // Without a settings folder the ticks stay on and their changes are not saved. A stored
        // value counts as off only when it is exactly 0, and a missing key reads as 1.
        if (!m_baglam.ayarKlasoru.isEmpty())
            i.kutu->setChecked(app::IniOku(m_baglam.ayarKlasoru, QStringLiteral("Ayarlar.ini"),
                                           QStringLiteral("SiparisOnay"), QLatin1String(i.anahtar),
                                           QStringLiteral("1")) != QLatin1String("0"));
        // The key is copied out for the lambda, which outlives the loop; it points to a string
        // literal, which lives for the whole program.
        const char* anahtar = i.anahtar;
        connect(i.kutu, &QCheckBox::toggled, this, [this, anahtar](bool deger) { ayarYaz(anahtar, deger); });
    }

    m_grid = new ui::TGrid(this);
    m_grid->setObjectName(QStringLiteral("grdSiparisOnay"));
    m_grid->setKolonlar(onayKolonlari());
    // Multiple selection feeds the ERP transfer, which works on every selected row.
    m_grid->setCokluSecim(true);
    m_grid->setBaslikYuksekligi(40);
    m_grid->addOzet({QStringLiteral("genel_toplam"), QString(), ui::OzetTuru::Toplam, ui::bicim::kParaMetni});
    // The footer shows the sum of the amounts and the count of orders.
    m_grid->addOzet({QStringLiteral("siparis_no"), QString(), ui::OzetTuru::Adet, {}});
    m_grid->setIpucuSaglayici([](const ui::GridSatiri& s, const ui::GridKolonu& k) -> QString {
        if (k.alan == QLatin1String("kilitli")) {
            // An unlocked order (H) has no hint. A locked one shows its lock description, or its
            // reason when the description is empty.
            if (s.deger(QStringLiteral("kilitli")).toString() == QLatin1String("H"))
                return {};
            const QString aciklama = s.deger(QStringLiteral("KILIT_ACIKLAMA")).toString();
            return aciklama.isEmpty() ? s.deger(QStringLiteral("KILIT_SEBEP")).toString() : aciklama;
        }
        if (k.gosterim == ui::Gosterim::Memo)
            return s.deger(k.alan).toString();
        return {};
    });
    m_grid->setHucreStili([](const ui::GridSatiri& s, const ui::GridKolonu& k) -> std::optional<ui::HucreStili> {
        // Only the status column is styled, and only the X and A codes get a style.
        if (k.ad != kIslemDurumu)
            return std::nullopt;
        const QString durum = s.deger(QStringLiteral("ONAYLANMIS")).toString();
        if (durum == QLatin1String("X"))
            return ui::HucreStili{QColor(0xFF, 0xC8, 0xC8), QColor(0x90, 0x00, 0x00), true};
        // Cut on its way to the ERP: "Netsis'e Aktar" finishes it.
        if (durum == QLatin1String("A"))
            return ui::HucreStili{QColor(0xFF, 0xEB, 0xB0), QColor(0x70, 0x48, 0x00), true};
        return std::nullopt;
    });
    // A row action on the grid opens the focused order, as the Sipariş Aç button does.
    connect(m_grid, &ui::TGrid::satirEylemi, this, [this] { siparisAc(); });
    auto* aktar = new QAction(QStringLiteral("Netsis'e Aktar ve Yazdır"), this);
    aktar->setObjectName(QStringLiteral("mmNetsisAktar"));
    connect(aktar, &QAction::triggered, this, &SiparisOnaySayfasi::mmNetsisAktarClick);
    m_grid->baglamMenusu()->addAction(aktar);
    auto* hata = new QAction(QStringLiteral("Hata  Göster"), this);
    hata->setObjectName(QStringLiteral("mmHataGoster"));
    connect(hata, &QAction::triggered, this, &SiparisOnaySayfasi::hataGoster);
    m_grid->baglamMenusu()->addAction(hata);

    auto* ust = new QHBoxLayout;
    ust->addWidget(yenileDugmesi);
    ust->addWidget(acDugmesi);
    ust->addWidget(kilitDugmesi);
    ust->addSpacing(16);
    ust->addWidget(m_ses);
    ust->addWidget(m_mesaj);
    ust->addWidget(m_kilitliler);
    ust->addStretch(1);
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(4, 4, 4, 4);
    duzen->addLayout(ust);
    duzen->addWidget(m_grid, 1);

    // The timer belongs to the context, not to the page; every tick reloads the list.
    connect(&m_baglam.zamanlayici, &QTimer::timeout, this, &SiparisOnaySayfasi::yenile);
}

void SiparisOnaySayfasi::yenile() {
    db::Database* db = m_baglam.db();
    if (!db)
        return;
    try {
        // With Kilitliler Gelmesin ticked, the query gets H for KILIT; unticked, it gets a null
        // value.
        const QVariant kilit = m_kilitliler->isChecked() ? QVariant(QStringLiteral("H")) : QVariant();
        db::ResultSet liste = db->query(sorgu::bekleyenSiparisler(), {{QStringLiteral("KILIT"), kilit}});
        // The focused order number is remembered before the new rows replace the old ones, and is
        // looked for again afterwards.
        m_grid->satiriHatirla(QStringLiteral("siparis_no"));
        m_grid->setVeri(std::move(liste));
        m_grid->hatirlananSatiraGit();
    } catch (const std::exception&) {
        // A failed refresh keeps the list the user is looking at.
        return;
    }
    // Notifications follow only a successful load, so a failed refresh stays silent.
    bildir();
}

void SiparisOnaySayfasi::bildir() {
    // While the bakiliyor hook returns true, nothing is focused or announced.
    if (m_baglam.bakiliyor && m_baglam.bakiliyor())
        return;
    const int satir = m_grid->satirSayisi();
    if (satir == 0)
        return;
    // The last row gets the focus and is announced. With 5 rows, for example, row 4's customer
    // code and name pop up under the title 5.
    m_grid->setOdakSatir(satir - 1);
    if (m_ses->isChecked() && m_baglam.sesCal)
        m_baglam.sesCal();
    if (m_mesaj->isChecked())
        m_baglam.prompter.PopupMessage(m_grid->deger(satir - 1, QStringLiteral("cari_kodu")).toString() +
                                           QLatin1Char(' ') +
                                           m_grid->deger(satir - 1, QStringLiteral("cari_isim")).toString(),
                                       QString::number(satir));
}

void SiparisOnaySayfasi::ayarYaz(const char* anahtar, bool deger) {
    // Writes 1 or 0 under the SiparisOnay section, the same place the constructor reads from.
    if (!m_baglam.ayarKlasoru.isEmpty())
        app::IniYaz(m_baglam.ayarKlasoru, QStringLiteral("Ayarlar.ini"), QStringLiteral("SiparisOnay"),
                    QLatin1String(anahtar), deger ? QStringLiteral("1") : QStringLiteral("0"));
}

void SiparisOnaySayfasi::kilitleAc() {
    db::Database* db = m_baglam.db();
    // This needs a database and a focused row. The lock window then gets the order's number, lock
    // code and description, plus the user code when the hook gives one.
    if (!db || m_grid->satirSayisi() == 0 || m_grid->odakSatir() < 0)
        return;
    TfrmSiparisKilit pencere(*db, m_baglam.prompter, m_grid->odakDeger(QStringLiteral("siparis_no")).toInt(),
                             m_grid->odakDeger(QStringLiteral("kilitli")).toString(),
                             m_grid->odakDeger(QStringLiteral("KILIT_ACIKLAMA")).toString(),
                             m_baglam.kullaniciKodu ? m_baglam.kullaniciKodu() : QString(),
                             window());
    pencere.exec();
    // Reloads the list after the window closes, whatever the user did in it.
    yenile();
}

void SiparisOnaySayfasi::hataGoster() {
    db::Database* db = m_baglam.db();
    // Only orders in the X state have an error to show.
    if (!db || m_grid->odakSatir() < 0 ||
        m_grid->odakDeger(QStringLiteral("ONAYLANMIS")).toString() != QLatin1String("X"))
        return;
    const int no = m_grid->odakDeger(QStringLiteral("siparis_no")).toInt();
    const db::ResultSet rs = db->query(QStringLiteral("select HATAACK from tb_siparis where siparis_no=:siparis_no"),
                                       {{QStringLiteral("siparis_no"), no}});
    // When no row for the order is found, the window opens with an empty text.
    TfrmHataAciklama pencere(*db, no, rs.rowCount() > 0 ? rs.text(QStringLiteral("HATAACK")) : QString(), window());
    pencere.exec();
    yenile();
}

void SiparisOnaySayfasi::siparisAc() {
    if (m_grid->satirSayisi() == 0 || m_grid->odakSatir() < 0)
        return;
    // Any lock code other than H blocks opening, including an empty one.
    if (m_grid->odakDeger(QStringLiteral("kilitli")).toString() != QLatin1String("H")) {
        m_baglam.prompter.UyariGoster(QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız..."), app::Dikkat);
        return;
    }
    const int no = m_grid->odakDeger(QStringLiteral("siparis_no")).toInt();
    // The guard's destructor reloads the list when siparisAc returns. This happens when detayAc
    // throws, and also when no detayAc hook is set.
    struct Yenile {
        SiparisOnaySayfasi* s;
        ~Yenile() { s->yenile(); }
    } yenile{this};
    if (m_baglam.detayAc)
        m_baglam.detayAc(no);
}

void SiparisOnaySayfasi::mmNetsisAktarClick() {
    QTimer& zamanlayici = m_baglam.zamanlayici;
    const bool calisiyordu = zamanlayici.isActive();
    // The timer is stopped so that no refresh rewrites the grid while the selected rows are read
    // and transferred.
    zamanlayici.stop();
    // However the run ends, the list comes back to life as it was.
    struct Bitis {
        QTimer& z;
        bool calisiyordu;
        ~Bitis() {
            if (calisiyordu)
                z.start();
        }
    } bitis{zamanlayici, calisiyordu};

    const QList<int> secili = m_grid->seciliSatirlar();
    if (secili.isEmpty()) {
        m_baglam.prompter.UyariGoster(QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz..."), app::Dikkat);
        return;
    }
    if (!m_baglam.prompter.SorguOnay(QStringLiteral("Sipariş Netsis'e Aktarılacak. Eminmisiniz")))
        return;
    QList<SecilenSiparis> siparisler;
    // Order numbers and lock codes are copied out of the grid before the transfer, so the transfer
    // no longer depends on the grid's rows.
    for (int satir : secili)
        siparisler.append({m_grid->deger(satir, QStringLiteral("siparis_no")).toInt(),
                           m_grid->deger(satir, QStringLiteral("kilitli")).toString()});

    // A fresh transfer object serves this run and is released when the method ends.
    const std::unique_ptr<NetsisAktarim> aktarim = m_baglam.aktarim();
    const auto bitir = [this] {
        if (m_baglam.mesgul)
            m_baglam.mesgul->gizle();
        yenile();
        // What was printed before a failure is shown too: those orders are in the ERP.
        m_baglam.baski.toplananlariGoster();
    };
    // Collecting printouts starts before the busy display and the transfer, so bitir can show
    // everything printed in this run.
    m_baglam.baski.toplamayaBasla();
    if (m_baglam.mesgul)
        m_baglam.mesgul->goster();
    try {
        // The progress callback moves the busy display to n of toplam.
        aktarim->topluAktar(siparisler, [this](int n, int toplam) {
            if (m_baglam.mesgul)
                m_baglam.mesgul->ilerleme(n, toplam);
        });
    } catch (...) {
        // On any exception, the busy display is hidden, the list is reloaded and the collected
        // prints are shown before the exception goes on. The timer guard then restarts the timer
        // if it was running.
        bitir();
        throw;
    }
    bitir();
}

}  // namespace orders
