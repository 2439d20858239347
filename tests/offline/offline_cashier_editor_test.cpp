// The offline cashier editor: columns per model from the main window, the refusal on the VOLO
// model, statistics and lists over cells, painting, the file lines, and a saved file carried
// through a simulated register.
#include <QComboBox>
#include <QImage>
#include <QProgressBar>

#include "core/cp1250.h"
#include "core/progress.h"
#include "dbfiles/database_file.h"
#include "dbfiles/worker_result.h"
#include "forms/drop_down_list.h"
#include "forms/file_flows.h"
#include "offline/offline_cashier_editor.h"
#include "offline/offline_main_window.h"
#include "offline_fixture.h"
#include "sim/register_db_store.h"
#include "sim/register_persona.h"
#include "support/file_contents.h"

namespace {

using testy::Czytaj;

// Splits one saved line into fields with the same line parser the file code uses, so the field
// positions checked below are the ones a reader of the file would see.
std::vector<std::string> Pola(const std::string& linia) {
    std::vector<std::string> p;
    kv::plik::PolaLinii(linia, false, p);
    return p;
}

// The helpers all work on Form68's grid. Otworz and Zapisz must run in that order within a test,
// because the save reads whatever the open editor's cells hold.
class EdytorKasjerow : public testy::OknaOffline {
protected:
    formy::ModelSiatki* M() { return Form68->StringGrid1->Model(); }
    // Titles are converted from UTF-8 to CP1250 before the lookup, so a title such as "HASŁO"
    // matches the grid's own text. A title the current model lacks gives -1, as the check after
    // the model loop shows.
    int K(const char* tytulUtf8) { return M()->KolumnaTytulu(Utf8DoCp1250(tytulUtf8)); }
    void KliknijKomorke(int w, int k) { TestOkien::KliknijKomorke(Form68->StringGrid1, w, k); }
    // Opens the editor as the main window's item does, and shows it.
    void Otworz(int typKasy, const std::string& nazwa) {
        Model(typKasy, nazwa);
        Kliknij(Form66, "Bazakasjerw1");
        Pokaz(*Form68);
    }
    // Saves through BitBtn3 into BAZY/<nazwa>.txt and waits for the worker; the file's lines.
    std::vector<std::string> Zapisz(const std::string& nazwa) {
        // The path is set before BitBtn3 is clicked, and it is given without an extension. The
        // file is then read back from nazwa + ".txt", so the save adds ".txt" to the name.
        formy::UstawNastepnyPlik(QString::fromStdString(Sciezka(nazwa)));
        Kliknij(Form68, "BitBtn3");
        // The save runs on a worker, so the wait ends once ZapisTrwa turns false. processEvents
        // then lets the worker's queued results reach the window before the file is read.
        EXPECT_TRUE(Czekaj([] { return !Form68->ZapisTrwa(); }));
        QApplication::processEvents();
        std::vector<std::string> linie;
        const std::string tekst = Czytaj(Sciezka(nazwa + ".txt"));
        // Only text ended by CRLF becomes a line, and each CRLF is dropped. For example,
        // "A\r\nB\r\n" gives {"A", "B"}, while text after the last CRLF would be left out.
        for (std::size_t od = 0, cr; (cr = tekst.find("\r\n", od)) != std::string::npos; od = cr + 2)
            linie.push_back(tekst.substr(od, cr - od));
        return linie;
    }
    std::vector<int> Szerokosci() {
        std::vector<int> s;
        // Widths are taken for every column in model order, so a wrong column count also fails the
        // comparison.
        for (int k = 0; k < M()->LiczbaKolumn(); ++k) s.push_back(Form68->StringGrid1->Szerokosc(k));
        return s;
    }
    // Widths given as runs: {{100, 1}, {70, 3}} -> 100, 70, 70, 70.
    static std::vector<int> Serie(std::initializer_list<std::pair<int, int>> serie) {
        std::vector<int> s;
        // Each run adds ile copies of its width. The runs must add up to the model's column count:
        // for model 1, 1+3+20+2 = 26, and for model 7, 1+9+1+26+2 = 39.
        for (const auto& [szerokosc, ile] : serie) s.insert(s.end(), static_cast<std::size_t>(ile), szerokosc);
        return s;
    }
};

TEST_F(EdytorKasjerow, ColumnsPerModelFromTheMainWindow) {
    struct Przypadek {
        int typ;
        const char* nazwa;
        std::vector<int> szerokosci;
        std::vector<std::pair<const char*, int>> tytuly;  // title -> column
    };
    // Model 7 before model 1: a later set-up replaces the whole column set.
    const Przypadek przypadki[] = {
        {7, "Lirso 3.01", Serie({{100, 1}, {70, 9}, {60, 1}, {100, 26}, {70, 2}}),
         {{"UPR.1", 2}, {"UPR.5", 6}, {"RAB.BAZA", 7}, {"L.STORNO", 10}, {"OBRÓT GOTÓWKĄ", 18}, {"OBRÓT F8", 26},
          {"KWOTA R1", 29}, {"CZAS PRACY", 38}}},
        {1, "QRT", Serie({{100, 1}, {70, 3}, {100, 20}, {70, 2}}),
         {{"NAZWA", 0}, {"HASŁO", 1}, {"L.ANULACJI", 2}, {"OBRÓT", 4}, {"UTARG", 15}, {"KWOTA R8", 23}, {"CZAS PRACY", 25}}},
        {2, "Lirso 1.02 Plus", Serie({{100, 1}, {70, 3}, {100, 20}, {70, 2}}), {{"OBRÓT F4", 14}, {"L.PAR.", 24}}},
        {3, "GRAVENT", Serie({{100, 1}, {70, 5}, {100, 22}, {70, 2}}),
         {{"RAB.BAZA", 2}, {"RAB.RĘKA", 3}, {"UTARG", 17}, {"KWOTA RAB.RĘKA", 18}, {"KWOTA NARZ.RĘKA", 19}}},
        {5, "Lirso 2.01 Plus", Serie({{100, 1}, {70, 9}, {60, 1}, {100, 26}, {70, 2}}),
         {{"RAB.RĘKA", 8}, {"KWOTA RAB.RĘKA", 27}, {"L.PAR.", 37}}},
        {6, "Kestra 1.01", Serie({{100, 1}, {70, 6}, {100, 27}, {70, 3}}),
         {{"UPR.", 2}, {"RAB.BAZA", 3}, {"OBRÓT", 7}, {"OBRÓT Z PARKINGU", 33}, {"L.KWITÓW PAR.", 36}}},
    };
    for (const auto& p : przypadki) {
        // Cleared on each pass, so every case checks only the windows its own click opened.
        modalne.clear();
        Model(p.typ, p.nazwa);
        Kliknij(Form66, "Bazakasjerw1");
        // One modal window, Form68, is expected per click; a refusal would show a message instead,
        // as the VOLO test expects.
        EXPECT_EQ(modalne, std::vector<QString>{"Form68"}) << p.nazwa;
        EXPECT_EQ(Szerokosci(), p.szerokosci) << p.nazwa;
        for (const auto& [tytul, kolumna] : p.tytuly) EXPECT_EQ(K(tytul), kolumna) << p.nazwa << " " << tytul;
        // The row count is the same for every model; only the columns change.
        EXPECT_EQ(M()->LiczbaWierszy(), kWierszeKasjerow) << p.nazwa;
    }
    // After the last case, model 6, a model-7 title no longer resolves.
    EXPECT_EQ(K("UPR.1"), -1);  // model 7's columns are gone
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

TEST_F(EdytorKasjerow, VoloModelIsRefusedAndTheGridKeepsItsColumns) {
    // Before any model is set up, the grid has 12 columns with empty titles.
    EXPECT_EQ(M()->LiczbaKolumn(), 12);  // untitled until a model is set up
    EXPECT_EQ(M()->Tytul(0), "");
    // Types 4, 0 and 8 are all given the name "VOLO", and each must be refused the same way.
    for (int typ : {4, 0, 8}) {
        modalne.clear();
        komunikaty.Czysc();
        Model(typ, "VOLO");
        Kliknij(Form66, "Bazakasjerw1");
        EXPECT_TRUE(modalne.empty()) << typ;
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Niewłaściwe urządzenie.|To urządzenie nie ma bazy kasjerów."_w})
            << typ;
        // The refusal leaves the grid as it was, still the untitled 12 columns.
        EXPECT_EQ(M()->LiczbaKolumn(), 12) << typ;
    }
}

TEST_F(EdytorKasjerow, FileLinesPerModel) {
    struct Przypadek {
        int typ;
        const char* nazwa;
        std::size_t pola;
        std::vector<std::pair<std::size_t, const char*>> miejsca;  // position in the line -> text
    };
    // Each cell holds its column's title, so the line shows where each column lands.
    const Przypadek przypadki[] = {
        {1, "QRT", 26, {{0, "NAZWA"}, {1, "HASŁO"}, {4, "OBRÓT"}, {15, "UTARG"}, {25, "CZAS PRACY"}}},
        {3, "GRAVENT", 30, {{2, "RAB.BAZA"}, {18, "KWOTA RAB.RĘKA"}, {29, "CZAS PRACY"}}},
        {5, "Lirso 2.01 Plus", 44,
         {{6, "UPR.5"}, {7, "0"}, {8, "0"}, {9, "0"}, {10, "0"}, {11, "0"}, {12, "RAB.BAZA"}, {16, "OBRÓT"},
          {43, "CZAS PRACY"}}},
        {7, "Lirso 3.01", 44, {{7, "0"}, {11, "0"}, {12, "RAB.BAZA"}, {13, "RAB.RĘKA"}, {23, "OBRÓT GOTÓWKĄ"}}},
        {6, "Kestra 1.01", 37, {{2, "UPR."}, {33, "OBRÓT Z PARKINGU"}, {36, "L.KWITÓW PAR."}}},
    };
    for (const auto& p : przypadki) {
        Otworz(p.typ, p.nazwa);
        // The hidden permission slots of the record are never touched by the editor.
        auto rekord = kv::plik::UkladLiniiDla(2, static_cast<std::uint8_t>(p.typ))->rekord->rekord();
        for (auto& pole : rekord) pole = "x";
        // Writing every title into row 0 makes each field's text name the column it came from.
        for (int k = 0; k < M()->LiczbaKolumn(); ++k) M()->UstawKomorke(0, k, M()->Tytul(k));
        const auto linie = Zapisz("model" + std::to_string(p.typ));
        ASSERT_EQ(linie.size(), 2u) << p.nazwa;
        // The header carries the model name given to Model, followed by one tab.
        EXPECT_EQ(linie[0], "@DEVICEVER:" + std::string(p.nazwa) + "\t");
        // The number of tabs equals the field count, since every field, the last one too, ends
        // with a tab.
        EXPECT_EQ(std::count(linie[1].begin(), linie[1].end(), '\t'), static_cast<long>(p.pola)) << p.nazwa;
        EXPECT_EQ(linie[1].back(), '\t') << p.nazwa;
        const auto pola = Pola(linie[1]);
        ASSERT_EQ(pola.size(), p.pola) << p.nazwa;
        for (const auto& [miejsce, tekst] : p.miejsca) EXPECT_EQ(pola[miejsce], Utf8DoCp1250(tekst)) << p.nazwa << " " << miejsce;
        // On models 5 and 7 the line has 44 fields for 39 columns. The five extra fields, 7 to 11,
        // come right after UPR.5 (column 6), so every later column moves by five: RAB.BAZA at
        // column 7 lands in field 12, and OBRÓT GOTÓWKĄ at column 18 in field 23.
        if (p.typ == 5 || p.typ == 7) {
            for (std::size_t f = 7; f <= 11; ++f) EXPECT_EQ(rekord[f], "x") << p.nazwa << " field " << f;
        }
        EXPECT_EQ(rekord.back(), "x") << p.nazwa;  // the record number
        // Closed before the next model, so that Otworz shows a fresh window for it.
        Form68->close();
    }
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

TEST_F(EdytorKasjerow, RowsUpToTheLastNamedOneAndStatisticsPassed) {
    Otworz(1, "QRT");
    auto* s = Form68->StringGrid1;
    // No named row: the header alone.
    EXPECT_EQ(Zapisz("pusty"), std::vector<std::string>{"@DEVICEVER:QRT\t"});

    // Names in rows 1, 2 and 4: row 3 goes in as empty fields, row 4 is kept.
    M()->UstawKomorke(0, 0, "ANNA");
    M()->UstawKomorke(0, 1, "1234");
    M()->UstawKomorke(1, 0, "BOLEK");
    M()->UstawKomorke(3, 0, "EWA");
    // Model 1's OBRÓT column, which is 4 as the column test shows.
    const int obrot = K("OBRÓT");
    M()->UstawKomorke(1, obrot, "12,50");
    s->UstawBiezaca(0, obrot);  // passed while empty: "0"
    s->UstawBiezaca(1, obrot);  // holds a value: kept
    s->UstawBiezaca(2, 0);      // a name cell passed stays empty
    // Passing the empty OBRÓT cell of row 0 wrote "0" into it at once, before any save.
    EXPECT_EQ(M()->Komorka(0, obrot), "0");
    EXPECT_EQ(M()->Komorka(2, 0), "");
    const auto linie = Zapisz("luka");
    const std::string tab(1, '\t');
    // Each line has 26 tab-ended fields. ANNA, 1234, two empties and "0" make five, plus 21 more.
    // Row 3 is 26 empty fields, and EWA is followed by 25 empty fields, giving 26 tabs. Statistic
    // cells that were never passed stay empty.
    EXPECT_EQ(linie, (std::vector<std::string>{"@DEVICEVER:QRT\t", "ANNA\t1234\t\t\t0\t" + std::string(21, '\t'),
                                                "BOLEK\t\t\t\t12,50\t" + std::string(21, '\t'), std::string(26, '\t'),
                                                "EWA" + std::string(26, '\t')}));
    // After the save finishes, the progress bar is back at 0.
    EXPECT_EQ(Form68->ProgressBar1->value(), 0);

    // Shown again: empty rows under the same titles.
    Form68->close();
    // Showing the window again clears the cells typed before, but the column set stays the same.
    Pokaz(*Form68);
    EXPECT_EQ(M()->Komorka(0, 0), "");
    EXPECT_EQ(M()->Komorka(0, obrot), "");
    EXPECT_EQ(K("OBRÓT"), obrot);
}

TEST_F(EdytorKasjerow, PermissionListWritesTheKindsNumber) {
    Otworz(5, "Lirso 2.01 Plus");
    auto* lista = Form68->ListaUprawnien;
    // Entries 0 to 31; the index of an entry equals the number it writes.
    ASSERT_EQ(lista->count(), 32);
    EXPECT_EQ(lista->itemText(26), "26 - zestaw raportów");
    EXPECT_EQ(lista->itemText(27), QString::fromUtf8("27 – raport czytający parking PLU"));
    EXPECT_EQ(RodzajeRaportowUprawnien()[31], std::string("31 \x96 parking cennik"));  // en dash

    const int upr3 = K("UPR.3");
    struct Przypadek {
        const char* wybor;  // nullptr: left without a choice
        const char* komorka;
    };
    // One case per row, 0 to 2, so each choice lands in its own cell.
    const Przypadek przypadki[] = {
        {nullptr, "0"}, {"27 – raport czytający parking PLU", "27"}, {"1 - raport dobowy", "1"}};
    for (int w = 0; w < 3; ++w) {
        const auto& p = przypadki[w];
        KliknijKomorke(w, upr3);
        ASSERT_TRUE(lista->isVisible());
        // An empty cell opens the list at its first entry.
        EXPECT_EQ(lista->currentText(), "0 - brak");  // an empty cell
        const QRect komorka = Form68->StringGrid1->visualRect(M()->index(w, upr3));
        // The list is 201 pixels wider than the cell it covers.
        EXPECT_EQ(lista->width(), komorka.width() + 201);
        if (p.wybor) Wybierz(Form68, "ListaUprawnien", QString::fromUtf8(p.wybor));
        // Moving the focus back to the grid hides the list and writes the number that starts the
        // chosen entry: "27 – raport…" becomes "27". With no choice made it writes "0".
        Form68->StringGrid1->setFocus();
        QApplication::processEvents();
        EXPECT_FALSE(lista->isVisible());
        EXPECT_EQ(M()->Komorka(w, upr3), p.komorka) << w;
    }
    // A cell that holds a number shows that kind, whatever the list showed last.
    KliknijKomorke(1, upr3);
    // Index 27 comes from the cell's "27", not from the "1" chosen last in row 2.
    EXPECT_EQ(lista->currentIndex(), 27);
    Form68->StringGrid1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(M()->Komorka(1, upr3), "27");
    Zdjecie(*Form68, "kasjerzy-offline-model-5");
}

TEST_F(EdytorKasjerow, ZeroOneListEnterAndTabIntoAListColumn) {
    Otworz(5, "Lirso 2.01 Plus");
    auto* s = Form68->StringGrid1;
    const int baza = K("RAB.BAZA");
    KliknijKomorke(0, baza);
    ASSERT_TRUE(Form68->ListaZeroJeden->isVisible());
    // The 0/1 list is only one pixel wider than its cell, unlike the permission list.
    EXPECT_EQ(Form68->ListaZeroJeden->width(), s->visualRect(M()->index(0, baza)).width() + 1);
    // Return accepts the entry shown, "0", and gives the focus back to the grid.
    QTest::keyClick(Form68->ListaZeroJeden, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(M()->Komorka(0, baza), "0");
    EXPECT_FALSE(Form68->ListaZeroJeden->isVisible());
    EXPECT_TRUE(s->hasFocus());

    // Reached with Tab the list column is typed into, no list.
    s->UstawBiezaca(1, baza - 1);
    s->setFocus();
    QTest::keyClick(s, Qt::Key_Tab);
    ASSERT_EQ(s->BiezacaKolumna(), baza);
    QTest::keyClicks(s, "1");
    EXPECT_TRUE(s->Edytuje());
    // Return goes to the focus widget, the cell editor that typing opened, not to the grid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(M()->Komorka(1, baza), "1");
    EXPECT_FALSE(Form68->ListaZeroJeden->isVisible());
    EXPECT_FALSE(Form68->ListaUprawnien->isVisible());
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

TEST_F(EdytorKasjerow, ListsOnlyOverTheirTitles) {
    struct Przypadek {
        int typ;
        const char* nazwa;
        const char* tytul;
        const char* lista;  // nullptr: none
    };
    const Przypadek przypadki[] = {
        {1, "QRT", "NAZWA", nullptr},          {1, "QRT", "HASŁO", nullptr},
        {1, "QRT", "L.STORNO", nullptr},       {2, "Lirso 1.02 Plus", "UTARG", nullptr},
        {3, "GRAVENT", "RAB.RĘKA", "ListaZeroJeden"}, {3, "GRAVENT", "KWOTA RAB.RĘKA", nullptr},
        {6, "Kestra 1.01", "UPR.", "ListaUprawnien"}, {6, "Kestra 1.01", "RAB.BAZA", "ListaZeroJeden"},
    };
    for (const auto& p : przypadki) {
        Otworz(p.typ, p.nazwa);
        KliknijKomorke(2, K(p.tytul));
        // Each list must be visible only when the case names it, and both stay hidden when lista
        // is nullptr.
        EXPECT_EQ(Form68->ListaZeroJeden->isVisible(), p.lista && std::string(p.lista) == "ListaZeroJeden") << p.tytul;
        EXPECT_EQ(Form68->ListaUprawnien->isVisible(), p.lista && std::string(p.lista) == "ListaUprawnien") << p.tytul;
        Form68->StringGrid1->setFocus();
        QApplication::processEvents();
        // Snapshots are taken only for models 3 and 6, the ones with list columns here; model 1
        // gets its snapshot after the loop below.
        if (p.typ == 3 || p.typ == 6) Zdjecie(*Form68, QString("kasjerzy-offline-model-%1").arg(p.typ));
        Form68->close();
    }
    // On models 1 and 2 no cell of any column lays a list.
    Otworz(1, "QRT");
    for (int k = 0; k < M()->LiczbaKolumn(); ++k) {
        KliknijKomorke(0, k);
        EXPECT_FALSE(Form68->ListaZeroJeden->isVisible() || Form68->ListaUprawnien->isVisible()) << k;
    }
    // Scrolled back to the first column so the snapshot shows the names.
    Form68->StringGrid1->scrollTo(M()->index(0, 0));
    Zdjecie(*Form68, "kasjerzy-offline-model-1");
}

TEST_F(EdytorKasjerow, TitlesStatisticsAndOtherCellsPainted) {
    Otworz(3, "GRAVENT");
    auto* s = Form68->StringGrid1;
    // The current cell and the selection are moved off row 0, so the sampled cells show only their
    // plain or statistic colour.
    s->UstawBiezaca(7, 0);
    s->clearSelection();
    const QColor zwykle = s->palette().color(QPalette::Base), statystyka(232, 233, 240);
    const std::pair<const char*, QColor> przypadki[] = {
        {"UTARG", statystyka}, {"KWOTA RAB.RĘKA", statystyka}, {"RAB.RĘKA", zwykle}, {"NAZWA", zwykle}};
    for (const auto& [tytul, kolor] : przypadki) {
        const int k = K(tytul);
        // Scrolled first, so that the cell is inside the viewport before it is grabbed.
        s->scrollTo(M()->index(0, k));
        QApplication::processEvents();
        const QImage obraz = s->viewport()->grab().toImage();
        // The centre pixel of the cell is checked, away from the grid lines.
        EXPECT_EQ(obraz.pixelColor(s->visualRect(M()->index(0, k)).center()), kolor) << tytul;
    }
}

// A model-5 cashier file typed offline, programmed into a register and saved from it again.
TEST_F(EdytorKasjerow, SavedFileProgrammedIntoARegisterAndSavedBack) {
    Otworz(5, "Lirso 2.01 Plus");
    auto* s = Form68->StringGrid1;
    M()->UstawKomorke(0, 0, "ANNA");
    M()->UstawKomorke(0, 1, "1111");
    M()->UstawKomorke(0, K("UPR.1"), "1");
    M()->UstawKomorke(0, K("UPR.2"), "27");
    M()->UstawKomorke(0, K("RAB.BAZA"), "1");
    M()->UstawKomorke(0, K("RAB.RĘKA"), "0");
    M()->UstawKomorke(2, 0, "EWA");
    M()->UstawKomorke(2, 1, "3333");
    // Every statistic of both cashiers passed, as a technician walking the row does.
    for (int w : {0, 2})
        for (int k = K("L.ANULACJI"); k < M()->LiczbaKolumn(); ++k) s->UstawBiezaca(w, k);
    const auto linie = Zapisz("kasjerzy");
    // The header, rows 0 and 2, and the unnamed row 1 between them.
    ASSERT_EQ(linie.size(), 4u);

    auto kasa = std::make_shared<sim::PersonaKasy>(5);
    auto baza = sim::DodajBazeDanych(*kasa);
    // The simulated register is installed under the value 2, the same 2 used as the database
    // number in the calls below.
    Urzadzenie(kasa, 2);
    ModelKasy.TypKasy = 5;
    // The version set here is what the register's save puts in its header, "@DEVICEVER:2.01".
    StatusKasy.WersjaUrzadzenia() = "2.01";
    const int wczytane = WczytaniePlikuBazy(Sciezka("kasjerzy.txt"), ZawartoscBufora::DlaBazy(2));
    // Three record lines are loaded; the header is not counted.
    ASSERT_EQ(wczytane, 3);
    ASSERT_EQ(WatekProgramowaniaBazy(*KopiaBuforaBazy(), 2, wczytane, kv::BezPostepu(), kv::BezPostepu()),
              WynikPracy::Zakonczona);
    // Exactly three slots are read back, matching the rows loaded.
    ASSERT_EQ(WatekZapisuBazy(2, Sciezka("z-kasy.txt"), 3, kv::BezPostepu(), kv::BezPostepu()), WynikPracy::Zakonczona);

    // Written by hand from the cashier line of models 5 and 7: the five hidden permission slots
    // "0", the register's amounts with two decimals; row 2 had no name, so its slot stayed empty
    // and reads back as the default line.
    auto razy = [](const std::string& pole, int n) {
        std::string t;
        for (int i = 0; i < n; ++i) t += pole + "\t";
        return t;
    };
    // 2 + 26 + 2 = 30 statistic fields. ANNA's line is 7 fields, then the 5 hidden "0" fields,
    // then the 2 discount fields and these 30, which makes 44, the model-5 field count. Row 2 adds
    // up the same way: 2 + 14 + 26 + 2 = 44.
    const std::string statystyki = razy("0", 2) + razy("0.00", 26) + razy("0", 2);
    const std::string oczekiwany = "@DEVICEVER:2.01\t\r\n"
                                   "ANNA\t1111\t1\t27\t\t\t\t" + razy("0", 5) + "1\t0\t" + statystyki + "\r\n" +
                                   razy("", 2) + razy("0", 14) + razy("0.00", 26) + razy("0", 2) + "\r\n"
                                   "EWA\t3333\t\t\t\t\t\t" + razy("0", 5) + "\t\t" + statystyki + "\r\n";
    // The whole file is compared as text, CRLFs included, so the order of fields and lines must
    // match exactly.
    EXPECT_EQ(Czytaj(Sciezka("z-kasy.txt")), oczekiwany);
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

}  // namespace
