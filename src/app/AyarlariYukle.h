#pragma once

#include "app/TProgramUser.h"
#include "app/TProperties.h"
#include "db/Database.h"

#include <QColor>
#include <QImage>
#include <QString>

namespace app {

// The three banner places, each with its own timer on the main window.
enum class BannerYeri { Sol, Sag, Alt };

// What loading the central settings changes on the main window. One method per effect, each
// doing nothing by default, so the window overrides what it has and tests record what happened.
// Effects are only asked for where the settings change something: whatever is not asked for
// keeps the state the window was designed with (mostly hidden).
class AyarlarEkrani {
public:
    virtual ~AyarlarEkrani() = default;

    // ---- From the central settings row
    virtual void setKatalogButonuVisible(bool) {}  // the web-catalogue tool button
    virtual void setKatalogButonuCaption(const QString&) {}
    virtual void setDurumCubuguBilgi(const QString&) {}  // text of the sixth status-bar panel
    virtual void setAylikBorcPaneliVisible(bool) {}
    // Catalogue view at start-up: the search grid's picture column shows `alan` at `genislik`
    // pixels (STOK_IMG gets the picture editor), the view button its caption and mode tag.
    virtual void setAramaResimKolonu(const QString& alan, int genislik) {}
    virtual void setGorunumButonu(const QString& caption, int tag) {}
    virtual void setSearchProcedureName(const QString&) {}
    // `sira` 1..3; an invalid colour means the platform's default colour.
    virtual void setRenkStili(int sira, const QColor& renk) {}
    virtual void setIadeButonuVisible(bool) {}
    virtual void setSanalPosTarayiciVisible(bool) {}  // embedded POS browser and "Sayfayı Yenile"
    virtual void SevkiyatYeriDoldur(bool isCokluSube) {}
    virtual void setSevkiyatYeriVisible(bool) {}
    virtual void setMusteriIsimCubuguVisible(bool) {}
    virtual void setYuruyenYaziVisible(bool) {}
    virtual void startYuruyenYaziTimer() {}
    virtual void setPosResmi(const QImage&) {}
    virtual void setFooterVisible(bool) {}
    virtual void setUrunBilgileriVisible(bool) {}  // "Ürün Bilgileri (F12)" panel
    // Sets the place's timer interval and enables it.
    virtual void startBannerTimer(BannerYeri yer, int intervalMs) {}
    // Runs the place's timer event once, so the first picture shows without waiting.
    virtual void runBannerTimerEvent(BannerYeri yer) {}

    // ---- From the user record, sales support (KullaniciTipi 2)
    virtual void setAramaExcelAktarVisible(bool) {}   // "Excel'e Aktar" of the search grid
    virtual void setSepetExcelAktarVisible(bool) {}   // "Excel'e Aktar" of the basket grid
    virtual void setCiroEdilenKolonuVisible(bool) {}  // "Ciro Edilen" of the document list
    virtual void setSatisDestekButonuVisible(bool) {}
    virtual void setSiparisOnayTimerEnabled(bool) {}
    virtual void setPosBildirimTimerEnabled(bool) {}

    // ---- From the user record, representatives
    virtual void setPlasiyerButonuVisible(bool) {}
    virtual void setSiparisIslemleriButonuVisible(bool) {}
    // "Stok Bazında Sipariş Bakiyelerini Göster" and "Cari Bazında Sipariş Bakiyelerini Göster"
    virtual void setSiparisBakiyeMenuleriVisible(bool) {}
    virtual void setCiroTarihiKolonuVisible(bool) {}  // "Ciro Tarihi" of the document list
    // "Excel'e Aktar" of today's entries, best sellers and brand sales
    virtual void setStokAnalizExcelAktarVisible(bool) {}
    virtual void setBugunGirenBakiyeKolonuVisible(bool) {}  // "Bakiye" of today's entries
    virtual void setMusteriBilgileriEnabled(bool) {}        // "Müşteri Bilgileri" action and button
    virtual void setOzelFiyatKolonuVisible(bool) {}         // "Özel Fiyat" of the basket grid
    // The representative group box with its three labels.
    virtual void showTemsilciKarti(const QString& ad, const QString& cepTel, const QString& email) {}
};

// Loads the central settings row of tb_ayarlar into `properties` and applies it to the window,
// then enables the user-dependent parts and fills the representative card. Runs once after
// login. A database error (a missing column, a value that does not convert) propagates and
// leaves the load where it stopped; what was read before it stays.
void AyarlariYukle(db::Database& db, TProperties& properties, const TProgramUser& user, AyarlarEkrani& ekran);

// Shows the card of the user's representative (CariPlasiyerKodu) when TB_PLSKAYIT has it.
void TemsilciKartiGoster(db::Database& db, const TProgramUser& user, AyarlarEkrani& ekran);

// A Windows colour value (blue in bits 16-23, green 8-15, red 0-7) as a colour.
QColor windowsRengi(int value);

}  // namespace app
