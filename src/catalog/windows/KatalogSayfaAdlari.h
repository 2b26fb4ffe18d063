#pragma once

// The object names of the catalogue's pages and tabs: other subsystems find them by these.
namespace catalog::sayfa {
inline constexpr char Arama[] = "tabArama";
inline constexpr char StokListesi[] = "tabStokListesi";
inline constexpr char Stok[] = "tabStok";
inline constexpr char Kataloglar[] = "tabKataloglar";
inline constexpr char OemFiyatlar[] = "tabOemFiyatlar";
inline constexpr char Portal[] = "tabRepxpert";
}  // namespace catalog::sayfa
