// The offline payment-form editor: columns and forms per model, the type list writing the
// type's code, the statistics, the lines of the file.
#include "offline/offline_payment_form_editor.h"

#include "small_editor_fixture.h"

namespace {

// Shorthand for the payment-form window's grid model.
class EdytorFormPlatnosci : public testy::EdytoryOffline {
protected:
    formy::ModelSiatki* M() { return EdytoryOffline::M(Form71.get()); }
};

TEST_F(EdytorFormPlatnosci, ColumnsAndFormsPerModel) {
    const Kolumny_ trzy = {{"NAZWA", 100}, {"TYP", 60}, {"KWOTA Z TRANSAKCJI", 120}};
    // Models 5 to 7 get these six columns and eight rows; models 1 to 4 get three columns and four
    // rows.
    const Kolumny_ szesc = {{"NAZWA", 100}, {"SYMBOL", 50}, {"TYP", 60}, {"KURS", 80},
                            {"KWOTA Z TRANSAKCJI", 120}, {"OBRÓT W WALUCIE"_w, 120}};
    struct Przypadek {
        int typ;
        Kolumny_ kolumny;
        int wiersze;
    };
    // Model 7 after model 1 and model 1 after model 7: the layout follows the model each time.
    const Przypadek przypadki[] = {{1, trzy, 4}, {7, szesc, 8}, {1, trzy, 4}, {2, trzy, 4}, {3, trzy, 4},
                                   {4, trzy, 4}, {5, szesc, 8}, {6, szesc, 8}};
    for (const auto& p : przypadki) {
        modalne.clear();
        // A cell filled before each showing; the showing must clear it to "".
        M()->UstawKomorke(0, 0, "z poprzedniego");
        Otworz("Bazaformpatnoci1", Form71.get(), p.typ, "M");
        EXPECT_EQ(modalne, std::vector<QString>{"Form71"}) << p.typ;
        EXPECT_EQ(Kolumny(Form71.get()), p.kolumny) << p.typ;
        EXPECT_EQ(M()->LiczbaWierszy(), p.wiersze) << p.typ;
        EXPECT_EQ(M()->Komorka(0, 0), "") << p.typ;
        Form71->close();
    }
}

TEST_F(EdytorFormPlatnosci, TypeListWritesTheCode) {
    Otworz("Bazaformpatnoci1", Form71.get(), 5, "Lirso 2.01 Plus");
    const int typ = M()->KolumnaTytulu("TYP");
    const std::pair<const char*, const char*> kody[] = {
        {"Karta", "1"}, {"Czek", "2"}, {"Bon", "3"}, {"Kredyt", "4"}, {"Waluta", "5"}};
    int w = 0;
    // Row w gets item w, so rows 0 to 4 hold the codes 1 to 5 in list order.
    for (const auto& [pozycja, kod] : kody) {
        KliknijKomorke(Form71.get(), w, typ);
        ASSERT_TRUE(Form71->ListaTypowPlatnosci->isVisible());
        Wybierz(Form71, "ListaTypowPlatnosci", pozycja);
        // Leaving the cell is what writes the picked item's code into it.
        Opusc(Form71.get());
        EXPECT_EQ(M()->Komorka(w, typ), kod) << pozycja;
        ++w;
    }
    // An empty cell offers "Karta"; a coded cell shows its item.
    KliknijKomorke(Form71.get(), 5, typ);
    EXPECT_EQ(Form71->ListaTypowPlatnosci->currentText(), "Karta");
    Opusc(Form71.get());
    EXPECT_EQ(M()->Komorka(5, typ), "1");
    KliknijKomorke(Form71.get(), 4, typ);
    EXPECT_EQ(Form71->ListaTypowPlatnosci->currentText(), "Waluta");
    Zdjecie(*Form71, "formy-platnosci-offline-lista");
    Opusc(Form71.get());

    // Symbol and rate as typed ("KURS" has no default); the turnover selected once.
    M()->UstawKomorke(4, 0, "EURO");
    WpiszDoKomorki(Form71.get(), 4, M()->KolumnaTytulu("SYMBOL"), "EUR");
    // Passing OBRÓT W WALUCIE fills it with "00,00", while KURS stays empty; KWOTA Z TRANSAKCJI is
    // never passed, so row 4 writes "EURO\tEUR\t5\t\t\t00,00\t".
    Form71->StringGrid1->UstawBiezaca(4, M()->KolumnaTytulu("OBRÓT W WALUCIE"_w));
    Form71->StringGrid1->UstawBiezaca(4, M()->KolumnaTytulu("KURS"));
    EXPECT_EQ(M()->Komorka(4, M()->KolumnaTytulu("KURS")), "");
    EXPECT_EQ(Zapisz(Form71.get(), "waluta.txt"),
              "@DEVICEVER:Lirso 2.01 Plus\t\r\n\t\t1\t\t\t\t\r\n\t\t2\t\t\t\t\r\n\t\t3\t\t\t\t\r\n\t\t4\t\t\t\t\r\n"
              "EURO\tEUR\t5\t\t\t00,00\t\r\n");
}

TEST_F(EdytorFormPlatnosci, FourFormLineWithCardAndSelectedAmount) {
    Otworz("Bazaformpatnoci1", Form71.get(), 1, "QRT");
    WpiszDoKomorki(Form71.get(), 0, 0, "KARTA VISA");
    KliknijKomorke(Form71.get(), 0, 1);
    Wybierz(Form71, "ListaTypowPlatnosci", "Karta");
    Opusc(Form71.get());
    auto* s = Form71->StringGrid1;
    // On QRT, column 2 is KWOTA Z TRANSAKCJI, a statistic; making it current fills "00,00".
    s->UstawBiezaca(0, 2);
    EXPECT_EQ(M()->Komorka(0, 2), "00,00");
    // Delete in a statistic is refused with the read-only message, and the value stays.
    QTest::keyClick(s, Qt::Key_Delete);
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Pole tylko do odczytu!|Brak możliwości edycji statystyk."_w});
    EXPECT_EQ(M()->Komorka(0, 2), "00,00");
    Zdjecie(*Form71, "formy-platnosci-offline-model-1");
    // Name, the card's code 1, and the selected amount, in the three-column order.
    EXPECT_EQ(Zapisz(Form71.get(), "karta.txt"), "@DEVICEVER:QRT\t\r\nKARTA VISA\t1\t00,00\t\r\n");
}

}  // namespace
