#pragma once

#include "app/Prompter.h"

#include <QList>
#include <QQueue>
#include <QString>

#include <functional>

#include <gtest/gtest.h>

// Records every message, question and alert in order and answers questions from a script.
// A question with no answer left fails the test and counts as "Hayır".
class ScriptedPrompter final : public app::Prompter {
public:
    enum class Tur { Uyari, Sorgu, Popup };

    struct Kayit {
        Tur tur;
        QString metin;
        int kind = -1;      // UyariGoster only
        QString sayiMetni;  // PopupMessage only
    };

    void UyariGoster(const QString& text, int kind) override {
        kayitlar.append({Tur::Uyari, text, kind, {}});
        if (uyariGosterilince)
            uyariGosterilince(text, kind);
    }

    bool SorguOnay(const QString& text) override {
        kayitlar.append({Tur::Sorgu, text, -1, {}});
        if (cevaplar.isEmpty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return false;
        }
        return cevaplar.dequeue();
    }

    void PopupMessage(const QString& text, const QString& countText) override {
        kayitlar.append({Tur::Popup, text, -1, countText});
    }

    // The texts of UyariGoster calls, in order.
    QStringList uyarilar() const {
        QStringList out;
        for (const Kayit& k : kayitlar)
            if (k.tur == Tur::Uyari)
                out << k.metin;
        return out;
    }

    QQueue<bool> cevaplar;
    QList<Kayit> kayitlar;
    // Runs inside UyariGoster, where a real dialog would be open (e.g. to check what is shown).
    std::function<void(const QString&, int)> uyariGosterilince;
};
