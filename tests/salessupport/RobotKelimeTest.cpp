/*
 * Tests RobotKelimeKayitlari, the logic that keeps correct words with their comma-separated wrong
 * spellings in tb_robot; TfrmRobot, the window built on it; and robotKatla, which folds Turkish
 * letters. The fixture seeds rows 7 RULMAN and 9 BALATA and records each state change the logic
 * reports. The tests drive the logic through Ac, DogruKelimeBirakildi, SatirYukle,
 * YanlisKelimelerDegisti, Kaydet, KayitSil and Vazgec, and check the state (Ekle, Gozat, Duzenle),
 * the open record and the table. The last test does the same through the window's boxes and
 * buttons with simulated keys and clicks.
 */
#include "ui/UiFixtures.h"
#include "app/QtPrinters.h"
#include "salessupport/RobotKelimeKayitlari.h"
#include "salessupport/TfrmRobot.h"
#include "ui/grid/TGrid.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace destek;
using namespace ui;

namespace {

// One tb_robot row. y is a QVariant so that a NULL wrong-words column can be told apart from an
// empty one.
struct Row {
    int inckeyno;
    QString d;
    QVariant y;
};

class Robot : public ::testing::Test {
protected:
    void SetUp() override {
        fresh.db->execute(
            QStringLiteral("insert into tb_robot (inckeyno, d_kelime, y_kelime) values "
                           "(7, 'RULMAN', 'RULMA,RULAMN'), (9, 'BALATA', 'BALTA')"));
        // Appends every KayitDurumu the logic reports, in order.
        logic.setDurumDegisti([this](KayitDurumu d) { states.append(d); });
    }

    QList<Row> rows() {
        // Ordered by key, so words() comparisons are stable and a new row's place depends on its
        // inckeyno.
        db::ResultSet rs = fresh.db->query(QStringLiteral("select * from tb_robot order by inckeyno"));
        QList<Row> out;
        for (; !rs.atEnd(); rs.next())
            out.append({rs.integer("inckeyno"), rs.text("d_kelime"), rs.value("y_kelime")});
        return out;
    }
    QStringList words() {
        QStringList out;
        for (const Row& r : rows())
            out.append(r.d + QLatin1Char('|') + r.y.toString());
        return out;
    }

    uitest::FreshDatabase fresh;
    uitest::RecordingPrompter prompter;
    // Declared after fresh and prompter because it keeps references to both, and members are built
    // in declaration order.
    RobotKelimeKayitlari logic{*fresh.db, prompter};
    QList<KayitDurumu> states;
};

}  // namespace

TEST(RobotKatla, FoldsTheSevenTurkishCapitalsAndDotlessI) {
    // Each of the six Turkish capitals and the small dotless ı becomes a plain ASCII capital, e.g.
    // İ→I, Ş→S, ı→I.
    EXPECT_EQ(robotKatla(QStringLiteral("İĞŞıÇÖÜ")), QStringLiteral("IGSICOU"));
    EXPECT_EQ(robotKatla(QStringLiteral("AMORTİSÖR, ŞAFT-12")), QStringLiteral("AMORTISOR, SAFT-12"));
    // Only capitals reach the table; lower-case letters other than ı are left alone.
    EXPECT_EQ(robotKatla(QStringLiteral("şğçöü")), QStringLiteral("şğçöü"));
}

TEST_F(Robot, OpeningListsTheWordsInOrderAndStartsANewRecord) {
    logic.Ac();
    ASSERT_EQ(logic.liste().rowCount(), 2);
    // The list is ordered by word: BALATA comes first even though its key 9 is greater than
    // RULMAN's 7.
    EXPECT_EQ(logic.liste().at(0, logic.liste().columnIndex("d_kelime")).toString(),
              QStringLiteral("BALATA"));
    EXPECT_EQ(logic.durum(), KayitDurumu::Ekle);
    // inckeyno 0 marks a record that is not stored yet.
    EXPECT_EQ(logic.kayit().inckeyno, 0);
}

TEST_F(Robot, LeavingTheWordLoadsItsRowOrStartsARecordForIt) {
    logic.Ac();
    // The lower-case "rulman" finds the stored RULMAN, so the typed word is upper-cased before the
    // lookup.
    logic.DogruKelimeBirakildi(QStringLiteral("rulman"));
    EXPECT_EQ(logic.durum(), KayitDurumu::Gozat);
    EXPECT_EQ(logic.kayit().inckeyno, 7);
    EXPECT_EQ(logic.kayit().yKelime.toString(), QStringLiteral("RULMA,RULAMN"));

    logic.DogruKelimeBirakildi(QString());  // nothing happens
    EXPECT_EQ(logic.kayit().inckeyno, 7);

    // No stored row matches, so a new record starts that holds the typed word.
    logic.DogruKelimeBirakildi(QStringLiteral("FİLTRE"));
    EXPECT_EQ(logic.durum(), KayitDurumu::Ekle);
    EXPECT_EQ(logic.kayit().inckeyno, 0);
    EXPECT_EQ(logic.kayit().dKelime, QStringLiteral("FİLTRE"));
    EXPECT_TRUE(logic.kayit().yKelime.isNull()) << "the loaded row's wrong words must not carry over";

    // Already inserting: what was typed stays, only the word changes.
    logic.YanlisKelimelerDegisti(QStringLiteral("FLTRE"));
    // While in Ekle, leaving another word only renames the record and keeps the wrong words typed
    // so far.
    logic.DogruKelimeBirakildi(QStringLiteral("FİLİTRE"));
    EXPECT_EQ(logic.durum(), KayitDurumu::Ekle);
    EXPECT_EQ(logic.kayit().yKelime.toString(), QStringLiteral("FLTRE"));
}

TEST_F(Robot, TheWordIsLookedUpAsTypedNotFolded) {
    // A word kept with its Turkish letters beside the folded one.
    fresh.db->execute(
        QStringLiteral("insert into tb_robot (inckeyno, d_kelime, y_kelime) values "
                       "(11, 'DISLI', 'DSLI'), (12, 'DİŞLİ', 'DŞLİ')"));
    // Upper-casing keeps Turkish letters, so "dişli" becomes "DİŞLİ" and matches row 12, while
    // "DISLI" matches row 11.
    const struct {
        const char* typed;
        int found;
    } cases[] = {
        {"dişli", 12},  // shown as "DİŞLİ"
        {"DISLI", 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        logic.Ac();
        logic.DogruKelimeBirakildi(QString::fromUtf8(c.typed));
        EXPECT_EQ(logic.kayit().inckeyno, c.found);
        EXPECT_EQ(logic.durum(), KayitDurumu::Gozat);
    }

    // With only the folded word stored, the word typed with Turkish letters is a new one.
    fresh.db->execute(QStringLiteral("delete from tb_robot where inckeyno = 12"));
    logic.Ac();
    logic.DogruKelimeBirakildi(QStringLiteral("dişli"));
    EXPECT_EQ(logic.durum(), KayitDurumu::Ekle);
    EXPECT_EQ(logic.kayit().inckeyno, 0);
    // The new record holds the word upper-cased but not folded; folding only happens when saving.
    EXPECT_EQ(logic.kayit().dKelime, QStringLiteral("DİŞLİ"));
}

TEST_F(Robot, SavingANewWordStoresBothTextsFoldedAndResets) {
    logic.Ac();
    logic.DogruKelimeBirakildi(QStringLiteral("şanzıman"));
    logic.YanlisKelimelerDegisti(QStringLiteral("ŞANZİMAN,ŞANZUMAN,ÇANZIMAN"));
    // Kaydet is given the word box text; both the word and the wrong words are stored folded, e.g.
    // ŞANZİMAN→SANZIMAN and ÇANZIMAN→CANZIMAN.
    ASSERT_TRUE(logic.Kaydet(QStringLiteral("şanzıman")));

    EXPECT_TRUE(words().contains(QStringLiteral("SANZIMAN|SANZIMAN,SANZUMAN,CANZIMAN")))
        << words().join(' ').toStdString();
    EXPECT_EQ(logic.liste().rowCount(), 3);  // the list was reloaded
    EXPECT_EQ(logic.durum(), KayitDurumu::Gozat);
    // After a save the record is an empty unsaved one while the state is Gozat.
    EXPECT_EQ(logic.kayit().inckeyno, 0);
    EXPECT_TRUE(logic.kayit().yKelime.isNull());
}

TEST_F(Robot, AWordThatFoldsOntoAStoredOneIsRefusedWithAMessageAndKept) {
    // Stored DISLI is what the typed DİŞLİ folds to, so saving DİŞLİ would make a duplicate.
    fresh.db->execute(QStringLiteral("insert into tb_robot (inckeyno, d_kelime, y_kelime) values (11, 'DISLI', 'DSLI')"));
    const QStringList before = words();
    const struct {
        const char* name;
        int load;  // 0: a new record for the typed word
        const char* word;
    } cases[] = {
        {"new record", 0, "DİŞLİ"},
        {"stored row renamed onto another", 9, "DİŞLİ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.messages.clear();
        logic.Ac();
        // The second case loads BALATA (row 9) and tries to save it under the word DİŞLİ.
        if (c.load > 0)
            logic.SatirYukle(c.load);
        else
            logic.DogruKelimeBirakildi(QString::fromUtf8(c.word));
        logic.YanlisKelimelerDegisti(QStringLiteral("DİŞLLİ"));
        EXPECT_FALSE(logic.Kaydet(QString::fromUtf8(c.word)));
        ASSERT_EQ(prompter.messages.size(), 1);
        // The message quotes the folded word, not the word as typed.
        EXPECT_EQ(prompter.messages[0], QStringLiteral("\"DISLI\" kelimesi zaten kayıtlı."));
        EXPECT_EQ(words(), before);
        // The typed texts stay in the open record.
        EXPECT_NE(logic.durum(), KayitDurumu::Gozat);
        EXPECT_EQ(logic.kayit().yKelime.toString(), QStringLiteral("DİŞLLİ"));
    }
}

TEST_F(Robot, SavingALoadedRowUpdatesIt) {
    logic.Ac();
    logic.SatirYukle(9);
    EXPECT_EQ(logic.kayit().dKelime, QStringLiteral("BALATA"));
    logic.YanlisKelimelerDegisti(QStringLiteral("BALTA,BALATTA"));
    // Changing the wrong words of a loaded row moves the state from Gozat to Duzenle.
    EXPECT_EQ(logic.durum(), KayitDurumu::Duzenle);
    ASSERT_TRUE(logic.Kaydet(QStringLiteral("BALATA")));
    // The update keeps key 9, so row order and BALATA's word are unchanged.
    EXPECT_EQ(words(), (QStringList{"RULMAN|RULMA,RULAMN", "BALATA|BALTA,BALATTA"}));
}

TEST_F(Robot, SaveIsRefusedSilentlyUnlessBothTextsHoldSomething) {
    const struct {
        const char* name;
        const char* word;
        // With nullptr YanlisKelimelerDegisti is never called, so the wrong words stay NULL; with
        // "" they are set to an empty string.
        const char* wrong;  // nullptr: never typed (NULL)
    } cases[] = {
        {"no word", "", "RULMA"},
        {"blank word", "   ", "RULMA"},
        {"wrong words never typed", "FILTRE", nullptr},
        {"wrong words typed then cleared", "FILTRE", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logic.Ac();
        if (c.wrong)
            logic.YanlisKelimelerDegisti(QString::fromUtf8(c.wrong));
        EXPECT_FALSE(logic.Kaydet(QString::fromUtf8(c.word)));
        EXPECT_EQ(logic.durum(), KayitDurumu::Ekle);
        EXPECT_EQ(rows().size(), 2);
    }
    // Unlike a duplicate word, none of these refusals shows a message.
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(Robot, DeletingAsksFirstAndOnlyAStoredRowIsDeleted) {
    logic.Ac();
    // An unsaved record (inckeyno 0) is refused before any question is asked.
    EXPECT_FALSE(logic.KayitSil()) << "a new record is not deleted";
    EXPECT_TRUE(prompter.questions.isEmpty());

    logic.SatirYukle(7);
    // ScriptedPrompter answers questions from this list; false keeps the row.
    prompter.answers = {false};
    EXPECT_FALSE(logic.KayitSil());
    EXPECT_EQ(rows().size(), 2);

    prompter.answers = {true};
    EXPECT_TRUE(logic.KayitSil());
    EXPECT_EQ(words(), QStringList{"BALATA|BALTA"});
    // One question for each attempt on a stored row, whether declined or confirmed.
    EXPECT_EQ(prompter.questions, (QStringList{QStringLiteral("Kayıt Silinecek eminmisiniz"),
                                               QStringLiteral("Kayıt Silinecek eminmisiniz")}));
    EXPECT_EQ(logic.liste().rowCount(), 1);
    EXPECT_EQ(logic.kayit().inckeyno, 0);

    // Deleting resets the record to a new one, so this call is refused without asking.
    EXPECT_FALSE(logic.KayitSil()) << "after the reset there is no row to delete";
    EXPECT_EQ(prompter.questions.size(), 2);
}

TEST_F(Robot, CancellingShowsTheRecordAsItWasBefore) {
    logic.Ac();
    logic.SatirYukle(7);
    logic.YanlisKelimelerDegisti(QStringLiteral("XYZ"));
    // Vazgec reloads the row as stored and drops the typed "XYZ".
    logic.Vazgec();
    EXPECT_EQ(logic.durum(), KayitDurumu::Gozat);
    EXPECT_EQ(logic.kayit().dKelime, QStringLiteral("RULMAN"));
    EXPECT_EQ(logic.kayit().yKelime.toString(), QStringLiteral("RULMA,RULAMN"));

    logic.KayitEkle();
    logic.YanlisKelimelerDegisti(QStringLiteral("ABC"));
    logic.Vazgec();
    // KayitEkle followed by Vazgec returns to the row loaded before, and nothing is written.
    EXPECT_EQ(logic.kayit().inckeyno, 7);
    EXPECT_EQ(words(), (QStringList{"RULMAN|RULMA,RULAMN", "BALATA|BALTA"}));
}

TEST_F(Robot, WindowDrivesTheButtonsAndTheBoxesFromTheRecordState) {
    QStringList errors;
    // Collects any exception the window reports; the list is checked to be empty at the end.
    auto* window = new TfrmRobot(*fresh.db, prompter, [&errors](const std::exception& e) {
        errors.append(QString::fromUtf8(e.what()));
    });
    // Becomes null once the window is deleted, which shows whether closing released it.
    QPointer<TfrmRobot> alive(window);
    window->show();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Robot Kelime Kayıtları"));
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    ASSERT_EQ(window->grdRobot()->satirSayisi(), 2);
    EXPECT_EQ(window->grdRobot()->tablo()->model()->headerData(0, Qt::Horizontal).toString(),
              QStringLiteral("Sıra No"));
    EXPECT_EQ(window->grdRobot()->tablo()->model()->headerData(1, Qt::Horizontal).toString(),
              QStringLiteral("Doğru Kelime"));
    EXPECT_EQ(window->grdRobot()->tablo()->model()->headerData(2, Qt::Horizontal).toString(),
              QStringLiteral("Yanlış Kelimeler"));

    // Button order: add, delete, save, cancel.
    auto enabled = [window] {
        return DugmeDurumu{window->btnKayitEkle()->isEnabled(), window->btnKayitSil()->isEnabled(),
                           window->btnKaydet()->isEnabled(), window->btnVazgec()->isEnabled()};
    };
    EXPECT_EQ(enabled(), (DugmeDurumu{false, false, true, true}));  // a new record on showing

    // Typed text becomes capitals; Enter leaves the box for the next one.
    QTest::keyClicks(window->edtDogruKelime(), "rulman");
    EXPECT_EQ(window->edtDogruKelime()->text(), QStringLiteral("RULMAN"));
    QTest::keyClick(window->edtDogruKelime(), Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), window->edtYanlisKelime());
    EXPECT_EQ(window->edtYanlisKelime()->text(), QStringLiteral("RULMA,RULAMN"));
    // A stored row was found and is being browsed, so add and delete are on and save and cancel
    // are off.
    EXPECT_EQ(enabled(), (DugmeDurumu{true, true, false, false}));

    QTest::keyClicks(window->edtYanlisKelime(), ",rulmn");
    // Typing in the wrong-words box turns the browsed row into an edit, which flips all four
    // buttons.
    EXPECT_EQ(enabled(), (DugmeDurumu{false, false, true, true}));
    QTest::mouseClick(window->btnKaydet(), Qt::LeftButton);
    EXPECT_TRUE(words().contains(QStringLiteral("RULMAN|RULMA,RULAMN,RULMN")));
    EXPECT_TRUE(window->edtDogruKelime()->text().isEmpty());
    // After saving, the boxes are cleared and the focus goes back to the word box for the next
    // entry.
    EXPECT_EQ(window->focusWidget(), window->edtDogruKelime());

    // A double click on the list shows the row's word.
    QTableView* grid = window->grdRobot()->tablo();
    const QRect r = grid->visualRect(grid->model()->index(0, 1));
    // The single click first selects the cell, so the double click acts on row 0, which in word
    // order is BALATA.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(window->edtDogruKelime()->text(), QStringLiteral("BALATA"));
    EXPECT_EQ(window->edtYanlisKelime()->text(), QStringLiteral("BALTA"));

    // Confirms the deletion question the delete button asks.
    prompter.answers = {true};
    QTest::mouseClick(window->btnKayitSil(), Qt::LeftButton);
    EXPECT_EQ(words(), QStringList{"RULMAN|RULMA,RULAMN,RULMN"});
    EXPECT_EQ(window->grdRobot()->satirSayisi(), 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

    window->close();  // releases itself
    // Runs the pending deleteLater so that the QPointer check sees the deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}
