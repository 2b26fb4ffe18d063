#pragma once

namespace app {
class Oturum;
class TfrmListeMain;
}  // namespace app

namespace finance::ekstre {

class CariHareketSekmesi;

// Fills the "Cari Hareket" tab of the finance page and connects what belongs to it: the
// "Finans" button's opening (the statement tab, behind the account password for customers, or
// "Banka Hesapları" where the statement is hidden), the emptying of the statement on a customer
// change, the monthly debt panel and "Müşteri Bilgileri" (Ctrl+X). Returns the tab's content.
CariHareketSekmesi* cariHareketKur(app::Oturum& oturum, app::TfrmListeMain& kabuk);

}  // namespace finance::ekstre
