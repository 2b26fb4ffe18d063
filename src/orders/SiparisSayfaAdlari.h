#pragma once

// The object names of the orders pages: other subsystems find them by these.
namespace orders::sayfa {
inline constexpr char Siparis[] = "tabSiparis";
inline constexpr char Iade[] = "tabIade";
}  // namespace orders::sayfa
