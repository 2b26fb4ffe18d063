-- The open baskets' amounts as the basket prices a line: the unit price after the line's extra
-- discount rounded to the kuruş as the add-to-basket dialog rounds it (a special price as it
-- stands), times the quantity, the lines summed exactly and rounded once.
DROP VIEW VW_MUSTERI_ACIKSEPET;
CREATE VIEW VW_MUSTERI_ACIKSEPET AS
SELECT s.CARI_KODU AS CARI_KODU,
       c.CARI_ISIM AS CARI_ISIM,
       c.ILCE AS ILCE,
       c.IL AS IL,
       c.PLASIYER_KODU AS PLASIYER_KODU,
       MAX(s.KAYIT_ZAMANI) AS KAYITTARIH,
       COUNT(*) AS KALEMADET,
       af_TutarToplami(s.MIKTAR * CASE WHEN s.OZELFIYAT > 0 THEN ROUND(s.OZELFIYAT, 2)
                                       ELSE af_IskontoluFiyat(COALESCE(p.SATIS_FIAT1, 0), s.CEP_ISK)
                                  END) AS TUTAR
  FROM TB_SEPET s
  LEFT JOIN TB_CARISABIT c ON c.CARI_KOD = s.CARI_KODU
  LEFT JOIN TB_STOKSABIT p ON p.STOK_KODU = s.STOK_KODU
 GROUP BY s.CARI_KODU;

DROP VIEW VW_PLS_ACIKSEPET;
CREATE VIEW VW_PLS_ACIKSEPET AS
SELECT s.CARI_KODU AS CARI_KODU,
       c.CARI_ISIM AS CARI_ISIM,
       c.ILCE AS ILCE,
       c.IL AS IL,
       s.PLASIYER_KODU AS PLASIYER_KODU,
       MAX(s.KAYIT_ZAMANI) AS KAYITTARIH,
       COUNT(*) AS KALEMADET,
       af_TutarToplami(s.MIKTAR * CASE WHEN s.OZELFIYAT > 0 THEN ROUND(s.OZELFIYAT, 2)
                                       ELSE af_IskontoluFiyat(COALESCE(p.SATIS_FIAT1, 0), s.CEP_ISK)
                                  END) AS TUTAR
  FROM TB_SEPET s
  LEFT JOIN TB_CARISABIT c ON c.CARI_KOD = s.CARI_KODU
  LEFT JOIN TB_STOKSABIT p ON p.STOK_KODU = s.STOK_KODU
 WHERE s.PLASIYERMI = 'E'
 GROUP BY s.CARI_KODU, s.PLASIYER_KODU;
