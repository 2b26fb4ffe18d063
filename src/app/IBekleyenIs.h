#pragma once

#include <QString>

namespace app {

// Work a close would leave unsent, offered by the subsystem that holds it: the sentence the close
// question asks instead of the plain one while there is such work (empty when there is none, or
// its settings do not ask about it), and how to show the work when the user decides to stay.
class IBekleyenIs {
public:
    virtual ~IBekleyenIs() = default;
    virtual QString kapanisUyarisi() = 0;
    virtual void bekleyenIsiGoster() = 0;
};

}  // namespace app
