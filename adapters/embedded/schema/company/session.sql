-- Views that read company tables together with the attached ERP tables. SQLite keeps a view
-- that reaches into another file out of that file's schema, so these are created as TEMP
-- views on every company connection once the ERP file is attached.

-- ERP customer orders (lookup "Müşteri Sipariş Rehberi"; the order number returned is the ERP's).
CREATE TEMP VIEW IF NOT EXISTS VW_MUSTERI_SIPARIS AS
SELECT m.FATIRS_NO AS FATIRS_NO,
       m.CARI_KODU AS CARI_KOD,
       COALESCE(c.CARI_ISIM, e.CARI_ISIM) AS CARI_ISIM,
       m.TARIH AS TARIH,
       m.SUBE_KODU AS SUBE_KODU,
       m.GENELTOPLAM AS GENELTOPLAM
  FROM TBLSIPAMAS m
  LEFT JOIN TB_CARISABIT c ON c.CARI_KOD = m.CARI_KODU
  LEFT JOIN TBLCASABIT e ON e.CARI_KOD = m.CARI_KODU
 WHERE m.FTIRSIP = '6';

-- ERP customer orders that still have a line waiting for delivery (lookup
-- "Bekleyen Sipariş Rehberi"): the open-line condition of the closing and merging lists.
CREATE TEMP VIEW IF NOT EXISTS VW_SIPARIS_TESLIM AS
SELECT m.FATIRS_NO AS SIPNO,
       m.CARI_KODU AS CARI_KOD,
       COALESCE(c.CARI_ISIM, e.CARI_ISIM) AS CARI_ISIM,
       m.TARIH AS TARIH,
       m.SUBE_KODU AS SUBE_KODU
  FROM TBLSIPAMAS m
  LEFT JOIN TB_CARISABIT c ON c.CARI_KOD = m.CARI_KODU
  LEFT JOIN TBLCASABIT e ON e.CARI_KOD = m.CARI_KODU
 WHERE m.FTIRSIP = '6'
   AND COALESCE(m.UPDATE_KODU, '') <> 'Y'
   AND m.TIPI NOT IN (1, 3)
   AND EXISTS (SELECT 1 FROM TBLSIPATRA t
                WHERE t.FISNO = m.FATIRS_NO
                  AND t.STHAR_FTIRSIP = m.FTIRSIP
                  AND t.STHAR_ACIKLAMA = m.CARI_KODU
                  AND t.STHAR_HTUR = 'H'
                  AND t.STHAR_GCKOD = 'C'
                  AND COALESCE(t.C_YEDEK6, '') <> 'P'
                  AND (((t.STHAR_GCMIK > t.FIRMA_DOVTUT OR t.STHAR_MALFISK <> t.FIRMA_DOVMAL) AND t.L_YEDEK9 <> -1)
                    OR ((t.STHAR_GCMIK2 <> t.FIRMA_DOVTUT OR t.KKMALF <> t.FIRMA_DOVMAL) AND t.L_YEDEK9 = -1)));

-- A basket line's extra discount is a percentage from 0 to 100 and its special price is never
-- below zero, so no line is priced under zero. Every writer of TB_SEPET (the add-to-basket
-- statements, putting an order back into the basket) is held to it, on files of any version.
CREATE TEMP TRIGGER IF NOT EXISTS TR_SEPET_DEGER_EKLE BEFORE INSERT ON TB_SEPET
BEGIN
    SELECT RAISE(ABORT, 'Cep iskonto 0 ile 100 arasında olmalıdır.')
     WHERE NEW.CEP_ISK < 0 OR NEW.CEP_ISK > 100;
    SELECT RAISE(ABORT, 'Özel fiyat sıfırdan küçük olamaz.')
     WHERE NEW.OZELFIYAT < 0;
END;
CREATE TEMP TRIGGER IF NOT EXISTS TR_SEPET_DEGER_GUNCELLE BEFORE UPDATE OF CEP_ISK, OZELFIYAT ON TB_SEPET
BEGIN
    SELECT RAISE(ABORT, 'Cep iskonto 0 ile 100 arasında olmalıdır.')
     WHERE NEW.CEP_ISK < 0 OR NEW.CEP_ISK > 100;
    SELECT RAISE(ABORT, 'Özel fiyat sıfırdan küçük olamaz.')
     WHERE NEW.OZELFIYAT < 0;
END;
