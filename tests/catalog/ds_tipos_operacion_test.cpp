/*
 * Tests Tds_tipos_operacion, whose constructor makes the DS000003 table of transit-document types
 * and fills its fixed rows, on a database without that table or with an older one. rows() reads
 * the table back as code|name|kind|association lines, so each start can be compared whole. The
 * combo fillers and lookups are checked over the filled table. The static letter conversions are a
 * plain test that needs no database.
 */
#include "catalog_fixture.h"
#include "tds_tipos_operacion.h"

namespace {

// Transit-document types on a database where the program has not yet made its table.
class TransitDocumentTypesTest : public EmptyCatalogTest
{
protected:
    // Code, name, kind and association of every row, ordered by code.
    QStringList rows()
    {
        QStringList result;
        auto q = query();
        q->SQL = QStringList{QStringLiteral("select codigo, nombre, tipo, asocia from DS000003 "
                                            "order by codigo")};
        // setActive(true) runs the query, and the loop reads until Eof.
        for (q->setActive(true); !q->Eof(); q->Next())
            result << QStringList{q->Fields(0).AsString(), q->Fields(1).AsString(),
                                  q->Fields(2).AsString(), q->Fields(3).AsString()}
                          .join(QLatin1Char('|'));
        return result;
    }

    // The seven fixed rows in code order, formatted as rows() formats them.
    const QStringList allRows{
        QStringLiteral("A|D.S.T. ANEXO|S|1"), QStringLiteral("D|TRASLADO|S|1"),
        QStringLiteral("G|DS GRANEL|S|0"),    QStringLiteral("R|REEMBARCO|S|1"),
        QStringLiteral("S|D.S.E.|E|0"),       QStringLiteral("T|TRASBORDO|M|1"),
        QStringLiteral("Z|D.S.T.|S|0")};
};

TEST_P(TransitDocumentTypesTest, FirstStartCreatesTheTableAndEveryRowAndASecondChangesNothing)
{
    Tds_tipos_operacion{&db};
    EXPECT_EQ(rows(), allRows);
    // A second start over the full table leaves it as it was.
    Tds_tipos_operacion{&db};
    EXPECT_EQ(rows(), allRows);
}

TEST_P(TransitDocumentTypesTest, MissingFixedRowsAreAddedAlone)
{
    Tds_tipos_operacion{&db};
    run({QStringLiteral("delete from DS000003 where codigo in ('A', 'G')"),
         QStringLiteral("update DS000003 set nombre='DST PROPIO' where codigo='Z'")});
    // Only the deleted codes A and G come back. The renamed Z keeps its edited name, so an
    // existing row is not overwritten.
    Tds_tipos_operacion{&db};
    QStringList expected = allRows;
    expected.replaceInStrings(QStringLiteral("Z|D.S.T.|S|0"), QStringLiteral("Z|DST PROPIO|S|0"));
    EXPECT_EQ(rows(), expected);
}

TEST_P(TransitDocumentTypesTest, AnOlderTableGetsTheAssociationColumn)
{
    run({QStringLiteral("create table DS000003 (codigo varchar(1), nombre varchar(30), "
                        "tipo varchar(1))"),
         QStringLiteral("insert into DS000003 values ('D', 'TRASLADO', 'S')"),
         QStringLiteral("insert into DS000003 values ('S', 'D.S.E.', 'E')"),
         QStringLiteral("insert into DS000003 values ('Z', 'D.S.T.', 'S')")});
    // The start adds the asocia column and sets it on the old rows to their fixed values. It adds
    // A and G, but not R or T.
    Tds_tipos_operacion tipos(&db);
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("A|D.S.T. ANEXO|S|1"),
                                   QStringLiteral("D|TRASLADO|S|1"),
                                   QStringLiteral("G|DS GRANEL|S|0"),
                                   QStringLiteral("S|D.S.E.|E|0"),
                                   QStringLiteral("Z|D.S.T.|S|0")}));
    EXPECT_TRUE(tipos.lleva_asociacion(QStringLiteral("D")));
    EXPECT_FALSE(tipos.lleva_asociacion(QStringLiteral("S")));
    // An unknown code reports an association.
    EXPECT_TRUE(tipos.lleva_asociacion(QStringLiteral("X")));
}

TEST_P(TransitDocumentTypesTest, CombosSelectTheirOnlyEntry)
{
    Tds_tipos_operacion tipos(&db);
    ItemList combo;
    // Lists the types of one kind by name. A single entry is selected; several are not.
    tipos.cargo_combo(combo, QStringLiteral("E"));
    EXPECT_EQ(textsOf(combo), QStringList{QStringLiteral("D.S.E.")});
    EXPECT_EQ(combo.currentIndex, 0);
    tipos.cargo_combo(combo, QStringLiteral("S"));
    EXPECT_EQ(textsOf(combo),
              (QStringList{QStringLiteral("D.S.T."), QStringLiteral("D.S.T. ANEXO"),
                           QStringLiteral("DS GRANEL"), QStringLiteral("REEMBARCO"),
                           QStringLiteral("TRASLADO")}));
    EXPECT_EQ(combo.currentIndex, -1);
    tipos.cargo_combo_por_codigo(combo, QStringLiteral("T"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("TRASBORDO"));
    // An empty code lists all seven types, and an unknown code leaves the combo empty.
    tipos.cargo_combo_por_codigo(combo, QString());
    EXPECT_EQ(combo.count(), 7);
    tipos.cargo_combo_por_codigo(combo, QStringLiteral("X"));
    EXPECT_EQ(combo.count(), 0);
}

TEST_P(TransitDocumentTypesTest, LookUpsOfMissingRows)
{
    Tds_tipos_operacion tipos(&db);
    EXPECT_EQ(tipos.doy_codigo(QStringLiteral("D.S.E.")), QStringLiteral("S"));
    EXPECT_EQ(tipos.doy_codigo(QStringLiteral("NO EXISTE")), QString());
    EXPECT_EQ(tipos.doy_nombre(QStringLiteral("X")), QString());
    EXPECT_EQ(tipos.doy_nombre(QString()), QString());
}

QM_INSTANTIATE_FOR_ENGINES(TransitDocumentTypesTest);

TEST(TransitDocumentLetters, MapToNumbersAndBack)
{
    const struct
    {
        const char *letra;
        int numero;
    } casos[] = {{"D", 1}, {"R", 2}, {"T", 3}};
    for (const auto &caso : casos) {
        // The letters D, R and T map to 1, 2 and 3 and back, and the match is case sensitive.
        EXPECT_EQ(Tds_tipos_operacion::convierto_scod(QLatin1StringView(caso.letra)), caso.numero);
        EXPECT_EQ(Tds_tipos_operacion::convierto_icod(caso.numero), QLatin1StringView(caso.letra));
    }
    // Any other letter, lowercase included, gives 0, and numbers outside 1 to 3 give empty text.
    EXPECT_EQ(Tds_tipos_operacion::convierto_scod(QStringLiteral("S")), 0);
    EXPECT_EQ(Tds_tipos_operacion::convierto_scod(QStringLiteral("d")), 0);
    EXPECT_EQ(Tds_tipos_operacion::convierto_icod(0), QString());
    EXPECT_EQ(Tds_tipos_operacion::convierto_icod(4), QString());
}

}  // namespace
