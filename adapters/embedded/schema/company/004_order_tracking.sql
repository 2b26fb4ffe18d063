-- Order tracking: the lists sales support polls and works through.

-- The waiting balance requests, oldest first; closed requests pile up and are never listed.
CREATE INDEX IX_BAKIYEISLEM_BEKLEYEN ON TB_SIPARISBAKIYEISLEM (ISLEM_TARIH, INC_KEY_NO) WHERE DURUM = 'A';

-- The approval list holds the day's transferred orders: found by state and transfer time instead
-- of going through every transferred order.
CREATE INDEX IX_SIPARIS_ONAY_TARIH ON TB_SIPARIS (ONAYLANMIS, ONAY_TARIH);
