#pragma once

// The sales-support page, where several subsystems keep a tab.
namespace destek::sayfa {
inline constexpr char SatisDestek[] = "tabSatisDestek";
}  // namespace destek::sayfa
