#pragma once

namespace finance::pos {

// The card payment of an order, offered by finance's virtual-POS page: the order sending shows
// the payment page without recording a request of its own, then opens the payment of the request
// it recorded (0 opens nothing).
class ISanalPos {
public:
    virtual ~ISanalPos() = default;
    virtual void odemeSayfasinaGec() = 0;
    virtual void SanalPosAc(int odemeNo) = 0;
};

}  // namespace finance::pos
