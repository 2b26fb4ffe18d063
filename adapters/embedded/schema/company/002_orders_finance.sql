-- Basket, orders, balance requests, payments, collections, visits, cheques and the small
-- company tables around them. Names keep the SQL Server spelling the statements use; SQLite
-- compares names case-insensitively, so "tb_sepet" and "TB_SEPET" are the same table.
--
-- Conventions: date-times are TEXT "yyyy-MM-dd HH:mm:ss" (a date alone is stored at 00:00:00),
-- money REAL, yes/no texts "E"/"H", flags INTEGER 0/1. Several statements join these tables
-- with TB_CARISABIT / TB_STOKSABIT / VW_LISTE and the ERP tables and name columns without a
-- table prefix, so a column name here must not also appear in the table it is joined with
-- (for example TB_SIPARIS has no CARI_ISIM, TBLSIPAMAS no STOK_ADI).

-- Basket lines. A customer's basket is every line with its CARI_KODU; the user's own part is
-- the subset last written with his PLASIYERMI / PLASIYER_KODU / TERMINAL_NO.
CREATE TABLE TB_SEPET (
    INCKEYNO      INTEGER PRIMARY KEY,
    CARI_KODU     TEXT    NOT NULL COLLATE NOCASE,
    STOK_KODU     TEXT    NOT NULL COLLATE NOCASE,
    MIKTAR        REAL    NOT NULL DEFAULT 0,
    PLASIYERMI    TEXT    NOT NULL DEFAULT 'H',
    PLASIYER_KODU TEXT    NOT NULL DEFAULT '' COLLATE NOCASE,
    TERMINAL_NO   INTEGER NOT NULL DEFAULT 0,
    CEP_ISK       REAL    NOT NULL DEFAULT 0,
    KAYIT_ID      TEXT    COLLATE NOCASE,
    SP_NOT        TEXT,
    OZELFIYAT     REAL    NOT NULL DEFAULT 0,
    -- New lines are ticked: the writers of lines never set the flag, and an order takes the
    -- ticked lines, so a fresh line must be part of the next order unless the user unticks it.
    SP_ONAY       INTEGER NOT NULL DEFAULT 1,
    KAYIT_ZAMANI  TEXT    NOT NULL DEFAULT (datetime('now', 'localtime'))
);
CREATE INDEX IX_SEPET_CARI_STOK ON TB_SEPET (CARI_KODU, STOK_KODU);
CREATE INDEX IX_SEPET_KULLANICI ON TB_SEPET (CARI_KODU, PLASIYERMI, PLASIYER_KODU, TERMINAL_NO);
CREATE INDEX IX_SEPET_PLASIYER ON TB_SEPET (PLASIYER_KODU);

-- The update of a line does not send the time; "when the line was written" must still move.
CREATE TRIGGER TR_SEPET_KAYIT_ZAMANI AFTER UPDATE OF MIKTAR, CEP_ISK, PLASIYERMI, PLASIYER_KODU,
    TERMINAL_NO, KAYIT_ID, SP_NOT, OZELFIYAT ON TB_SEPET
BEGIN
    UPDATE TB_SEPET SET KAYIT_ZAMANI = datetime('now', 'localtime') WHERE INCKEYNO = NEW.INCKEYNO;
END;

-- Order headers. ONAYLANMIS: H waiting, E transferred to the ERP, X transfer failed, S cancelled.
-- KILITLI E/H with the locker's password; MUHASEBE_ONAY H/E. SEVKTIPI holds the balance-tracking
-- choice (BVAR/BYOK) and SEVKFIRMA the shipping type, as the order save pairs them.
CREATE TABLE TB_SIPARIS (
    SIPARIS_NO      INTEGER PRIMARY KEY,
    CARI_KODU       TEXT    NOT NULL COLLATE NOCASE,
    KAYIT_CARIKODU  TEXT    COLLATE NOCASE,
    TARIH           TEXT    NOT NULL DEFAULT (datetime('now', 'localtime')),
    PLASIYERMI      TEXT    NOT NULL DEFAULT 'H',
    PLASIYER_KODU   TEXT    COLLATE NOCASE,
    TERMINAL_NO     INTEGER NOT NULL DEFAULT 0,
    KAYIT_ID        TEXT    COLLATE NOCASE,
    GONDEREN_ID     TEXT    COLLATE NOCASE,
    KOSUL_KODU      TEXT,
    SIPARIS_NOT     TEXT,
    SIPARIS_YANIT   TEXT,
    MUHASEBE_ONAY   TEXT    NOT NULL DEFAULT 'H' CHECK (MUHASEBE_ONAY IN ('H', 'E')),
    ONAYLANMIS      TEXT    NOT NULL DEFAULT 'H' CHECK (ONAYLANMIS IN ('H', 'E', 'X', 'S')),
    ONAYLAYAN       TEXT,
    ONAY_TARIH      TEXT,
    AKTARAN         TEXT,
    ENTEGRE         TEXT    NOT NULL DEFAULT 'H',
    ENTEGRE_NO      TEXT,
    HATAACK         TEXT,
    KILITLI         TEXT    NOT NULL DEFAULT 'H' CHECK (KILITLI IN ('H', 'E')),
    KILIT_SIFRE     TEXT    NOT NULL DEFAULT '',
    KILIT_ACIKLAMA  TEXT,
    KILIT_KULLANICI TEXT,
    ISNAKLIYE       INTEGER NOT NULL DEFAULT 0,
    NAKLIYE_TUTAR   REAL    NOT NULL DEFAULT 0,
    BRUT_TOPLAM     REAL    NOT NULL DEFAULT 0,
    ISKONTO         REAL    NOT NULL DEFAULT 0,
    KDV             REAL    NOT NULL DEFAULT 0,
    GENEL_TOPLAM    REAL    NOT NULL DEFAULT 0,
    VADE            INTEGER NOT NULL DEFAULT 0,
    GENEL_ISK1O     REAL    NOT NULL DEFAULT 0,
    GENEL_ISK2O     REAL    NOT NULL DEFAULT 0,
    GENEL_ISK3O     REAL    NOT NULL DEFAULT 0,
    GENEL_ISK1T     REAL    NOT NULL DEFAULT 0,
    GENEL_ISK2T     REAL    NOT NULL DEFAULT 0,
    GENEL_ISK3T     REAL    NOT NULL DEFAULT 0,
    CARICARPAN      REAL    NOT NULL DEFAULT 1,
    SUBE_KODU       INTEGER NOT NULL DEFAULT 0,
    DEPO_KODU       INTEGER NOT NULL DEFAULT 0,
    SEVKTIPI        TEXT,
    SEVKFIRMA       TEXT,
    ODEMENO         INTEGER
);
CREATE INDEX IX_SIPARIS_CARI ON TB_SIPARIS (CARI_KODU, ONAYLANMIS);
CREATE INDEX IX_SIPARIS_ONAY ON TB_SIPARIS (ONAYLANMIS, KILITLI);
CREATE INDEX IX_SIPARIS_PLASIYER ON TB_SIPARIS (PLASIYER_KODU, TARIH);

-- Order lines. Prices and rates are copied from the basket when the order is saved, so that
-- later price changes do not alter a sent order.
CREATE TABLE TB_SIPARISDETAY (
    INCKEYNO    INTEGER PRIMARY KEY,
    SIPARIS_NO  INTEGER NOT NULL REFERENCES TB_SIPARIS (SIPARIS_NO) ON DELETE CASCADE,
    SIRA        INTEGER NOT NULL DEFAULT 0,
    CARI_KODU   TEXT    NOT NULL COLLATE NOCASE,
    STOK_KODU   TEXT    NOT NULL COLLATE NOCASE,
    MIKTAR      REAL    NOT NULL DEFAULT 0,
    LISTE_FIAT  REAL    NOT NULL DEFAULT 0,
    BRUTFIYAT   REAL    NOT NULL DEFAULT 0,
    NETFIYAT    REAL    NOT NULL DEFAULT 0,
    OZELFIYAT   REAL    NOT NULL DEFAULT 0,
    CEP_ISK     REAL    NOT NULL DEFAULT 0,
    GENEL_ISK1  REAL    NOT NULL DEFAULT 0,
    GENEL_ISK2  REAL    NOT NULL DEFAULT 0,
    GENEL_ISK3  REAL    NOT NULL DEFAULT 0,
    ISK1        REAL    NOT NULL DEFAULT 0,
    ISK2        REAL    NOT NULL DEFAULT 0,
    ISK3        REAL    NOT NULL DEFAULT 0,
    ISK4        REAL    NOT NULL DEFAULT 0,
    ISK5        REAL    NOT NULL DEFAULT 0,
    ISK6        REAL    NOT NULL DEFAULT 0,
    KDV_ORANI   REAL    NOT NULL DEFAULT 20,
    DEPO_KODU   INTEGER NOT NULL DEFAULT 0,
    STOK_DURUM  TEXT,
    SP_NOT      TEXT,
    KAYIT_ID    TEXT,
    GONDEREN_ID TEXT
);
CREATE INDEX IX_SIPARISDETAY_SIPARIS ON TB_SIPARISDETAY (SIPARIS_NO, CARI_KODU);
CREATE INDEX IX_SIPARISDETAY_STOK ON TB_SIPARISDETAY (STOK_KODU);

-- Lines of orders transferred to the ERP that still wait for their waybill; the merge removes
-- a line when it ships it (SIPARIS_NO is the company order number the ERP header carries).
CREATE TABLE TB_SIPARIS_TEMP (
    INCKEYNO     INTEGER PRIMARY KEY,
    SIPARIS_NO   INTEGER NOT NULL,
    CARI_KODU    TEXT    COLLATE NOCASE,
    STOK_KODU    TEXT    NOT NULL COLLATE NOCASE,
    MIKTAR       REAL    NOT NULL DEFAULT 0,
    KAYIT_ZAMANI TEXT    NOT NULL DEFAULT (datetime('now', 'localtime'))
);
CREATE INDEX IX_SIPARIS_TEMP ON TB_SIPARIS_TEMP (SIPARIS_NO, STOK_KODU);

-- Requests to cancel (IPTAL) or ship (SEVK) the open rest of an ERP order line; DURUM A waiting,
-- K closed. SIPARIS_NO is the ERP order number (text).
CREATE TABLE TB_SIPARISBAKIYEISLEM (
    INC_KEY_NO        INTEGER PRIMARY KEY,
    CARI_KOD          TEXT    NOT NULL COLLATE NOCASE,
    ISLEM_TARIH       TEXT,
    STOK_KODU         TEXT    NOT NULL COLLATE NOCASE,
    SIPARIS_NO        TEXT    NOT NULL,
    KALAN_MIKTAR      REAL    NOT NULL DEFAULT 0,
    ISLEM             TEXT    NOT NULL CHECK (ISLEM IN ('IPTAL', 'SEVK')),
    DURUM             TEXT    NOT NULL DEFAULT 'A' CHECK (DURUM IN ('A', 'K')),
    ACIKLAMA          TEXT,
    KAYITID           TEXT,
    TERMINALNO        INTEGER,
    KAPATAN_KULLANICI TEXT,
    KAPATMA_TARIHI    TEXT
);
CREATE INDEX IX_BAKIYEISLEM_CARI ON TB_SIPARISBAKIYEISLEM (CARI_KOD, DURUM, ISLEM);
CREATE INDEX IX_BAKIYEISLEM_SIPARIS ON TB_SIPARISBAKIYEISLEM (SIPARIS_NO, STOK_KODU);

-- Shipping types offered by the shipping dialog. The first row the procedure returns counts as
-- "no choice", so SIRA 0 is meant for a "please choose" row (the procedure puts one first when
-- the table has none, and returns nothing when a customer has no real type). CARI_KOD NULL offers
-- the type to every customer; PLASIYERE_OZEL 1 offers it to sales representatives only.
CREATE TABLE TB_SEVKTIPI (
    INCKEYNO       INTEGER PRIMARY KEY,
    SEVK_TIPI      TEXT    NOT NULL,
    SEVK_ACIKLAMA  TEXT,
    SEVK_DETAY     TEXT,
    SIRA           INTEGER NOT NULL DEFAULT 0,
    CARI_KOD       TEXT    COLLATE NOCASE,
    PLASIYERE_OZEL INTEGER NOT NULL DEFAULT 0,
    AKTIF          INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX IX_SEVKTIPI_CARI ON TB_SEVKTIPI (CARI_KOD, SIRA);

-- Card-payment requests: one per order payment or direct payment; ODEMENO is the number the
-- virtual-POS page is opened with. DURUM B waiting, O paid, I given up. An order paid first is
-- created from the request, and its number is kept in SIPARIS_NO.
CREATE TABLE TB_SNLPS_ODEMEISTEK (
    ODEMENO       INTEGER PRIMARY KEY,
    CARI_KODU     TEXT    NOT NULL COLLATE NOCASE,
    PLASIYERMI    TEXT    NOT NULL DEFAULT 'H',
    PLASIYER_KODU TEXT,
    TERMINAL_NO   INTEGER NOT NULL DEFAULT 0,
    TUMU          INTEGER NOT NULL DEFAULT 0,
    SIPARIS_NOT   TEXT,
    SEVKTIPI      TEXT,
    SEVKFIRMA     TEXT,
    GONDEREN_ID   TEXT,
    NAKLIYE       REAL    NOT NULL DEFAULT 0,
    SUBE_KODU     TEXT,
    DEPO_KODU     TEXT,
    TUTAR         REAL    NOT NULL DEFAULT 0,
    DURUM         TEXT    NOT NULL DEFAULT 'B' CHECK (DURUM IN ('B', 'O', 'I')),
    SIPARIS_NO    INTEGER,
    KAYIT_ZAMANI  TEXT    NOT NULL DEFAULT (datetime('now', 'localtime'))
);
CREATE INDEX IX_ODEMEISTEK_CARI ON TB_SNLPS_ODEMEISTEK (CARI_KODU, KAYIT_ZAMANI);

-- Card payments taken by the virtual-POS application (receipts, the representatives' report and
-- the staff alert). KARTNO is stored masked, as the POS application delivers it; BILDIRILDI 1
-- once the staff alert has announced the payment.
CREATE TABLE TB_SNLPS_ODEME (
    INCKEYNO           INTEGER PRIMARY KEY,
    ODEMENO            INTEGER REFERENCES TB_SNLPS_ODEMEISTEK (ODEMENO),
    CARI_KOD           TEXT    NOT NULL COLLATE NOCASE,
    PLASIYER_KODU      TEXT,
    ISLEMTARIHI        TEXT    NOT NULL,
    BANKAADI           TEXT,
    TAKSITSAYISI       INTEGER NOT NULL DEFAULT 1,
    KARTUZERINDEKIISIM TEXT,
    CEPTELEFONU        TEXT,
    KARTNO             TEXT,
    ONAYKODU           TEXT,
    ISLEMNO            TEXT,
    TUTAR              REAL    NOT NULL DEFAULT 0,
    KOMISYONLUTUTAR    REAL    NOT NULL DEFAULT 0,
    IPADRES            TEXT,
    IS3D               INTEGER NOT NULL DEFAULT 1,
    BASARILI           INTEGER NOT NULL DEFAULT 1,
    BILDIRILDI         INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_ODEME_CARI ON TB_SNLPS_ODEME (CARI_KOD, ISLEMTARIHI);
CREATE INDEX IX_ODEME_TARIH ON TB_SNLPS_ODEME (ISLEMTARIHI);
CREATE INDEX IX_ODEME_BILDIRIM ON TB_SNLPS_ODEME (BILDIRILDI);

-- Second payment systems; the client reads URL of the active row of its system's name.
CREATE TABLE TB_SNLPS_DIGERODEMESISTEMLERI (
    ID         INTEGER PRIMARY KEY,
    SISTEM_ADI TEXT    NOT NULL COLLATE NOCASE,
    URL        TEXT    NOT NULL,
    ISAKTIF    INTEGER NOT NULL DEFAULT 1
);

-- The distributor's bank accounts (Finance page "Banka Hesapları").
CREATE TABLE TB_BANKAHESAP (
    ID        INTEGER PRIMARY KEY,
    BANKA_ADI TEXT    NOT NULL,
    SUBESI    TEXT,
    HESAP_NO  TEXT,
    IBAN_NO   TEXT,
    ACIKLAMA  TEXT,
    SIRA      INTEGER NOT NULL DEFAULT 0
);

-- Return requests registered before the returns web application opens.
CREATE TABLE TB_IADEISTEK (
    IADENO       INTEGER PRIMARY KEY,
    CARI_KOD     TEXT    NOT NULL COLLATE NOCASE,
    ROLE         TEXT,
    KULLID       TEXT,
    KULLISIM     TEXT,
    PLASIYERMI   INTEGER NOT NULL DEFAULT 0,
    DURUM        TEXT    NOT NULL DEFAULT 'A',
    KAYIT_ZAMANI TEXT    NOT NULL DEFAULT (datetime('now', 'localtime'))
);
CREATE INDEX IX_IADEISTEK_CARI ON TB_IADEISTEK (CARI_KOD);

-- Collections recorded by sales representatives during visits. TL_TARIH is the day the row was
-- recorded, TL_VADE the due date of the instrument (the day itself for cash-like kinds).
CREATE TABLE TB_TAHSILATLISTESI (
    TL_INCKEYNO      INTEGER PRIMARY KEY,
    TL_CARIKOD       TEXT    NOT NULL COLLATE NOCASE,
    TL_TARIH         TEXT    NOT NULL,
    TL_TAHSILATSEKLI TEXT    NOT NULL,
    TL_VADE          TEXT,
    TL_MIKTAR        REAL    NOT NULL DEFAULT 0,
    TL_NOT           TEXT,
    TL_KAYDEDEN      TEXT    COLLATE NOCASE
);
CREATE INDEX IX_TAHSILAT_CARI ON TB_TAHSILATLISTESI (TL_CARIKOD, TL_TARIH);
CREATE INDEX IX_TAHSILAT_KAYDEDEN ON TB_TAHSILATLISTESI (TL_KAYDEDEN, TL_TARIH);

-- Customer visits, one row per customer and day. The form edits the row it selects, so it
-- needs a key of its own.
CREATE TABLE TB_ZIYARET (
    ID            INTEGER PRIMARY KEY,
    CARI_KOD      TEXT    NOT NULL COLLATE NOCASE,
    TARIH         TEXT    NOT NULL,
    GIRISTARIH    TEXT,
    CIKISTARIH    TEXT,
    NOTLAR        TEXT,
    PLASIYER_KODU TEXT,
    UNIQUE (CARI_KOD, TARIH)
);

-- Cheques and notes a customer has given, while they are in circulation. EVRAK_TIPI is the
-- text the due-today warning quotes ("Çek" or "Senet"); DURUM A pending (listed), T collected,
-- K returned unpaid.
CREATE TABLE TB_CEKSENET (
    ID          INTEGER PRIMARY KEY,
    CARI_KOD    TEXT    NOT NULL COLLATE NOCASE,
    EVRAK_TIPI  TEXT    NOT NULL,
    EVRAKNO     TEXT    NOT NULL,
    SERINO      TEXT,
    VADETARIH   TEXT    NOT NULL,
    ASIL_BORCLU TEXT,
    TUTAR       REAL    NOT NULL DEFAULT 0,
    EVRAK_BILGI TEXT,
    CIRO_TARIH  TEXT,
    CIRO_ISIM   TEXT,
    DURUM       TEXT    NOT NULL DEFAULT 'A' CHECK (DURUM IN ('A', 'T', 'K'))
);
CREATE INDEX IX_CEKSENET_CARI ON TB_CEKSENET (CARI_KOD, DURUM, VADETARIH);

-- Electronic documents (e-invoice / e-archive) of ERP invoices: BELGENO is the ERP invoice
-- number; UUID and TIP form the portal address.
CREATE TABLE TB_EBELGE (
    ID       INTEGER PRIMARY KEY,
    BELGENO  TEXT    NOT NULL,
    CARI_KOD TEXT    NOT NULL COLLATE NOCASE,
    UUID     TEXT    NOT NULL,
    TIP      TEXT    NOT NULL,
    TARIH    TEXT
);
CREATE INDEX IX_EBELGE_BELGE ON TB_EBELGE (BELGENO, CARI_KOD);

-- Shipment tracking page of an ERP document (invoice or waybill) sent by cargo.
CREATE TABLE TB_KARGOTAKIP (
    ID        INTEGER PRIMARY KEY,
    BELGE_NO  TEXT    NOT NULL,
    CARI_KOD  TEXT    NOT NULL COLLATE NOCASE,
    KARGO_NO  TEXT,
    KARGOHTML TEXT    NOT NULL
);
CREATE INDEX IX_KARGOTAKIP_BELGE ON TB_KARGOTAKIP (BELGE_NO, CARI_KOD);

-- Open baskets per customer (lookup "Tüm Açık Sepet Rehberi"). PLASIYER_KODU is the customer's
-- representative so that a representative's customer restriction applies to the rows.
CREATE VIEW VW_MUSTERI_ACIKSEPET AS
SELECT s.CARI_KODU AS CARI_KODU,
       c.CARI_ISIM AS CARI_ISIM,
       c.ILCE AS ILCE,
       c.IL AS IL,
       c.PLASIYER_KODU AS PLASIYER_KODU,
       MAX(s.KAYIT_ZAMANI) AS KAYITTARIH,
       COUNT(*) AS KALEMADET,
       ROUND(SUM(s.MIKTAR * CASE WHEN s.OZELFIYAT > 0 THEN s.OZELFIYAT
                                 ELSE COALESCE(p.SATIS_FIAT1, 0) * (100 - s.CEP_ISK) / 100 END), 2) AS TUTAR
  FROM TB_SEPET s
  LEFT JOIN TB_CARISABIT c ON c.CARI_KOD = s.CARI_KODU
  LEFT JOIN TB_STOKSABIT p ON p.STOK_KODU = s.STOK_KODU
 GROUP BY s.CARI_KODU;

-- Open baskets per customer and per representative who wrote the lines (lookups
-- "Plasiyer Açık Sepet Rehberi" restricted by "plasiyer_kodu=" + the user, and the staff's
-- all-representatives variant). Lines written by customers themselves are not listed.
CREATE VIEW VW_PLS_ACIKSEPET AS
SELECT s.CARI_KODU AS CARI_KODU,
       c.CARI_ISIM AS CARI_ISIM,
       c.ILCE AS ILCE,
       c.IL AS IL,
       s.PLASIYER_KODU AS PLASIYER_KODU,
       MAX(s.KAYIT_ZAMANI) AS KAYITTARIH,
       COUNT(*) AS KALEMADET,
       ROUND(SUM(s.MIKTAR * CASE WHEN s.OZELFIYAT > 0 THEN s.OZELFIYAT
                                 ELSE COALESCE(p.SATIS_FIAT1, 0) * (100 - s.CEP_ISK) / 100 END), 2) AS TUTAR
  FROM TB_SEPET s
  LEFT JOIN TB_CARISABIT c ON c.CARI_KOD = s.CARI_KODU
  LEFT JOIN TB_STOKSABIT p ON p.STOK_KODU = s.STOK_KODU
 WHERE s.PLASIYERMI = 'E'
 GROUP BY s.CARI_KODU, s.PLASIYER_KODU;
