-- What the account statement and the ageing lists show beside the account movements.

-- Regions: the name a customer's BOLGE_KODU stands for in the region ageing list. A code without
-- a row here is shown as it stands.
CREATE TABLE TB_BOLGE (
    BOLGE_KODU   TEXT PRIMARY KEY COLLATE NOCASE,
    KOD_ACIKLAMA TEXT NOT NULL DEFAULT ''
);

-- The customer's own follow-up fields the on-screen ageing panel shows, copied from the ERP
-- account's extra fields as BAKIYE is: KULL6S "MKÖ", KULL2S "OPS", KULL3S "SCL", KULL4S a note,
-- KULL8S and KULL8N the due-date check (a text and an amount).
ALTER TABLE TB_CARISABIT ADD COLUMN KULL2S TEXT;
ALTER TABLE TB_CARISABIT ADD COLUMN KULL3S TEXT;
ALTER TABLE TB_CARISABIT ADD COLUMN KULL4S TEXT;
ALTER TABLE TB_CARISABIT ADD COLUMN KULL6S TEXT;
ALTER TABLE TB_CARISABIT ADD COLUMN KULL8S TEXT;
ALTER TABLE TB_CARISABIT ADD COLUMN KULL8N REAL NOT NULL DEFAULT 0;
