#pragma once

namespace finance::vade {

// The overdue warning, offered by finance: the order sending runs it before it writes. It warns,
// never stops.
class IVadeKontrol {
public:
    virtual ~IVadeKontrol() = default;
    virtual void VadeKontrol() = 0;
};

}  // namespace finance::vade
