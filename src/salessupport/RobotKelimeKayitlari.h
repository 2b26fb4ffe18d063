#pragma once

#include "ui/KayitDurumu.h"
#include "app/Prompter.h"
#include "db/Database.h"

#include <QString>
#include <QVariant>
#include <functional>

namespace destek {

using ui::KayitDurumu;

// The word stored for search corrections: capitals with the Turkish letters folded to plain
// Latin ones ("İ", "Ğ", "Ş", "ı", "Ç", "Ö", "Ü" → "I", "G", "S", "I", "C", "O", "U").
QString robotKatla(const QString& text);

// One row of tb_robot as the editing window holds it. A null `yKelime` is SQL NULL.
struct RobotKaydi {
    int inckeyno = 0;  // 0 until stored
    QString dKelime;
    QVariant yKelime;
};

// The keyword maintenance without its window: the list, the one record being edited and its
// state. The window forwards its events here and shows what comes back.
class RobotKelimeKayitlari final {
public:
    RobotKelimeKayitlari(db::Database& database, app::Prompter& prompter);

    // Told after every change of state.
    void setDurumDegisti(std::function<void(KayitDurumu)> f) { m_durumDegisti = std::move(f); }

    KayitDurumu durum() const { return m_durum; }
    const RobotKaydi& kayit() const { return m_kayit; }
    const db::ResultSet& liste() const { return m_liste; }

    // On showing: the list, and a new record to type into.
    void Ac();
    void ListeYenile();

    // "Doğru Kelime" left with `metin`: the stored row of that word, or a new record for it.
    // The word is looked up in capitals as typed, not folded: "DİŞLİ" does not find "DISLI".
    void DogruKelimeBirakildi(const QString& metin);
    // A row of the list chosen by double click.
    void SatirYukle(int inckeyno);
    // "Yanlış Kelimeler" typed into (bound to y_kelime).
    void YanlisKelimelerDegisti(const QString& metin);

    void KayitEkle();
    // Stores the record with `dogruKelime` (the unbound box's text); false when refused because
    // either text is missing. A stored record resets the window's record.
    bool Kaydet(const QString& dogruKelime);
    // Asks first; false when not positioned on a stored row or when the user says no.
    bool KayitSil();
    // Drops the changes; the record shown again is the one before them (empty for a new one).
    void Vazgec();

private:
    void durumYap(KayitDurumu durum);
    bool yukle(const QString& sql, const db::Params& params);
    void Sifirla();

    db::Database& m_db;
    app::Prompter& m_prompter;
    std::function<void(KayitDurumu)> m_durumDegisti;
    db::ResultSet m_liste;
    RobotKaydi m_kayit;
    RobotKaydi m_yuklenen;  // the stored row behind an edit, for "Vazgeç"
    KayitDurumu m_durum = KayitDurumu::Kapali;
};

}  // namespace destek
