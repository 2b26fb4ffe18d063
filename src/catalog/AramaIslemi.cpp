/*
 * Runs the catalogue search for the search screen: it checks the user's right and the criteria,
 * queries the view's procedure, hands the result to the screen, logs the search and records it in
 * the search history. Bul is the centre. Temizle, Onceki, MuadilAra, FirsatUrunleriniGetir and
 * GorunumDegistir set up criteria or a view and then call it or restore from the history. The
 * screen is reached only through the AramaEkrani interface, and the view's tag and procedure name
 * are state shared between gorunumeGec and Bul. Free functions load the combo lists, write the
 * search log and read past searches.
 */
#include "catalog/AramaIslemi.h"

#include "app/Dakika.h"

#include <QCollator>
#include <algorithm>

namespace catalog {

namespace {

const QString kYetkiYok = QStringLiteral("Arama yapma yetkiniz bulunmamaktadır");
const QString kKriterYok = QStringLiteral("En az bir kriter seçmelisiniz...");

// Whatever way Bul ends, the button comes back and the busy window goes away.
class BulBitisi final {
public:
    // Disables the Bul button and shows the busy window for the object's lifetime. The destructor
    // undoes both even when the query throws.
    explicit BulBitisi(AramaEkrani& ekran) : m_ekran(ekran) {
        m_ekran.setBulEnabled(false);
        m_ekran.bekleyinGoster();
    }
    ~BulBitisi() {
        m_ekran.setBulEnabled(true);
        m_ekran.bekleyinGizle();
    }
    BulBitisi(const BulBitisi&) = delete;
    BulBitisi& operator=(const BulBitisi&) = delete;

private:
    AramaEkrani& m_ekran;
};

// Empties a hidden criterion after the one search it was set for, even when that search fails,
// so the next search does not silently keep it.
template <typename Setter>
class TekSeferlikKriter final {
public:
    explicit TekSeferlikKriter(Setter setter) : m_setter(std::move(setter)) {}
    // Calls the setter with an empty string on scope exit, so the criterion is cleared after Bul
    // returns or throws.
    ~TekSeferlikKriter() { m_setter(QString()); }
    TekSeferlikKriter(const TekSeferlikKriter&) = delete;
    TekSeferlikKriter& operator=(const TekSeferlikKriter&) = delete;

private:
    Setter m_setter;
};

// Reads column 0 as the value and column 1 as the description. A one-column result gives empty
// descriptions.
QList<DegerAciklama> degerAciklamalar(const db::ResultSet& rs) {
    QList<DegerAciklama> liste;
    liste.reserve(rs.rowCount());
    const bool aciklamaVar = rs.columnCount() > 1;
    for (int r = 0; r < rs.rowCount(); ++r)
        liste.append({rs.at(r, 0).toString(), aciklamaVar ? rs.at(r, 1).toString() : QString()});
    return liste;
}

// A plain combo box list: an empty first entry, then the column's values.
QStringList duzListe(const db::ResultSet& rs, int sutun) {
    // The empty first entry lets the combo box stand for "no filter".
    QStringList liste{QString()};
    for (int r = 0; r < rs.rowCount(); ++r)
        liste.append(rs.at(r, sutun).toString());
    return liste;
}

}  // namespace

// The two view settings. GorunumDegistir switches to the list setting when the current tag is 1
// and to the catalogue setting otherwise. gorunumeGec takes the tag and procedure name from them.
GorunumAyari listeGorunumu() {
    return {QStringLiteral("IMG"),     42, false, QStringLiteral("Katalog Görünüm"), 0,
            QStringLiteral("ap_Liste")};
}

GorunumAyari katalogGorunumu() {
    return {QStringLiteral("STOK_IMG"),      200, true,
            QStringLiteral("Liste Görünüm"), 1,   QStringLiteral("ap_ListeNew")};
}

AramaIslemi::AramaIslemi(db::Database& db, const app::TProperties& properties, const app::TProgramUser& user,
                         app::Prompter& prompter, AramaEkrani& ekran, std::function<bool()> baglantiKontrol)
    : m_db(db),
      m_properties(properties),
      m_user(user),
      m_prompter(prompter),
      m_ekran(ekran),
      m_baglantiKontrol(std::move(baglantiKontrol)) {}

bool AramaIslemi::Bul() {
    // Only users whose representative flag reads false and who lack the search right are refused.
    // They get no busy window, because BulBitisi is created after this check.
    if (m_user.Plasiyermi == app::ehMetni(false) && !m_user.Aramayapsin) {
        m_prompter.UyariGoster(kYetkiYok, app::Dikkat);
        return false;
    }
    BulBitisi bitis(m_ekran);

    // A new search makes the next "<" start again from the newest history slot.
    m_gecmis.resetCursor();
    if (!m_ekran.aramaSayfasiGorunuyor())
        m_ekran.aramaSayfasiniGoster();
    m_ekran.stokListesiSec();

    const AramaKriterleri k = m_ekran.kriterler();
    // The parameters are built from the criteria read at this point. Later changes on the screen
    // do not affect this search.
    const db::Params params = aramaParametreleri(k, m_user, m_properties.KurulumAnahtari());

    // A lost connection has been reported and the program is closing: nothing more happens.
    if (!m_properties.TezgoHost && m_baglantiKontrol && !m_baglantiKontrol())
        return false;

    // Criteria are checked after the connection check, so a closing program shows no criteria
    // warning.
    if (!vrtkontrol(k)) {
        m_prompter.UyariGoster(kKriterYok, app::Dikkat);
        return false;
    }

    // The previous result is closed before the query, so it is not shown alongside a failed
    // search.
    m_ekran.sonucuKapat();
    db::ResultSet sonuc = m_db.query(aramaKomutu(m_procedureName), params);
    // The count is taken before the result set is moved into the screen.
    const int sonucSayisi = sonuc.rowCount();
    m_ekran.sonucuAc(std::move(sonuc));

    // Focus and the no-result message apply only when the search page is visible. An empty message
    // means no warning.
    if (m_ekran.aramaSayfasiGorunuyor()) {
        if (sonucSayisi == 0) {
            const QString mesaj = sonucYokMesaji(k);
            if (!mesaj.isEmpty())
                m_prompter.UyariGoster(mesaj, app::Dikkat);
            m_ekran.hizliAramayaOdaklan();
        } else {
            m_ekran.sonucaOdaklan();
        }
    }

    // Each completed search is logged, including those with zero rows. The active time goes in as
    // minutes.
    LogSearch(m_db, m_user, k, sonucSayisi, m_ekran.aktifSure());
    // Listing an equivalence group is a detour, not a search the user would recall.
    if (k.muadil.isEmpty())
        m_gecmis.PushSearchHistory(k);
    // True means a query ran, whatever the row count.
    return true;
}

// Clears the criteria and the result, shows the search page and restarts the history cursor, in
// that order.
void AramaIslemi::Temizle() {
    m_ekran.kriterleriTemizle();
    m_ekran.sonucuKapat();
    m_ekran.aramaSayfasiniGoster();
    m_gecmis.resetCursor();
}

void AramaIslemi::Onceki() {
    // Each call steps one slot further back, wrapping from 0 to the newest slot, and writes that
    // slot into the criteria panel.
    m_ekran.aramaGeriYukle(m_gecmis.geriAdim());
}

void AramaIslemi::MuadilAra(const QString& muadilKod) {
    // Temizle runs first, so the equivalence code is the only criterion. Because muadil is
    // non-empty, Bul does not push this search into the history.
    Temizle();
    m_ekran.setMuadil(muadilKod);
    TekSeferlikKriter bosalt([this](const QString& s) { m_ekran.setMuadil(s); });
    Bul();
}

void AramaIslemi::FirsatUrunleriniGetir() {
    Temizle();
    // The group code is set for this one search, and the guard empties it after Bul returns or
    // throws.
    m_ekran.setGrupKodu(QStringLiteral("E"));
    TekSeferlikKriter bosalt([this](const QString& s) { m_ekran.setGrupKodu(s); });
    Bul();
}

void AramaIslemi::GorunumDegistir() {
    // Checked here as well, so the view is not switched for a search that Bul would refuse.
    if (!vrtkontrol(m_ekran.kriterler())) {
        m_prompter.UyariGoster(kKriterYok, app::Dikkat);
        return;
    }
    gorunumeGec(m_tag == 1 ? listeGorunumu() : katalogGorunumu());
    Bul();
}

void AramaIslemi::katalogGorunumuneGec() {
    gorunumeGec(katalogGorunumu());
}

void AramaIslemi::gorunumeGec(const GorunumAyari& ayar) {
    m_tag = ayar.tag;
    m_procedureName = ayar.prosedur;
    m_ekran.gorunumUygula(ayar);
}

void LogSearch(db::Database& db, const app::TProgramUser& user, const AramaKriterleri& k, int sonucSayisi,
               const QTime& aktifSure) {
    // Representatives are logged under their representative code and everyone else under their
    // customer code.
    const QString kullId = user.isRepresentative() ? user.PlasiyerKodu : user.CariKodu;
    db.execute(QLatin1String(kAramaLogKomutu),
               {{QStringLiteral("KULLID"), kullId},
                {QStringLiteral("TERMINALNO"), user.TerninalNo},
                {QStringLiteral("KISIT1"), aramaKisitOzeti(k)},
                {QStringLiteral("SONUC"), sonucSayisi},
                {QStringLiteral("AKTIFSURE"), double(app::TimeToMinute(aktifSure))}});
}

AramaListeleri aramaListeleriniYukle(db::Database& db) {
    AramaListeleri l;
    const db::ResultSet markalar = db.query(QStringLiteral("EXEC ap_Marka"));
    // The brand column is found by name, while the other lists read column 0.
    l.markalar = duzListe(markalar, markalar.columnIndex(QStringLiteral("MARKA")));
    l.aracMarkalari = duzListe(db.query(QStringLiteral("EXEC ap_AracMarka")), 0);
    l.anaKategoriler = degerAciklamalar(db.query(QStringLiteral("EXEC ap_AnaKategori")));
    return l;
}

QList<DegerAciklama> altKategoriler(db::Database& db, const QString& anaDeger) {
    // The main value is sent with a "%" appended. For example, "12" goes to the procedure as
    // "12%".
    return degerAciklamalar(db.query(QStringLiteral("EXEC ap_AltKategori :KOD"),
                                     {{QStringLiteral("KOD"), QString(anaDeger + QLatin1Char('%'))}}));
}

QStringList aracModelleri(db::Database& db, const QString& aracMarka) {
    // An empty brand gives an empty list without a query, and without the leading blank entry.
    if (aracMarka.isEmpty())
        return {};
    return duzListe(
        db.query(QStringLiteral("EXEC ap_AracModel :MARKA"), {{QStringLiteral("MARKA"), aracMarka}}), 0);
}

QList<DegerAciklama> altKategoriler2(db::Database& db) {
    return degerAciklamalar(db.query(QStringLiteral("EXEC ap_AltKategori2")));
}

QStringList tedarikciListesi(db::Database& db) {
    const db::ResultSet rs = db.query(QStringLiteral(
        "SELECT MARKA FROM VW_LISTE WHERE MARKA IS NOT NULL AND MARKA <> '' GROUP BY MARKA ORDER BY MARKA"));
    QStringList liste;
    liste.reserve(rs.rowCount());
    for (int r = 0; r < rs.rowCount(); ++r)
        liste.append(rs.at(r, 0).toString());
    // A server with a Western collation (and the embedded file) puts "ÖZROL" after "VOLTA".
    QCollator turkce{QLocale(QLocale::Turkish, QLocale::Turkey)};
    // The list is sorted again in Turkish order, whatever order the server returned. Unlike
    // duzListe, it has no blank first entry.
    std::sort(liste.begin(), liste.end(), turkce);
    return liste;
}

TarihAraligi varsayilanSorguAraligi(const QDate& bugun) {
    // The whole calendar year of the given day: a day in year Y gives Y-01-01 to Y-12-31.
    return {QDate(bugun.year(), 1, 1), QDate(bugun.year(), 12, 31)};
}

db::ResultSet aramaSorgulama(db::Database& db, const app::TProgramUser& user, const TarihAraligi& aralik) {
    // An empty code means "every search": the procedure reads NULL as no filter.
    const QVariant plaKodu = user.CariPlasiyerKodu.isEmpty() ? QVariant() : QVariant(user.CariPlasiyerKodu);
    return db.query(QStringLiteral("EXEC ap_AramaSorgulama :PLAKODU,:BASTARIH,:BITTARIH"),
                    {{QStringLiteral("PLAKODU"), plaKodu},
                     {QStringLiteral("BASTARIH"), aralik.baslangic},
                     {QStringLiteral("BITTARIH"), aralik.bitis}});
}

}  // namespace catalog
