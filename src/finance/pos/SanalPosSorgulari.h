#pragma once

// The statements of the virtual-POS pages, as the server gets them.
namespace finance::pos {

// The second payment system of this installation, by its name, while it is active.
inline constexpr char kDigerOdemeSistemi[] =
    R"sql(select * from tb_snlps_DigerOdemeSistemleri where ISAKTIF = 1 AND SISTEM_ADI = :SISTEM)sql";

}  // namespace finance::pos
