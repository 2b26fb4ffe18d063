#pragma once

#include "ui/core/GridKolonu.h"

namespace ui {

// The code tables of the program's code columns, with our own icons (":/icons/kod/...").
// Hints are the fixed texts of each code; lists whose hints come from the database override
// them through the grid's hint provider.
const KodTablosu& stokDurumKodlari();     // "1VAR" "2KRT" "3YOL" "4SU" "5YOK" "3ARA" "3MAL"
const KodTablosu& alimSepetKodlari();     // STOKICON: "1" "2" "3" "12" "13" "23" "123"
const KodTablosu& kampanyaKodlari();      // KAMPANYA: 1 net-price, 2 percentage campaign
const KodTablosu& kampanyaIsaretKodlari();  // KMP_ACIKLAMA: 1 shows the campaign mark
// muadil: 1 equivalents in stock, 2 not in stock; without availability marks (MuadilVarYok off)
// both show one and the same icon.
const KodTablosu& muadilKodlari(bool stokDurumuIle);
const KodTablosu& tamamlayiciKodlari();   // 1 has complementary products
const KodTablosu& fabrikaStokKodlari();   // TSTOKDURUM 1
const KodTablosu& notKodlari();           // STOKNOT 1
const KodTablosu& resimKodlari();         // IMG 1
const KodTablosu& kilitKodlari();         // locked orders: 1

// The stock-state filter value of a state code ("1VAR" -> "S1") and the reverse.
QString durumFiltreDegeri(const QString& durumKodu);

}  // namespace ui
