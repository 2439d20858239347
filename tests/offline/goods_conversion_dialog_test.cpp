// The goods conversion window: target preselected by the model, refusals, the worker's rows
// handed to the goods editor, which the timer then shows.
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <thread>

#include "core/cp1250.h"
#include "offline/goods_conversion_dialog.h"
#include "offline/offline_goods_editor.h"
#include "offline/offline_main_window.h"
#include "forms/worker.h"
#include "offline_fixture.h"

namespace {

class Konwersja : public testy::OknaOffline {
protected:
    void TearDown() override {
        KonwersjaZakonczona = 0;
        OknaOffline::TearDown();
    }
    formy::ModelSiatki* M() { return Form67->StringGrid1->Model(); }
    // A goods file of layout 1 with n lines.
    std::string PlikWarstwy1(int n) {
        std::string t = "@DEVICEVER:QRT\t\r\n";
        for (int i = 1; i <= n; ++i)
            t += "TOWAR " + std::to_string(i) + "\t590\t12.50\t2\tA\t1.5\t" + std::to_string(i) + "\t\r\n";
        const std::string p = dane.Sciezka() + "/zrodlo.txt";
        EXPECT_TRUE(ZapiszPlikCaly(p, t));
        return p;
    }
    QRadioButton* Radio(const char* nazwa) { return Znajdz<QRadioButton>(Form74, nazwa); }
};

TEST_F(Konwersja, TargetPreselectedByModel) {
    struct Przypadek {
        int typ;
        const char* cel;
    };
    const Przypadek przypadki[] = {{1, "RadioButton7"}, {2, "RadioButton8"},  {3, "RadioButton10"},
                                   {5, "RadioButton9"}, {6, "RadioButton9"}, {7, "RadioButton6"}};
    const char* cele[] = {"RadioButton7", "RadioButton8", "RadioButton9", "RadioButton10", "RadioButton6"};
    for (const auto& p : przypadki) {
        Model(p.typ, "");
        Pokaz(*Form74);
        for (const char* c : cele) {
            EXPECT_EQ(Radio(c)->isChecked(), std::string(c) == p.cel) << p.typ << " " << c;
            EXPECT_EQ(Radio(c)->isEnabled(), std::string(c) == p.cel) << p.typ << " " << c;
        }
        if (p.typ == 1 || p.typ == 3 || p.typ == 5) Zdjecie(*Form74, QString("konwersja-model-%1").arg(p.typ));
        Form74->hide();
    }
    // Model 4 leaves the targets as they were.
    Model(4, "VOLO");
    Pokaz(*Form74);
    EXPECT_TRUE(Radio("RadioButton6")->isChecked());
    EXPECT_FALSE(Radio("RadioButton7")->isEnabled());
    EXPECT_TRUE(Form74->Timer1->isActive());
    EXPECT_EQ(Tekst(Form74, "GroupBox1"), "  Źródło  ");
    Zdjecie(*Form74, "konwersja");
}

TEST_F(Konwersja, RefusedWithoutLayoutsOrOnVoloAndCancelChangesNothing) {
    Model(1, "QRT");
    Pokaz(*Form74);
    Kliknij(Form74, "BitBtn2");  // no source chosen
    Model(4, "VOLO");
    Radio("RadioButton1")->setChecked(true);
    Kliknij(Form74, "BitBtn2");
    EXPECT_EQ(Komunikaty(), (std::vector<std::string>{"Konwersja anulowana.|Wybierz bazę do konwersji."_w,
                                                      "Konwersja anulowana.|To urządzenie nie ma bazy towarów w edytorze."_w}));
    // A cancelled file dialog: the goods grid stays as it was.
    Model(1, "QRT");
    M()->UstawKomorke(0, 0, "5");
    const int kolumny = M()->LiczbaKolumn();
    Kliknij(Form74, "BitBtn2");
    QTest::qWait(50);
    EXPECT_EQ(M()->Komorka(0, 0), "5");
    EXPECT_EQ(M()->LiczbaKolumn(), kolumny);
    EXPECT_EQ(KonwersjaZakonczona.load(), 0);
}

TEST_F(Konwersja, RowsHandedToTheEditorWhichTheTimerShows) {
    Model(5, "Lirso 2.01 Plus");
    Pokaz(*Form74);
    Radio("RadioButton1")->setChecked(true);
    formy::UstawNastepnyPlik(QString::fromStdString(PlikWarstwy1(10)));
    std::vector<int> pozycjePaska;
    QObject::connect(Form74->ProgressBar1, &QProgressBar::valueChanged,
                     [&pozycjePaska](int p) { pozycjePaska.push_back(p); });
    Kliknij(Form74, "BitBtn2");
    ASSERT_TRUE(Czekaj([] { return Form67->isVisible(); }));
    // Ten lines give the grid's eleven rows: the titles (the header) and ten data rows.
    EXPECT_FALSE(Form67->StringGrid1->horizontalHeader()->isHidden());
    EXPECT_EQ(M()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "NR.");
    EXPECT_EQ(M()->LiczbaWierszy(), 10);
    EXPECT_EQ(M()->LiczbaKolumn(), 14);
    // The bar runs to 10 and returns to 0.
    EXPECT_EQ(pozycjePaska, (std::vector<int>{10, 0}));
    EXPECT_EQ(M()->WierszSiatki(9), (formy::ModelSiatki::Wiersz{"10", "TOWAR 10", "590", "12,50", "2", "A", "0", "0",
                                                               "1", "00", "01", "01", "1,5", "00,00"}));
    EXPECT_EQ(Form74->ProgressBar1->maximum(), 10);
    EXPECT_EQ(Form74->ProgressBar1->value(), 0);
    EXPECT_FALSE(Form74->Timer1->isActive());
    EXPECT_EQ(KonwersjaZakonczona.load(), 0);
    Zdjecie(*Form67, "towary-offline-po-konwersji");

    // The main window's item empties what the conversion filled, once the person agrees to
    // (the question's own test is below).
    formy::UstawNastepnaOdpowiedz(QMessageBox::Yes);
    Kliknij(Form66, "Bazatowarw1");
    EXPECT_EQ(M()->LiczbaWierszy(), 2750);
    EXPECT_EQ(M()->Komorka(0, 0), "");
}

// Converted rows, and rows typed since, are not thrown away unasked when "Baza Towarów" is chosen
// with the editor behind the main window: NIE keeps them and brings the editor up, TAK empties it
// as the item always did; with nothing unsaved the item asks nothing.
TEST_F(Konwersja, GoodsItemAsksBeforeItDropsRowsNotSavedAndBringsTheEditorUp) {
    Model(6, "Kestra 1.01");
    Pokaz(*Form66);
    Pokaz(*Form74);
    Radio("RadioButton1")->setChecked(true);
    formy::UstawNastepnyPlik(QString::fromStdString(PlikWarstwy1(3500)));
    Kliknij(Form74, "BitBtn2");
    ASSERT_TRUE(Czekaj([] { return Form67->isVisible(); }));
    ASSERT_EQ(M()->LiczbaWierszy(), 3500);
    Form74->close();
    Pokaz(*Form66);  // a click on the main window: the editor goes behind it

    const QString pytanie = QString::fromUtf8("Czy odrzucić niezapisane zmiany?");
    const auto pytania = [&pytanie] {
        int n = 0;
        for (const auto& k : formy::PokazaneKomunikaty()) n += k.tekst == pytanie;
        return n;
    };
    // NIE: the rows stay, and the editor is shown over every window (run modally again).
    modalne.clear();
    formy::UstawNastepnaOdpowiedz(QMessageBox::No);
    Kliknij(Form66, "Bazatowarw1");
    ASSERT_EQ(pytania(), 1);  // the list read below holds the question
    EXPECT_EQ(formy::PokazaneKomunikaty().back().rodzaj, formy::RodzajKomunikatu::Pytanie);
    EXPECT_EQ(modalne, std::vector<QString>{"Form67"});
    EXPECT_EQ(M()->LiczbaWierszy(), 3500);
    EXPECT_EQ(M()->Komorka(3499, 1), "TOWAR 3500");

    // A row typed by hand in the kept rows is as unsaved; TAK empties the editor for the model.
    M()->setData(M()->index(3499, 1), QString("CHLEB"), Qt::EditRole);
    formy::UstawNastepnaOdpowiedz(QMessageBox::Yes);
    Kliknij(Form66, "Bazatowarw1");
    EXPECT_EQ(pytania(), 2);
    EXPECT_EQ(modalne, (std::vector<QString>{"Form67", "Form67"}));
    EXPECT_EQ(M()->LiczbaWierszy(), 2000);
    EXPECT_EQ(M()->Komorka(0, 1), "");
    EXPECT_FALSE(Form67->Niezapisane());

    // Nothing unsaved: no question; a statistics default a passing cursor writes is no change.
    Form67->StringGrid1->UstawBiezaca(0, M()->KolumnaTytulu("ROK"));
    ASSERT_EQ(M()->Komorka(0, M()->KolumnaTytulu("ROK")), "00");
    Kliknij(Form66, "Bazatowarw1");
    EXPECT_EQ(pytania(), 2);
    EXPECT_EQ(modalne.size(), 3u);

    // Typed and saved: nothing unsaved either. Typed after the save: asked again, and with no
    // answer given the rows are kept.
    M()->UstawKomorke(0, 0, "1");
    M()->UstawKomorke(0, 1, "MLEKO");
    Pokaz(*Form67);
    formy::UstawNastepnyPlik(QString::fromStdString(dane.Sciezka() + "/BAZY/towary"));
    Kliknij(Form67, "BitBtn3");
    ASSERT_TRUE(Czekaj([] { return !Form67->ZapisTrwa(); }));
    QApplication::processEvents();
    EXPECT_FALSE(Form67->Niezapisane());
    Kliknij(Form66, "Bazatowarw1");
    EXPECT_EQ(pytania(), 2);
    M()->UstawKomorke(0, 1, "MLEKO 2%");
    Kliknij(Form66, "Bazatowarw1");
    EXPECT_EQ(pytania(), 3);
    EXPECT_EQ(M()->Komorka(0, 1), "MLEKO 2%");
    Form67->hide();
}

// The conversion window runs modally; the goods editor the timer shows comes up over it (it is
// the conversion window's own for as long as that is open) and takes the person's clicks.
TEST_F(Konwersja, TheFilledEditorComesUpOverTheModalConversionWindowAndTakesInput) {
    Model(1, "QRT");
    Form74->setWindowModality(Qt::ApplicationModal);
    Pokaz(*Form74);
    Radio("RadioButton1")->setChecked(true);
    formy::UstawNastepnyPlik(QString::fromStdString(PlikWarstwy1(3)));
    Kliknij(Form74, "BitBtn2");
    ASSERT_TRUE(Czekaj([] { return Form67->isVisible(); }));
    ASSERT_NE(Form67->windowHandle(), nullptr);
    EXPECT_EQ(Form67->windowHandle()->transientParent(), Form74->windowHandle());
    // A click on the editor's clear button, as the window system hands it over, reaches it: the
    // modal window does not block the editor.
    ASSERT_EQ(M()->Komorka(2, 0), "3");
    QTest::mouseClick(Form67->windowHandle(), Qt::LeftButton, {},
                      Form67->BitBtn2->mapTo(Form67.get(), Form67->BitBtn2->rect().center()));
    QApplication::processEvents();
    EXPECT_EQ(M()->Komorka(2, 0), "") << "the editor is blocked behind the conversion window";
    // Once the conversion window is gone the editor is a window of its own again.
    Form74->close();
    EXPECT_EQ(Form67->windowHandle()->transientParent(), nullptr);
    EXPECT_TRUE(Form67->isVisible());
    Form67->hide();
    Form74->setWindowModality(Qt::NonModal);
}

TEST_F(Konwersja, AFileOfMoreThan3500LinesIsRefusedWhole) {
    Model(1, "QRT");
    Pokaz(*Form74);
    Radio("RadioButton1")->setChecked(true);
    M()->UstawKomorke(0, 0, "5");
    const int kolumny = M()->LiczbaKolumn();
    formy::UstawNastepnyPlik(QString::fromStdString(PlikWarstwy1(3501)));
    Kliknij(Form74, "BitBtn2");
    QTest::qWait(50);
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{
                                "Plik ma zbyt wiele wierszy.|Plik ma 3501 wierszy, a przekonwertować można najwyżej "
                                "3500. Nic nie zostało przekonwertowane; sprawdź, czy to właściwy plik bazy."_w});
    EXPECT_EQ(M()->Komorka(0, 0), "5");
    EXPECT_EQ(M()->LiczbaKolumn(), kolumny);
    EXPECT_FALSE(formy::OperacjaOkna::TrwaJakakolwiek());
    EXPECT_FALSE(Form67->isVisible());

    // The largest goods database converts whole.
    komunikaty.Czysc();
    formy::UstawNastepnyPlik(QString::fromStdString(PlikWarstwy1(3500)));
    Kliknij(Form74, "BitBtn2");
    ASSERT_TRUE(Czekaj([] { return Form67->isVisible(); }));
    ASSERT_EQ(M()->LiczbaWierszy(), 3500);
    EXPECT_EQ(M()->Komorka(3499, 0), "3500");
    EXPECT_EQ(M()->LiczbaKolumn(), 7);
    EXPECT_TRUE(Komunikaty().empty());
}

TEST_F(Konwersja, LinesWithMissingFieldsAreToldNotTurnedSilentlyIntoZeros) {
    Model(1, "QRT");
    Pokaz(*Form74);
    Radio("RadioButton1")->setChecked(true);
    const std::string p = dane.Sciezka() + "/zrodlo.txt";
    ASSERT_TRUE(ZapiszPlikCaly(p, "@DEVICEVER:QRT\t\r\nMleko\t590\t2.10\t0\tA\t1.000\t1\t\r\n\r\n"
                                  "Chleb\t591\t3.20\t\r\nSer\t\t5.00\t0\tA\t1.000\t4\t\r\n"));
    formy::UstawNastepnyPlik(QString::fromStdString(p));
    Kliknij(Form74, "BitBtn2");
    ASSERT_TRUE(Czekaj([] { return Form67->isVisible(); }));
    // The rows are there as the conversion reads them (an empty field of a whole line is no fault) ...
    ASSERT_EQ(M()->LiczbaWierszy(), 4);
    EXPECT_EQ(M()->WierszSiatki(1), (formy::ModelSiatki::Wiersz{"0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(M()->WierszSiatki(3), (formy::ModelSiatki::Wiersz{"4", "Ser", "0", "5,00", "0", "A", "1,000"}));
    // ... and the technician is told which lines lacked fields, numbered as a text editor shows
    // them (the header is line 1) and as the goods editor, where the fix is made, counts its rows.
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{
                                "W pliku są wiersze z brakującymi polami.|Brakujące pola wypełniono zerami w "
                                "wierszach pliku: 3, 4 (w edytorze: 2, 3). Popraw te wiersze w edytorze przed zapisem."_w});
}

// A conversion goes on after its window is closed, and its end puts its rows into the goods
// editor: until then the main window's goods editor and conversion items are refused, so no row
// typed meanwhile is replaced.
TEST_F(Konwersja, WhileAConversionRunsTheGoodsEditorAndConversionItemsAreRefused) {
    Model(1, "QRT");
    Pokaz(*Form74);
    Radio("RadioButton1")->setChecked(true);
    formy::UstawNastepnyPlik(QString::fromStdString(PlikWarstwy1(3)));
    // Started and closed with no event served in between, and the worker done with its lines:
    // its end, which hands the rows over on the window thread, cannot have come yet.
    Form74->BitBtn2->click();
    Form74->BitBtn1->click();
    const auto dokad = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (formy::OperacjaOkna::TrwaJakakolwiek() && std::chrono::steady_clock::now() < dokad)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(formy::OperacjaOkna::TrwaJakakolwiek());
    ASSERT_TRUE(Form74->Operacja().Trwa());
    ASSERT_FALSE(Form74->isVisible());
    for (const char* pozycja : {"Bazatowarw1", "Konwersja1"}) {
        komunikaty.Czysc();
        Kliknij(Form66, pozycja);
        EXPECT_TRUE(modalne.empty()) << pozycja;
        EXPECT_EQ(Komunikaty(),
                  std::vector<std::string>{"Trwa operacja na bazie danych.|Zaczekaj na jej zakończenie."_w})
            << pozycja;
    }
    // The conversion ends: its rows in the editor, which the timer shows.
    ASSERT_TRUE(Czekaj([] { return Form67->isVisible(); }));
    EXPECT_EQ(M()->LiczbaWierszy(), 3);
    EXPECT_EQ(M()->Komorka(2, 1), "TOWAR 3");
    // From then on both items open their windows.
    Form67->hide();
    komunikaty.Czysc();
    Kliknij(Form66, "Konwersja1");
    Kliknij(Form66, "Bazatowarw1");
    EXPECT_EQ(modalne, (std::vector<QString>{"Form74", "Form67"}));
    EXPECT_TRUE(Komunikaty().empty());
}

}  // namespace
