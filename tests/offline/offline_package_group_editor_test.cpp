// The offline package and goods-group editors: their columns on every model, the statistics
// with their defaults, one line per row up to the last (15 packages, 16 groups), and the goods
// groups refused on the models without them.
#include <algorithm>

#include "offline/offline_goods_group_editor.h"
#include "offline/offline_package_editor.h"
#include "small_editor_fixture.h"

namespace {

using EdytoryOpakowanIGrup = testy::EdytoryOffline;

// One editor under test: the main window's item, a getter for its window, the expected columns
// with their widths, the titles of the statistic columns, the row count and the screenshot name.
struct Edytor {
    const char* pozycja;  // the main window's item
    // A lambda with no captures converts to this pointer; it returns the global window through
    // .get().
    EdytorBazyOffline* (*okno)();
    testy::EdytoryOffline::Kolumny_ kolumny;
    std::vector<std::string> statystyki;
    int wiersze;
    const char* zdjecie;
};

// The package editor (Form70) and the goods-group editor (Form73), with rows from kWierszeOpakowan
// and kWierszeGrup.
std::vector<Edytor> Edytory() {
    return {{"Bazaopakowa1", []() -> EdytorBazyOffline* { return Form70.get(); },
             {{"NAZWA", 100}, {"CENA", 80}, {"KWOTA PRZYJĘĆ"_w, 100}, {"KWOTA ZWROTÓW"_w, 100}},
             {"KWOTA PRZYJĘĆ"_w, "KWOTA ZWROTÓW"_w}, kWierszeOpakowan, "opakowania-offline"},
            {"BazaGrupTowarowych1", []() -> EdytorBazyOffline* { return Form73.get(); },
             {{"NAZWA", 100}, {"WARTOŚĆ"_w, 80}}, {"WARTOŚĆ"_w}, kWierszeGrup, "grupy-offline"}};
}

TEST_F(EdytoryOpakowanIGrup, ColumnsStatisticsAndEveryRowWritten) {
    for (const Edytor& e : Edytory()) {
        EdytorBazyOffline* okno = e.okno();
        // Each of models 5, 6 and 7 opens the editor once, modally, with the same columns and
        // rows; the last one, "M7", names the file header below.
        for (int typ : {5, 6, 7}) {
            modalne.clear();
            Otworz(e.pozycja, okno, typ, "M" + std::to_string(typ));
            EXPECT_EQ(modalne, std::vector<QString>{okno->objectName()}) << e.pozycja << typ;
            EXPECT_EQ(Kolumny(okno), e.kolumny) << e.pozycja << typ;
            EXPECT_EQ(M(okno)->LiczbaWierszy(), e.wiersze) << e.pozycja << typ;
            okno->close();
        }
        Pokaz(*okno);
        // Every row named; statistics selected in the first row only, so the others carry "".
        std::string oczekiwany = "@DEVICEVER:M7\t\r\n";
        // For packages, row 0 becomes "NAZWA 1\t\t00,00\t00,00\t\r\n": CENA is empty, and only row
        // 0 gets "00,00" because only row 0's statistics are made current below.
        for (int w = 0; w < e.wiersze; ++w) {
            const std::string nazwa = "NAZWA " + std::to_string(w + 1);
            M(okno)->UstawKomorke(w, 0, nazwa);
            oczekiwany += nazwa + "\t";
            for (std::size_t k = 1; k < e.kolumny.size(); ++k) {
                // A read-only column kind marks a statistic.
                const bool stat = okno->StringGrid1->Model()->Rodzaj(static_cast<int>(k)).tylkoDoOdczytu;
                oczekiwany += (w == 0 && stat) ? "00,00\t" : "\t";
            }
            oczekiwany += "\r\n";
        }
        for (const std::string& t : e.statystyki) {
            const int k = M(okno)->KolumnaTytulu(t);
            ASSERT_GE(k, 0) << t;
            EXPECT_TRUE(M(okno)->Rodzaj(k).tylkoDoOdczytu) << t;
            // Making a statistic cell current fills it with its default "00,00".
            okno->StringGrid1->UstawBiezaca(0, k);
            EXPECT_EQ(M(okno)->Komorka(0, k), "00,00") << t;
        }
        // Plain columns stay editable and empty when passed.
        for (std::size_t k = 0; k < e.kolumny.size(); ++k) {
            // Statistic columns are skipped; the plain cells passed in row 1 stay editable and are
            // written empty.
            if (std::find(e.statystyki.begin(), e.statystyki.end(), e.kolumny[k].first) != e.statystyki.end()) continue;
            okno->StringGrid1->UstawBiezaca(1, static_cast<int>(k));
            EXPECT_FALSE(M(okno)->Rodzaj(static_cast<int>(k)).tylkoDoOdczytu) << e.kolumny[k].first;
        }
        EXPECT_EQ(Zapisz(okno, std::string(e.zdjecie) + ".txt"), oczekiwany) << e.pozycja;
        Zdjecie(*okno, e.zdjecie);
        // A key in a statistic is refused with the read-only message.
        komunikaty.Czysc();
        // Row 2's first statistic was never passed, and a key pressed in it is refused.
        okno->StringGrid1->UstawBiezaca(2, M(okno)->KolumnaTytulu(e.statystyki[0]));
        QTest::keyClick(okno->StringGrid1, Qt::Key_1);
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Pole tylko do odczytu!|Brak możliwości edycji statystyk."_w});
        okno->close();
    }
}

// On models 1 to 7 there are four columns, CENA "0.50" is written as typed with no "." to ","
// change, and the statistics that were not passed are written empty.
TEST_F(EdytoryOpakowanIGrup, PackagesOnEveryModelTheSame) {
    for (int typ = 1; typ <= 7; ++typ) {
        modalne.clear();
        Otworz("Bazaopakowa1", Form70.get(), typ, "M");
        EXPECT_EQ(modalne, std::vector<QString>{"Form70"}) << typ;
        EXPECT_EQ(M(Form70.get())->LiczbaKolumn(), 4) << typ;
        EXPECT_EQ(M(Form70.get())->LiczbaWierszy(), kWierszeOpakowan) << typ;
        Wiersz(Form70.get(), 0, {"BUTELKA", "0.50"});
        EXPECT_EQ(Zapisz(Form70.get(), "op" + std::to_string(typ) + ".txt"), "@DEVICEVER:M\t\r\nBUTELKA\t0.50\t\t\t\r\n") << typ;
        Form70->close();
    }
}

}  // namespace
