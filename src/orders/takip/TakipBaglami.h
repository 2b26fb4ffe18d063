#pragma once

#include "app/Prompter.h"
#include "app/TProgramUser.h"
#include "db/Database.h"

#include <exception>
#include <functional>

class QDialog;

namespace orders::takip {

// What the tracking pages and windows share of the session.
struct TakipBaglami {
    std::function<db::Database*()> db;
    app::Prompter& prompter;
    const app::TProgramUser& user;
    // The customer's lists load only while someone is logged in; empty: always.
    std::function<bool()> girisYapildi;
    // Where an error of a button, a menu item or a double click goes (the application's error
    // handling); empty: the error is raised on.
    std::function<void(const std::exception&)> hata;
    // Runs a window modally; empty: exec(). Tests answer the window instead.
    std::function<void(QDialog&)> pencereCalistir;

    bool okunabilir() const { return db && db() != nullptr && (!girisYapildi || girisYapildi()); }
    // Runs the work of a user action; a failure goes to `hata`.
    void yakala(const std::function<void()>& is) const;
    void calistir(QDialog& pencere) const;
};

}  // namespace orders::takip
