-- Open customer order lines, as the tracking lists and the waybill merge find them. Delivered and
-- closed lines are the great majority of the line table; these indexes hold the open ones only.

-- A customer's open lines by date (the customer's order balances, a representative's customers).
CREATE INDEX IX_SIPATRA_ACIK_CARI ON TBLSIPATRA (STHAR_ACIKLAMA, STHAR_TARIH)
    WHERE STHAR_HTUR = 'H' AND STHAR_GCKOD = 'C';

-- A delivery customer's open lines on a branch, newest first (the merge list by customer).
CREATE INDEX IX_SIPATRA_ACIK_TESLIM ON TBLSIPATRA (STHAR_CARIKOD, SUBE_KODU, STHAR_TARIH)
    WHERE STHAR_HTUR = 'H' AND STHAR_GCKOD = 'C';

-- Invoice lines that took a waybill over name it in IRSALIYE_NO; the waybills still to be
-- invoiced are those no such line names.
CREATE INDEX IX_STHAR_FATURALANAN ON TBLSTHAR (IRSALIYE_NO, STHAR_ACIKLAMA) WHERE STHAR_FTIRSIP = '1';
