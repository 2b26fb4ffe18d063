#include "TakipKurulumu.h"

namespace orders {

void takipSayfalariniKur(app::Oturum&, app::TfrmListeMain&, TakipKancalari) {}

}  // namespace orders
