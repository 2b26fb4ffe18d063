#pragma once

// The object names of the finance pages.
namespace finance::sayfa {
inline constexpr char Finans[] = "tabFinans";
inline constexpr char SanalPos[] = "tabSanalPOS";
}  // namespace finance::sayfa
