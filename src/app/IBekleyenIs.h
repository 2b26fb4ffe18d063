#pragma once

namespace app {

// Work a close would leave unsent, offered by the subsystem that holds it: whether there is any,
// and how to show it when the user decides to stay.
class IBekleyenIs {
public:
    virtual ~IBekleyenIs() = default;
    virtual bool bekleyenIsVar() = 0;
    virtual void bekleyenIsiGoster() = 0;
};

}  // namespace app
