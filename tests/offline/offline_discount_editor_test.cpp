// The offline discount editor: columns and record per model, the type and kind lists with the
// register's codes, the turnover statistic, the lines of the file.
#include "offline/offline_discount_editor.h"

#include "dbfiles/database_file.h"
#include "small_editor_fixture.h"

namespace {

class EdytorRabatow : public testy::EdytoryOffline {
protected:
    formy::ModelSiatki* M() { return EdytoryOffline::M(Form69.get()); }
};

// Each case opens the editor for one register type and checks the columns, the row count and the
// saved file. Types 5, 6 and 7 add the OBRÓT column to the four shared ones.
TEST_F(EdytorRabatow, ColumnsRecordAndLinePerModel) {
    const Kolumny_ cztery = {{"NAZWA", 100}, {"WARTOŚĆ"_w, 80}, {"P1", 70}, {"P2", 70}};
    Kolumny_ piec = cztery;
    piec.push_back({"OBRÓT"_w, 80});
    struct Przypadek {
        int typ;
        const char* nazwa;
        const char* rekord;  // the global record the rows go through
        Kolumny_ kolumny;
        std::string linia;
    };
    const Przypadek przypadki[] = {
        {1, "QRT", "S_K_DB_RAB_NARZ", cztery, "RABAT 5\t5,00\t0\t0\t\r\n"},
        {2, "Lirso 1.02 Plus", "S_K_DB_RAB_NARZ", cztery, "RABAT 5\t5,00\t0\t0\t\r\n"},
        {3, "GRAVENT", "S_K_DB_RAB_NARZ", cztery, "RABAT 5\t5,00\t0\t0\t\r\n"},
        {5, "Lirso 2.01 Plus", "S_K_DB_RAB_NARZ_LIRSO_OMRA", piec, "RABAT 5\t5,00\t0\t0\t12,34\t\r\n"},
        {6, "Kestra 1.01", "S_K_DB_RAB_NARZ_LIRSO_OMRA", piec, "RABAT 5\t5,00\t0\t0\t12,34\t\r\n"},
        {7, "Lirso 3.01", "S_K_DB_RAB_NARZ_LIRSO_JX", piec, "RABAT 5\t5,00\t0\t0\t12,34\t\r\n"},
    };
    for (const auto& p : przypadki) {
        // Cleared on every pass, so the check below sees only the windows this case opened.
        modalne.clear();
        Otworz("B1", Form69.get(), p.typ, p.nazwa);
        EXPECT_EQ(modalne, std::vector<QString>{"Form69"}) << p.typ;
        EXPECT_EQ(Kolumny(Form69.get()), p.kolumny) << p.typ;
        EXPECT_EQ(M()->LiczbaWierszy(), kWierszeRabatow) << p.typ;
        // Five values are given even to four-column models. Their expected line ends after P2, so
        // the fifth value, 12,34, is not written for types 1 to 3.
        Wiersz(Form69.get(), 0, {"RABAT 5", "5,00", "0", "0", "12,34"});
        const std::string plik = "rabaty" + std::to_string(p.typ) + ".txt";
        // The saved file is the "@DEVICEVER:" header with the model name, followed by row 0's
        // line. Each field ends with a TAB and each line with CR LF.
        EXPECT_EQ(Zapisz(Form69.get(), plik), "@DEVICEVER:" + std::string(p.nazwa) + "\t\r\n" + p.linia) << p.typ;
        // The line layout is looked up by the model type. Its record must be the one listed in the
        // case, and it must read back the cells just set.
        const auto* u = kv::plik::UkladLiniiDla(4, static_cast<std::uint8_t>(p.typ));
        ASSERT_NE(u, nullptr);
        EXPECT_STREQ(u->rekord->typ, p.rekord);
        const auto rekord = u->rekord->rekord();
        EXPECT_EQ(rekord[0], "RABAT 5") << p.typ;
        EXPECT_EQ(rekord[1], "5,00") << p.typ;
        if (p.kolumny.size() == 5) {
            EXPECT_EQ(rekord[4], "12,34") << p.typ;
        }
        // Closing the editor lets the next case open it again with another model.
        Form69->close();
    }
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

// Rows 0 to 2 try the P1 list and rows 3 to 5 the P2 list, one case per row. The cell's written
// code is checked after leaving it.
TEST_F(EdytorRabatow, ListsWriteTheRegistersCodes) {
    Otworz("B1", Form69.get(), 5, "Lirso 2.01 Plus");
    const int p1 = M()->KolumnaTytulu("P1"), p2 = M()->KolumnaTytulu("P2");
    struct Przypadek {
        int kolumna;
        const char* lista;
        const char* pozycja;  // nullptr: leave the list as it opened over the empty cell
        const char* kod;
    };
    const Przypadek przypadki[] = {
        {p1, "ListaTypuRabatu", nullptr, "0"},       {p1, "ListaTypuRabatu", "Rabat", "0"},
        {p1, "ListaTypuRabatu", "Narzut", "1"},      {p2, "ListaRodzajuRabatu", nullptr, "0"},
        {p2, "ListaRodzajuRabatu", "Procentowy", "0"}, {p2, "ListaRodzajuRabatu", "Kwotowy", "2"},
    };
    // w moves on each pass so that every case fills a fresh row. The expected file below shows
    // these rows in order.
    int w = 0;
    for (const auto& p : przypadki) {
        KliknijKomorke(Form69.get(), w, p.kolumna);
        auto* lista = Form69->findChild<QComboBox*>(p.lista);
        ASSERT_TRUE(lista && lista->isVisible()) << p.lista;
        if (p.pozycja)
            Wybierz(Form69, p.lista, p.pozycja);
        else
            EXPECT_EQ(lista->currentText(), p.kolumna == p1 ? "Rabat" : "Procentowy");
        // Leaving the cell is what writes the list's code into it and hides the list.
        Opusc(Form69.get());
        EXPECT_EQ(M()->Komorka(w, p.kolumna), p.kod) << p.lista << " " << (p.pozycja ? p.pozycja : "-");
        EXPECT_FALSE(lista->isVisible());
        ++w;
    }
    // A cell holding a code shows its item.
    KliknijKomorke(Form69.get(), 2, p1);
    EXPECT_EQ(Form69->ListaTypuRabatu->currentText(), "Narzut");
    Zdjecie(*Form69, "rabaty-offline-lista");
    Opusc(Form69.get());
    KliknijKomorke(Form69.get(), 5, p2);
    EXPECT_EQ(Form69->ListaRodzajuRabatu->currentText(), "Kwotowy");
    KliknijKomorke(Form69.get(), 3, p2);
    Zdjecie(*Form69, "rabaty-offline-lista-rodzaju");
    Opusc(Form69.get());

    // Typed by keyboard into "P1": kept as typed, also after the list was laid over it, and
    // written so.
    WpiszDoKomorki(Form69.get(), 6, p1, "7");
    EXPECT_EQ(M()->Komorka(6, p1), "7");
    KliknijKomorke(Form69.get(), 6, p1);
    // "7" matches no item, so the list selects nothing (-1). Leaving the cell then writes nothing
    // over it.
    EXPECT_EQ(Form69->ListaTypuRabatu->currentIndex(), -1);
    Opusc(Form69.get());
    EXPECT_EQ(M()->Komorka(6, p1), "7");
    // Rows 0 to 6 get names R1 to R7 so each saved line can be matched to its row. The codes
    // appear in the third field (P1) or the fourth (P2).
    for (int r = 0; r <= 6; ++r) M()->UstawKomorke(r, 0, "R" + std::to_string(r + 1));
    EXPECT_EQ(Zapisz(Form69.get(), "kody.txt"),
              "@DEVICEVER:Lirso 2.01 Plus\t\r\n"
              "R1\t\t0\t\t\t\r\nR2\t\t0\t\t\t\r\nR3\t\t1\t\t\t\r\n"
              "R4\t\t\t0\t\t\r\nR5\t\t\t0\t\t\r\nR6\t\t\t2\t\t\r\n"
              "R7\t\t7\t\t\t\r\n");
}

// Before any selection, OBRÓT is saved as an empty field. Selecting its cell fills it with
// "00,00", and typing there is refused with a message.
TEST_F(EdytorRabatow, TurnoverIsAReadOnlyStatisticAndValueIsNot) {
    Otworz("B1", Form69.get(), 7, "Lirso 3.01");
    auto* s = Form69->StringGrid1;
    const int obrot = M()->KolumnaTytulu("OBRÓT"_w), wartosc = M()->KolumnaTytulu("WARTOŚĆ"_w);
    Wiersz(Form69.get(), 0, {"A", "1"});
    Wiersz(Form69.get(), 1, {"B", "2"});
    // Never selected: an empty field.
    EXPECT_EQ(Zapisz(Form69.get(), "obrot.txt"), "@DEVICEVER:Lirso 3.01\t\r\nA\t1\t\t\t\t\r\nB\t2\t\t\t\t\r\n");

    // Selecting the statistic cell is enough to give it its default.
    s->UstawBiezaca(1, obrot);
    EXPECT_EQ(M()->Komorka(1, obrot), "00,00");
    EXPECT_TRUE(M()->Rodzaj(obrot).tylkoDoOdczytu);
    QTest::keyClick(s, Qt::Key_5);
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Pole tylko do odczytu!|Brak możliwości edycji statystyk."_w});
    EXPECT_EQ(M()->Komorka(1, obrot), "00,00");

    // "WARTOŚĆ" is plain here: selecting it leaves it empty, typing fills it.
    s->UstawBiezaca(2, wartosc);
    EXPECT_EQ(M()->Komorka(2, wartosc), "");
    EXPECT_FALSE(M()->Rodzaj(wartosc).tylkoDoOdczytu);
    WpiszDoKomorki(Form69.get(), 2, wartosc, "2.5");
    EXPECT_EQ(M()->Komorka(2, wartosc), "2.5");
    // Row B's turnover now saves as 00,00. The file still holds only the lines of rows A and B.
    EXPECT_EQ(Zapisz(Form69.get(), "obrot2.txt"), "@DEVICEVER:Lirso 3.01\t\r\nA\t1\t\t\t\t\r\nB\t2\t\t\t00,00\t\r\n");
    Zdjecie(*Form69, "rabaty-offline-model-7");
}

}  // namespace
