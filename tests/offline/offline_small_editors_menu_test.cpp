// The main window's items of the discount, package, payment-form and goods-group editors: the
// refusals on the models an editor has no layout for, and a filled row after empty ones kept
// at its place in the file.
#include "offline/offline_discount_editor.h"
#include "offline/offline_goods_group_editor.h"
#include "offline/offline_package_editor.h"
#include "offline/offline_payment_form_editor.h"
#include "small_editor_fixture.h"

namespace {

using MenuEdytorowOffline = testy::EdytoryOffline;

TEST_F(MenuEdytorowOffline, RefusedWhereTheModelHasNoLayout) {
    struct Przypadek {
        const char* pozycja;
        int typ;
        const char* wskazowka;  // nullptr: the editor opens
        QString okno;
    };
    const char* bezRabatow = "Edytor nie ma układu rabatów tego urządzenia.";
    const char* bezGrup = "To urządzenie nie ma bazy grup towarowych.";
    const Przypadek przypadki[] = {
        {"B1", 4, bezRabatow, "Form69"},
        {"BazaGrupTowarowych1", 1, bezGrup, "Form73"},
        {"BazaGrupTowarowych1", 2, bezGrup, "Form73"},
        {"BazaGrupTowarowych1", 3, bezGrup, "Form73"},
        {"BazaGrupTowarowych1", 4, bezGrup, "Form73"},
        // Kept on the VOLO model: packages and payment forms have the common layouts there.
        {"Bazaopakowa1", 4, nullptr, "Form70"},
        {"Bazaformpatnoci1", 4, nullptr, "Form71"},
        {"B1", 3, nullptr, "Form69"},
        {"BazaGrupTowarowych1", 5, nullptr, "Form73"},
    };
    for (const auto& p : przypadki) {
        modalne.clear();
        komunikaty.Czysc();
        Model(p.typ, "M");
        Kliknij(Form66, p.pozycja);
        if (p.wskazowka) {
            EXPECT_TRUE(modalne.empty()) << p.pozycja << " " << p.typ;
            EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Niewłaściwe urządzenie.|"_w + Utf8DoCp1250(p.wskazowka)})
                << p.pozycja << " " << p.typ;
        } else {
            EXPECT_EQ(modalne, std::vector<QString>{p.okno}) << p.pozycja << " " << p.typ;
            EXPECT_TRUE(komunikaty.Komunikaty().empty()) << p.pozycja << " " << p.typ;
        }
    }
    // The goods groups' columns are set even where the editor is refused.
    EXPECT_EQ(Kolumny(Form73.get()), (Kolumny_{{"NAZWA", 100}, {"WARTOŚĆ"_w, 80}}));
}

TEST_F(MenuEdytorowOffline, RowAfterAGapKeepsItsPlace) {
    struct Przypadek {
        const char* pozycja;
        EdytorBazyOffline* (*okno)();
        int typ;
        std::string pusty;  // the line of an empty row
    };
    const Przypadek przypadki[] = {
        {"B1", []() -> EdytorBazyOffline* { return Form69.get(); }, 1, "\t\t\t\t\r\n"},
        {"B1", []() -> EdytorBazyOffline* { return Form69.get(); }, 7, "\t\t\t\t\t\r\n"},
        {"Bazaopakowa1", []() -> EdytorBazyOffline* { return Form70.get(); }, 2, "\t\t\t\t\r\n"},
        {"Bazaformpatnoci1", []() -> EdytorBazyOffline* { return Form71.get(); }, 3, "\t\t\t\r\n"},
        {"Bazaformpatnoci1", []() -> EdytorBazyOffline* { return Form71.get(); }, 6, "\t\t\t\t\t\t\r\n"},
        {"BazaGrupTowarowych1", []() -> EdytorBazyOffline* { return Form73.get(); }, 5, "\t\t\r\n"},
    };
    int n = 0;
    for (const auto& p : przypadki) {
        EdytorBazyOffline* e = p.okno();
        Otworz(p.pozycja, e, p.typ, "M");
        // Names in rows 1, 2 and 4: row 3 is written empty, so the fourth keeps its number.
        for (int w : {0, 1, 3}) M(e)->UstawKomorke(w, 0, "N" + std::to_string(w + 1));
        const std::string& reszta = p.pusty;  // a named row: the name, then the same
        EXPECT_EQ(Zapisz(e, "luka" + std::to_string(++n) + ".txt"),
                  "@DEVICEVER:M\t\r\nN1" + reszta + "N2" + reszta + p.pusty + "N4" + reszta)
            << p.pozycja << " " << p.typ;
        EXPECT_EQ(e->ProgressBar1->maximum(), 4) << p.pozycja;
        e->close();
    }
}

}  // namespace
