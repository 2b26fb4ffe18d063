#pragma once

// The representative's page, where several subsystems keep a tab.
namespace marketing::sayfa {
inline constexpr char Plasiyer[] = "tabPlasiyer";
}  // namespace marketing::sayfa
