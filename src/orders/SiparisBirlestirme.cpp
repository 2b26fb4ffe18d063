/*
 * Lists the open order lines of a customer or of one ERP order number and turns the selected lines
 * into an ERP waybill. stoklariGetir fills m_liste from the ERP or the company database, caps each
 * line's quantity by its warehouse stock, and keeps the extra texts of the first line's document.
 * cariKontrol stores the customer's condition flag and salesperson, which irsaliyeOlustur later
 * reads, so it must run for that customer beforehand. irsaliyeOlustur checks the input, reserves a
 * number, records the company-side steps, saves the waybill in the ERP, carries the steps out and
 * may print. yarimKalanlariTamamla finishes steps left by a cut run.
 */
#include "SiparisBirlestirme.h"

#include "orders/BirlestirmeSorgulari.h"
#include "orders/IrsaliyeAdimlari.h"
#include "ui/core/Bicim.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>

namespace orders {

namespace b = birlestirme;

SiparisBirlestirme::SiparisBirlestirme(Ortam ortam) : m_ortam(std::move(ortam)) {}

// The multi-branch setting picks one of two branch queries. Each row's SUBE_KODU is returned as
// text.
QStringList SiparisBirlestirme::SubeListesiDoldur() {
    const db::ResultSet rs =
        m_ortam.dbSirket.query(m_ortam.ayarlar.IsCokluSube ? b::subeListesiCokluSube() : b::subeListesi());
    QStringList subeler;
    for (int r = 0; r < rs.rowCount(); ++r)
        subeler << rs.at(r, rs.columnIndex(QStringLiteral("SUBE_KODU"))).toString();
    return subeler;
}

QString SiparisBirlestirme::siparisNoKontrol(const QString& siparisNo) {
    // Gives the first row's customer code, or an empty string when the number matches nothing.
    const db::ResultSet rs = m_ortam.dbSirket.query(b::siparisNoKontrol(), {{QStringLiteral("BELGENO"), siparisNo}});
    return rs.rowCount() > 0 ? rs.text(QStringLiteral("CARI_KODU")) : QString();
}

bool SiparisBirlestirme::cariKontrol(const QString& cariKodu) {
    // The previous customer is forgotten first. This way a failed check leaves no condition flag
    // or salesperson from an earlier customer for the next waybill.
    cariyiUnut();
    const db::ResultSet rs = m_ortam.dbSirket.query(b::cariKontrol(), {{QStringLiteral("CARI_KOD"), cariKodu}});
    if (rs.rowCount() == 0)
        return false;
    m_iskosul = rs.boolean(QStringLiteral("ISKOSUL"));
    m_cariPlasiyeri = rs.text(QStringLiteral("PLASIYER_KODU"));
    return true;
}

void SiparisBirlestirme::cariyiUnut() {
    m_iskosul = false;
    m_cariPlasiyeri.clear();
}

int SiparisBirlestirme::yarimKalanlariTamamla() {
    db::Database& db = m_ortam.dbSirket;
    // The callback tells the step finisher whether a waybill with that number, branch and customer
    // is in the ERP, asked through the company database.
    return IrsaliyeAdimlari::yarimKalanlariTamamla(db, [&db](const QString& no, int sube, const QString& cari) {
        return irsaliyeErpdeVar(db, no, sube, cari);
    });
}

void SiparisBirlestirme::listeyiKapat() {
    // The list, its open flag and its extra texts are cleared together, so a later waybill cannot
    // carry texts of an earlier list.
    m_liste = db::ResultSet();
    m_listeAcik = false;
    m_ekMetinler.reset();
}

db::Database* SiparisBirlestirme::listeBaglantisi() const {
    // dbNetsis() can be null, which stoklariGetir checks for, so callers must check the result.
    return m_listeNetsiste ? m_ortam.dbNetsis() : &m_ortam.dbSirket;
}

SiparisBirlestirme::Getir SiparisBirlestirme::stoklariGetir(const QString& siparisNo, const QString& cariKodu,
                                                            bool bakiyeIslemleri, int subeKodu) {
    // The old list is closed before anything else, so a CariOdak or Durdu return also leaves no
    // list open. m_listeNetsiste keeps its old value on a CariOdak return.
    listeyiKapat();
    const db::Param sube{QStringLiteral("SUBE_KODU"), subeKodu};
    db::Database* baglanti = nullptr;
    QString sql;
    db::Params degerler{sube};
    // An order number wins: it is always read from the ERP and the customer is ignored. Without
    // one, an empty customer sends the focus back. Balance operations read the company database
    // and other listings read the ERP, with the customer bound twice.
    if (!siparisNo.isEmpty()) {
        m_listeNetsiste = true;
        baglanti = m_ortam.dbNetsis();
        sql = b::siparisNoListesi();
        degerler.append({QStringLiteral("FISNO"), siparisNo});
    } else if (cariKodu.isEmpty()) {
        return Getir::CariOdak;
    } else {
        m_listeNetsiste = !bakiyeIslemleri;
        baglanti = m_listeNetsiste ? m_ortam.dbNetsis() : &m_ortam.dbSirket;
        sql = bakiyeIslemleri ? b::bakiyeIslemListesi() : b::cariListesi();
        degerler.append({QStringLiteral("CKOD1"), cariKodu});
        degerler.append({QStringLiteral("CKOD2"), cariKodu});
    }
    // Without the ERP connection the user has been told; the list stays closed.
    if (!baglanti)
        return Getir::Durdu;
    // Stock is read over the same connection the list came from.
    m_liste = depoStoguylaKes(*baglanti, baglanti->query(sql, degerler));
    m_listeAcik = true;
    // The extra texts are keyed on row 0, so they are read only for a non-empty list.
    if (m_liste.rowCount() > 0)
        ekMetinleriOku();
    return Getir::Listelendi;
}

// The ERP delivers a line only from the stock of the line's own warehouse: "Stok Bakiye" shows
// that stock and "Kesilecek Miktar" the open quantity within it.
db::ResultSet SiparisBirlestirme::depoStoguylaKes(db::Database& baglanti, db::ResultSet liste) {
    if (liste.rowCount() == 0)
        return liste;
    const int stok = liste.columnIndex(QStringLiteral("STOK_KODU")), depo = liste.columnIndex(QStringLiteral("DEPO_KODU")),
              kalan = liste.columnIndex(QStringLiteral("KALANMIK")), bakiye = liste.columnIndex(QStringLiteral("BAKIYE")),
              kesilecek = liste.columnIndex(QStringLiteral("KESILECEKMIK"));
    // One reading per product and warehouse, however many lines share it.
    QHash<QString, double> stoklar;
    // For example, take two lines of product X in warehouse 2 with open quantities 5 and 8 and
    // stock 6. Both show BAKIYE 6, with KESILECEKMIK 5 and 6, never below 0. The stock they share
    // is checked later by stokYetmeyenSatir. A missing stock row counts as 0.
    for (int r = 0; r < liste.rowCount(); ++r) {
        const QString kod = liste.at(r, stok).toString();
        const int d = liste.at(r, depo).toInt();
        // The unit separator keeps code and warehouse apart in the key, so "A1"+"2" and "A"+"12"
        // differ.
        const QString anahtar = kod + QLatin1Char('\x1f') + QString::number(d);
        auto it = stoklar.constFind(anahtar);
        if (it == stoklar.constEnd()) {
            const db::ResultSet rs = baglanti.query(b::depoStogu(), {{QStringLiteral("STOK_KODU"), kod},
                                                                     {QStringLiteral("DEPO_KODU"), d}});
            it = stoklar.insert(anahtar, rs.rowCount() > 0 ? rs.number(QStringLiteral("BAKIYE")) : 0.0);
        }
        liste.setAt(r, bakiye, *it);
        liste.setAt(r, kesilecek, std::max(0.0, std::min(liste.at(r, kalan).toDouble(), *it)));
    }
    return liste;
}

void SiparisBirlestirme::ekMetinleriOku() {
    db::Database* baglanti = listeBaglantisi();
    if (!baglanti)
        return;
    // Only the document of the first row is looked up. Its texts go on the waybill whatever
    // documents the other rows belong to.
    const db::ResultSet rs =
        baglanti->query(b::ekMetinler(), {{QStringLiteral("FATIRSNO"), m_liste.at(0, m_liste.columnIndex(QStringLiteral("FATIRS_NO")))},
                                          {QStringLiteral("CKOD"), m_liste.at(0, m_liste.columnIndex(QStringLiteral("CARI_KODU")))}});
    if (rs.rowCount() == 0)
        return;
    std::array<QString, 14> ek;
    // ACIK1 to ACIK14 fill positions 0 to 13.
    for (int i = 0; i < 14; ++i)
        ek[size_t(i)] = rs.text(QStringLiteral("ACIK%1").arg(i + 1));
    m_ekMetinler = ek;
}

db::Tutar SiparisBirlestirme::seciliTutar(const QList<int>& satirlar) const {
    db::Tutar toplam;
    // A closed list gives zero. Row indexes outside the list are skipped.
    if (!m_listeAcik)
        return toplam;
    const int net = m_liste.columnIndex(QStringLiteral("NETTUTAR"));
    for (int r : satirlar)
        if (r >= 0 && r < m_liste.rowCount())
            toplam += db::Tutar::degerden(m_liste.at(r, net));
    return toplam;
}

QString SiparisBirlestirme::tutarMetni(db::Tutar tutar) {
    return ui::BicimliSayi(tutar, ui::bicim::kIkiOndalik);
}

SiparisBirlestirme::Odak SiparisBirlestirme::irsaliyeOlustur(IrsaliyeGirdisi& g) {
    app::Prompter& p = m_ortam.prompter;
    const app::TProperties& ayar = m_ortam.ayarlar;
    // The checks run in this order, and each returns the box to focus. First an open but empty
    // list, then a missing customer, then a typed number that is not 15 characters long, then a
    // missing selection.
    if (m_listeAcik && m_liste.rowCount() == 0)
        return Odak::SiparisNo;
    if (g.cariKodu.isEmpty())
        return Odak::CariKodu;
    if (!g.irsaliyeNo.isEmpty() && g.irsaliyeNo.size() != 15)
        return Odak::IrsaliyeNo;
    if (g.secili.isEmpty() || !m_listeAcik) {
        p.UyariGoster(QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz..."), app::Dikkat);
        return Odak::Dur;
    }
    const auto sutun = [this](const char* ad) { return m_liste.columnIndex(QLatin1String(ad)); };
    const int kesilecek = sutun("KESILECEKMIK");
    // TeslimKontrol: only lines with stock to deliver go on the waybill.
    QList<int> teslimEdilecek;
    // Selected lines with nothing to deliver are dropped without a word. The user is warned only
    // when none are left.
    for (int r : g.secili)
        if (m_liste.at(r, kesilecek).toDouble() > 0)
            teslimEdilecek << r;
    if (teslimEdilecek.isEmpty()) {
        p.UyariGoster(QStringLiteral("Teslim edilecek stok bulunamadı......"), app::Dikkat);
        return Odak::Dur;
    }
    if (const QString eksik = stokYetmeyenSatir(teslimEdilecek); !eksik.isEmpty()) {
        p.UyariGoster(eksik, app::Dikkat);
        return Odak::Dur;
    }
    // Declining here stops with nothing written anywhere.
    if (!p.SorguOnay(QStringLiteral("Sipariş irsaliyeleştirilecek. Eminmisiniz")))
        return Odak::Dur;

    // The ERP is opened before anything is written: its failures are told with no company
    // transaction open.
    db::Database& db = m_ortam.dbSirket;
    // The connection lives until the method ends and closes the kernel and company on every exit,
    // thrown ones included. A creation failure has already been shown, so nothing more is said.
    NetsisBaglantisi netsis(m_ortam.kernelUretici, p);
    if (!netsis.KernelCreate())
        return Odak::Yok;
    erp::SirketGirisi giris;
    giris.sirketAdi = ayar.AktarimSirketi;
    giris.vtKullanici = ayar.NetsisVtKullanici;
    giris.erpKullanici = m_ortam.kullanici.TicarisetUser;
    giris.erpSifre = m_ortam.kullanici.TicarisetPassword;
    giris.subeKodu = g.subeKodu;
    if (!netsis.SirketCreate(giris))
        return Odak::Yok;
    try {
        const std::unique_ptr<erp::Belge> belge = netsis.kernel().yeniBelge(netsis.sirket(), erp::BelgeTuru::Irsaliye);
        // The number is known before the save, so the company-side steps can be written down
        // under it; with numbers not taken automatically an empty box gets the series' next one.
        if (g.irsaliyeNo.isEmpty()) {
            try {
                // A failure here is wrapped twice. The user finally reads "Netsis Uyari Mesajı:
                // Fatura Kaydedilemedi. Hata mesaji: ..." because the outer catch prefixes the
                // AktarimHatasi text.
                g.irsaliyeNo = belge->yeniNumara(g.seri);
            } catch (const std::exception& e) {
                throw AktarimHatasi(QStringLiteral("Fatura Kaydedilemedi. Hata mesaji: %1").arg(hataMetni(e)));
            }
            if (g.numaraGoster)
                g.numaraGoster(g.irsaliyeNo);
        }
        // Conditions apply only when both the branch switch and the customer flag from the last
        // cariKontrol are on.
        const bool kosullu = KosulKontrol(netsis.kernel(), netsis.sirket(), g.subeKodu) && m_iskosul;

        belge->hazirla(false);
        erp::BelgeBasligi& h = belge->baslik();
        h.belgeNo = g.irsaliyeNo;
        h.cariKodu = g.cariKodu;
        h.tarih = g.tarih;
        // The first two extra dates take the waybill date and the last two take today.
        h.digerTarihler[0] = g.tarih;
        h.digerTarihler[1] = g.tarih;
        h.digerTarihler[2] = QDate::currentDate();
        h.digerTarihler[3] = QDate::currentDate();
        h.tarihSaat = QDateTime::currentDateTime();
        h.kdvDahil = false;
        if (m_ekMetinler)
            h.ek = *m_ekMetinler;
        if (kosullu) {
            belge->kosulBelirle();
            belge->kosulUygula();
        } else {
            belge->setKosulsuz(true);
            // Only without conditions does the header get the customer's salesperson.
            h.plasiyerKodu = m_cariPlasiyeri;
        }
        if (ayar.ProjeAktif)
            h.projeKodu = ayar.ProjeKodu;

        const int stok = sutun("STOK_KODU"), bf = sutun("STHAR_BF"), fis = sutun("FISNO"), sira = sutun("STRA_SIPKONT"),
                  aciklama = sutun("ACIKLAMA"), nf = sutun("STHAR_NF"), depo = sutun("DEPO_KODU"),
                  ekAlan = sutun("EKALAN1"), vade = sutun("VADE_TARIHI"), odeGun = sutun("STHAR_ODEGUN");
        // The first two discounts come from STHAR_ columns and the rest from STRA_ columns, copied
        // into positions 0 to 5.
        const int isk[6] = {sutun("STHAR_SATISK1"), sutun("STHAR_SATISK2"), sutun("STRA_SATISK3"),
                            sutun("STRA_SATISK4"),  sutun("STRA_SATISK5"),  sutun("STRA_SATISK6")};
        // Request numbers exist only for balance-operation lists that carry INC_KEY_NO; -1 leaves
        // them unset.
        const int talep = g.bakiyeIslemleri && m_liste.hasColumn(QStringLiteral("INC_KEY_NO")) ? sutun("INC_KEY_NO") : -1;
        QList<IrsaliyeAdimi> adimlar;
        for (int r : teslimEdilecek) {
            const auto d = [this, r](int c) { return m_liste.at(r, c); };
            erp::Kalem& k = belge->kalemEkle(d(stok).toString());
            // The delivered quantity is the stock-capped KESILECEKMIK, not the full open quantity.
            k.miktar = d(kesilecek).toDouble();
            k.brutFiyat = db::Tutar::degerden(d(bf));
            k.siparisNo = d(fis).toString();
            k.siparisSira = d(sira).toInt();
            // The temporary order lines belong to the company database order the description
            // names; a description that is no number has none to remove.
            IrsaliyeAdimi adim;
            bool sayi = false;
            // For example, the description " 4512 " gives order 4512 for this stock code, while
            // "ABC" gives no temporary-line step.
            const int sirketSiparisi = d(aciklama).toString().trimmed().toInt(&sayi);
            if (sayi) {
                adim.siparisNo = sirketSiparisi;
                adim.stokKodu = d(stok).toString();
            }
            for (size_t i = 0; i < 6; ++i)
                k.iskonto[i] = d(isk[i]).toDouble();
            k.netFiyat = db::Tutar::degerden(d(nf));
            k.depoKodu = d(depo).toInt();
            k.ekAciklama = d(ekAlan).toString();
            k.vadeTarihi = db::variantToDateTime(d(vade)).date();
            k.odemeGunu = d(odeGun).toInt();
            if (ayar.ProjeAktif)
                k.projeKodu = ayar.ProjeKodu;
            if (talep >= 0)
                adim.talepNo = d(talep).toLongLong();
            // A step with neither an order above 0 nor a request number is not recorded.
            if (adim.siparisNo > 0 || adim.talepNo > 0)
                adimlar << adim;
        }

        // The company's steps are written down first, then the ERP saves the waybill, then the
        // steps are carried out. Cut between the two, the next opening finishes them.
        IrsaliyeAdimlari kayit(db, g.irsaliyeNo, g.subeKodu, g.cariKodu);
        // The steps are stored under the waybill number before the ERP save, so a cut after the
        // save can still be finished later.
        kayit.kaydet(adimlar, m_ortam.kullanici.PlasiyerKodu);
        try {
            belge->kaydet();
        } catch (...) {
            // A save that throws may still have written the waybill. If the ERP has it, the work
            // goes on as a success. If it does not, the recorded steps are dropped and the save's
            // error is rethrown. If the lookup itself fails, the steps stay recorded and the
            // save's error is rethrown.
            bool yazildi = false;
            try {
                yazildi = irsaliyeErpdeVar(db, g.irsaliyeNo, g.subeKodu, g.cariKodu);
                if (!yazildi)
                    kayit.vazgec();
            } catch (...) {
            }
            if (!yazildi)
                throw;
        }
        // The number in the header after the save is preferred when it is not empty.
        const QString kaydedilen = belge->baslik().belgeNo.isEmpty() ? g.irsaliyeNo : belge->baslik().belgeNo;
        try {
            // All steps are applied in one transaction. A failure leaves them recorded for
            // yarimKalanlariTamamla, and the message tells the user the waybill is saved.
            db::TransactionGuard islem(db);
            kayit.uygula();
            islem.commit();
        } catch (const std::exception& e) {
            throw AktarimHatasi(QStringLiteral("İrsaliye %1 numarasıyla Netsis'e kaydedildi; talepler ve geçici satırlar "
                                               "pencere yeniden açıldığında kapatılacak. Hata: %2")
                                    .arg(kaydedilen, hataMetni(e)));
        }
        // The success message comes before printing, so a print failure is reported after the
        // waybill is already done.
        p.UyariGoster(QStringLiteral("Sipariş hatasız bir şekilde irsaliyeye çevrildi..."), app::Olumlu);
        if (g.basim) {
            try {
                if (ayar.IrsaliyeOzelBasim) {
                    // With custom printing and no kontrolFisi set, nothing is printed.
                    if (m_ortam.kontrolFisi)
                        m_ortam.kontrolFisi(kaydedilen, g.cariKodu);
                } else {
                    const std::unique_ptr<erp::Yazici> yazici = netsis.kernel().yeniYazici(netsis.sirket(), m_ortam.baski);
                    yazici->yazdir(erp::BelgeTuru::Irsaliye, kaydedilen, g.cariKodu);
                }
            } catch (const std::exception& e) {
                throw AktarimHatasi(QStringLiteral("Irsaliye Basılamadı. Hata mesaji: %1").arg(hataMetni(e)));
            }
        }
    } catch (const std::exception& e) {
        // Every failure in the block reaches the caller as one AktarimHatasi carrying this prefix.
        throw AktarimHatasi(QStringLiteral("Netsis Uyari Mesajı: %1").arg(hataMetni(e)));
    }
    return Odak::Yok;
}

QString SiparisBirlestirme::stokYetmeyenSatir(const QList<int>& satirlar) const {
    const int stok = m_liste.columnIndex(QStringLiteral("STOK_KODU")), depo = m_liste.columnIndex(QStringLiteral("DEPO_KODU")),
              bakiye = m_liste.columnIndex(QStringLiteral("BAKIYE")),
              kesilecek = m_liste.columnIndex(QStringLiteral("KESILECEKMIK")),
              fis = m_liste.columnIndex(QStringLiteral("FISNO")), sira = m_liste.columnIndex(QStringLiteral("STRA_SIPKONT"));
    // Several lines of one product in one warehouse share its stock, in the order of the selection.
    QHash<QString, double> kullanilan;
    for (int r : satirlar) {
        const QString kod = m_liste.at(r, stok).toString();
        const int d = m_liste.at(r, depo).toInt();
        double& toplam = kullanilan[kod + QLatin1Char('\x1f') + QString::number(d)];
        const double mevcut = m_liste.at(r, bakiye).toDouble();
        const double kalan = std::max(0.0, mevcut - toplam);
        toplam += m_liste.at(r, kesilecek).toDouble();
        if (toplam > mevcut + 1e-9)
            return QStringLiteral("%1 numaralı siparişin %2. satırı (%3) için %4 numaralı depoda yeterli stok yok: "
                                  "kalan stok %5, kesilecek miktar %6.")
                .arg(m_liste.at(r, fis).toString())
                .arg(m_liste.at(r, sira).toInt())
                .arg(kod)
                .arg(d)
                .arg(ui::BicimliSayi(kalan, QStringLiteral(",0.##")))
                .arg(ui::BicimliSayi(m_liste.at(r, kesilecek).toDouble(), QStringLiteral(",0.##")));
    }
    // Every line fits its shared stock, so there is no message.
    return {};
}

}  // namespace orders
