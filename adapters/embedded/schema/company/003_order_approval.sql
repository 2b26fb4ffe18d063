-- Order approval: what an edit of a waiting order and its transfer to the ERP keep in step.

-- The order detail window edits a line's quantity and its rates but never sends the net price,
-- while the line grid, the margin query and the ERP transfer all read NETFIYAT. So the net
-- follows the rates by the order save's own rule: the gross price reduced by every rate in
-- turn (the line's six and the order's general ones the line carries), rounded to kuruş. An
-- update that leaves the rates as they were keeps the stored net.
CREATE TRIGGER TR_SIPARISDETAY_NETFIYAT
AFTER UPDATE OF ISK1, ISK2, ISK3, ISK4, ISK5, ISK6, GENEL_ISK1, GENEL_ISK2, GENEL_ISK3 ON TB_SIPARISDETAY
WHEN OLD.ISK1 IS NOT NEW.ISK1 OR OLD.ISK2 IS NOT NEW.ISK2 OR OLD.ISK3 IS NOT NEW.ISK3
  OR OLD.ISK4 IS NOT NEW.ISK4 OR OLD.ISK5 IS NOT NEW.ISK5 OR OLD.ISK6 IS NOT NEW.ISK6
  OR OLD.GENEL_ISK1 IS NOT NEW.GENEL_ISK1 OR OLD.GENEL_ISK2 IS NOT NEW.GENEL_ISK2
  OR OLD.GENEL_ISK3 IS NOT NEW.GENEL_ISK3
BEGIN
    UPDATE TB_SIPARISDETAY
       SET NETFIYAT = ROUND(NEW.BRUTFIYAT
                            * (1 - NEW.ISK1 / 100.0) * (1 - NEW.ISK2 / 100.0) * (1 - NEW.ISK3 / 100.0)
                            * (1 - NEW.ISK4 / 100.0) * (1 - NEW.ISK5 / 100.0) * (1 - NEW.ISK6 / 100.0)
                            * (1 - NEW.GENEL_ISK1 / 100.0) * (1 - NEW.GENEL_ISK2 / 100.0)
                            * (1 - NEW.GENEL_ISK3 / 100.0), 2)
     WHERE INCKEYNO = NEW.INCKEYNO;
END;

-- An order transferred to the ERP (ONAYLANMIS turning 'E') waits with its lines for the
-- waybill merge, which removes each line as it ships it. A second transfer of the same order
-- (after it was sent back to waiting) replaces what the first one left.
CREATE TRIGGER TR_SIPARIS_AKTARILDI
AFTER UPDATE OF ONAYLANMIS ON TB_SIPARIS
WHEN NEW.ONAYLANMIS = 'E' AND OLD.ONAYLANMIS <> 'E'
BEGIN
    DELETE FROM TB_SIPARIS_TEMP WHERE SIPARIS_NO = NEW.SIPARIS_NO;
    INSERT INTO TB_SIPARIS_TEMP (SIPARIS_NO, CARI_KODU, STOK_KODU, MIKTAR)
    SELECT NEW.SIPARIS_NO, NEW.CARI_KODU, d.STOK_KODU, d.MIKTAR
      FROM TB_SIPARISDETAY d
     WHERE d.SIPARIS_NO = NEW.SIPARIS_NO
     ORDER BY d.SIRA, d.INCKEYNO;
END;
