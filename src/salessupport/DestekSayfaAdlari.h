#pragma once

// The sales-support page, where several subsystems keep a tab.
namespace destek::sayfa {
inline constexpr char SatisDestek[] = "tabSatisDestek";
}  // namespace destek::sayfa

// Its tab of operations, where other subsystems add their buttons (TfrmListeMain::addTabButton).
namespace destek::sekme {
inline constexpr char Islemler[] = "tabIslemler";
}  // namespace destek::sekme
