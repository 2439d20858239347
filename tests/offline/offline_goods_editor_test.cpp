// The offline goods editor: set-up per model from the main window, statistics and lists over
// cells, the row commands, and the save with its worker.
#include <QAction>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "core/cp1250.h"
#include "forms/drop_down_list.h"
#include "forms/file_flows.h"
#include "forms/worker.h"
#include "offline/goods_conversion_dialog.h"
#include "offline/offline_goods_editor.h"
#include "offline/offline_main_window.h"
#include "offline_fixture.h"
#include "support/bounded_wait.h"
#include "support/file_contents.h"
#include "support/file_size_limit.h"
#include "support/qt_messages.h"

namespace {

using testy::Czytaj;

class EdytorTowarow : public testy::OknaOffline {
protected:
    formy::ModelSiatki* M() { return Form67->StringGrid1->Model(); }
    void KliknijKomorke(int w, int k) { TestOkien::KliknijKomorke(Form67->StringGrid1, w, k); }
    // Opens the editor as the main window's item does, and shows it.
    void Otworz(int typKasy, const std::string& nazwa) {
        Model(typKasy, nazwa);
        Kliknij(Form66, "Bazatowarw1");
        Pokaz(*Form67);
    }
    // Saves through BitBtn3 into BAZY/<nazwa> and waits for the worker.
    void Zapisz(const QString& nazwa) {
        formy::UstawNastepnyPlik(QString::fromStdString(dane.Sciezka() + "/BAZY/") + nazwa);
        Kliknij(Form67, "BitBtn3");
        ASSERT_TRUE(Czekaj([] { return !Form67->ZapisTrwa(); }));
        QApplication::processEvents();
    }
    void Wiersz(int w, std::vector<std::string> komorki) {
        for (std::size_t k = 0; k < komorki.size(); ++k) M()->UstawKomorke(w, static_cast<int>(k), komorki[k]);
    }
};

TEST_F(EdytorTowarow, SetUpPerModelAndNameAlwaysEmpty) {
    struct Przypadek {
        int typ;
        const char* nazwa;
        int wiersze;
        int kolumny;
    };
    const Przypadek przypadki[] = {
        {1, "QRT", 3500, 7},        {1, "Lirso 1.01 Standard", 700, 7}, {1, "Lirso 1.01 Plus", 3500, 7},
        {2, "Lirso 1.02 Standard", 1000, 8}, {2, "Lirso 1.02 Plus", 3000, 8}, {3, "GRAVENT", 3000, 10},
        {5, "Lirso 2.01 Plus", 2750, 14}, {6, "Kestra 1.01", 2000, 14}, {7, "Lirso 3.01", 2750, 14},
        {2, "nieznana", 2750, 8},  // an unknown name of model 2 keeps the rows of the last set-up
    };
    odpowiedzModalna = [](QDialog&) { return int(QDialog::Rejected); };
    Pokaz(*Form66);
    Zdjecie(*Form66, "okno-offline");
    for (const auto& p : przypadki) {
        M()->UstawKomorke(0, 0, "7");  // as a conversion would have left it, the rows let go
        modalne.clear();
        Model(p.typ, p.nazwa);
        formy::UstawNastepnaOdpowiedz(QMessageBox::Yes);
        Kliknij(Form66, "Bazatowarw1");
        EXPECT_EQ(modalne, std::vector<QString>{"Form67"}) << p.nazwa;
        EXPECT_EQ(M()->LiczbaWierszy(), p.wiersze) << p.nazwa;
        EXPECT_EQ(M()->LiczbaKolumn(), p.kolumny) << p.nazwa;
        EXPECT_EQ(M()->Komorka(0, 0), "") << p.nazwa;
    }
    EXPECT_EQ(M()->Tytuly().back(), "WARTOŚĆ"_w);
    // The VOLO model has no goods editor: nothing opens, nothing is said.
    modalne.clear();
    Model(4, "VOLO");
    M()->UstawKomorke(0, 0, "7");
    Kliknij(Form66, "Bazatowarw1");
    EXPECT_TRUE(modalne.empty());
    EXPECT_EQ(M()->Komorka(0, 0), "7");
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

TEST_F(EdytorTowarow, StatisticsAreReadOnlyAndFilledWhenPassed) {
    Otworz(5, "Lirso 2.01 Plus");
    auto* s = Form67->StringGrid1;
    const int ilosc = M()->KolumnaTytulu("ILOŚĆ"_w);
    // The keys the cell refuses are told and then dropped quietly: no editor, the cell as it was,
    // nothing from Qt on the terminal.
    const std::pair<Qt::Key, bool> klawisze[] = {{Qt::Key_Return, true}, {Qt::Key_Enter, true}, {Qt::Key_Delete, true},
                                                 {Qt::Key_A, true},      {Qt::Key_5, true},     {Qt::Key_F2, true},
                                                 {Qt::Key_Tab, false},   {Qt::Key_Left, false}, {Qt::Key_Down, false}};
    for (const auto& [klawisz, komunikat] : klawisze) {
        s->setFocus();
        s->UstawBiezaca(3, ilosc);
        komunikaty.Czysc();
        const std::string przed = M()->Komorka(3, ilosc);
        testy::KomunikatyQt qt;
        QTest::keyClick(s, klawisz);
        QApplication::processEvents();
        EXPECT_EQ(Komunikaty(), komunikat ? std::vector<std::string>{"Pole tylko do odczytu!|Brak możliwości edycji statystyk."_w}
                                          : std::vector<std::string>{})
            << klawisz;
        EXPECT_EQ(qt.Teksty(), std::vector<QString>{}) << klawisz;
        EXPECT_FALSE(s->Edytuje()) << klawisz;
        EXPECT_EQ(M()->Komorka(3, ilosc), przed) << klawisz;
    }
    // Every statistics cell passed gets its default; a plain cell stays empty.
    const std::pair<const char*, const char*> domyslne[] = {
        {"ROK", "00"}, {"MIES.", "01"}, {"DZIEŃ", "01"}, {"ILOŚĆ", "00,000"}, {"WARTOŚĆ", "00,00"}};
    for (const auto& [tytul, tekst] : domyslne) {
        const int k = M()->KolumnaTytulu(Utf8DoCp1250(tytul));
        s->UstawBiezaca(7, k);
        EXPECT_EQ(M()->Komorka(7, k), tekst) << tytul;
        EXPECT_TRUE(M()->Rodzaj(k).tylkoDoOdczytu) << tytul;
    }
    s->UstawBiezaca(7, 1);
    EXPECT_EQ(M()->Komorka(7, 1), "");
    Zdjecie(*Form67, "towary-offline-model-5");
}

TEST_F(EdytorTowarow, ListsWriteTheirItemOnLeavingAndKeepAFilledCell) {
    Otworz(3, "GRAVENT");
    const int ptu = M()->KolumnaTytulu("PTU"), sztywna = M()->KolumnaTytulu("C.SZT.");
    KliknijKomorke(0, ptu);
    ASSERT_TRUE(Form67->ListaLiterPTU->isVisible());
    EXPECT_EQ(Form67->ListaLiterPTU->currentText(), "A");
    Form67->StringGrid1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(M()->Komorka(0, ptu), "A");

    // The list's last choice was "B"; a cell holding "C" shows and keeps "C".
    KliknijKomorke(1, ptu);
    Wybierz(Form67, "ListaLiterPTU", "B");
    M()->UstawKomorke(2, ptu, "C");
    KliknijKomorke(2, ptu);
    EXPECT_EQ(Form67->ListaLiterPTU->currentText(), "C");
    Form67->StringGrid1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(M()->Komorka(1, ptu), "B");
    EXPECT_EQ(M()->Komorka(2, ptu), "C");

    KliknijKomorke(0, sztywna);
    ASSERT_TRUE(Form67->ListaZeroJeden->isVisible());
    Wybierz(Form67, "ListaZeroJeden", "1");
    Form67->StringGrid1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(M()->Komorka(0, sztywna), "1");
    Zdjecie(*Form67, "towary-offline-model-3");
}

TEST_F(EdytorTowarow, RowCommands) {
    Otworz(1, "QRT");
    M()->UstawLiczbeWierszy(10);
    for (int w = 0; w < 10; ++w) M()->UstawKomorke(w, 0, std::to_string(w + 1));
    auto* s = Form67->StringGrid1;
    s->UstawBiezaca(4, 1);
    Form67->Dodajwiersz1->trigger();
    ASSERT_EQ(M()->LiczbaWierszy(), 11);
    EXPECT_EQ(M()->Komorka(4, 0), "5");
    EXPECT_EQ(M()->Komorka(5, 0), "");
    EXPECT_EQ(M()->Komorka(6, 0), "6");
    EXPECT_EQ(M()->Komorka(10, 0), "10");
    EXPECT_EQ(s->BiezacyWiersz(), 4);

    M()->UsunWiersz(5);  // back to 1..10
    s->UstawBiezaca(4, 1);
    Form67->Usuwiersz1->trigger();
    ASSERT_EQ(M()->LiczbaWierszy(), 9);
    EXPECT_EQ(M()->Komorka(3, 0), "4");
    EXPECT_EQ(M()->Komorka(4, 0), "6");
    EXPECT_EQ(M()->Komorka(8, 0), "10");

    Kliknij(Form67, "BitBtn4");
    EXPECT_EQ(M()->LiczbaWierszy(), 10);
    EXPECT_EQ(s->BiezacyWiersz(), 9);
    EXPECT_EQ(M()->Komorka(9, 0), "");

    // Dropping and removing never take the only row.
    M()->UstawLiczbeWierszy(2);
    Kliknij(Form67, "BitBtn5");
    EXPECT_EQ(M()->LiczbaWierszy(), 1);
    Kliknij(Form67, "BitBtn5");
    EXPECT_EQ(M()->LiczbaWierszy(), 1);
    s->UstawBiezaca(0, 0);
    Form67->Usuwiersz1->trigger();
    EXPECT_EQ(M()->LiczbaWierszy(), 1);
    EXPECT_EQ(M()->Komorka(0, 0), "1");

    // Appends and inserts stop at the largest goods base.
    M()->UstawLiczbeWierszy(kMaksWierszyTowarow);
    Kliknij(Form67, "BitBtn4");
    Form67->Dodajwiersz1->trigger();
    EXPECT_EQ(M()->LiczbaWierszy(), kMaksWierszyTowarow);
    Zdjecie(*Form67, "towary-offline-model-1");
}

TEST_F(EdytorTowarow, FileLinesFollowTheModelsLayout) {
    struct Przypadek {
        int typ;
        const char* nazwa;
        std::string linia;
    };
    // Each cell holds its own title, so the line shows the order of the columns.
    const Przypadek przypadki[] = {
        {1, "QRT", "NAZWA TOWARU\tKOD KRESKOWY\tCENA\tNR.OP.\tPTU\tILOŚĆ\tNR.\t\r\n"_w},
        {2, "Lirso 1.02 Plus", "NAZWA TOWARU\tKOD KRESKOWY\tCENA\tNR.OP.\tPTU\tILOŚĆ\tWARTOŚĆ\tNR.\t\r\n"_w},
        {3, "GRAVENT",
         "NAZWA TOWARU\tKOD KRESKOWY\tCENA\tNR.OP.\tPTU\tC.SZT.\tC.CAŁ.\tILOŚĆ\tWARTOŚĆ\tNR.\t\r\n"_w},
        {7, "Lirso 3.01",
         "NAZWA TOWARU\tKOD KRESKOWY\tCENA\tNR.OP.\tPTU\tC.SZT.\tC.CAŁ.\tNR.GR.\tROK\tMIES.\tDZIEŃ\tILOŚĆ\tWARTOŚĆ\tNR.\t\r\n"_w},
    };
    for (const auto& p : przypadki) {
        Otworz(p.typ, p.nazwa);
        for (int k = 0; k < M()->LiczbaKolumn(); ++k) M()->UstawKomorke(0, k, M()->Tytul(k));
        Zapisz(QString("model%1").arg(p.typ));
        EXPECT_EQ(Czytaj(Sciezka("model" + std::to_string(p.typ) + ".txt")),
                  "@DEVICEVER:" + std::string(p.nazwa) + "\t\r\n" + p.linia)
            << p.nazwa;
        Form67->close();
    }
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

TEST_F(EdytorTowarow, SavesEveryNumberedRowInGridOrderFromACopy) {
    Otworz(1, "QRT");
    Wiersz(0, {"1", "MLEKO", "590", "2,50", "1", "A", "0"});
    Wiersz(1, {"", "BEZ NUMERU", "", "1", "", "B", ""});
    Wiersz(2, {"3", "CHLEB", "", "3,10", "", "B", "00,000"});
    Wiersz(40, {"41", "MASLO", "", "6", "", "A", ""});
    formy::UstawNastepnyPlik(QString::fromStdString(dane.Sciezka() + "/BAZY/kopia"));
    Kliknij(Form67, "BitBtn3");
    M()->UstawKomorke(0, 1, "ZMIENIONE");  // an edit while the worker writes
    ASSERT_TRUE(Czekaj([] { return !Form67->ZapisTrwa(); }));
    EXPECT_EQ(Czytaj(Sciezka("kopia.txt")),
              "@DEVICEVER:QRT\t\r\nMLEKO\t590\t2,50\t1\tA\t0\t1\t\r\nCHLEB\t\t3,10\t\tB\t00,000\t3\t\r\n"
              "MASLO\t\t6\t\tA\t\t41\t\r\n");
    EXPECT_EQ(Form67->ProgressBar1->value(), 0);
    EXPECT_EQ(Form67->ProgressBar1->maximum(), 3);
}

// A save's copy goes into the memory of the previous one: each copy is the grid as it is then,
// whether rows went or came and texts grew or shrank, and a copy a worker still holds is never
// written into.
TEST_F(EdytorTowarow, EachSaveCopiesTheGridAsItIsThen) {
    Otworz(1, "QRT");
    auto siatka = [](int wiersze, const std::string& tekst) {
        std::vector<formy::ModelSiatki::Wiersz> w;
        for (int r = 0; r < wiersze; ++r) w.push_back({std::to_string(r + 1), tekst + std::to_string(r), "590", "1", "", "A", ""});
        return w;
    };
    struct Krok {
        int wiersze;
        std::string tekst;
    };
    const Krok kroki[] = {{5, "NAZWA DŁUŻSZA NIŻ KRÓTKI TEKST "_w}, {2, "KRÓTKA"_w}, {7, "TOWAR"}, {7, ""}, {0, ""}};
    for (const auto& k : kroki) {
        M()->Wypelnij(siatka(k.wiersze, k.tekst));
        EXPECT_EQ(*Form67->KopiaDoZapisu(), M()->Dane()) << k.wiersze << " " << k.tekst;
    }
    M()->Wypelnij(siatka(4, "PIERWSZA"));
    const auto trzymana = Form67->KopiaDoZapisu();
    const auto przed = *trzymana;
    M()->Wypelnij(siatka(6, "DRUGA"));
    const auto nowa = Form67->KopiaDoZapisu();
    EXPECT_EQ(*trzymana, przed);
    EXPECT_EQ(*nowa, M()->Dane());
}

TEST_F(EdytorTowarow, FileNameSuffixOverwriteQuestionAndWriteFailure) {
    Otworz(1, "QRT");
    Wiersz(0, {"1", "MLEKO", "", "2,50", "", "A", ""});
    std::vector<std::string> pytania;
    bool nadpisz = false;
    formy::UstawPytanieONadpisanie([&](const std::string& plik) {
        pytania.push_back(plik);
        return nadpisz;
    });
    Zapisz("baza.Txt");
    EXPECT_TRUE(std::filesystem::exists(Sciezka("baza.Txt.txt")));
    EXPECT_TRUE(pytania.empty());
    Zapisz("BAZA2.TXT");
    EXPECT_TRUE(std::filesystem::exists(Sciezka("BAZA2.TXT")));

    // The question is asked on the suffixed name; "keep" writes nothing.
    ASSERT_TRUE(ZapiszPlikCaly(Sciezka("baza.Txt.txt"), "stary"));
    Zapisz("baza.Txt");
    EXPECT_EQ(pytania, std::vector<std::string>{Sciezka("baza.Txt.txt")});
    EXPECT_EQ(Czytaj(Sciezka("baza.Txt.txt")), "stary");

    // A target that cannot be replaced (a folder of that name): told, the old one stays.
    std::filesystem::create_directories(Sciezka("katalog.txt"));
    nadpisz = true;
    Zapisz("katalog.txt");
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Błąd zapisu do pliku.|"_w});
    EXPECT_TRUE(std::filesystem::is_directory(Sciezka("katalog.txt")));
}

TEST_F(EdytorTowarow, ADiskFillingUpDuringTheSaveKeepsTheOldFile) {
    Otworz(1, "QRT");
    for (int w = 0; w < kMaksWierszyTowarow; ++w)
        Wiersz(w, {std::to_string(w + 1), "TOWAR NUMER " + std::to_string(w + 1), "5900000000000", "12,50", "1", "A", "0"});
    std::filesystem::create_directories(dane.Sciezka() + "/BAZY");
    ASSERT_TRUE(ZapiszPlikCaly(Sciezka("pelny.txt"), "stary"));
    formy::UstawPytanieONadpisanie([](const std::string&) { return true; });
    {
        // The lines of 3,500 goods take about 190 kB; the disk takes 100 kB.
        LimitRozmiaruPliku limit(100 * 1024);
        ASSERT_TRUE(limit.Ustawiony());
        Zapisz("pelny.txt");
    }
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Błąd zapisu do pliku.|"_w});
    EXPECT_EQ(Czytaj(Sciezka("pelny.txt")), "stary");
    EXPECT_EQ(Form67->ProgressBar1->value(), 0);
    std::vector<std::string> pliki;
    for (const auto& e : std::filesystem::directory_iterator(dane.Sciezka() + "/BAZY")) pliki.push_back(e.path().filename().string());
    EXPECT_EQ(pliki, std::vector<std::string>{"pelny.txt"});
}

// "Zapisz" pressed from the keyboard disables itself while the file is written; a second press of
// the same key must not land on "Wyczyść tabelę" (which empties the grid without a question).
TEST_F(EdytorTowarow, SecondKeyPressOnSaveLandsNowhere) {
    const std::pair<Qt::Key, const char*> klawisze[] = {
        {Qt::Key_Space, "Space"}, {Qt::Key_Return, "Return"}, {Qt::Key_Enter, "keypad Enter"}};
    for (const auto& [klawisz, nazwaKlawisza] : klawisze) {
        SCOPED_TRACE(nazwaKlawisza);
        Otworz(1, "QRT");
        const int n = M()->LiczbaWierszy();
        ASSERT_GE(n, 2500);
        std::string plik = "@DEVICEVER:QRT\t\r\n";
        for (int w = 0; w < n; ++w) {
            const std::string nr = std::to_string(w + 1);
            Wiersz(w, {nr, "TOWAR " + nr, "", "1,00", "", "A", ""});
            plik += "TOWAR " + nr + "\t\t1,00\t\tA\t\t" + nr + "\t\r\n";
        }
        const std::string nazwa = "klawisz" + std::to_string(klawisz);
        formy::UstawNastepnyPlik(QString::fromStdString(dane.Sciezka() + "/BAZY/" + nazwa));
        Form67->BitBtn3->setFocus(Qt::TabFocusReason);
        KlawiszWOknie(*Form67, klawisz);
        KlawiszWOknie(*Form67, klawisz);
        ASSERT_TRUE(Czekaj([] { return !Form67->ZapisTrwa(); }));
        QApplication::processEvents();
        EXPECT_EQ(M()->Komorka(n - 1, 1), "TOWAR " + std::to_string(n));  // the grid keeps its rows
        EXPECT_EQ(Czytaj(Sciezka(nazwa + ".txt")), plik);                  // the file is whole
        EXPECT_FALSE(Form67->BitBtn2->hasFocus());
        Form67->hide();
    }
}

// The main window closed while the editor's save writes (the editor closed first, as it may be
// while its worker runs): the close waits for the save, and the program ends with the new file
// whole in place of the old one.
TEST_F(EdytorTowarow, ClosingTheMainWindowDuringASaveEndsTheProgramWithTheFileWhole) {
    Otworz(1, "QRT");
    std::string plik = "@DEVICEVER:QRT\t\r\n";
    for (int w = 0; w < kMaksWierszyTowarow; ++w) {
        const std::string nr = std::to_string(w + 1);
        Wiersz(w, {nr, "TOWAR NUMER " + nr, "5900000000000", "12,50", "1", "A", "0"});
        plik += "TOWAR NUMER " + nr + "\t5900000000000\t12,50\t1\tA\t0\t" + nr + "\t\r\n";
    }
    std::filesystem::create_directories(dane.Sciezka() + "/BAZY");
    ASSERT_TRUE(ZapiszPlikCaly(Sciezka("towary.txt"), "stary"));
    formy::UstawPytanieONadpisanie([](const std::string&) { return true; });
    Pokaz(*Form66);
    formy::UstawNastepnyPlik(QString::fromStdString(Sciezka("towary.txt")));
    Form67->BitBtn3->click();
    ASSERT_TRUE(Form67->ZapisTrwa());
    Form67->BitBtn1->click();
    Form66->close();
    EXPECT_EQ(konce, 1);
    EXPECT_FALSE(Form67->ZapisTrwa());
    EXPECT_EQ(Czytaj(Sciezka("towary.txt")), plik);
    EXPECT_TRUE(komunikaty.Komunikaty().empty());
}

// While another window's database worker runs, the editor's save and the conversion's start (which
// loads a file) say why they do nothing.
TEST_F(EdytorTowarow, SaveAndConversionWaitForAnotherWorker) {
    Otworz(1, "QRT");
    Wiersz(0, {"1", "MLEKO", "590", "2,50", "1", "A", "0"});
    Pokaz(*Form74);
    Form74->RadioButton1->setChecked(true);
    BuforBazy[0] = "wczytany\t\r\n";
    formy::OperacjaOkna inna;
    ASSERT_TRUE(inna.Uruchom(testy::PracujDoZatrzymania));
    const std::pair<QWidget*, const char*> przyciski[] = {{Form67.get(), "BitBtn3"}, {Form74.get(), "BitBtn2"}};
    for (const auto& [okno, przycisk] : przyciski) {
        SCOPED_TRACE(okno->objectName().toStdString());
        komunikaty.Czysc();
        formy::UstawNastepnyPlik(QString::fromStdString(dane.Sciezka() + "/BAZY/plik.txt"));
        Kliknij(okno, przycisk);
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Trwa operacja na bazie danych.|Zaczekaj na jej zakończenie."_w});
    }
    EXPECT_FALSE(std::filesystem::exists(dane.Sciezka() + "/BAZY/plik.txt"));
    EXPECT_EQ(BuforBazy[0], "wczytany\t\r\n");
    EXPECT_FALSE(Form67->ZapisTrwa());
    inna.PrzerwijICzekaj();
}

}  // namespace
