-- Card-payment requests that match what they are paid for.

-- ODEME_TURU: S the payment of an order (made from the request's basket lines once paid), D a
-- direct payment into the account (its amount typed on the page). ANAHTAR is the random key the
-- payment page is reached by; the sequential number alone opens nothing. SON_GECERLILIK is when
-- a waiting request stops being payable. SEPET_SATIRLARI lists the ticked basket lines an order
-- request was made for (key, product, quantity and net amount of each), so that a payment is
-- taken only while the basket still holds exactly those lines.
ALTER TABLE TB_SNLPS_ODEMEISTEK ADD COLUMN ODEME_TURU TEXT NOT NULL DEFAULT 'S'
    CHECK (ODEME_TURU IN ('S', 'D'));
ALTER TABLE TB_SNLPS_ODEMEISTEK ADD COLUMN ANAHTAR TEXT;
ALTER TABLE TB_SNLPS_ODEMEISTEK ADD COLUMN SON_GECERLILIK TEXT;
ALTER TABLE TB_SNLPS_ODEMEISTEK ADD COLUMN SEPET_SATIRLARI TEXT;

UPDATE TB_SNLPS_ODEMEISTEK SET ODEME_TURU = 'D' WHERE SIPARIS_NOT = 'DIREK POS' OR TUTAR <= 0;
UPDATE TB_SNLPS_ODEMEISTEK SET ANAHTAR = lower(hex(randomblob(16)));
UPDATE TB_SNLPS_ODEMEISTEK SET SON_GECERLILIK = datetime(KAYIT_ZAMANI, '+24 hours');
-- Requests of an order recorded before the lines were kept cannot be checked: they are given up.
UPDATE TB_SNLPS_ODEMEISTEK SET DURUM = 'I' WHERE DURUM = 'B' AND ODEME_TURU = 'S';
CREATE UNIQUE INDEX IX_ODEMEISTEK_ANAHTAR ON TB_SNLPS_ODEMEISTEK (ANAHTAR);
CREATE INDEX IX_ODEMEISTEK_BEKLEYEN ON TB_SNLPS_ODEMEISTEK (CARI_KODU, DURUM);

-- How long a payment request can be paid, in hours.
ALTER TABLE TB_AYARLAR ADD COLUMN SANALPOS_ISTEK_SURESI INTEGER NOT NULL DEFAULT 24;
