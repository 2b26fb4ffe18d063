#pragma once

#include <QWidget>
#include <exception>
#include <functional>

namespace finance::pos {

// Runs `is` on every showing of `sekme`, however it became visible (its page shown while it is the
// current tab, or the tab chosen); a window restored from the task bar is no new showing. An
// error of `is` goes to `hata`.
void gosterildikce(QWidget* sekme, std::function<void()> is,
                   std::function<void(const std::exception&)> hata = {});

}  // namespace finance::pos
