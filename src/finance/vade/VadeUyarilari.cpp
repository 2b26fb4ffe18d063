/*
 * Reads two warnings for the served customer through stored procedures and shows them on the
 * prompter as Dikkat warnings. The connection is asked for anew on each call, so a missing
 * connection skips the warning without a message. A failing statement goes to m_hata and the
 * warning is dropped. VadeKontrol checks the setting and then shows what VadeGecmisBorc finds.
 * CekSenetUyari also hands its rows to the pending-documents callback before it warns. The texts
 * come from the two free functions at the end.
 */
#include "VadeUyarilari.h"

#include "app/Oturum.h"
#include "ui/core/Bicim.h"

namespace finance::vade {

VadeUyarilari::VadeUyarilari(std::function<db::Database*()> database, const app::TProperties& properties,
                             const app::TProgramUser& user, app::Prompter& prompter, HataBildir hata)
    : m_database(std::move(database)),
      m_properties(properties),
      m_user(user),
      m_prompter(prompter),
      m_hata(std::move(hata)) {}

// The lambda keeps the session by reference and asks it for the connection at every warning, so
// the session must outlive this object; the settings, user and prompter are also held as
// references.
VadeUyarilari::VadeUyarilari(app::Oturum& oturum, HataBildir hata)
    : VadeUyarilari([&oturum] { return oturum.dbSirket(); }, oturum.ayarlar(), oturum.kullanici(),
                    oturum.uyarici(), std::move(hata)) {}

std::optional<db::Tutar> VadeUyarilari::VadeGecmisBorc() {
    db::Database* db = m_database();
    if (!db)
        return std::nullopt;
    // With no row the debt stays at the default amount, which is then compared with the limit like
    // any other value.
    db::Tutar borc;
    try {
        const db::ResultSet rs = db->query(QStringLiteral("EXEC ap_VadeKontrolSistemi :CARIKOD,:VADE"),
                                           {{QStringLiteral("CARIKOD"), m_user.CariKodu},
                                            {QStringLiteral("VADE"), m_properties.Vade_GecmisGun}});
        if (!rs.isEmpty())
            borc = db::Tutar::ondaliktan(rs.number(QStringLiteral("S1")));
    } catch (const std::exception& e) {
        if (m_hata)
            m_hata(e);
        // A failed statement returns nothing, exactly like a debt under the limit, so the caller
        // cannot tell the two apart.
        return std::nullopt;
    }
    // Compared as exact amounts, so a limit of 100 is not passed by a float read back as 100.000000001.
    if (borc > db::Tutar::ondaliktan(m_properties.Vade_AltLimit))
        return borc;
    return std::nullopt;
}

void VadeUyarilari::VadeKontrol() {
    if (!m_properties.Vade_UyariSistemi)
        return;
    if (const std::optional<db::Tutar> borc = VadeGecmisBorc())
        m_prompter.UyariGoster(vadeGecmisBorcMetni(*borc, m_properties.Vade_Mesaj), app::Dikkat);
}

void VadeUyarilari::CekSenetUyari() {
    if (!m_properties.CekSenetBugunUyari)
        return;
    db::Database* db = m_database();
    if (!db)
        return;
    db::ResultSet rs;
    try {
        rs = db->query(QStringLiteral("EXEC ap_CekSenet_BuGun :CARIKOD"),
                       {{QStringLiteral("CARIKOD"), m_user.CariKodu}});
    } catch (const std::exception& e) {
        if (m_hata)
            m_hata(e);
        return;
    }
    // The document type is read before the rows are moved into the list callback, because the
    // moved-from result must not be used afterwards.
    QString evrakTipi;
    const bool var = !rs.isEmpty();
    if (var)
        evrakTipi = rs.text(QStringLiteral("EVRAK_TIPI"));
    // A failure of the list callback is reported, but the warning below still appears because
    // `var` was fixed before the hand-over.
    if (m_evrakListesi) {
        try {
            m_evrakListesi(std::move(rs));
        } catch (const std::exception& e) {
            if (m_hata)
                m_hata(e);
        }
    }
    if (var)
        m_prompter.UyariGoster(cekSenetUyariMetni(evrakTipi), app::Dikkat);
}

QString vadeGecmisBorcMetni(db::Tutar borc, const QString& vadeMesaj) {
    // The debt is rounded to two decimals before formatting, and the setting's message is appended
    // directly, with no separator in between.
    return QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız ") +
           ui::BicimliSayi(borc.yuvarla(2).ondalik(), ui::bicim::kParaMetni) +
           QStringLiteral(" TL Dir.") + vadeMesaj;
}

QString cekSenetUyariMetni(const QString& evrakTipi) {
    return QStringLiteral("Ödemesi gelen ") + evrakTipi + QStringLiteral(" Bulunmaktadır.") +
           QStringLiteral(
               " Senet-Çek bilgilerinize  Finans – Beklemedeki evrak listesi bölümünden ulaşabilirsiniz ");
}

}  // namespace finance::vade
