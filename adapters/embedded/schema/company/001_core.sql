-- Company database, core: central settings, customers, representatives and their terminals,
-- the product catalogue with stock and prices, search log, marketing (banners, footer,
-- notifications, scrolling text), complementary groups and the lookup views.
--
-- Conventions: names keep the SQL Server spelling (SQLite compares names case-insensitively);
-- flags are INTEGER 0/1, yes/no texts are 'E'/'H', money is REAL, date-times are TEXT
-- 'yyyy-MM-dd HH:mm:ss' in local time (what GETDATE() gives on the server). Code columns that
-- users type are COLLATE NOCASE so lookups ignore ASCII case.
--
-- Writing TB_STOKSABIT needs the tr_fold() function registered on the connection (its search
-- column is generated from it); reading does not.

-- ---------------------------------------------------------------------------------------------
-- Central settings: exactly one row, read with "select * from tb_ayarlar" after login.
-- Flags are read as booleans; E-texts count as true only when they hold exactly 'E'.
CREATE TABLE TB_AYARLAR (
    ID INTEGER PRIMARY KEY CHECK (ID = 1),
    teccat_adres TEXT,                 -- web catalogue page address
    ISKATALOG INTEGER NOT NULL DEFAULT 0,
    KATALOG_NAME TEXT,
    VTSUNUCU_ADRES TEXT,               -- Netsis database server
    VTSUNUCU_USER TEXT,
    VTSUNUCU_PASSWORD TEXT,            -- coded with the program's own text coding
    vtsunucu_dbase TEXT,               -- Netsis company used by transfers
    SERINO TEXT,
    VERSIYON TEXT,                     -- program version the server requires
    YAZIHIZI INTEGER NOT NULL DEFAULT 0,
    ISK1NAME TEXT, ISK2NAME TEXT, ISK3NAME TEXT, ISK4NAME TEXT,
    ISK5NAME TEXT, ISK6NAME TEXT, ISK7NAME TEXT,
    DOVIZ_ISVISIBLE INTEGER NOT NULL DEFAULT 0,
    HDOKUM_ISPASSWORD INTEGER NOT NULL DEFAULT 0,
    ISIRSALIYE INTEGER NOT NULL DEFAULT 0,
    FATURA_KILIT INTEGER NOT NULL DEFAULT 0,
    ISSEPETSORGU INTEGER NOT NULL DEFAULT 0,
    ISPRINTCHECK INTEGER NOT NULL DEFAULT 0,
    FATURA_MESAJ TEXT,
    TUM_KILIT INTEGER NOT NULL DEFAULT 0,
    TUM_MESAJ TEXT,
    PRG_BASLIK TEXT,
    ISMINSIPARIS INTEGER NOT NULL DEFAULT 0,
    ISPLSCHANGE INTEGER NOT NULL DEFAULT 0,
    IS_SIPARISLIMIT INTEGER NOT NULL DEFAULT 0,
    SIPARIS_LIMITMESAJ TEXT,
    KARGO_LIMITMESAJ TEXT,
    SIPARIS_LIMITTUTAR REAL NOT NULL DEFAULT 0,
    KARGO_LIMITTUTAR REAL NOT NULL DEFAULT 0,
    YASLANDIRMA INTEGER NOT NULL DEFAULT 0,
    IRSALIYE_OZELDIZAYN INTEGER NOT NULL DEFAULT 0,
    KDVDAHIL INTEGER NOT NULL DEFAULT 0,
    ISSIPARISBAKIYE INTEGER NOT NULL DEFAULT 0,
    WEBOEM INTEGER NOT NULL DEFAULT 0,
    BANNER_SURE INTEGER NOT NULL DEFAULT 18,   -- seconds between banner steps
    BANNER_TEKRAR INTEGER,                     -- NULL and values below 100 mean 100
    YAZI_TEKRAR INTEGER NOT NULL DEFAULT 0,
    VADE_UYARI INTEGER NOT NULL DEFAULT 0,
    VADE_ALTLIMIT REAL NOT NULL DEFAULT 0,
    VADE_GECMISGUN INTEGER NOT NULL DEFAULT 0,
    VADE_MESAJ TEXT,
    ISBAKIYETAKIBI INTEGER NOT NULL DEFAULT 0,
    ISKALEMNOT INTEGER NOT NULL DEFAULT 0,
    COKLUCARI INTEGER NOT NULL DEFAULT 0,
    PROJE_KODU TEXT,
    IS_PROJE INTEGER NOT NULL DEFAULT 0,
    MUADILVARYOK INTEGER NOT NULL DEFAULT 0,
    EKRAN_KARARTMA INTEGER NOT NULL DEFAULT 0,
    MUADIL_AYRIEKRAN INTEGER NOT NULL DEFAULT 0,
    PRG_BILGI TEXT,
    IS_COKLUSUBE INTEGER NOT NULL DEFAULT 0,
    PUAN_AKTIF INTEGER NOT NULL DEFAULT 0,
    PUAN_URUN INTEGER NOT NULL DEFAULT 0,
    SIPARIS_DEGISIM INTEGER NOT NULL DEFAULT 0,
    SIPARIS_ISKONTODEGISTIREMESIN INTEGER NOT NULL DEFAULT 0,
    SANALPOS_EXTERNAL INTEGER NOT NULL DEFAULT 0,
    IADE_AKTIF INTEGER NOT NULL DEFAULT 0,
    CEKSENET_BUGUN_UYARI INTEGER NOT NULL DEFAULT 0,
    IADEURL TEXT,
    SEPET_HIZLICARI INTEGER NOT NULL DEFAULT 0,
    AYLIKBORC_GOSTER INTEGER NOT NULL DEFAULT 0,
    STOKBAKIYECOLON INTEGER NOT NULL DEFAULT 1,  -- how many stock-status/balance columns show
    STOKBAKIYECAPTION1 TEXT, STOKBAKIYECAPTION2 TEXT,
    STOKBAKIYECAPTION3 TEXT, STOKBAKIYECAPTION4 TEXT,
    KATALOG_GORUNUM INTEGER NOT NULL DEFAULT 0,
    RENK1 INTEGER, RENK2 INTEGER, RENK3 INTEGER,  -- Windows colour values; NULL = default colour
    SANALPOS_ISACTIVE INTEGER NOT NULL DEFAULT 0,
    SANALPOS_WEB_ADRESYENI TEXT,
    SERIOTOGELSIN TEXT DEFAULT 'H',
    MUHASEBEONAY TEXT DEFAULT 'H',
    YASLANDIRMACIKSIN TEXT DEFAULT 'H',
    MUSTERIISIM TEXT DEFAULT 'H',
    YURUYENYAZI TEXT DEFAULT 'H',
    POS_IMAGE BLOB,                   -- PNG shown on the virtual-POS page, or NULL
    ALTBANNER TEXT DEFAULT 'H',
    FIYATSEKMESI TEXT DEFAULT 'H',
    SIPARIS_UYARISI TEXT DEFAULT 'H',
    USTBANNER TEXT DEFAULT 'H',
    -- Central switch-off of the program per user kind.
    PROGRAMMUSTERI_ISPASSIVE INTEGER NOT NULL DEFAULT 0,
    PROGRAMPLASIYER_ISPASSIVE INTEGER NOT NULL DEFAULT 0,
    PROGRAMPASSIVE_MESSAGE TEXT,
    -- The single branch and warehouse used when IS_COKLUSUBE is off.
    SUBE_KODU INTEGER NOT NULL DEFAULT 0,
    DEPO_KODU INTEGER NOT NULL DEFAULT 0,
    SUBE_ADI TEXT
);

-- Branches and warehouses offered as shipping places when IS_COKLUSUBE is on.
CREATE TABLE TB_SUBELER (
    SUBE_KODU INTEGER NOT NULL,
    DEPO_KODU INTEGER NOT NULL,
    SUBE_ADI TEXT NOT NULL,
    PRIMARY KEY (SUBE_KODU, DEPO_KODU)
);

-- Currency rates; DOVIZ_ID 1 is the US dollar and 2 the euro by default (EuroID/DolarID).
CREATE TABLE TB_DOVIZ (
    DOVIZ_ID INTEGER PRIMARY KEY,
    DOVIZ_KODU TEXT NOT NULL COLLATE NOCASE,   -- 'USD', 'EUR', 'TL'
    DOVIZ_ACIKLAMA TEXT NOT NULL,              -- shown as "DÖVİZ TİPİ"
    DOVIZ_DEGER REAL NOT NULL DEFAULT 0,       -- TL per unit
    GUNCELLEME_ZAMANI TEXT
);

-- Year -> ERP company holding that year's stock movements.
CREATE TABLE TB_STOKTABLO (
    YIL INTEGER PRIMARY KEY,
    SIRKET TEXT NOT NULL
);

-- ---------------------------------------------------------------------------------------------
-- Representatives' cards (name, mobile, e-mail), keyed by the representative code PLSKODU.
CREATE TABLE TB_PLSKAYIT (
    KOD TEXT PRIMARY KEY COLLATE NOCASE,
    ACIKLAMA TEXT,          -- name
    CEPTEL TEXT,
    EMAIL TEXT
);

-- Customers. sifre1..sifre12 hold Md5Hex of the password per terminal number; the kl_ columns
-- are the user's grid column layout (0 hidden, 1 shown, 2 hidden and locked; NULL counts as 0).
-- BAKIYE and the risk figures are copied from the ERP account so the views stay in this file.
CREATE TABLE TB_CARISABIT (
    CARI_ID INTEGER PRIMARY KEY,
    CARI_KOD TEXT NOT NULL UNIQUE COLLATE NOCASE,
    CARI_ISIM TEXT NOT NULL DEFAULT '',
    ADRES1 TEXT, ADRES2 TEXT,
    IL TEXT, ILCE TEXT,
    TEL1 TEXT, TEL2 TEXT, FAKS TEXT, EMAIL TEXT,
    VERGI_DAIRESI TEXT, VERGI_NO TEXT,
    CARI_DURUMU TEXT NOT NULL DEFAULT '',      -- 'B' invoicing locked, 'C' all locked, else open
    PLASIYER_KODU TEXT COLLATE NOCASE,         -- the customer's representative (TB_PLSKAYIT.KOD)
    KOSUL_KODU TEXT COLLATE NOCASE,            -- sales condition code (K1)
    BOLGE_KODU TEXT COLLATE NOCASE,            -- region
    AYNICARI TEXT NOT NULL DEFAULT '' COLLATE NOCASE,  -- linked-accounts key ('' none)
    IS_KARGOLIMIT INTEGER NOT NULL DEFAULT 0,
    BYEDEK INTEGER NOT NULL DEFAULT 0,
    IADEYETKI TEXT,                            -- role for product returns
    VADE_GUNU INTEGER NOT NULL DEFAULT 0,      -- agreed payment days
    BAKIYE REAL NOT NULL DEFAULT 0,            -- positive: the customer owes
    RISK_LIMITI REAL NOT NULL DEFAULT 0,       -- 0 or less: the customer's risk is not followed
    RISK_TUTARI REAL NOT NULL DEFAULT 0,       -- current risk (balance + open orders + cheques)
    IS_AKTIF INTEGER NOT NULL DEFAULT 1,
    KAYIT_ZAMANI TEXT NOT NULL DEFAULT (datetime('now', 'localtime')),
    sifre1 TEXT, sifre2 TEXT, sifre3 TEXT, sifre4 TEXT, sifre5 TEXT, sifre6 TEXT,
    sifre7 TEXT, sifre8 TEXT, sifre9 TEXT, sifre10 TEXT, sifre11 TEXT, sifre12 TEXT,
    kl_baslik TEXT DEFAULT 'SATIŞ FİYATINIZ',
    kl_carpan REAL DEFAULT 1,
    kl_iskcarpan REAL DEFAULT 1,
    kl_resim INTEGER DEFAULT 1, kl_stok_kodu INTEGER DEFAULT 1, kl_stok_adi INTEGER DEFAULT 1,
    kl_marka INTEGER DEFAULT 1, kl_arac INTEGER DEFAULT 1, kl_TedarikciDurum INTEGER DEFAULT 1,
    kl_birim INTEGER DEFAULT 1, kl_min_siparisadet INTEGER DEFAULT 1, KL_KOLIADEDI INTEGER DEFAULT 1,
    kl_stok_durumu INTEGER DEFAULT 1, kl_bakiye INTEGER DEFAULT 1, kl_liste_fiyati INTEGER DEFAULT 1,
    kl_kampanya_fiyati INTEGER DEFAULT 1,
    kl_isk1 INTEGER DEFAULT 1, kl_isk2 INTEGER DEFAULT 1, kl_isk3 INTEGER DEFAULT 1,
    kl_isk4 INTEGER DEFAULT 1, kl_isk5 INTEGER DEFAULT 1, kl_isk6 INTEGER DEFAULT 1,
    kl_isk7 INTEGER DEFAULT 1,
    kl_net_maliyet INTEGER DEFAULT 1, kl_kdv_dahil_net_maliyet INTEGER DEFAULT 1,
    kl_sizin_fiyatiniz INTEGER DEFAULT 1, kl_isk_fiat INTEGER DEFAULT 1,
    kl_muadil INTEGER DEFAULT 1, kl_tamamlayici INTEGER DEFAULT 1, kl_ureticikodu INTEGER DEFAULT 1,
    kl_rafkodu INTEGER DEFAULT 1, kl_kampanya INTEGER DEFAULT 1, kl_stoknot INTEGER DEFAULT 1,
    kl_dovizfiat INTEGER DEFAULT 1, kl_doviztipi INTEGER DEFAULT 1
);
CREATE INDEX IX_CARISABIT_PLASIYER ON TB_CARISABIT (PLASIYER_KODU);
CREATE INDEX IX_CARISABIT_AYNICARI ON TB_CARISABIT (AYNICARI) WHERE AYNICARI <> '';
CREATE INDEX IX_CARISABIT_ISIM ON TB_CARISABIT (CARI_ISIM COLLATE NOCASE);

-- Representatives and sales-support staff. PLASIYER_GIRIS_KODU is the login code,
-- PLASIYER_KODU the representative-card code (PLSKODU) his customers carry. PLSKISIT is an SQL
-- condition fragment beginning with AND that customer lookups append (maintained by staff).
CREATE TABLE TB_PLASIYER (
    PLASIYER_ID INTEGER PRIMARY KEY,
    PLASIYER_GIRIS_KODU TEXT NOT NULL UNIQUE COLLATE NOCASE,
    PLASIYER_KODU TEXT COLLATE NOCASE,
    PLASIYER_ADI TEXT,
    sifre TEXT,                                -- Md5Hex of the password
    KULLANICITIPI INTEGER NOT NULL DEFAULT 1,  -- 2: sales support
    NETSISADI TEXT,
    NETSISFIFRE TEXT,                          -- coded with the program's own text coding
    PLSKISIT TEXT NOT NULL DEFAULT '',
    ISK_ISACTIVE INTEGER NOT NULL DEFAULT 0,   -- may give the extra CEP discount
    ISKKISIT_ISACTIVE INTEGER NOT NULL DEFAULT 0,
    BYEDEK INTEGER NOT NULL DEFAULT 0,
    SIPARIS_MESSAGE INTEGER NOT NULL DEFAULT 0,
    POS_MESSAGE INTEGER NOT NULL DEFAULT 0,
    ISOZELFIYAT INTEGER NOT NULL DEFAULT 0,
    IADEYETKI TEXT,
    SATIS_PRIM_ORANI REAL NOT NULL DEFAULT 0,    -- premium rates in percent
    TAHSILAT_PRIM_ORANI REAL NOT NULL DEFAULT 0,
    IS_AKTIF INTEGER NOT NULL DEFAULT 1,
    kl_baslik TEXT DEFAULT 'SATIŞ FİYATINIZ',
    kl_carpan REAL DEFAULT 1,
    kl_iskcarpan REAL DEFAULT 1,
    kl_resim INTEGER DEFAULT 1, kl_stok_kodu INTEGER DEFAULT 1, kl_stok_adi INTEGER DEFAULT 1,
    kl_marka INTEGER DEFAULT 1, kl_arac INTEGER DEFAULT 1, kl_TedarikciDurum INTEGER DEFAULT 1,
    kl_birim INTEGER DEFAULT 1, kl_min_siparisadet INTEGER DEFAULT 1, KL_KOLIADEDI INTEGER DEFAULT 1,
    kl_stok_durumu INTEGER DEFAULT 1, kl_bakiye INTEGER DEFAULT 1, kl_liste_fiyati INTEGER DEFAULT 1,
    kl_kampanya_fiyati INTEGER DEFAULT 1,
    kl_isk1 INTEGER DEFAULT 1, kl_isk2 INTEGER DEFAULT 1, kl_isk3 INTEGER DEFAULT 1,
    kl_isk4 INTEGER DEFAULT 1, kl_isk5 INTEGER DEFAULT 1, kl_isk6 INTEGER DEFAULT 1,
    kl_isk7 INTEGER DEFAULT 1,
    kl_net_maliyet INTEGER DEFAULT 1, kl_kdv_dahil_net_maliyet INTEGER DEFAULT 1,
    kl_sizin_fiyatiniz INTEGER DEFAULT 1, kl_isk_fiat INTEGER DEFAULT 1,
    kl_muadil INTEGER DEFAULT 1, kl_tamamlayici INTEGER DEFAULT 1, kl_ureticikodu INTEGER DEFAULT 1,
    kl_rafkodu INTEGER DEFAULT 1, kl_kampanya INTEGER DEFAULT 1, kl_stoknot INTEGER DEFAULT 1,
    kl_dovizfiat INTEGER DEFAULT 1, kl_doviztipi INTEGER DEFAULT 1
);
CREATE INDEX IX_PLASIYER_KODU ON TB_PLASIYER (PLASIYER_KODU);

-- Known terminals of a user and, for customer terminals, their permissions. A login is refused
-- with "terminal settings not found" when its terminal has no row. Representatives log in on
-- terminal 1. The workstation identifiers of the last login are kept for support.
CREATE TABLE TB_TERMINAL (
    TERMINAL_ID INTEGER PRIMARY KEY,
    KULLANICI_KODU TEXT NOT NULL COLLATE NOCASE,  -- CARI_KOD, or PLASIYER_GIRIS_KODU
    ISPLASIYER INTEGER NOT NULL DEFAULT 0,
    TERMINAL_NO INTEGER NOT NULL,
    ACIKLAMA TEXT,
    IS_AKTIF INTEGER NOT NULL DEFAULT 1,
    SIPARIS_GECME INTEGER NOT NULL DEFAULT 1,
    ARAMA_YAPSIN INTEGER NOT NULL DEFAULT 1,
    HAREKET_GORME INTEGER NOT NULL DEFAULT 1,
    YASLANDIRMA_GORME INTEGER NOT NULL DEFAULT 1,
    POS_KULLANIM INTEGER NOT NULL DEFAULT 1,
    BEKLEMEVRAK_GORME INTEGER NOT NULL DEFAULT 1,
    ENCOKSATAN_GORME INTEGER NOT NULL DEFAULT 1,
    REPXPERT_GORME INTEGER NOT NULL DEFAULT 1,
    RESIM_GOSTER INTEGER NOT NULL DEFAULT 1,
    MUADIL_GOSTER INTEGER NOT NULL DEFAULT 1,
    MIKTAR_GOSTERME INTEGER NOT NULL DEFAULT 0,   -- 1 hides stock quantities
    HDDID TEXT, CPUID TEXT, PRODUCTID TEXT,
    ILK_GIRIS_ZAMANI TEXT,
    SON_GIRIS_ZAMANI TEXT,
    UNIQUE (KULLANICI_KODU, ISPLASIYER, TERMINAL_NO)
);

-- Open program sessions (the embedded stand-in for the server's process list behind the
-- on-line customer list): one row per user and terminal, refreshed while the program runs.
CREATE TABLE TB_OTURUM (
    KULLANICI_KODU TEXT NOT NULL COLLATE NOCASE,
    TERMINAL_NO INTEGER NOT NULL,
    ISPLASIYER INTEGER NOT NULL DEFAULT 0,
    UIP TEXT,
    UVERSIYON TEXT,
    BAGLANTI_ZAMANI TEXT NOT NULL DEFAULT (datetime('now', 'localtime')),
    SON_ISLEM_ZAMANI TEXT NOT NULL DEFAULT (datetime('now', 'localtime')),
    SORGU_SAYISI INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (KULLANICI_KODU, TERMINAL_NO, ISPLASIYER)
);

-- Customer discounts: the most specific matching row wins (customer before condition code,
-- a brand before all brands). ORAN1-3 are the general discounts, ORAN4, ORAN6, ORAN7 the line
-- discounts; ORAN5 is the product's campaign rate (TB_STOKSABIT.KMP_ORAN).
CREATE TABLE TB_CARIISKONTO (
    ISKONTO_ID INTEGER PRIMARY KEY,
    CARI_KOD TEXT COLLATE NOCASE,      -- NULL: by condition code
    KOSUL_KODU TEXT COLLATE NOCASE,    -- NULL with CARI_KOD NULL: everybody
    MARKA TEXT COLLATE NOCASE,         -- NULL: every brand
    ORAN1 REAL NOT NULL DEFAULT 0, ORAN2 REAL NOT NULL DEFAULT 0, ORAN3 REAL NOT NULL DEFAULT 0,
    ORAN4 REAL NOT NULL DEFAULT 0, ORAN6 REAL NOT NULL DEFAULT 0, ORAN7 REAL NOT NULL DEFAULT 0
);
CREATE INDEX IX_CARIISKONTO_CARI ON TB_CARIISKONTO (CARI_KOD, MARKA);
CREATE INDEX IX_CARIISKONTO_KOSUL ON TB_CARIISKONTO (KOSUL_KODU, MARKA);

-- Customer-specific net prices that replace the discounted list price.
CREATE TABLE TB_OZELFIYAT (
    CARI_KOD TEXT NOT NULL COLLATE NOCASE,
    STOK_KODU TEXT NOT NULL COLLATE NOCASE,
    FIYAT REAL NOT NULL,
    DOVIZ_ID INTEGER,                  -- NULL: TL
    PRIMARY KEY (CARI_KOD, STOK_KODU)
);

-- Loyalty points earned by customers.
CREATE TABLE TB_PUAN (
    INCKEYNO INTEGER PRIMARY KEY,
    CARI_KOD TEXT NOT NULL COLLATE NOCASE,
    TARIH TEXT NOT NULL,
    BELGE_NO TEXT,
    ACIKLAMA TEXT,
    PUAN REAL NOT NULL DEFAULT 0
);
CREATE INDEX IX_PUAN_CARI ON TB_PUAN (CARI_KOD, TARIH);

-- ---------------------------------------------------------------------------------------------
-- Catalogue masters.

-- Suppliers/brands ("TEDARİKÇİ", MARKA in the product lists).
CREATE TABLE TB_MARKA (
    MARKA TEXT PRIMARY KEY COLLATE NOCASE,
    ACIKLAMA TEXT
);

-- Product categories, three levels. A sub-category's code starts with its parent's code, so
-- "code%" selects a whole branch.
CREATE TABLE TB_KATEGORI (
    SEVIYE INTEGER NOT NULL CHECK (SEVIYE BETWEEN 1 AND 3),
    KOD TEXT NOT NULL COLLATE NOCASE,
    ACIKLAMA TEXT NOT NULL,
    UST_KOD TEXT COLLATE NOCASE,       -- parent code; NULL on level 1
    PRIMARY KEY (SEVIYE, KOD)
);
CREATE INDEX IX_KATEGORI_UST ON TB_KATEGORI (SEVIYE, UST_KOD);

-- Vehicle makes and models.
CREATE TABLE TB_ARAC (
    ARAC_ID INTEGER PRIMARY KEY,
    ARAC_MARKA TEXT NOT NULL COLLATE NOCASE,
    ARAC_MODEL TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    UNIQUE (ARAC_MARKA, ARAC_MODEL)
);

-- Products. STOK_ID is the row id every catalogue table joins on. KOD_1..KOD_3 are the
-- category codes of levels 1-3; MUADILID groups equivalents (0 = none); ARAC_MARKA is the
-- vehicle text shown in the grids (the searchable links are in TB_STOKARAC); OEM_KODLARI holds
-- the OEM numbers, one per line. ARAMA is the folded text the full-text index covers.
CREATE TABLE TB_STOKSABIT (
    STOK_ID INTEGER PRIMARY KEY,
    STOK_KODU TEXT NOT NULL UNIQUE COLLATE NOCASE,
    STOK_ADI TEXT NOT NULL DEFAULT '',
    URETICI_KODU TEXT COLLATE NOCASE,     -- manufacturer's ("original") code
    ONCEKI_KOD TEXT COLLATE NOCASE,       -- code the product had before
    MARKA TEXT COLLATE NOCASE,            -- TB_MARKA
    GRUP_KODU TEXT COLLATE NOCASE,
    KOD_1 TEXT COLLATE NOCASE, KOD_2 TEXT COLLATE NOCASE, KOD_3 TEXT COLLATE NOCASE,
    KOD_4 TEXT, KOD_5 TEXT,
    KULL1S TEXT, KULL2S TEXT, KULL3S TEXT, KULL4S TEXT,
    KULL5S TEXT, KULL6S TEXT, KULL7S TEXT, KULL8S TEXT,
    ARAC_MARKA TEXT,
    OEM_KODLARI TEXT,
    ACIKLAMA TEXT, ACIKLAMA1 TEXT, ACIKLAMA2 TEXT,
    OLCU_BR1 TEXT NOT NULL DEFAULT 'ADET',
    OLCU_BR2 TEXT,
    BR1_PAYDA INTEGER NOT NULL DEFAULT 1,    -- minimum order quantity
    BR2_PAYDA INTEGER NOT NULL DEFAULT 1,    -- pieces per package
    SATIS_FIAT1 REAL NOT NULL DEFAULT 0,     -- list price
    SATIS_FIAT2 REAL NOT NULL DEFAULT 0,     -- campaign price
    ALIS_FIAT1 REAL NOT NULL DEFAULT 0,
    ALIS_FIAT2 REAL NOT NULL DEFAULT 0,
    ONCEKI_FIAT REAL,                        -- list price before the last change
    FIAT_DEGISIM_TARIHI TEXT,
    DOV_TIPI INTEGER,                        -- TB_DOVIZ; NULL: TL
    DOV_FIAT REAL NOT NULL DEFAULT 0,
    KDV_ORANI REAL NOT NULL DEFAULT 20,
    KAMPANYA INTEGER NOT NULL DEFAULT 0,     -- 1 net-price campaign, 2 percentage campaign
    KMP_ACIKLAMA TEXT,
    KMP_ORAN REAL NOT NULL DEFAULT 0,
    MUADILID INTEGER NOT NULL DEFAULT 0,
    RESIM_VAR INTEGER NOT NULL DEFAULT 0,    -- pictures exist in the ERP documents
    RESIM_ADI TEXT,
    RAF_KODU TEXT,
    STOK_NOT TEXT,                           -- note shown as a hint
    UYARI TEXT,                              -- to be confirmed before ordering
    ISKONTO_KISIT INTEGER NOT NULL DEFAULT 0,  -- highest extra line discount in percent
    YENI INTEGER NOT NULL DEFAULT 0,
    STOKPUAN REAL NOT NULL DEFAULT 0,
    STOKPUANDEGER REAL NOT NULL DEFAULT 0,
    RENK INTEGER NOT NULL DEFAULT 0,         -- row colour style 0..3
    ASGARI_STOK REAL NOT NULL DEFAULT 0,
    AZAMI_STOK REAL NOT NULL DEFAULT 0,
    IS_AKTIF INTEGER NOT NULL DEFAULT 1,
    KAYIT_TARIHI TEXT NOT NULL DEFAULT (datetime('now', 'localtime')),
    -- Codes also appear without separators so "62042RS" finds "6204-2RS".
    ARAMA TEXT GENERATED ALWAYS AS (tr_fold(
        STOK_KODU || ' ' || replace(replace(replace(replace(STOK_KODU, '-', ''), '.', ''), ' ', ''), '/', '')
        || ' ' || STOK_ADI
        || ' ' || IFNULL(URETICI_KODU, '')
        || ' ' || replace(replace(replace(replace(IFNULL(URETICI_KODU, ''), '-', ''), '.', ''), ' ', ''), '/', '')
        || ' ' || IFNULL(ONCEKI_KOD, '')
        || ' ' || IFNULL(MARKA, '')
        || ' ' || IFNULL(ARAC_MARKA, '')
        || ' ' || IFNULL(ACIKLAMA, '')
        || ' ' || replace(replace(replace(replace(IFNULL(OEM_KODLARI, ''), '-', ''), '.', ''), ' ', ''), '/', '')
    )) STORED
);
CREATE INDEX IX_STOKSABIT_URETICI ON TB_STOKSABIT (URETICI_KODU);
CREATE INDEX IX_STOKSABIT_ONCEKI ON TB_STOKSABIT (ONCEKI_KOD) WHERE ONCEKI_KOD IS NOT NULL;
CREATE INDEX IX_STOKSABIT_MARKA ON TB_STOKSABIT (MARKA);
CREATE INDEX IX_STOKSABIT_KATEGORI ON TB_STOKSABIT (KOD_1, KOD_2, KOD_3);
CREATE INDEX IX_STOKSABIT_KOD2 ON TB_STOKSABIT (KOD_2);
CREATE INDEX IX_STOKSABIT_KOD3 ON TB_STOKSABIT (KOD_3);
CREATE INDEX IX_STOKSABIT_MUADIL ON TB_STOKSABIT (MUADILID);
CREATE INDEX IX_STOKSABIT_KAMPANYA ON TB_STOKSABIT (KAMPANYA) WHERE KAMPANYA > 0;
CREATE INDEX IX_STOKSABIT_YENI ON TB_STOKSABIT (YENI) WHERE YENI <> 0;
CREATE INDEX IX_STOKSABIT_FIATDEGISIM ON TB_STOKSABIT (FIAT_DEGISIM_TARIHI)
    WHERE FIAT_DEGISIM_TARIHI IS NOT NULL;

-- Full-text index over the folded search text (trigram: any substring of 3+ characters).
-- Queries must be folded with tr_fold too; 1-2 character terms go to the code indexes instead.
-- A bulk load may drop the triggers and finish with
-- INSERT INTO TB_STOKARAMA(TB_STOKARAMA) VALUES('rebuild').
CREATE VIRTUAL TABLE TB_STOKARAMA USING fts5(
    ARAMA, content = 'TB_STOKSABIT', content_rowid = 'STOK_ID', tokenize = 'trigram');

CREATE TRIGGER TB_STOKSABIT_ARAMA_AI AFTER INSERT ON TB_STOKSABIT BEGIN
    INSERT INTO TB_STOKARAMA (rowid, ARAMA) VALUES (new.STOK_ID, new.ARAMA);
END;
CREATE TRIGGER TB_STOKSABIT_ARAMA_AD AFTER DELETE ON TB_STOKSABIT BEGIN
    INSERT INTO TB_STOKARAMA (TB_STOKARAMA, rowid, ARAMA) VALUES ('delete', old.STOK_ID, old.ARAMA);
END;
CREATE TRIGGER TB_STOKSABIT_ARAMA_AU
AFTER UPDATE OF STOK_KODU, STOK_ADI, URETICI_KODU, ONCEKI_KOD, MARKA, ARAC_MARKA, ACIKLAMA,
                OEM_KODLARI ON TB_STOKSABIT BEGIN
    INSERT INTO TB_STOKARAMA (TB_STOKARAMA, rowid, ARAMA) VALUES ('delete', old.STOK_ID, old.ARAMA);
    INSERT INTO TB_STOKARAMA (rowid, ARAMA) VALUES (new.STOK_ID, new.ARAMA);
END;

-- Which vehicles a product fits.
CREATE TABLE TB_STOKARAC (
    STOK_ID INTEGER NOT NULL REFERENCES TB_STOKSABIT (STOK_ID) ON DELETE CASCADE,
    ARAC_ID INTEGER NOT NULL REFERENCES TB_ARAC (ARAC_ID),
    PRIMARY KEY (STOK_ID, ARAC_ID)
) WITHOUT ROWID;
CREATE INDEX IX_STOKARAC_ARAC ON TB_STOKARAC (ARAC_ID, STOK_ID);

-- Stock per product, one row per product with the four warehouse columns the grids show
-- (warehouse 0..3 in the order of the STOKBAKIYECAPTION settings). STOK_DURUM* hold the state
-- codes '1VAR', '2KRT', '3YOL', '3ARA', '3MAL', '4SU', '5YOK'. Kept apart from TB_STOKSABIT so
-- stock updates do not touch the product row or its search index.
CREATE TABLE TB_STOKBAKIYE (
    STOK_ID INTEGER PRIMARY KEY REFERENCES TB_STOKSABIT (STOK_ID) ON DELETE CASCADE,
    STOK_BAKIYE REAL NOT NULL DEFAULT 0,
    STOK_BAKIYE1 REAL NOT NULL DEFAULT 0,
    STOK_BAKIYE2 REAL NOT NULL DEFAULT 0,
    STOK_BAKIYE3 REAL NOT NULL DEFAULT 0,
    STOK_DURUM TEXT NOT NULL DEFAULT '5YOK',
    STOK_DURUM1 TEXT NOT NULL DEFAULT '5YOK',
    STOK_DURUM2 TEXT NOT NULL DEFAULT '5YOK',
    STOK_DURUM3 TEXT NOT NULL DEFAULT '5YOK',
    GIRIS_MIK REAL NOT NULL DEFAULT 0,
    CIKIS_MIK REAL NOT NULL DEFAULT 0,
    STOK_MUSSIPMIK REAL NOT NULL DEFAULT 0,  -- open customer orders
    STOK_SATSIPMIK REAL NOT NULL DEFAULT 0,  -- open supplier orders
    TSTOKDURUM INTEGER NOT NULL DEFAULT 0,   -- 1: available at the supplier's factory
    TEDARIKCI_ACIKLAMA TEXT,                 -- hint of the factory-stock column
    GUNCELLEME_ZAMANI TEXT
);
CREATE INDEX IX_STOKBAKIYE_DURUM ON TB_STOKBAKIYE (STOK_DURUM);

-- OEM price list (vehicle maker's prices), shown when the web OEM page is off.
CREATE TABLE TB_OEMFIYAT (
    INCKEYNO INTEGER PRIMARY KEY,
    oem TEXT,                 -- vehicle make
    oem_kodu TEXT COLLATE NOCASE,
    oem_adi TEXT,
    oem_fiat REAL,
    OEM_BIRIM TEXT,
    OEM_TARIH TEXT
);
CREATE INDEX IX_OEMFIYAT_KOD ON TB_OEMFIYAT (oem_kodu);

-- Catalogue addresses of the catalogue page.
CREATE TABLE TB_KATALOG (
    INCKEYNO INTEGER PRIMARY KEY,
    KATALOGISIM TEXT NOT NULL,
    KATALOGADRES TEXT NOT NULL,
    SIRA INTEGER NOT NULL DEFAULT 0,
    IS_AKTIF INTEGER NOT NULL DEFAULT 1
);

-- Complementary groups and their member products.
CREATE TABLE TB_TAMAMLAYICI_URUN (
    TAMAMLAYICI_ID INTEGER PRIMARY KEY,
    ACIKLAMA TEXT NOT NULL
);
CREATE TABLE TB_TAMAMLAYICI_URUNDETAY (
    INCKEYNO INTEGER PRIMARY KEY,
    TAMAMLAYICI_ID INTEGER NOT NULL REFERENCES TB_TAMAMLAYICI_URUN (TAMAMLAYICI_ID) ON DELETE CASCADE,
    STOK_KODU TEXT NOT NULL COLLATE NOCASE,
    UNIQUE (TAMAMLAYICI_ID, STOK_KODU)
);
CREATE INDEX IX_TAMAMLAYICI_STOK ON TB_TAMAMLAYICI_URUNDETAY (STOK_KODU);

-- Products a customer waits for; offered again when they arrive.
CREATE TABLE TB_STOKTAKIPLISTESI (
    INCKEYNO INTEGER PRIMARY KEY,
    CARI_KODU TEXT NOT NULL COLLATE NOCASE,
    STOK_KODU TEXT NOT NULL COLLATE NOCASE,
    MIKTAR REAL NOT NULL DEFAULT 0,
    onay INTEGER NOT NULL DEFAULT 0,
    KAYIT_ZAMANI TEXT NOT NULL DEFAULT (datetime('now', 'localtime')),
    UNIQUE (CARI_KODU, STOK_KODU)
);

-- Search log: one row per search.
CREATE TABLE TB_ARAMA (
    INCKEYNO INTEGER PRIMARY KEY,
    KULLID TEXT COLLATE NOCASE,        -- customer code, or representative code
    TERMINALNO INTEGER,
    KISIT1 TEXT,                       -- criteria summary
    SONUC INTEGER,                     -- rows found
    AKTIFSURE REAL,                    -- minutes active since login
    ZAMANI TEXT NOT NULL DEFAULT (datetime('now', 'localtime'))
);
CREATE INDEX IX_ARAMA_ZAMANI ON TB_ARAMA (ZAMANI);
CREATE INDEX IX_ARAMA_KULLID ON TB_ARAMA (KULLID, ZAMANI);

-- Search corrections: the right word and its wrong spellings (folded capitals).
CREATE TABLE TB_ROBOT (
    inckeyno INTEGER PRIMARY KEY,
    d_kelime TEXT NOT NULL UNIQUE,
    y_kelime TEXT
);

-- ---------------------------------------------------------------------------------------------
-- Marketing. Active means BASLAMA_ZAMANI <= now and BITIS_ZAMANI >= today's midnight.

-- Top banners, KONUM 'L' left or 'R' right slot. ISLINK 'A': search ARAMATEXT/MARKA; 'W': open LINK.
CREATE TABLE TB_BANNER (
    INCKEYNO INTEGER PRIMARY KEY,
    KONUM TEXT NOT NULL CHECK (KONUM IN ('L', 'R')),
    RESIM BLOB,                        -- JPEG
    ARAMATEXT TEXT,
    MARKA TEXT,
    LINK TEXT,
    ISLINK TEXT NOT NULL DEFAULT 'A',
    BASLAMA_ZAMANI TEXT NOT NULL,
    BITIS_ZAMANI TEXT NOT NULL
);
CREATE INDEX IX_BANNER_KONUM ON TB_BANNER (KONUM, BITIS_ZAMANI);

-- Footer pictures, same actions as the banners.
CREATE TABLE TB_FOOTER (
    INCKEYNO INTEGER PRIMARY KEY,
    RESIM BLOB,                        -- JPEG
    ARAMATEXT TEXT,
    MARKA TEXT,
    LINK TEXT,
    ISLINK TEXT NOT NULL DEFAULT 'A',
    BASLAMA_ZAMANI TEXT NOT NULL,
    BITIS_ZAMANI TEXT NOT NULL
);

-- Notification pop-ups. TIP 'M' text, 'R' PNG picture. HEDEF_TIPI 'H' everybody, 'M' customers,
-- 'P' representatives; HEDEF_KOD narrows it to one customer or representative code.
-- GOSTERIM_YERI 'A' at login only, 'P' in the periodic poll only, '' both. A seen notification
-- is due again after TEKRAR_GUN days (0: never).
CREATE TABLE TB_REKLAM (
    INCKEYNO INTEGER PRIMARY KEY,
    TIP TEXT NOT NULL DEFAULT 'M',
    ACIKLAMA TEXT,
    RESIM BLOB,
    HEDEF_TIPI TEXT NOT NULL DEFAULT 'H',
    HEDEF_KOD TEXT COLLATE NOCASE,
    GOSTERIM_YERI TEXT NOT NULL DEFAULT '',
    TEKRAR_GUN INTEGER NOT NULL DEFAULT 0,
    BASLAMA_ZAMANI TEXT NOT NULL,
    BITIS_ZAMANI TEXT NOT NULL
);

-- Which terminal has seen which notification (written when a polled pop-up closes).
CREATE TABLE TB_REKLAMDETAY (
    INCKEYNO INTEGER PRIMARY KEY,
    REKLAM_ID INTEGER NOT NULL,
    TERMINAL_NO INTEGER NOT NULL,
    MUSTERI_ID TEXT NOT NULL COLLATE NOCASE,   -- customer code, or representative code
    KAYIT_ZAMANI TEXT NOT NULL DEFAULT (datetime('now', 'localtime')),
    GOSTERIM_ZAMANI TEXT                       -- last time it was shown again
);
CREATE INDEX IX_REKLAMDETAY ON TB_REKLAMDETAY (REKLAM_ID, TERMINAL_NO, MUSTERI_ID);

-- Scrolling texts of the search page; SURE is how many seconds a text stays.
CREATE TABLE TB_YURUYENYAZI (
    INCKEYNO INTEGER PRIMARY KEY,
    YAZI TEXT NOT NULL,
    SURE INTEGER NOT NULL DEFAULT 10,
    SIRA INTEGER NOT NULL DEFAULT 0,
    HEDEF_TIPI TEXT NOT NULL DEFAULT 'H',
    HEDEF_KOD TEXT COLLATE NOCASE,
    BASLAMA_ZAMANI TEXT NOT NULL,
    BITIS_ZAMANI TEXT NOT NULL
);

-- Announcements for representatives.
CREATE TABLE TB_PLASIYERBILDIRIM (
    INCKEYNO INTEGER PRIMARY KEY,
    BASLIK TEXT NOT NULL,
    ACIKLAMA TEXT,
    BASLAMA_ZAMANI TEXT NOT NULL,
    BITIS_ZAMANI TEXT NOT NULL
);

-- Requests and suggestions sent from the program.
CREATE TABLE TB_ISTEKSIKAYET (
    INCKEYNO INTEGER PRIMARY KEY,
    CARI_KOD TEXT COLLATE NOCASE,
    KAYITID TEXT,                      -- customer code, or representative code
    MESSAGE TEXT NOT NULL,
    KAYIT_ZAMANI TEXT NOT NULL DEFAULT (datetime('now', 'localtime')),
    DURUM TEXT NOT NULL DEFAULT 'A'    -- 'A' open, 'K' handled
);

-- ---------------------------------------------------------------------------------------------
-- Views. Password and layout columns stay out of the customer views.

CREATE VIEW VW_CARI AS
SELECT c.CARI_ID, c.CARI_KOD, c.CARI_ISIM, c.ADRES1, c.ADRES2, c.IL, c.ILCE, c.TEL1, c.TEL2,
       c.FAKS, c.EMAIL, c.VERGI_DAIRESI, c.VERGI_NO, c.CARI_DURUMU, c.PLASIYER_KODU,
       c.KOSUL_KODU, c.BOLGE_KODU, c.AYNICARI, c.IS_KARGOLIMIT, c.VADE_GUNU, c.IS_AKTIF
FROM TB_CARISABIT c;

-- Customer lookup and side panel: the customer with balance and risk. BAKIYE_R is the balance
-- as text with two decimals, so the lookup's text filter can match it.
CREATE VIEW VW_CARIBAKIYE AS
SELECT c.CARI_ID, c.CARI_KOD, c.CARI_ISIM, c.ADRES1, c.IL, c.ILCE, c.TEL1, c.TEL2, c.EMAIL,
       c.CARI_DURUMU, c.PLASIYER_KODU, c.KOSUL_KODU, c.BOLGE_KODU, c.AYNICARI, c.IS_KARGOLIMIT,
       c.VADE_GUNU, c.BAKIYE, printf('%.2f', c.BAKIYE) AS BAKIYE_R, c.RISK_LIMITI, c.RISK_TUTARI,
       c.RISK_LIMITI - c.RISK_TUTARI AS KALAN_RISK, c.IS_AKTIF
FROM TB_CARISABIT c;

-- Brands that can be picked in lookups.
CREATE VIEW VW_MARKA AS
SELECT m.MARKA, m.ACIKLAMA FROM TB_MARKA m;

-- The catalogue as the product lists see it, without customer prices. It deliberately has no
-- column named like the ERP order-line columns (STHAR_*, DURUM, ISLEM, SUBE_KODU, DEPO_KODU),
-- since statements join it with those tables using unqualified names.
CREATE VIEW VW_LISTE AS
SELECT s.STOK_ID, s.STOK_KODU, s.STOK_ADI, s.URETICI_KODU, s.ONCEKI_KOD, s.MARKA, s.GRUP_KODU,
       s.KOD_1, s.KOD_2, s.KOD_3, s.KOD_4, s.KOD_5, s.ARAC_MARKA, s.ACIKLAMA, s.ACIKLAMA1,
       s.ACIKLAMA2, s.OLCU_BR1, s.OLCU_BR2, s.BR1_PAYDA, s.BR2_PAYDA,
       s.SATIS_FIAT1 AS LISTE_FIAT, s.SATIS_FIAT1, s.SATIS_FIAT2, s.ALIS_FIAT1, s.ALIS_FIAT2,
       s.ONCEKI_FIAT AS FIAT1, s.FIAT_DEGISIM_TARIHI, s.DOV_TIPI, s.DOV_FIAT,
       IFNULL(d.DOVIZ_ACIKLAMA, '') AS DOVIZ_ACIKLAMA, s.KDV_ORANI, s.KAMPANYA, s.KMP_ACIKLAMA,
       s.KMP_ORAN, s.MUADILID, CAST(s.MUADILID AS TEXT) AS MUADIL_GRUP,
       CAST(s.MUADILID AS TEXT) AS muadil_kod,
       CASE
           WHEN s.MUADILID = 0 THEN 0
           WHEN EXISTS (SELECT 1 FROM TB_STOKSABIT m JOIN TB_STOKBAKIYE mb ON mb.STOK_ID = m.STOK_ID
                        WHERE m.MUADILID = s.MUADILID AND m.STOK_ID <> s.STOK_ID
                          AND mb.STOK_BAKIYE > 0) THEN 1
           WHEN EXISTS (SELECT 1 FROM TB_STOKSABIT m
                        WHERE m.MUADILID = s.MUADILID AND m.STOK_ID <> s.STOK_ID) THEN 2
           ELSE 0
       END AS muadil,
       CASE WHEN EXISTS (SELECT 1 FROM TB_TAMAMLAYICI_URUNDETAY t WHERE t.STOK_KODU = s.STOK_KODU)
            THEN 1 ELSE 0 END AS tamamlayici,
       s.RESIM_VAR AS IMG, s.RESIM_ADI,
       CASE WHEN IFNULL(s.STOK_NOT, '') <> '' THEN 1 ELSE 0 END AS STOKNOT,
       s.RAF_KODU, s.UYARI, s.ISKONTO_KISIT AS KISIT, s.YENI, s.STOKPUAN, s.STOKPUANDEGER,
       s.RENK AS RENK1, s.ASGARI_STOK, s.AZAMI_STOK,
       IFNULL(b.STOK_BAKIYE, 0) AS STOK_BAKIYE, IFNULL(b.STOK_BAKIYE1, 0) AS STOK_BAKIYE1,
       IFNULL(b.STOK_BAKIYE2, 0) AS STOK_BAKIYE2, IFNULL(b.STOK_BAKIYE3, 0) AS STOK_BAKIYE3,
       IFNULL(b.STOK_DURUM, '5YOK') AS STOK_DURUM, IFNULL(b.STOK_DURUM1, '5YOK') AS STOK_DURUM1,
       IFNULL(b.STOK_DURUM2, '5YOK') AS STOK_DURUM2, IFNULL(b.STOK_DURUM3, '5YOK') AS STOK_DURUM3,
       IFNULL(b.GIRIS_MIK, 0) AS GIRISMIK, IFNULL(b.CIKIS_MIK, 0) AS CIKISMIK,
       IFNULL(b.STOK_MUSSIPMIK, 0) AS STOK_MUSSIPMIK, IFNULL(b.STOK_SATSIPMIK, 0) AS STOK_SATSIPMIK,
       IFNULL(b.TSTOKDURUM, 0) AS TSTOKDURUM, s.IS_AKTIF
FROM TB_STOKSABIT s
LEFT JOIN TB_STOKBAKIYE b ON b.STOK_ID = s.STOK_ID
LEFT JOIN TB_DOVIZ d ON d.DOVIZ_ID = s.DOV_TIPI;

-- Per product code, the complementary groups it belongs to.
CREATE VIEW VW_TAMAMLAYICI_GRUPSTOK AS
SELECT d.STOK_KODU, u.TAMAMLAYICI_ID, u.ACIKLAMA
FROM TB_TAMAMLAYICI_URUNDETAY d
JOIN TB_TAMAMLAYICI_URUN u ON u.TAMAMLAYICI_ID = d.TAMAMLAYICI_ID;
