#pragma once

#include <QWidget>
#include <exception>
#include <functional>

namespace ui {

// Runs `is` on every showing of `sekme`, however it became visible (its page shown while it is the
// current tab, or the tab chosen); a window restored from the task bar is no new showing. An
// error of `is` goes to `hata`; without it the error is raised on.
void gosterildikce(QWidget* sekme, std::function<void()> is,
                   std::function<void(const std::exception&)> hata = {});

}  // namespace ui
