#pragma once

// The object names of the basket page.
namespace basket::sayfa {
inline constexpr char Sepet[] = "tabSepet";
}  // namespace basket::sayfa
