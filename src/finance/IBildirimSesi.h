#pragma once

namespace finance {

// The program's notification chime, offered by finance, which owns the player (loaded for sales
// support at its start-up place); the approval list plays it for new orders.
class IBildirimSesi {
public:
    virtual ~IBildirimSesi() = default;
    virtual void bildirimSesiCal() = 0;
};

}  // namespace finance
