-- What the ERP's automation kernel checks when a company is opened, and the price-list number
-- the document lines keep.

-- The ERP companies this file serves and the database user each one expects.
CREATE TABLE TBLNETSISSIRKET (SIRKET_ADI TEXT PRIMARY KEY COLLATE NOCASE, VT_KULLANICI TEXT NOT NULL);
-- Branches of the company.
CREATE TABLE TBLNETSISSUBE (SUBE_KODU INTEGER PRIMARY KEY, UNVAN TEXT);
-- ERP logins: the password is kept as lower-case hex SHA-256 of UTF-8 (TUZ + password).
CREATE TABLE TBLNETSISKULLANICI (KULLANICI TEXT PRIMARY KEY COLLATE NOCASE, TUZ TEXT NOT NULL, SIFRE_OZETI TEXT NOT NULL);

-- The price list (condition index) a line was priced from.
ALTER TABLE TBLSIPATRA ADD COLUMN LISTE_NO INTEGER NOT NULL DEFAULT 0;
ALTER TABLE TBLSTHAR ADD COLUMN LISTE_NO INTEGER NOT NULL DEFAULT 0;
