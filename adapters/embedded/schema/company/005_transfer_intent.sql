-- Transfers to the ERP and waybills that a later run can always finish.

-- ONAYLANMIS gains 'A': the order is being transferred. AKTARIM_NO is the ERP number reserved for
-- the order before anything is written into the ERP, with who took it (AKTARAN) and when. An
-- order keeps its reserved number until the ERP shows that number under another document, so a
-- retry after a cut finds what the cut run wrote instead of writing it a second time.
-- The check constraint is widened in place: the stored rows stay valid and the file's layout does
-- not change, so the table need not be rebuilt.
PRAGMA writable_schema = ON;
UPDATE sqlite_schema
   SET sql = replace(sql, 'CHECK (ONAYLANMIS IN (''H'', ''E'', ''X'', ''S''))',
                          'CHECK (ONAYLANMIS IN (''H'', ''E'', ''X'', ''S'', ''A''))')
 WHERE type = 'table' AND name = 'TB_SIPARIS';
PRAGMA writable_schema = RESET;

ALTER TABLE TB_SIPARIS ADD COLUMN AKTARIM_NO TEXT;
ALTER TABLE TB_SIPARIS ADD COLUMN AKTARIM_TARIH TEXT;

-- The company-side steps of a waybill, written and committed before the ERP saves it: the
-- shipping requests it closes and the temporary order lines it removes. After the save they are
-- carried out and removed with the journal in one transaction; when the program dies between the
-- two, the next opening of the merge window or of the request list carries out the steps of
-- every waybill the ERP holds.
CREATE TABLE TB_IRSALIYE_ADIM (
    INCKEYNO     INTEGER PRIMARY KEY,
    IRSALIYE_NO  TEXT    NOT NULL,
    SUBE_KODU    INTEGER NOT NULL DEFAULT 0,
    CARI_KODU    TEXT    NOT NULL COLLATE NOCASE,
    TALEP_NO     INTEGER,           -- TB_SIPARISBAKIYEISLEM.INC_KEY_NO to close
    SIPARIS_NO   INTEGER,           -- TB_SIPARIS_TEMP lines of this company order ...
    STOK_KODU    TEXT    COLLATE NOCASE,  -- ... and this product to remove
    KAPATAN      TEXT,
    KAYIT_ZAMANI TEXT    NOT NULL DEFAULT (datetime('now', 'localtime'))
);
CREATE INDEX IX_IRSALIYE_ADIM ON TB_IRSALIYE_ADIM (IRSALIYE_NO, CARI_KODU);
