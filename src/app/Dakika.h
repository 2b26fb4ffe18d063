#pragma once

#include <QTime>

namespace app {

// Minutes of a time of day (hours × 60 + minutes; seconds dropped).
inline int TimeToMinute(const QTime& time) {
    return time.hour() * 60 + time.minute();
}

}  // namespace app
