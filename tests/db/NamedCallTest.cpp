/*
 * Tests calls to stored procedures whose parameters are set by name. inDeclaredOrder reorders a
 * ProcedureCall to match a declared parameter list. callByName on the embedded database looks up
 * the procedure's own declaration. outputBatchText builds the batch that returns outputs through a
 * final SELECT. sira flattens a call into one comparable line of name:direction=value pairs.
 */
#include "db/Database.h"
#include "db/DbError.h"
#include "db/QtSqlDatabase.h"
#include "support/BosSirket.h"

#include <gtest/gtest.h>

namespace {

using db::Direction;
using db::ParamType;

// Any direction that is neither Input nor Output prints as io. A null value prints as NULL, so an
// unset parameter reads differently from an empty text.
QString sira(const db::ProcedureCall& c) {
    QStringList out;
    for (const db::ProcParam& p : c.params()) {
        const char* yon = p.direction == Direction::Input ? "i" : p.direction == Direction::Output ? "o" : "io";
        out << p.name + QLatin1Char(':') + QLatin1String(yon) + QLatin1Char('=') +
                   (p.value.isNull() ? QStringLiteral("NULL") : p.value.toString());
    }
    return out.join(QLatin1Char(' '));
}

TEST(NamedCall, ParametersGoInTheDeclaredOrder) {
    // Names match in any case and come out spelled as declared. The flag set on MESAJ makes it
    // come out as io even when the call never set it. Every declared parameter the call leaves out
    // goes as NULL.
    const QList<db::DeclaredParam> bildirilen = {
        {QStringLiteral("CARIKOD"), false}, {QStringLiteral("NOT"), false}, {QStringLiteral("MESAJ"), true}};
    const struct {
        const char* ne;
        std::function<void(db::ProcedureCall&)> kur;
        const char* beklenen;
    } durumlar[] = {
        {"set in reverse order, other case",
         [](db::ProcedureCall& c) {
             c.inOut(QStringLiteral("mesaj"), ParamType::String, QString());
             c.in(QStringLiteral("Not"), ParamType::String, QStringLiteral("acil"));
             c.in(QStringLiteral("CARIKOD"), ParamType::String, QStringLiteral("C1"));
         },
         "CARIKOD:i=C1 NOT:i=acil MESAJ:io="},
        {"unset parameters go as NULL",
         [](db::ProcedureCall& c) { c.in(QStringLiteral("CARIKOD"), ParamType::String, QStringLiteral("C1")); },
         "CARIKOD:i=C1 NOT:i=NULL MESAJ:io=NULL"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        db::ProcedureCall c(QStringLiteral("ap_X"));
        d.kur(c);
        EXPECT_EQ(sira(db::inDeclaredOrder(c, bildirilen)), QLatin1String(d.beklenen));
    }
    // A name missing from the declaration is an error; the parameter is not silently dropped.
    db::ProcedureCall yanlis(QStringLiteral("ap_X"));
    yanlis.in(QStringLiteral("CARI"), ParamType::String, QStringLiteral("C1"));
    EXPECT_THROW(db::inDeclaredOrder(yanlis, bildirilen), db::DbError);
}

// The embedded database declares its procedures as the server would: a call set by name in
// another order gives the positional call's rows and outputs.
TEST(NamedCall, EmbeddedProceduresAnswerByName) {
    // One stock item at a price of 100 with rate 20, and a basket line of 2 of it. The expected
    // outputs are 200 gross and 40 tax, that is 2 × 100 and 20 percent of 200, with one row
    // returned.
    BosSirket b;
    b.sql(QStringLiteral("INSERT INTO TB_STOKSABIT (STOK_ID, STOK_KODU, STOK_ADI, SATIS_FIAT1, KDV_ORANI) "
                         "VALUES (1, 'A1', 'FREN BALATASI', 100, 20)"));
    b.sql(QStringLiteral("INSERT INTO TB_SEPET (INCKEYNO, CARI_KODU, STOK_KODU, MIKTAR, PLASIYERMI, PLASIYER_KODU, "
                         "TERMINAL_NO, SP_ONAY) VALUES (1, 'C1', 'A1', 2, 'H', '', 1, 1)"));
    db::ProcedureCall c(QStringLiteral("dbo.ap_Sepet"));
    // Parameters are set in an order unlike the procedure's declared one, yet the outputs must
    // match a positional call.
    c.inOut(QStringLiteral("KDV"), ParamType::Float, 0.0)
        .in(QStringLiteral("TUMU"), ParamType::Boolean, true)
        .inOut(QStringLiteral("BRUTTUTAR"), ParamType::Float, 0.0)
        .in(QStringLiteral("CARIKOD"), ParamType::String, QStringLiteral("C1"))
        .in(QStringLiteral("PLASIYERMI"), ParamType::String, QStringLiteral("H"))
        .in(QStringLiteral("PLASIYERKODU"), ParamType::String, QString())
        .in(QStringLiteral("TERMINALNO"), ParamType::Integer, 1);
    const db::ResultSet rs = b.db->callByName(c);
    EXPECT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(c.output(QStringLiteral("BRUTTUTAR")).toDouble(), 200);
    EXPECT_EQ(c.output(QStringLiteral("KDV")).toDouble(), 40);

    // An unknown procedure throws, and so does a parameter name the procedure does not declare.
    db::ProcedureCall bilinmeyen(QStringLiteral("ap_Yok"));
    EXPECT_THROW(b.db->callByName(bilinmeyen), db::DbError);
    db::ProcedureCall fazla(QStringLiteral("ap_Sepet"));
    fazla.in(QStringLiteral("CARI"), ParamType::String, QStringLiteral("C1"));
    EXPECT_THROW(b.db->callByName(fazla), db::DbError);
}

// A text output travels through a variable selected at the end of the batch, so its length does
// not depend on what was sent in.
TEST(NamedCall, TextOutputsComeBackThroughTheBatchsLastSelect) {
    // Variables are numbered by the parameter's position in the call, so MESAJ, the second,
    // becomes @p2 and NO, the third, becomes @p3. The in-out text is declared nvarchar(4000) and
    // seeded from a ? parameter. The pure output gets no starting value, and inputs stay as plain
    // ?. The last SELECT returns each output under its parameter name.
    db::ProcedureCall c(QStringLiteral("ap_SiparisKaydetDepo"));
    c.in(QStringLiteral("CARIKOD"), ParamType::String, QStringLiteral("C1"))
        .inOut(QStringLiteral("MESAJ"), ParamType::String, QString())
        .out(QStringLiteral("NO"), ParamType::Integer)
        .in(QStringLiteral("GONDERENID"), ParamType::String, QStringLiteral("C1"));
    EXPECT_EQ(db::outputBatchText(c),
              QStringLiteral("SET NOCOUNT ON;\n"
                             "DECLARE @p2 nvarchar(4000) = ?;\n"
                             "DECLARE @p3 int;\n"
                             "EXEC ap_SiparisKaydetDepo ?, @p2 OUTPUT, @p3 OUTPUT, ?;\n"
                             "SELECT @p2 AS [MESAJ], @p3 AS [NO];"));
}

}  // namespace

