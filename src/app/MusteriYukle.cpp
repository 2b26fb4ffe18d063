#include "MusteriYukle.h"

namespace app {

void MusteriYukle(db::Database& db, TProgramUser& user, const QString& cariKodu, MusteriEkrani& ekran) {
    const db::ResultSet rs =
        db.query(QStringLiteral("select * from VW_CARI") + QStringLiteral(" where cari_kod=:cari_kod"),
                 {{QStringLiteral("cari_kod"), cariKodu}});
    user.CariKodu = cariKodu;

    const bool satirVar = !rs.isEmpty();
    const auto text = [&](const char* column) {
        return satirVar ? rs.text(QLatin1String(column)) : QString();
    };
    user.Cariisim = text("cari_isim");
    user.CariAdres = text("adres1");
    user.CariIl = text("il");
    user.CariIlce = text("ilce");
    user.CariTel = text("tel1");
    user.Durumu = text("cari_durumu");
    user.AyniCari = text("AYNICARI");
    user.KargoLimitAktif = satirVar && rs.boolean(QStringLiteral("IS_KARGOLIMIT"));

    ekran.setMusteriIsmi(user.Cariisim);
    ekran.setDurumPaneli(0, QStringLiteral("Kodu : ") + user.CariKodu);
    ekran.setDurumPaneli(1, QStringLiteral("Ünvanı : ") + user.Cariisim);
    ekran.setDurumPaneli(2, QStringLiteral("Terminal No: ") + QString::number(user.TerninalNo));
    ekran.setDurumPaneli(3, QStringLiteral("K1 : ") + text("kosul_kodu"));
    ekran.setDurumPaneli(4, QStringLiteral("Tel: ") + text("tel1"));

    if (ekran.sepetSayfasiAktif())
        ekran.sepetiYenidenAc();
    else if (ekran.vrtkontrol())
        ekran.aramayiTekrarla();
    else
        ekran.aramaSonuclariniTemizle();
}

}  // namespace app
