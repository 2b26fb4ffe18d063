/*
 * Keeps the state behind the tb_robot keyword window: the whole list ordered by word, the one
 * record being edited, a copy of it as last loaded, and a KayitDurumu reported through the
 * callback on every change. Loads go through yukle, which replaces both the record and its copy
 * and sets Gozat. A save or delete ends in Sifirla, which reloads the list and loads inckeyno 0,
 * leaving an empty record in Gozat. Words are capitalised by Turkish rules as they come in and
 * folded to plain Latin only when stored.
 */
#include "RobotKelimeKayitlari.h"

#include <QLocale>

namespace destek {

namespace {

const QString kSilmeSorusu = QStringLiteral("Kayıt Silinecek eminmisiniz");

QString buyukHarf(const QString& s) {
    // Built once; Turkish rules turn "i" into "İ", which robotKatla later folds to "I".
    static const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
    return turkce.toUpper(s);
}

}  // namespace

// Each character is replaced one for one, so the length never changes; lowercase "ğ", "ş", "ç",
// "ö", "ü" pass unchanged, so callers capitalise first. Example: "DİŞLİ" becomes "DISLI".
QString robotKatla(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        switch (c.unicode()) {
            case 0x0130:
                c = QLatin1Char('I');
                break;  // İ
            case 0x011E:
                c = QLatin1Char('G');
                break;  // Ğ
            case 0x015E:
                c = QLatin1Char('S');
                break;  // Ş
            case 0x0131:
                c = QLatin1Char('I');
                break;  // ı
            case 0x00C7:
                c = QLatin1Char('C');
                break;  // Ç
            case 0x00D6:
                c = QLatin1Char('O');
                break;  // Ö
            case 0x00DC:
                c = QLatin1Char('U');
                break;  // Ü
            default:
                break;
        }
    }
    return out;
}

RobotKelimeKayitlari::RobotKelimeKayitlari(db::Database& database, app::Prompter& prompter)
    : m_db(database), m_prompter(prompter) {}

void RobotKelimeKayitlari::durumYap(KayitDurumu durum) {
    m_durum = durum;
    if (m_durumDegisti)
        m_durumDegisti(durum);
}

void RobotKelimeKayitlari::ListeYenile() {
    m_liste = m_db.query(QStringLiteral("select * from tb_robot order by d_kelime"));
}

void RobotKelimeKayitlari::Ac() {
    ListeYenile();
    KayitEkle();
}

bool RobotKelimeKayitlari::yukle(const QString& sql, const db::Params& params) {
    db::ResultSet rs = m_db.query(sql, params);
    // Clearing first means a query with no row leaves an empty record with inckeyno 0.
    m_kayit = {};
    if (!rs.isEmpty()) {
        m_kayit.inckeyno = rs.integer(QStringLiteral("inckeyno"));
        m_kayit.dKelime = rs.text(QStringLiteral("d_kelime"));
        m_kayit.yKelime = rs.value(QStringLiteral("y_kelime"));
    }
    // The copy is what Vazgec restores.
    m_yuklenen = m_kayit;
    // Gozat is set even when nothing was found; DogruKelimeBirakildi then moves on to Ekle.
    durumYap(KayitDurumu::Gozat);
    return !rs.isEmpty();
}

void RobotKelimeKayitlari::DogruKelimeBirakildi(const QString& metin) {
    if (metin.isEmpty())
        return;
    const QString kelime = buyukHarf(metin);
    // A record being typed keeps its wrong words when its word turns out to be new.
    const bool ekleniyordu = m_durum == KayitDurumu::Ekle;
    // Taken before yukle clears the record, otherwise the typed wrong words would be lost.
    const RobotKaydi yazilan = m_kayit;
    // The word is looked up as the box shows it; only saving folds it.
    if (yukle(QStringLiteral("select * from tb_robot where d_kelime=:d_kelime"),
              {{QStringLiteral("d_kelime"), kelime}}))
        return;
    // A record that was browsed or edited is not carried over; it starts from the empty record
    // that yukle left.
    if (ekleniyordu)
        m_kayit = yazilan;
    // Forces an insert on save; the copy stays empty, so Vazgec returns to an empty record.
    m_kayit.inckeyno = 0;
    m_kayit.dKelime = kelime;
    durumYap(KayitDurumu::Ekle);
}

void RobotKelimeKayitlari::SatirYukle(int inckeyno) {
    yukle(QStringLiteral("select * from tb_robot where inckeyno=:inckeyno"),
          {{QStringLiteral("inckeyno"), inckeyno}});
}

void RobotKelimeKayitlari::YanlisKelimelerDegisti(const QString& metin) {
    // Ignored before Ac has run.
    if (m_durum == KayitDurumu::Kapali)
        return;
    m_kayit.yKelime = buyukHarf(metin);
    // Typing into an empty list starts a record, as editing a positioned one edits it.
    if (m_durum == KayitDurumu::Gozat)
        durumYap(m_kayit.inckeyno > 0 ? KayitDurumu::Duzenle : KayitDurumu::Ekle);
}

void RobotKelimeKayitlari::KayitEkle() {
    m_kayit = {};
    durumYap(KayitDurumu::Ekle);
}

bool RobotKelimeKayitlari::Kaydet(const QString& dogruKelime) {
    if (m_durum != KayitDurumu::Ekle && m_durum != KayitDurumu::Duzenle)
        return false;
    const QString d = robotKatla(buyukHarf(dogruKelime.trimmed()));
    // A null value means the wrong-words box was never typed into for this record.
    if (d.isEmpty() || m_kayit.yKelime.isNull())
        return false;
    const QString y = robotKatla(buyukHarf(m_kayit.yKelime.toString().trimmed()));
    if (y.isEmpty())
        return false;
    // Another row may already hold the folded word ("DİŞLİ" typed while "DISLI" is stored):
    // say so and keep the record open instead of failing on the table's unique word.
    const db::ResultSet ayni = m_db.query(
        QStringLiteral("select inckeyno from tb_robot where d_kelime=:d_kelime and inckeyno<>:inckeyno"),
        {{QStringLiteral("d_kelime"), d}, {QStringLiteral("inckeyno"), m_kayit.inckeyno}});
    if (!ayni.isEmpty()) {
        m_prompter.UyariGoster(QStringLiteral("\"%1\" kelimesi zaten kayıtlı.").arg(d), app::Dikkat);
        return false;
    }

    // A positive number means the row is already stored; 0 means a new one.
    if (m_kayit.inckeyno > 0) {
        m_db.execute(
            QStringLiteral(
                "update tb_robot set d_kelime=:d_kelime, y_kelime=:y_kelime where inckeyno=:inckeyno"),
            {{QStringLiteral("d_kelime"), d},
             {QStringLiteral("y_kelime"), y},
             {QStringLiteral("inckeyno"), m_kayit.inckeyno}});
    } else {
        m_db.execute(
            QStringLiteral("insert into tb_robot (d_kelime, y_kelime) values (:d_kelime, :y_kelime)"),
            {{QStringLiteral("d_kelime"), d}, {QStringLiteral("y_kelime"), y}});
    }
    Sifirla();
    return true;
}

bool RobotKelimeKayitlari::KayitSil() {
    // Refused while an edit is open, so unsaved changes are not deleted along with the row.
    if (m_durum != KayitDurumu::Gozat || m_kayit.inckeyno <= 0)
        return false;
    if (!m_prompter.SorguOnay(kSilmeSorusu))
        return false;
    m_db.execute(QStringLiteral("delete from tb_robot where inckeyno=:inckeyno"),
                 {{QStringLiteral("inckeyno"), m_kayit.inckeyno}});
    Sifirla();
    return true;
}

void RobotKelimeKayitlari::Vazgec() {
    if (m_durum != KayitDurumu::Ekle && m_durum != KayitDurumu::Duzenle)
        return;
    // Back to the record as last loaded; for a new record that is the empty one.
    m_kayit = m_yuklenen;
    durumYap(KayitDurumu::Gozat);
}

void RobotKelimeKayitlari::Sifirla() {
    ListeYenile();
    yukle(QStringLiteral("select * from tb_robot where inckeyno=:inckeyno"),
          {{QStringLiteral("inckeyno"), 0}});
}

}  // namespace destek
